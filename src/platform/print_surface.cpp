/*
 * Advances the print position; derived surfaces do the drawing, measuring and starting of sheets.
 */
#include "platform/print_surface.h"

namespace platform {

void PrintSurface::print_line(const QString& text) {
    draw_line(x_, y_, text);
    y_ += text_height(text);
    x_ = 0;
}

void PrintSurface::new_page() {
    start_page();
    x_ = 0;
    y_ = 0;
}

} // namespace platform
