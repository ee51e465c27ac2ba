#include "platform/image_print.h"

#include "platform/printer.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

bool print_image(QPdfWriter& writer, const QImage& image, QString* error) {
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = drawing_error();
        return false;
    }
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    QSizeF size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    // Top of the page, centred across it; the writer's origin is already the printable area.
    const QRectF target(QPointF((area.width() - size.width()) / 2.0, 0.0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    if (!painter.end()) {
        *error = finishing_error();
        return false;
    }
    error->clear();
    return true;
}

} // namespace platform
