#pragma once
// A picture drawn from its SVG right now, at the screen's pixel ratio: what the program showed
// before any picture was drawn ahead at build time.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace testing_support {

inline QImage svg_drawn_now(const QString& resource, QSize size) {
    const qreal ratio = qApp->devicePixelRatio();
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace testing_support
