/*
 * Passes the window straight on to the shared printing code.
 */
#include "reference/window_printing.h"

#include "printing/window_print.h"

namespace reference {

void print_window_image(QWidget& window) {
    printing::print_window(window);
}

} // namespace reference
