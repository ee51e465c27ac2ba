#include "reference/window_printing.h"

namespace reference {

void print_window_image(QWidget&) {}

} // namespace reference
