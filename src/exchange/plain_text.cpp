#include "exchange/plain_text.h"

#include "exchange/utf8.h"
#include "platform/line_break_chars.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace exchange {

namespace {

struct NamedReference {
    std::string_view name;
    std::string_view text;
};

#include "exchange/html_entities.inc"

constexpr std::size_t kLongestName = 33;

constexpr bool by_name(const NamedReference& a, const NamedReference& b) {
    return a.name < b.name;
}
static_assert(std::is_sorted(kNamed.begin(), kNamed.end(), by_name));

// What the numbers 0x80 to 0x9F stand for in a numeric reference: pages written in the Windows
// character set mean its letters there, and browsers read them so.
constexpr std::array<char32_t, 32> kWindows1252{{
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
}};

// The no-break space counts as a blank, so "1&nbsp;oz" comes out as "1 oz" with a plain space,
// which is what the line reader looks for.
bool is_blank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters that show nothing: other controls, the soft hyphen, zero-width space, byte-order
// mark, and the noncharacters.
bool is_invisible(char32_t c) {
    // Tab and the line breaks fall into these ranges too, so Gatherer::put must test for those
    // first. The last test catches the final two code points of every plane. The zero-width joiner
    // is not listed, because clusters_of needs it.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x200B || c == 0xFEFF ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The elements whose end ends a paragraph.
bool ends_paragraph(std::string_view tag) {
    // tag_name drops the slash, so opening and closing tags both end a paragraph; the empty
    // paragraph between "</li>" and "<li>" is not kept.
    static constexpr std::string_view kBlocks[] = {"br", "p",  "li", "div", "h1", "h2", "h3",
                                                   "h4", "h5", "h6", "tr",  "ul", "ol"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), tag) != std::end(kBlocks);
}

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A numeric reference at text[at] ("&#233;", "&#xE9", the ';' may be missing): its text and
// the position after it.
bool numeric_reference(std::string_view text, std::size_t at, std::string* out, std::size_t* next) {
    std::size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex)
        ++i;
    const std::size_t digits = i;
    char32_t value = 0;
    bool too_large = false;
    while (i < text.size() && (hex ? is_hex_digit(text[i]) : (text[i] >= '0' && text[i] <= '9'))) {
        const char d = text[i++];
        const int digit = d <= '9' ? d - '0' : (d | 0x20) - 'a' + 10;
        if (!too_large)
            value = value * (hex ? 16 : 10) + char32_t(digit);
        too_large = too_large || value > 0x10FFFF;
    }
    if (i == digits)
        return false;
    if (i < text.size() && text[i] == ';')
        ++i;
    if (too_large || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        value = kReplacement;
    else if (value >= 0x80 && value <= 0x9F)
        value = kWindows1252[value - 0x80];
    out->clear();
    append_utf8(*out, value);
    *next = i;
    return true;
}

// A reference at text[at] ('&'): its text and the position after it. Named references are
// matched as browsers match them: the longest name of the table, some of which are read
// without their ';'.
bool read_reference(std::string_view text, std::size_t at, std::string* out, std::size_t* next) {
    if (at + 1 < text.size() && text[at + 1] == '#')
        return numeric_reference(text, at, out, next);
    const std::size_t longest = std::min(kLongestName, text.size() - at - 1);
    for (std::size_t length = longest; length >= 2; --length) {
        const std::string_view name = text.substr(at + 1, length);
        const auto found = std::lower_bound(
            kNamed.begin(), kNamed.end(), name,
            [](const NamedReference& r, std::string_view n) { return r.name < n; });
        if (found != kNamed.end() && found->name == name) {
            *out = std::string(found->text);
            *next = at + 1 + length;
            return true;
        }
    }
    return false;
}

// The text with its references decoded; *ampersand tells whether a reference gave an '&',
// the mark of text that was encoded twice.
std::string decoded_references(std::string_view text, bool* ampersand) {
    std::string out;
    out.reserve(text.size());
    std::string reference;
    *ampersand = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        std::size_t next = 0;
        if (read_reference(text, amp, &reference, &next)) {
            out += reference;
            *ampersand = *ampersand || reference == "&";
            i = next;
        } else {
            out += '&';
            i = amp + 1;
        }
    }
    return out;
}

// References decoded as often as the text was encoded: "&amp;atilde;" is read as the page
// shows it, "ã". Three rounds are more than any page needs.
std::string fully_decoded(std::string_view html) {
    bool again = false;
    std::string text = decoded_references(html, &again);
    for (int round = 1; round < 3 && again; ++round)
        text = decoded_references(text, &again);
    return text;
}

// The lower-case name of the tag in text[from, to) ("p" of "</P class=x").
std::string tag_name(std::string_view tag) {
    // "br/" gives "br", and a comment or declaration, which begins with '!', gives an empty name
    // that matches no block.
    std::size_t i = 0;
    if (i < tag.size() && tag[i] == '/')
        ++i;
    std::string name;
    while (i < tag.size() && (is_ascii_letter(tag[i]) || (tag[i] >= '0' && tag[i] <= '9')))
        name += char(std::tolower(static_cast<unsigned char>(tag[i++])));
    return name;
}

// Gathers the characters into paragraphs of single-blank-separated words.
class Gatherer {
public:
    void put(char32_t c, bool breaks) {
        if (platform::is_line_break(c)) {
            if (breaks)
                end_paragraph();
            else
                blank_ = true;
        } else if (is_blank(c)) {
            blank_ = true;
        } else if (!is_invisible(c)) {
            if (blank_ && !current_.empty())
                current_ += ' ';
            blank_ = false;
            append_utf8(current_, c);
        }
    }
    void end_paragraph() {
        if (!current_.empty())
            paragraphs_.push_back(std::move(current_));
        current_.clear();
        blank_ = false;
    }
    std::string joined() {
        end_paragraph();
        std::string out;
        for (const std::string& p : paragraphs_) {
            if (!out.empty())
                out += "\r\n";
            out += p;
        }
        return out;
    }

private:
    std::vector<std::string> paragraphs_;
    std::string current_;
    bool blank_ = false;
};

// Tags are dropped after the references are decoded, so that markup encoded as text
// ("&lt;p&gt;") ends a paragraph as it does on the page.
std::string plain(std::string_view source, bool breaks, bool line_breaks = true) {
    const std::string text = fully_decoded(source);
    const std::string_view html = text;
    Gatherer out;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<' && i + 1 < html.size() &&
            (is_ascii_letter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!' ||
             html[i + 1] == '?')) {
            const std::size_t close = html.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string name = tag_name(html.substr(i + 1, close - i - 1));
                // Inline tags (<b>, <span>) sit inside words and add nothing.
                if (ends_paragraph(name))
                    out.put(breaks ? U'\n' : U' ', breaks);
                i = close + 1;
                continue;
            }
        }
        out.put(next_code_point(html, i), breaks && line_breaks);
    }
    return out.joined();
}

} // namespace

std::string plain_line(std::string_view html) {
    return plain(html, false);
}

std::string plain_paragraphs(std::string_view html) {
    return plain(html, true);
}

std::string plain_blocks(std::string_view html) {
    return plain(html, true, false);
}

} // namespace exchange
