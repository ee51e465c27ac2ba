#pragma once
// Printing a window's image: the window as shown on screen, on one page of the default
// printer (or a PDF file where there is no printer), then the end of the document.
class QWidget;

namespace printing {

// Any failure is told to the user; nothing is thrown.
void print_window(QWidget& window);

} // namespace printing
