/*
 * Two ways of going round a window. One recurses through the accessibility tree from the window's
 * own interface and hands each shown object to a callback, which builds either the printed tree or
 * the list of nameless objects. The other sends key presses to whatever widget has the focus and
 * records where it lands, with the number of tab stops bounding the presses. Nothing is kept
 * between calls, but the key walk activates the window and moves its focus.
 */
#include "accessibility_walk.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMetaEnum>
#include <QTest>
#include <QWidget>
#include <functional>

namespace testing_support {

namespace {

QString role_name(QAccessible::Role role) {
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Climbs the parents and prepends each, so the outermost object comes first. An object without a
// name gives its class instead, as in QDialog/QFrame/okButton; a null object gives an empty path.
QString path_of(QObject* object) {
    QStringList names;
    for (QObject* o = object; o; o = o->parent())
        names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                : o->objectName());
    return names.join(QLatin1Char('/'));
}

// A menu item stands for an action; a control for its widget. Menus are hidden until they
// pop up, and are walked all the same.
bool hidden(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    if (auto* action = qobject_cast<QAction*>(object))
        return !action->isVisible();
    // Tested before QWidget because a menu is one too: a closed menu is hidden, and the walk would
    // lose all its items.
    if (qobject_cast<QMenu*>(object))
        return false;
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isHidden();
    // Interfaces with no QObject behind them, such as the cells of a table, count as shown.
    return false;
}

bool needs_no_name(QAccessibleInterface* iface) {
    switch (iface->role()) {
    case QAccessible::Separator:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Border:
    case QAccessible::MenuBar:
    case QAccessible::ScrollBar:
    case QAccessible::Grouping:
        return true;
    default:
        return false;
    }
}

// Visits a parent before its children. A hidden object ends its whole branch, so what lies inside
// it is not visited either.
void walk(QAccessibleInterface* iface, int depth,
          const std::function<void(QAccessibleInterface*, int)>& visit) {
    if (!iface || !iface->isValid() || hidden(iface))
        return;
    visit(iface, depth);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), depth + 1, visit);
}

} // namespace

QString accessibility_tree(QWidget* window) {
    QString out;
    walk(QAccessible::queryAccessibleInterface(window), 0,
         [&out](QAccessibleInterface* iface, int depth) {
             out += QString(depth * 2, QLatin1Char(' ')) + role_name(iface->role()) +
                    QStringLiteral(" \"") + iface->text(QAccessible::Name) + QStringLiteral("\" ") +
                    (iface->object() ? iface->object()->objectName() : QString()) +
                    QLatin1Char('\n');
         });
    return out;
}

std::vector<QString> unnamed_controls(QWidget* window) {
    std::vector<QString> unnamed;
    walk(QAccessible::queryAccessibleInterface(window), 0,
         [&unnamed](QAccessibleInterface* iface, int) {
             // A name of spaces alone counts as no name.
             if (needs_no_name(iface) || !iface->text(QAccessible::Name).trimmed().isEmpty())
                 return;
             unnamed.push_back(role_name(iface->role()) + QLatin1Char(' ') +
                               path_of(iface->object()));
         });
    return unnamed;
}

std::vector<QWidget*> tab_stops(QWidget* window) {
    std::vector<QWidget*> stops;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the widget would show once the window does, so the window need
        // not be on screen. A widget with a focus proxy passes the focus on and would not hold it
        // itself.
        if (widget->isVisibleTo(window) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            stops.push_back(widget);
    }
    return stops;
}

namespace {

std::vector<QWidget*> walk_with(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::vector<QWidget*> visited;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return visited;
    // The first stop of the chain: the one Tab reaches from the window itself.
    QWidget* first = window->nextInFocusChain();
    // The focus chain is a ring through the window, so arriving back at the window means that it
    // has no tab stop.
    while (first != window && !(first->isVisibleTo(window) && first->isEnabled() &&
                                (first->focusPolicy() & Qt::TabFocus) && !first->focusProxy()))
        first = first->nextInFocusChain();
    if (first == window)
        return visited;
    first->setFocus(Qt::TabFocusReason);
    visited.push_back(QApplication::focusWidget());
    // With 3 stops the walk ends at 8 widgets, even if the focus gets caught between later ones
    // and never returns to the first.
    const std::size_t limit = 2 * tab_stops(window).size() + 2;
    while (visited.size() < limit) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QWidget* now = QApplication::focusWidget();
        if (now == visited.front())
            break;
        visited.push_back(now);
    }
    return visited;
}

} // namespace

std::vector<QWidget*> tab_walk(QWidget* window) {
    return walk_with(window, Qt::Key_Tab, Qt::NoModifier);
}

std::vector<QWidget*> back_tab_walk(QWidget* window) {
    return walk_with(window, Qt::Key_Backtab, Qt::ShiftModifier);
}

QStringList names_of(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* w : widgets)
        names << (w ? w->objectName() : QStringLiteral("(none)"));
    return names;
}

// The ring A B C D started at C becomes C D followed by A B.
QStringList starting_at(const QStringList& ring, const QString& first) {
    const qsizetype at = ring.indexOf(first);
    return at < 0 ? ring : ring.mid(at) + ring.mid(0, at);
}

} // namespace testing_support
