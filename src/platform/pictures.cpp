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
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

QPixmap prerendered_pixmap(const QString& resource, QSize size) {
    // Raw premultiplied pixels under :/prerendered/NAME-WxH@Rx.argb32, from
    // resources/render_picture.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio != 1.0 && ratio != 2.0)
        return {};
    const int scale = int(ratio);
    const QResource raw(QStringLiteral(":/prerendered/%1-%2x%3@%4x.argb32")
                            .arg(QFileInfo(resource).completeBaseName())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale));
    const QSize pixels = size * scale;
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression ||
        raw.size() != bytes)
        return {};
    QImage image;
    if (reinterpret_cast<quintptr>(raw.data()) % alignof(quint32) == 0) {
        image = QImage(raw.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
    } else {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), raw.data(), std::size_t(bytes));
    }
    image.setDevicePixelRatio(ratio);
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
