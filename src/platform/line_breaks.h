#pragma once
// The program's texts break lines with CR LF, or with a carriage return alone; Qt's widgets
// break only at line feeds. A single-line field holds no line break at all.
#include <QString>
#include <algorithm>
#include <utility>

namespace platform {

inline QString with_line_feeds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The program's own form, every line break as CR LF.
inline QString with_crlf(QString text) {
    return with_line_feeds(std::move(text)).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

// Every character that ends a line in Unicode's sense, not only CR and LF: a pasted text may
// come from anywhere.
inline bool is_line_break(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// The text as a single-line field keeps it: each line break, CR LF included, becomes one blank,
// as single-line fields do elsewhere on the desktop.
inline QString on_one_line(const QString& text) {
    if (std::none_of(text.begin(), text.end(), is_line_break))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!is_line_break(text[i])) {
            line += text[i];
            continue;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        line += QLatin1Char(' ');
    }
    return line;
}

} // namespace platform
