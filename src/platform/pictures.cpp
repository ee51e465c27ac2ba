#include "platform/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

namespace {

QPixmap render(QSvgRenderer& renderer, QSize size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

QPixmap svg_pixmap(const QString& resource, QSize size) {
    QSvgRenderer renderer(resource);
    return render(renderer, size);
}

QIcon svg_icon(const QString& resource, std::initializer_list<int> sizes) {
    QSvgRenderer renderer(resource);
    QIcon icon;
    for (int side : sizes)
        icon.addPixmap(render(renderer, QSize(side, side)));
    return icon;
}

QIcon program_icon() {
    return svg_icon(QStringLiteral(":/icons/tapwright.svg"), {16, 32, 48, 64});
}

} // namespace platform
