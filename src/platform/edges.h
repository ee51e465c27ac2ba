#pragma once
// The one-pixel edge the program's controls draw round themselves to look raised or sunken.
// Qt's shading helpers (<qdrawutil.h>) draw the same pixels at a device pixel ratio of 1, but
// hairlines of one device pixel above it, where these edges scale with the rest of the layout.
#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

// One line on r itself: the top and left sides in top_left, the bottom and right sides in
// bottom_right. A lighter top_left looks raised, a darker one sunken.
inline void draw_edge(QPainter& painter, const QRect& r, const QColor& top_left,
                      const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottom_right);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace platform
