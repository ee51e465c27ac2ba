#pragma once
// Tells a real move of the keyboard focus between a window's controls from the focus being lent
// for a moment to another window, a message box or a menu, and coming back.
#include <Qt>

namespace platform {

class FocusMoves {
public:
    // Whether the focus leaving for `reason` leaves the control (and not only for a moment).
    bool leaves(Qt::FocusReason reason) {
        if (!is_lending(reason))
            return true;
        lent_ = true;
        return false;
    }
    // Whether the focus arriving for `reason` is a real arrival, not the lent focus coming back.
    bool arrives(Qt::FocusReason reason) {
        const bool returning = lent_ && is_lending(reason);
        lent_ = false;
        return !returning;
    }

private:
    static bool is_lending(Qt::FocusReason reason) {
        return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    }

    bool lent_ = false;
};

} // namespace platform
