#pragma once

#include <string_view>

namespace quantities {

// The leading number of a text: leading spaces and tabs are skipped, then digits with at most
// one decimal point are read. Anything else, including a sign, ends the number; no number gives 0.
// A number too large for a double gives infinity.
double leading_number(std::string_view text);

} // namespace quantities
