#pragma once
// The Print buttons of the responsible-drinking windows print the window's image as it is on
// the screen, on the default printer, as one document that comes out at once.
class QWidget;

namespace reference {

void print_window_image(QWidget& window);

} // namespace reference
