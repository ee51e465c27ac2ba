#include "platform/option3d.h"

namespace platform {

Frame3D::Frame3D(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    // The buttons are placed in twips inside the frame, not laid out by it.
    setFlat(false);
}

Option3D::Option3D(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    setAutoExclusive(true);
}

} // namespace platform
