#include "platform/gauge.h"

#include <QPainter>
#include <algorithm>

namespace platform {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::set_value(int value) {
    if (value == value_)
        return;
    value_ = value;
    update();
    Q_EMIT changed();
}

void Gauge::set_maximum(int maximum) {
    if (maximum == maximum_)
        return;
    maximum_ = maximum;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, kBackColour);
    const QRect inside = area.adjusted(1, 1, -1, -1);
    if (maximum_ > 0 && value_ > 0) {
        const double share = std::min(1.0, double(value_) / double(maximum_));
        QRect bar = inside;
        bar.setWidth(int(inside.width() * share + 0.5));
        painter.fillRect(bar, kBarColour);
    }
    // A sunken edge, as the other controls of the window have.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

} // namespace platform
