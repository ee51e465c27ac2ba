#pragma once
// What the line reader's tests and fuzz harness read with: a line as a page writes it, tags and
// references still in it. Pure C++, like the reader.
#include "exchange/line_reader.h"
#include "exchange/plain_text.h"

#include <string_view>

namespace testing_support {

inline exchange::ReadLine read_line(std::string_view text,
                                    exchange::DecimalMark mark = exchange::DecimalMark::Unknown) {
    return exchange::read_plain_line(exchange::plain_line(text), mark);
}

} // namespace testing_support
