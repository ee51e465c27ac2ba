// The line reader on any bytes: whatever it reads is a line the editor would take, in valid
// UTF-8, with a unit of the vocabulary, and so is the line for one of several servings.
#include "exchange/line_reader.h"
#include "exchange/plain_text.h"
#include "fuzz_check.h"
#include "line_reading.h"
#include "quantities/unit_check.h"

#include <cmath>

using fuzzing::shown;

namespace {

bool valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80         ? 1
                             : (c >> 5) == 6  ? 2
                             : (c >> 4) == 14 ? 3
                             : (c >> 3) == 30 ? 4
                                              : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const exchange::ReadLine line = testing_support::read_line(text);
    FUZZ_CHECK(std::isfinite(line.quantity), shown(text));
    FUZZ_CHECK(line.quantity >= 0, shown(text) + " gave " + fuzzing::number_text(line.quantity));
    const quantities::UnitCheck check = quantities::Check_Unit(line.unit);
    FUZZ_CHECK(check.accepted && check.text == line.unit && line.unit != "Cat",
               shown(text) + " gave unit " + shown(line.unit));
    FUZZ_CHECK(valid_utf8(line.ingredient), shown(text) + " gave " + shown(line.ingredient));
    FUZZ_CHECK(std::isfinite(line.weight) && line.weight >= 0, shown(text));
    const exchange::ReadLine one = exchange::per_serving(line, 8);
    FUZZ_CHECK(std::isfinite(one.quantity) && one.quantity >= 0, shown(text));
    FUZZ_CHECK(quantities::Check_Unit(one.unit).accepted, shown(text) + " gave " + shown(one.unit));
    FUZZ_CHECK(valid_utf8(exchange::stored_ingredient(one)), shown(text));
    // A line that gives nothing to store is one without any visible character.
    FUZZ_CHECK(!line.ingredient.empty() || exchange::plain_line(text).empty(), shown(text));

    const std::string paragraphs = exchange::plain_paragraphs(text);
    FUZZ_CHECK(valid_utf8(paragraphs), shown(text));
    return 0;
}
