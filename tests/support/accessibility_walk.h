#pragma once
// Looks at a window as a screen-reader or keyboard-only user meets it: walks its accessibility
// tree (controls and menus) for anything without a name, and walks it with Tab alone. Every
// window's test can run both.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace testing_support {

// One line per object of the window's accessibility tree, indented by depth: role, name and
// the object's name. Printed when a walk fails.
QString accessibility_tree(QWidget* window);

// The objects a screen reader would reach without a name (role and path of object names).
// Separators, the bare frames and the groups that only hold other objects need none (a group's
// name is welcome, not required); hidden controls and menu items are left out.
std::vector<QString> unnamed_controls(QWidget* window);

// The window's controls that Tab can reach: shown, enabled and taking tab focus.
std::vector<QWidget*> tab_stops(QWidget* window);

// Gives the focus to the first of the tab stops, then presses Tab until the focus comes back to
// it (or has moved twice as often as there are stops). Returns the widgets that held the focus,
// starting with the first.
std::vector<QWidget*> tab_walk(QWidget* window);
// The same round with Shift+Tab, from the same first stop backwards.
std::vector<QWidget*> back_tab_walk(QWidget* window);

// The object names of the widgets a walk met.
QStringList names_of(const std::vector<QWidget*>& widgets);

// Tab goes round in a ring: the ring turned to start at `first`, or as it is without `first`.
QStringList starting_at(const QStringList& ring, const QString& first);

} // namespace testing_support
