#pragma once
// The program's texts break lines with CR LF, or with a carriage return alone; Qt's widgets
// break only at line feeds. A single-line field holds no line break at all.
#include "platform/line_break_chars.h"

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

// The text as a single-line field keeps it: each line break, CR LF included, becomes one blank,
// as single-line fields do elsewhere on the desktop.
inline QString on_one_line(const QString& text) {
    const auto breaks = [](QChar c) { return is_line_break(c.unicode()); };
    if (std::none_of(text.begin(), text.end(), breaks))
        return text;
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!breaks(text[i])) {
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
