// Parse_Quantity on any text, and on mixed numbers built from the input whose value is known
// from the rule: a whole part plus a fraction that counts only in proper halves, quarters and
// eighths.
#include "fuzz_check.h"
#include "quantities/number_reading.h"
#include "quantities/parsing.h"

#include <cmath>

using fuzzing::shown;

namespace {

void any_text(std::string_view text) {
    const double value = quantities::Parse_Quantity(text);
    // The reading knows no sign, so no text gives a negative amount.
    FUZZ_CHECK(std::isfinite(value), shown(text) + " gave " + fuzzing::number_text(value));
    FUZZ_CHECK(value >= 0, shown(text) + " gave " + fuzzing::number_text(value));
    if (text.find('/') == std::string_view::npos) {
        const double plain = quantities::leading_number(text);
        FUZZ_CHECK(value == (std::isfinite(plain) ? plain : 0.0),
                   shown(text) + " gave " + fuzzing::number_text(value));
    }
}

void mixed_number(fuzzing::Input& in) {
    const std::uint32_t whole = in.number(100000);
    const std::uint32_t numerator = in.byte() % 20;
    const std::uint32_t denominator = in.byte() % 20;
    const std::uint8_t shape = in.byte();
    std::string text;
    const bool has_whole = shape & 2;
    // A leading blank is the first blank, so it would end an empty whole part: only a bare
    // fraction may have one.
    if ((shape & 1) && !has_whole)
        text += ' ';
    if (has_whole)
        text += std::to_string(whole) + ' ';
    text += std::to_string(numerator) + '/' + std::to_string(denominator);
    if (shape & 4)
        text += " oz";

    const bool counts =
        (denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8) &&
        numerator < denominator;
    const double expected = (has_whole ? double(whole) : 0.0) +
                            (counts ? double(numerator) / double(denominator) : 0.0);
    const double value = quantities::Parse_Quantity(text);
    FUZZ_CHECK(value == expected, shown(text) + " gave " + fuzzing::number_text(value) + ", not " +
                                      fuzzing::number_text(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input in(data, size);
    any_text(in.rest());
    if (in.byte() & 1)
        mixed_number(in);
    return 0;
}
