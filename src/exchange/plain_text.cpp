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
    char32_t code_point;
};

// The references recipe pages use: markup characters, spaces and dashes, quotes, fractions and
// the accented letters of drink names. Sorted by name (case counts: &Eacute; is not &eacute;).
constexpr std::array<NamedReference, 74> kNamed{{
    {"AElig", 0xC6},    {"Aacute", 0xC1},   {"Agrave", 0xC0},   {"Aring", 0xC5},
    {"Auml", 0xC4},     {"Ccedil", 0xC7},   {"Eacute", 0xC9},   {"Egrave", 0xC8},
    {"Ntilde", 0xD1},   {"Oacute", 0xD3},   {"Oslash", 0xD8},   {"Ouml", 0xD6},
    {"Uacute", 0xDA},   {"Uuml", 0xDC},     {"aacute", 0xE1},   {"acirc", 0xE2},
    {"aelig", 0xE6},    {"agrave", 0xE0},   {"amp", 0x26},      {"apos", 0x27},
    {"aring", 0xE5},    {"auml", 0xE4},     {"bull", 0x2022},   {"ccedil", 0xE7},
    {"cent", 0xA2},     {"copy", 0xA9},     {"deg", 0xB0},      {"divide", 0xF7},
    {"eacute", 0xE9},   {"ecirc", 0xEA},    {"egrave", 0xE8},   {"emsp", 0x2003},
    {"ensp", 0x2002},   {"euml", 0xEB},     {"euro", 0x20AC},   {"frac12", 0xBD},
    {"frac13", 0x2153}, {"frac14", 0xBC},   {"frac18", 0x215B}, {"frac23", 0x2154},
    {"frac34", 0xBE},   {"frac38", 0x215C}, {"frac58", 0x215D}, {"frac78", 0x215E},
    {"frasl", 0x2044},  {"gt", 0x3E},       {"hellip", 0x2026}, {"iacute", 0xED},
    {"icirc", 0xEE},    {"iexcl", 0xA1},    {"iquest", 0xBF},   {"iuml", 0xEF},
    {"laquo", 0xAB},    {"ldquo", 0x201C},  {"lsquo", 0x2018},  {"lt", 0x3C},
    {"mdash", 0x2014},  {"middot", 0xB7},   {"nbsp", 0xA0},     {"ndash", 0x2013},
    {"ntilde", 0xF1},   {"oacute", 0xF3},   {"ocirc", 0xF4},    {"oslash", 0xF8},
    {"ouml", 0xF6},     {"pound", 0xA3},    {"quot", 0x22},     {"raquo", 0xBB},
    {"rdquo", 0x201D},  {"reg", 0xAE},      {"rsquo", 0x2019},  {"szlig", 0xDF},
    {"thinsp", 0x2009}, {"times", 0xD7},
}};

static_assert(std::is_sorted(kNamed.begin(), kNamed.end(),
                             [](const NamedReference& a, const NamedReference& b) {
                                 return a.name < b.name;
                             }));

bool is_blank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Characters that show nothing: other controls, the soft hyphen, zero-width space, byte-order
// mark, and the noncharacters.
bool is_invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x200B || c == 0xFEFF ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The elements whose end ends a paragraph.
bool ends_paragraph(std::string_view tag) {
    static constexpr std::string_view kBlocks[] = {"br", "p",  "li", "div", "h1", "h2", "h3",
                                                   "h4", "h5", "h6", "tr",  "ul", "ol"};
    return std::find(std::begin(kBlocks), std::end(kBlocks), tag) != std::end(kBlocks);
}

// A reference at text[at] ('&'): its code point and the position after its ';'.
bool read_reference(std::string_view text, std::size_t at, char32_t* out, std::size_t* next) {
    const std::size_t end = text.find(';', at + 1);
    if (end == std::string_view::npos || end - at > 33)
        return false;
    const std::string_view body = text.substr(at + 1, end - at - 1);
    if (body.empty())
        return false;
    if (body[0] == '#') {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8)
            return false;
        char32_t value = 0;
        for (char d : digits) {
            int digit = -1;
            if (d >= '0' && d <= '9')
                digit = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                digit = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                digit = d - 'A' + 10;
            if (digit < 0)
                return false;
            value = value * (hex ? 16 : 10) + char32_t(digit);
        }
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            value = kReplacement;
        *out = value;
    } else {
        const auto found = std::lower_bound(
            kNamed.begin(), kNamed.end(), body,
            [](const NamedReference& r, std::string_view n) { return r.name < n; });
        if (found == kNamed.end() || found->name != body)
            return false;
        *out = found->code_point;
    }
    *next = end + 1;
    return true;
}

// The lower-case name of the tag in text[from, to) ("p" of "</P class=x").
std::string tag_name(std::string_view tag) {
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

std::string plain(std::string_view html, bool breaks) {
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
        if (c == '&') {
            char32_t decoded = 0;
            std::size_t next = 0;
            if (read_reference(html, i, &decoded, &next)) {
                out.put(decoded, breaks);
                i = next;
                continue;
            }
        }
        out.put(next_code_point(html, i), breaks);
    }
    return out.joined();
}

struct Cluster {
    std::size_t begin;
    std::size_t end;
    int units;
    bool blank;
};

bool extends_cluster(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0xE0100 && c <= 0xE01EF) || c == 0x200D;
}

// The text, made well-formed, as whole characters.
std::vector<Cluster> clusters_of(std::string_view text, std::string* clean) {
    std::vector<Cluster> clusters;
    bool joined = false; // the last code point was a zero-width joiner
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = next_code_point(text, i);
        const std::size_t at = clean->size();
        append_utf8(*clean, c);
        const int units = c >= 0x10000 ? 2 : 1;
        if (!clusters.empty() && (extends_cluster(c) || joined)) {
            clusters.back().end = clean->size();
            clusters.back().units += units;
        } else {
            clusters.push_back({at, clean->size(), units, c == ' '});
        }
        joined = c == 0x200D;
    }
    return clusters;
}

} // namespace

std::string plain_line(std::string_view html) {
    return plain(html, false);
}

std::string plain_paragraphs(std::string_view html) {
    return plain(html, true);
}

std::string fit_characters(std::string_view text, int limit, bool* cut) {
    std::string clean;
    const std::vector<Cluster> clusters = clusters_of(text, &clean);
    int used = 0;
    std::size_t kept = 0;
    while (kept < clusters.size() && used + clusters[kept].units <= limit)
        used += clusters[kept++].units;
    const bool lost = kept < clusters.size();
    if (cut)
        *cut = lost;
    if (!lost)
        return clean;
    while (kept > 0 && clusters[kept - 1].blank)
        --kept;
    return clean.substr(0, kept == 0 ? 0 : clusters[kept - 1].end);
}

} // namespace exchange
