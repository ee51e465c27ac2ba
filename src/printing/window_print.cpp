#include "printing/window_print.h"

#include "platform/image_print.h"
#include "platform/printer.h"
#include "printing/print_job.h"

#include <QPdfWriter>
#include <QPixmap>
#include <QWidget>

namespace printing {

void print_window(QWidget& window) {
    const QImage image = window.grab().toImage();
    print_document(&window, window.windowTitle(),
                   [&image](QPdfWriter& writer) { return platform::print_image(writer, image); });
}

} // namespace printing
