#pragma once
// Window helpers shared by every window: centring on the screen, the fixed-size window without a
// window menu, and the keys of a small window that is not a dialog.
#include <QSize>

class QAbstractButton;
class QWidget;

namespace platform {

// Places the window in the middle of its screen's available area (panels and docks left out); a
// window larger than that area sits at its top-left corner.
void Centre_Window(QWidget* window);

// A window that cannot be resized and has no system menu, close, minimise or maximise box.
// client_size is the area below the menu: a QMainWindow with a shown menu bar grows by its height.
void make_fixed_window(QWidget* window, QSize client_size);

// Gives a plain window the keys a dialog has, which Qt honours only in a QDialog: Enter that no
// control of the window takes presses the default button, and Escape closes the window.
void use_dialog_keys(QWidget* window, QAbstractButton* default_button);

} // namespace platform
