#pragma once
// What the line reader's tests and fuzz harness read and measure with: a line as a page writes
// it, tags and references still in it, and a text's length as the editor's boxes count it
// (UTF-16 units). Pure C++, like the reader.
#include "exchange/line_reader.h"
#include "exchange/plain_text.h"
#include "exchange/utf8.h"

#include <string_view>

namespace testing_support {

inline exchange::ReadLine read_line(std::string_view text) {
    return exchange::read_plain_line(exchange::plain_line(text));
}

inline int box_length(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();)
        units += exchange::next_code_point(text, i) >= 0x10000 ? 2 : 1;
    return units;
}

} // namespace testing_support
