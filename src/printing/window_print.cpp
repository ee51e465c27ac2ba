#include "printing/window_print.h"

#include "platform/desktop.h"
#include "platform/image_print.h"
#include "platform/printer.h"

#include <QPixmap>
#include <QPrinter>
#include <QWidget>

namespace printing {

void print_window(QWidget& window) {
    const QImage image = window.grab().toImage();
    std::unique_ptr<QPrinter> printer =
        platform::open_default_printer(&window, window.windowTitle());
    if (!printer)
        return;
    QString error;
    bool printed = false;
    {
        platform::WaitCursor hourglass;
        printed = platform::print_image(*printer, image, &error);
    }
    if (!printed)
        platform::tell_print_failure(&window, error);
}

} // namespace printing
