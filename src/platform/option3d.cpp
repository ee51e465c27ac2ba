#include "platform/option3d.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace platform {

Frame3D::Frame3D(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    // The buttons are placed in twips inside the frame, not laid out by it.
    setFlat(false);
}

void Frame3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);

    // The title sits in a gap of the frame's top edge. Unlike qDrawShadeRect, the light
    // rectangle lies over the dark one at the two corners where they cross.
    painter.save();
    painter.setClipRegion(QRegion(rect()) - QRegion(label.adjusted(-2, 0, 2, 0)));
    QRect outer = frame.adjusted(0, 0, -2, -2);
    outer.setTop(std::max(outer.top(), label.center().y()));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(outer);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outer.translated(1, 1));
    painter.restore();

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

Option3D::Option3D(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAutoExclusive(true);
}

} // namespace platform
