#include "quantities/number_reading.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace quantities {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double leading_number(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) {
        return 0.0;
    }

    // Collected into a normalised form ("0" before a bare point, no bare trailing point) so that
    // from_chars sees nothing it could read differently from what the user sees.
    std::string digits;
    bool seen_point = false;
    bool nonzero_whole = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (is_digit(c)) {
            if (!seen_point && c != '0') {
                nonzero_whole = true;
            }
            digits += c;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
            if (digits.empty()) {
                digits += '0';
            }
            digits += '.';
        } else {
            break;
        }
    }
    if (!digits.empty() && digits.back() == '.') {
        digits.pop_back();
    }
    if (digits.empty()) {
        return 0.0;
    }

    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Only a long run of whole digits overflows; a long run of zeros after the point
        // underflows.
        return nonzero_whole ? std::numeric_limits<double>::infinity() : 0.0;
    }
    if (ec != std::errc{}) {
        return 0.0;
    }
    return value;
}

} // namespace quantities
