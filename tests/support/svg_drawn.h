#pragma once
// A picture drawn from its SVG right now, at the screen's pixel ratio: what the program showed
// before any picture was drawn ahead at build time.
#include "platform/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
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

// The pictures that start-up shows, each drawn ahead at build time: the names of those that
// were not drawn ahead for the screen's ratio, or differ from the SVG drawn now by a pixel.
inline QStringList drawn_ahead_mismatches() {
    const struct {
        const char* resource;
        QSize size;
    } pictures[] = {
        {":/title.svg", {542, 313}},          {":/icons/previous.svg", {32, 32}},
        {":/icons/next.svg", {32, 32}},       {":/icons/search.svg", {32, 32}},
        {":/icons/edit.svg", {32, 32}},       {":/icons/print.svg", {32, 32}},
        {":/icons/goodbye.svg", {32, 32}},    {":/icons/arrow_up.svg", {18, 18}},
        {":/icons/arrow_down.svg", {18, 18}}, {":/icons/tapwright.svg", {16, 16}},
        {":/icons/tapwright.svg", {32, 32}},  {":/icons/tapwright.svg", {48, 48}},
        {":/icons/tapwright.svg", {64, 64}},
    };
    QStringList wrong;
    for (const auto& p : pictures) {
        const QString resource = QString::fromLatin1(p.resource);
        const QPixmap ahead = platform::prerendered_pixmap(resource, p.size);
        const QImage now = svg_drawn_now(resource, p.size);
        if (ahead.isNull() ||
            ahead.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) != now)
            wrong << QStringLiteral("%1 at %2x%3")
                         .arg(resource)
                         .arg(p.size.width())
                         .arg(p.size.height());
    }
    return wrong;
}

} // namespace testing_support
