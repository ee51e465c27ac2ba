#pragma once
// Stepping through UTF-8 by code points and writing them back, for the pure readers. A byte
// that does not begin a well-formed sequence (overlong forms, surrogates and values past
// U+10FFFF included) reads as U+FFFD and takes one byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr char32_t kReplacement = 0xFFFD;

char32_t next_code_point(std::string_view text, std::size_t& at);
void append_utf8(std::string& out, char32_t code_point);

} // namespace exchange
