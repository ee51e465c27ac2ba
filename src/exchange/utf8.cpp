/*
 * Decodes UTF-8 one code point at a time and encodes code points back. The decoder moves the
 * caller's index past what it read, so a loop runs until the index reaches the text's size.
 */
#include "exchange/utf8.h"

namespace exchange {

// The index must be below the text's size, as the lead byte is read unchecked.
char32_t next_code_point(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + std::size_t(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(at + std::size_t(k));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // The bytes E2 82 AC build up 0x2, 0x82, then 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // The bytes C0 AF give 0x2F, below the least value 0x80 for two bytes, so each reads as a
    // replacement.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return kReplacement;
    }
    at += std::size_t(length);
    return value;
}

// Does not check the range; the caller passes a valid code point.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace exchange
