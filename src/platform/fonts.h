#pragma once
// The forms keep the font names they were designed with; this maps them onto fonts that a Linux
// desktop has (Arial -> Liberation Sans, Courier New -> Liberation Mono, Century Schoolbook ->
// C059, MS Sans Serif -> a close sans, Wingdings -> DejaVu Sans for the symbols we draw ourselves).
#include <QFont>
#include <QString>

namespace platform {

QString mapped_family(const QString& design_family);
QFont design_font(const QString& design_family, double points, bool bold = false,
                  bool italic = false);

} // namespace platform
