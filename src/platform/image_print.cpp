#include "platform/image_print.h"

#include "platform/printer.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace platform {

bool print_image(QPrinter& printer, const QImage& image, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = printer_open_error(printer);
        return false;
    }
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    QSizeF size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    // Top of the page, centred across it; the printer's origin is already the printable area.
    const QRectF target(QPointF((area.width() - size.width()) / 2.0, 0.0), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    if (!painter.end()) {
        *error = printer_open_error(printer);
        return false;
    }
    *error = print_job_error(printer);
    return error->isEmpty();
}

} // namespace platform
