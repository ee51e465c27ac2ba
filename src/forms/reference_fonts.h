#pragma once
// The font of the reference windows, whose designs name none: the classic dialog face at its
// usual size.
#include "platform/fonts.h"

namespace forms {

inline QFont reference_window_font() {
    return platform::design_font(QStringLiteral("MS Sans Serif"), 7.8);
}

} // namespace forms
