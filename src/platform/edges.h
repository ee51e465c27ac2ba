#pragma once
// The one-pixel edge the program's controls draw round themselves to look raised or sunken.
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
