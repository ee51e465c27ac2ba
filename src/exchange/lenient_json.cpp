#include "exchange/lenient_json.h"

namespace exchange {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && is_space(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && is_space(text.back()))
        text.chop(1);
    return text;
}

// The wrappers pages put round a script for old browsers: "<!-- ... -->", "<![CDATA[ ... ]]>".
QByteArrayView unwrapped(QByteArrayView text) {
    text = trimmed(text);
    for (auto [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"}}) {
        if (text.startsWith(open))
            text = trimmed(text.sliced(qsizetype(qstrlen(open))));
        if (text.endsWith(close))
            text = trimmed(text.chopped(qsizetype(qstrlen(close))));
    }
    return text;
}

// Whether the text is strict JSON already (as every export of this program is), so that a large
// file is not copied: nothing wraps it, and outside its strings there is no comment, no comma
// before a closing bracket and no closing ';', inside them no control character.
bool is_strict(QByteArrayView source) {
    const QByteArrayView text = trimmed(source);
    if (unwrapped(source).size() != text.size())
        return false;
    char last = 0; // the last character outside strings that was not a blank
    bool in_string = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
            else if (static_cast<unsigned char>(c) < 0x20)
                return false;
            continue;
        }
        if (c == '/' || ((c == '}' || c == ']') && last == ','))
            return false;
        in_string = c == '"';
        if (!is_space(c))
            last = c;
    }
    return last != ';';
}

} // namespace

QByteArray strict_json(const QByteArray& source) {
    if (is_strict(source))
        return source;
    const QByteArrayView text = unwrapped(source);
    QByteArray out;
    out.reserve(text.size());
    qsizetype last = -1; // where the last character that was not a blank went in `out`
    bool in_string = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\' && i + 1 < text.size()) {
                out += c;
                out += text[++i];
            } else if (c == '"') {
                out += c;
                in_string = false;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 15], hex[c & 15], 0};
                out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : escaped;
            } else {
                out += c;
            }
            last = out.size() - 1;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const qsizetype end = text.indexOf("*/", i + 2);
            i = end < 0 ? text.size() : end + 1;
            continue;
        }
        if ((c == '}' || c == ']') && last >= 0 && out[last] == ',')
            out.remove(last, 1);
        if (c == '"')
            in_string = true;
        out += c;
        if (!is_space(c))
            last = out.size() - 1;
    }
    // A script may end its statement.
    while (last >= 0 && out[last] == ';') {
        out.truncate(last);
        while (!out.isEmpty() && is_space(out.back()))
            out.chop(1);
        last = out.size() - 1;
    }
    return out;
}

std::vector<Span> array_elements(QByteArrayView json) {
    std::vector<Span> spans;
    qsizetype i = 0;
    while (i < json.size() && is_space(json[i]))
        ++i;
    if (i >= json.size() || json[i] != '[')
        return spans;
    int depth = 0;
    bool in_string = false;
    qsizetype start = -1;
    for (++i; i < json.size(); ++i) {
        const char c = json[i];
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (depth == 0 && (c == ',' || c == ']')) {
            if (start >= 0)
                spans.push_back({start, i - start});
            start = -1;
            if (c == ']') {
                while (++i < json.size() && is_space(json[i])) {
                }
                if (i < json.size())
                    spans.clear(); // more after the list: not one array
                return spans;
            }
            continue;
        }
        if (start < 0 && !is_space(c))
            start = i;
        if (c == '"')
            in_string = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
    }
    spans.clear(); // never closed
    return spans;
}

} // namespace exchange
