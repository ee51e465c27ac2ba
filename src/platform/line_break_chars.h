#pragma once
// Which characters end a line: every one in Unicode's sense, not only CR and LF, as a pasted
// text or an imported page may come from anywhere. Plain C++, so the readers of outside files
// share it without Qt.

namespace platform {

constexpr bool is_line_break(char32_t c) {
    switch (c) {
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace platform
