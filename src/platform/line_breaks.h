#pragma once
// The program's texts break lines with CR LF, or with a carriage return alone; Qt's widgets
// break only at line feeds.
#include <QString>

namespace platform {

inline QString with_line_feeds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace platform
