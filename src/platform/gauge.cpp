#include "platform/gauge.h"

#include "platform/accessible_factory.h"
#include "platform/edges.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A screen reader meets the gauge as a progress bar: its value and range, and the share done
// as the text it reads.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            //: A screen reader's reading of the search's progress, such as "45%".
            return QCoreApplication::translate("platform", "%1%").arg(gauge()->percent_done());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->value(); }
    // The program moves the gauge; a screen reader only reads it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maximum(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    install_accessible_factory<Gauge, GaugeAccessible>();
    // Its paint covers every pixel, so what lies behind it is not drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Gauge::percent_done() const {
    if (maximum_ <= 0 || value_ <= 0)
        return 0;
    return int(std::lround(std::min(1.0, double(value_) / double(maximum_)) * 100.0));
}

void Gauge::set_value(int value) {
    if (value == value_)
        return;
    const int bar = bar_width();
    value_ = value;
    shown_changed(bar);
    Q_EMIT changed();
}

void Gauge::set_maximum(int maximum) {
    if (maximum == maximum_)
        return;
    const int bar = bar_width();
    maximum_ = maximum;
    shown_changed(bar);
}

int Gauge::bar_width() const {
    if (maximum_ <= 0 || value_ <= 0)
        return 0;
    const double share = std::min(1.0, double(value_) / double(maximum_));
    return int(std::lround(std::max(0, width() - 2) * share));
}

void Gauge::shown_changed(int bar_before) {
    // A search moves the value thousands of times while the bar grows by a few pixels: only a
    // step that changes the bar is drawn.
    if (bar_width() != bar_before)
        update();
    // Nothing hears the notice while no screen reader has asked for the window's controls.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
    }
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, kBackColour);
    QRect bar = area.adjusted(1, 1, -1, -1);
    bar.setWidth(bar_width());
    if (bar.width() > 0)
        painter.fillRect(bar, kBarColour);
    // A sunken edge, as the other controls of the window have (qDrawShadePanel's, see edges.h).
    draw_edge(painter, area, palette().color(QPalette::Dark), palette().color(QPalette::Light));
}

} // namespace platform
