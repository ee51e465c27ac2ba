// The number reading against a second reading built from its rule: blanks and tabs skipped,
// then digits with at most one point, read by the C library; no digits read as 0.
#include "fuzz_check.h"
#include "quantities/number_reading.h"

#include <cmath>
#include <cstdlib>

using fuzzing::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = quantities::leading_number(text);

    FUZZ_CHECK(!std::isnan(value), shown(text));
    FUZZ_CHECK(value >= 0, shown(text));

    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    std::string number;
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digit = true;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    const double expected = digit ? std::strtod(number.c_str(), nullptr) : 0.0;
    FUZZ_CHECK(value == expected, shown(text) + " read " + fuzzing::number_text(value) +
                                      ", its digits " + number + " are " +
                                      fuzzing::number_text(expected));
    return 0;
}
