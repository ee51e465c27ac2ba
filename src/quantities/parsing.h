#pragma once

#include <string_view>

namespace quantities {

// Reads a typed amount: a plain number ("1.5"), a fraction ("1/2") or a mixed number ("1 1/2").
// Fractions count only in eighths, quarters, halves or wholes and only below one; others read as 0.
// The result is never negative and always finite: a number too long for a double reads as 0.
double Parse_Quantity(std::string_view text);

} // namespace quantities
