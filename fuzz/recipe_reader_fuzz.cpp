// The recipe reader on any bytes, as a JSON-LD file and as a saved page: it never fails, and
// every recipe it offers fits the editor's limits and holds lines the guide can store.
#include "exchange/line_reader.h"
#include "exchange/recipe_reader.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <cmath>

namespace {

void check(const exchange::ReadResult& result, std::string_view input) {
    const std::string shown = fuzzing::shown(input.substr(0, 200));
    FUZZ_CHECK(!result.recipes.empty() || !result.problems.empty(), shown);
    for (const exchange::Recipe& recipe : result.recipes) {
        FUZZ_CHECK(recipe.name.size() <= exchange::kNameLimit, shown);
        FUZZ_CHECK(int(recipe.lines.size()) <= exchange::kLineLimit, shown);
        FUZZ_CHECK(recipe.lines_left_out >= 0, shown);
        for (const exchange::RecipeLine& line : recipe.lines) {
            FUZZ_CHECK(std::isfinite(line.quantity), shown);
            FUZZ_CHECK(line.ingredient.size() <= exchange::kIngredientLimit, shown);
            FUZZ_CHECK(line.unit.size() <= exchange::kUnitLimit, shown);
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
