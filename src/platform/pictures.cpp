#include "platform/pictures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <cstring>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Raw premultiplied pixels under :/prerendered/NAME-WxH@Rx.argb32, from
// resources/render_picture, for the screen's density: their place in the program's own data
// (which outlives every resource object) and their size, or null when none were drawn for it.
const uchar* prerendered_pixels(const QString& resource, QSize size, QSize* pixels) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    if (ratio != 1.0 && ratio != 2.0)
        return nullptr;
    const int scale = int(ratio);
    const QResource raw(QStringLiteral(":/prerendered/%1-%2x%3@%4x.argb32")
                            .arg(QFileInfo(resource).completeBaseName())
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale));
    *pixels = size * scale;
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
    if (reinterpret_cast<quintptr>(data) % alignof(quint32) == 0) {
        image = QImage(data, pixels.width(), pixels.height(), pixels.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
    } else {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), data, std::size_t(pixels.width()) * pixels.height() * 4);
    }
    image.setDevicePixelRatio(qApp ? qApp->devicePixelRatio() : 1.0);
    return QPixmap::fromImage(image);
}

void release_prerendered_pictures() {
    // The pixels are read straight from the program's mapped file, and the kernel maps its pages
    // in large runs, so a picture of one density brings in its neighbours too. Pixmaps hold
    // copies; the pages wholly inside each picture are dropped from the process, to be read
    // again from the file should a picture be needed once more.
    // Finding a picture reads the size stored before it, which maps its neighbours again: all
    // are found first, then all are dropped.
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    std::vector<std::pair<quintptr, quintptr>> ranges;
    QDirIterator pictures(QStringLiteral(":/prerendered"));
    while (pictures.hasNext()) {
        const QResource raw(pictures.next());
        if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression)
            continue;
        const auto data = quintptr(raw.data());
        ranges.emplace_back((data + page - 1) & ~(page - 1),
                            (data + quintptr(raw.size())) & ~(page - 1));
    }
    for (const auto& [begin, end] : ranges) {
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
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
