#pragma once
// The reference windows exist only while they are open: the first menu command creates the
// window in its slot, later commands bring the same window to the front, and closing it
// destroys it (the slot then reads empty again).
#include <QPointer>
#include <QWidget>

namespace reference {

// Shows the window held in slot, creating it first (and then calling on_create with it) when
// the slot is empty. Returns the window shown.
template <typename Window, typename OnCreate>
Window* open_window(QPointer<QWidget>& slot, QWidget* parent, OnCreate&& on_create) {
    auto* window = qobject_cast<Window*>(slot.data());
    if (!window) {
        window = new Window(parent);
        slot = window;
        on_create(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

template <typename Window> Window* open_window(QPointer<QWidget>& slot, QWidget* parent) {
    return open_window<Window>(slot, parent, [](Window&) {});
}

} // namespace reference
