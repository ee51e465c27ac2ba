#include "platform/image_print.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

DrawFailure print_image(QPdfWriter& writer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&writer))
        return DrawFailure::NotBegun;
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    QSizeF size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    // Top of the page, centred across it; the writer's origin is already the printable area.
    const QRectF target(QPointF((area.width() - size.width()) / 2.0, 0.0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return painter.end() ? DrawFailure::None : DrawFailure::NotFinished;
}

} // namespace platform
