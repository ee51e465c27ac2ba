#pragma once

#include <string>
#include <string_view>

namespace quantities {

// Unit words are ASCII, so case folding never needs a locale.
std::string to_upper_ascii(std::string_view text);
std::string to_lower_ascii(std::string_view text);

// Removes spaces and tabs at both ends; unit texts are trimmed this way before conversion.
std::string_view trim(std::string_view text);

} // namespace quantities
