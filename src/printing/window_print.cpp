#include "printing/window_print.h"

#include "platform/image_print.h"
#include "platform/printer.h"

#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace printing {

void print_window(QWidget& window) {
    const QImage image = window.grab().toImage();
    platform::print_document(&window, window.windowTitle(), [&image](QPrinter& printer) {
        QString error;
        platform::print_image(printer, image, &error);
        return error;
    });
}

} // namespace printing
