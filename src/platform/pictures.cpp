/*
 * Turns SVG resources into pixmaps and icons for the screen's pixel density. A request first looks
 * for raw pixels embedded under that exact name, size and density; when there are none, svg_pixmap
 * and svg_icon draw the SVG instead. Either way the pixmap carries the application's device pixel
 * ratio, so it lays out at the requested logical size.
 */
#include "platform/pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <cstring>
#include <optional>

namespace platform {

namespace {

QPixmap render(QSvgRenderer& renderer, QSize size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    // Set before the painter opens, so drawing is in device-independent units: 16x16 at ratio 2
    // gives 32x32 pixels, while the target rectangle stays 16x16.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Raw premultiplied pixels under :/prerendered/NAME-WxH@Rx.argb32, from
// resources/render_picture, for the screen's density: their place in the program's own data
// (which outlives every resource object) and their size, or null when none were drawn for it.
const uchar* prerendered_pixels(const QString& resource, QSize size, QSize* pixels) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A ratio such as 1.5 would be cut to 1 by the cast below and fetch pixels of the wrong
    // density.
    if (ratio != 1.0 && ratio != 2.0)
        return nullptr;
    const int scale = int(ratio);
    const QResource raw(QStringLiteral(":/prerendered/%1-%2x%3@%4x.argb32")
                            .arg(QFileInfo(resource).completeBaseName())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale));
    *pixels = size * scale;
    // Four bytes a pixel, rows unpadded: 16x16 at scale 2 must be 32 * 32 * 4 = 4096 bytes. With
    // fewer, the image would read past the end of the data.
    const qsizetype bytes = qsizetype(pixels->width()) * pixels->height() * 4;
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
        raw.size() != bytes)
        return nullptr;
    return raw.data();
}

} // namespace

QPixmap prerendered_pixmap(const QString& resource, QSize size) {
    QSize pixels;
    const uchar* data = prerendered_pixels(resource, size, &pixels);
    if (!data)
        return {};
    QImage image;
    // QImage needs 32-bit pixels aligned to four bytes. Aligned data is wrapped without a copy;
    // otherwise it is copied into an image that owns its buffer.
    if (reinterpret_cast<quintptr>(data) % alignof(quint32) == 0) {
        image = QImage(data, pixels.width(), pixels.height(), qsizetype(pixels.width()) * 4,
                       QImage::Format_ARGB32_Premultiplied);
    } else {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), data, std::size_t(pixels.width()) * pixels.height() * 4);
    }
    image.setDevicePixelRatio(qApp ? qApp->devicePixelRatio() : 1.0);
    return QPixmap::fromImage(image);
}

QPixmap svg_pixmap(const QString& resource, QSize size) {
    if (QPixmap ready = prerendered_pixmap(resource, size); !ready.isNull())
        return ready;
    QSvgRenderer renderer(resource);
    return render(renderer, size);
}

QIcon svg_icon(const QString& resource, std::initializer_list<int> sizes) {
    std::optional<QSvgRenderer> renderer; // read only for a size not drawn ahead
    QIcon icon;
    for (int side : sizes) {
        QPixmap pixmap = prerendered_pixmap(resource, QSize(side, side));
        if (pixmap.isNull()) {
            if (!renderer)
                renderer.emplace(resource);
            pixmap = render(*renderer, QSize(side, side));
        }
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon program_icon() {
    return svg_icon(QStringLiteral(":/icons/tapwright.svg"), {16, 32, 48, 64});
}

} // namespace platform
