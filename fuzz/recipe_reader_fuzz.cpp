// The recipe reader on any bytes, as a JSON-LD file and as a saved page: it never fails, and
// every recipe it reads from a page fits the editor's limits and holds lines the guide can
// store. Pages are long: the harness takes inputs large enough to find a scan that is not one
// pass.
#include "exchange/recipe_reader.h"
#include "fuzz_check.h"
#include "platform/characters.h"
#include "platform/field_limits.h"

#include <QByteArray>
#include <cmath>

namespace {

void check(const exchange::ReadResult& result, std::string_view input) {
    const std::string shown = fuzzing::shown(input.substr(0, 200));
    FUZZ_CHECK(!result.recipes.empty() || !result.problems.empty(), shown);
    for (const exchange::Recipe& recipe : result.recipes) {
        FUZZ_CHECK(int(recipe.lines.size()) <= platform::kLineLimit, shown);
        for (const exchange::RecipeLine& line : recipe.lines)
            FUZZ_CHECK(std::isfinite(line.quantity), shown);
        if (recipe.stored)
            continue; // this program's own drink, as it was stored
        FUZZ_CHECK(platform::character_count(recipe.name) <= platform::kNameLimit, shown);
        for (const exchange::RecipeLine& line : recipe.lines) {
            FUZZ_CHECK(platform::character_count(line.ingredient) <= platform::kIngredientLimit,
                       shown);
            FUZZ_CHECK(platform::character_count(line.unit) <= platform::kUnitLimit, shown);
            // Whole characters: no surrogate is left without its pair.
            for (const QString* text : {&line.ingredient, &line.unit})
                FUZZ_CHECK(!text->isEmpty() ? !text->back().isHighSurrogate() : true, shown);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::string_view input(bytes.constData(), std::size_t(bytes.size()));
    check(exchange::read_json_ld(bytes), input);
    check(exchange::read_page(bytes), input);
    return 0;
}
