#include "quantities/parsing.h"

#include "quantities/number_reading.h"

#include <cmath>

namespace quantities {

namespace {

double fraction_value(std::string_view text) {
    const std::size_t slash = text.find('/');
    const double numerator = leading_number(text.substr(0, slash));
    const double denominator = leading_number(text.substr(slash + 1));
    const bool measuring_denominator =
        denominator == 1.0 || denominator == 2.0 || denominator == 4.0 || denominator == 8.0;
    if (measuring_denominator && numerator < denominator) {
        return numerator / denominator;
    }
    return 0.0;
}

double read_quantity(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return leading_number(text);
    }

    const std::size_t blank = text.find(' ');
    // No blank at all counts as a blank before the slash: the whole text is then the fraction.
    if (blank == std::string_view::npos) {
        return fraction_value(text);
    }
    if (blank < slash) {
        const double whole = leading_number(text.substr(0, blank + 1));
        return whole + fraction_value(text.substr(blank + 1));
    }
    return fraction_value(text);
}

} // namespace

double Parse_Quantity(std::string_view text) {
    // A run of digits too long for a double is no amount anyone measures; like any other text
    // that is not an amount it reads as 0, so no infinity reaches the drink file.
    const double amount = read_quantity(text);
    return std::isfinite(amount) ? amount : 0.0;
}

} // namespace quantities
