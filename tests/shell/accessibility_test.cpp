// The main window and the title window as a screen reader and a keyboard meet them: every
// control and menu item has a name, and Tab alone reaches every control in the order of the
// window's layout.
#include "accessibility_walk.h"
#include "forms/splash_form.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

using namespace testing_support;
using shell::view_drink;

namespace {

// Qt keeps the interface and owns it, so callers must not delete it. The result is null for an
// object that has none.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Works on its own copy, so the caller's list keeps its order for the comparisons that depend on
// it.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

} // namespace

// Each test builds its own window, so a tried mark or a step to another drink in one does not
// reach the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void main_window_controls_have_names_and_roles();
    void main_window_tab_walk_follows_the_layout();
    void tried_mark_from_the_keyboard();
    void menus_open_with_their_access_keys();
    void title_window_has_names();
};

void AccessibilityTest::main_window_controls_have_names_and_roles() {
    ShellFixture f;
    view_drink* w = f.open_numbered(3);
    QVERIFY(w);
    const std::vector<QString> unnamed = unnamed_controls(w);
    // On failure the message lists the unnamed controls one to a line, followed by the whole
    // accessibility tree to find them in.
    QVERIFY2(unnamed.empty(),
             qPrintable(QStringList(unnamed.begin(), unnamed.end()).join(QLatin1Char('\n')) +
                        QStringLiteral("\n") + accessibility_tree(w)));

    struct Expected {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    // The rows hold what drink 1 shows, so they must be compared before the click on Next further
    // down. The Ingredients row takes its name from the panel's own caption, which ties the two
    // together without fixing the text.
    const Expected expected[] = {
        {w->Next_Rec, QAccessible::Button, QStringLiteral("Next")},
        {w->Exit_Application, QAccessible::Button, QStringLiteral("Goodbye")},
        {w->Less_People, QAccessible::Button, QStringLiteral("Fewer servings")},
        {w->More_People, QAccessible::Button, QStringLiteral("More servings")},
        {w->drink_name, QAccessible::StaticText, QStringLiteral("Drink 1")},
        {w->Ingredients, QAccessible::StaticText, w->Ingredients->caption()},
        {w->Tried_Drink, QAccessible::CheckBox, QStringLiteral("Tried Yet?")},
        {w->My_Rating, QAccessible::Grouping, QStringLiteral("I Rate it a...")},
        {w->Panel3D3, QAccessible::Grouping, QStringLiteral("# Servings")},
        {w->Number_People, QAccessible::EditableText, QStringLiteral("Number of servings")},
        {w->d_directions, QAccessible::EditableText, QStringLiteral("Directions")},
        {w->d_Tapwright, QAccessible::EditableText, QStringLiteral("Tapwright Tobi Says...")},
    };
    for (const Expected& e : expected) {
        QAccessibleInterface* iface = accessible(e.object);
        // A missing interface is reported by object name before the next line dereferences it. A
        // failed check returns from the test, so later rows are not tried.
        QVERIFY2(iface, qPrintable(e.object->objectName()));
        QCOMPARE(iface->role(), e.role);
        QCOMPARE(iface->text(QAccessible::Name), e.name);
    }
    // The hint a click on the rating panel gives reaches a screen reader without the mouse.
    QCOMPARE(accessible(w->My_Rating)->text(QAccessible::Description), forms::rating_hint());
    QCOMPARE(accessible(w->drink_rating)->text(QAccessible::Description), forms::rating_hint());

    // The panels follow the drink on screen.
    QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
    QCOMPARE(accessible(w->drink_name)->text(QAccessible::Name), QStringLiteral("Drink 2"));
    QVERIFY(accessible(w->Ingredients)->text(QAccessible::Name).contains(QStringLiteral("Gin 2")));
}

void AccessibilityTest::main_window_tab_walk_follows_the_layout() {
    ShellFixture f;
    view_drink* w = f.open_numbered(3);
    QVERIFY(w);
    w->activateWindow();
    // Activation arrives through the event loop, and focusWidget() is null until a window of the
    // program is active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The keyboard starts at the first control of the round that is enabled: on drink 1,
    // Previous is not.
    QCOMPARE(QApplication::focusWidget(), w->Search_Drinks);
    QTest::mouseClick(w->Next_Rec, Qt::LeftButton); // drink 2: Previous and Next both enabled

    // Not tried: the rating box is disabled and Tab passes it by.
    const QStringList untried = {QStringLiteral("Previous_Rec"), QStringLiteral("Search_Drinks"),
                                 QStringLiteral("Next_Rec"),     QStringLiteral("b_Edit_Drink"),
                                 QStringLiteral("Print_Drink"),  QStringLiteral("Exit_Application"),
                                 QStringLiteral("Less_People"),  QStringLiteral("Number_People"),
                                 QStringLiteral("More_People"),  QStringLiteral("Tried_Drink"),
                                 QStringLiteral("d_directions"), QStringLiteral("d_Tapwright")};
    // The walk is a closed round that may begin at any control, so it is turned to begin at
    // Previous_Rec before the order is compared.
    QStringList walked = starting_at(names_of(tab_walk(w)), untried.front());
    QCOMPARE(walked, untried);
    // Compared without regard to order, this shows that the walk meets each tab stop once and
    // leaves none out.
    QCOMPARE(sorted(walked), sorted(names_of(tab_stops(w))));

    // Marking the drink as tried enables the rating box, so the round grows from 12 stops to 13.
    QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
    QStringList tried = untried;
    // d_directions stands at index 10, so drink_rating goes in there, directly after Tried_Drink
    // at index 9.
    tried.insert(tried.indexOf(QStringLiteral("d_directions")), QStringLiteral("drink_rating"));
    walked = starting_at(names_of(tab_walk(w)), tried.front());
    QCOMPARE(walked, tried);
    QCOMPARE(sorted(walked), sorted(names_of(tab_stops(w))));

    // Shift+Tab goes the same round backwards.
    QStringList back = names_of(back_tab_walk(w));
    // The first name stays in place because both directions start from it: A, D, C, B becomes A,
    // B, C, D. The list must not be empty, since the range begins one past its start.
    std::reverse(back.begin() + 1, back.end());
    QCOMPARE(starting_at(back, tried.front()), tried);
}

// The steps build on one another: Space sets the mark, Return clears it and the toggle action sets
// it again. Each checks the state the one before it left.
void AccessibilityTest::tried_mark_from_the_keyboard() {
    ShellFixture f;
    view_drink* w = f.open_numbered(2);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->Tried_Drink->setFocus(Qt::TabFocusReason);
    QVERIFY(w->Tried_Drink->hasFocus());

    QTest::keyClick(w->Tried_Drink, Qt::Key_Space);
    // The caption itself carries the mark, one character when tried and empty when not, and the
    // checked state a screen reader sees has to agree with it.
    QCOMPARE(w->Tried_Drink->caption(), QStringLiteral("\u00fc"));
    QVERIFY(w->drink_rating->isEnabled());
    QVERIFY(accessible(w->Tried_Drink)->state().checked);

    QTest::keyClick(w->Tried_Drink, Qt::Key_Return);
    QVERIFY(w->Tried_Drink->caption().isEmpty());
    QVERIFY(!accessible(w->Tried_Drink)->state().checked);

    // A screen reader's toggle action is the click.
    QAccessibleInterface* mark = accessible(w->Tried_Drink);
    // An interface without actions returns null here, so this is checked before the action is run.
    QVERIFY(mark->actionInterface());
    mark->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(accessible(w->Tried_Drink)->state().checked);

    // A click with the mouse leaves the keyboard where it was.
    w->Number_People->setFocus(Qt::TabFocusReason);
    // This click also toggles the mark, but only the focus is checked after it.
    QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
    QVERIFY(w->Number_People->hasFocus());
}

void AccessibilityTest::menus_open_with_their_access_keys() {
    ShellFixture f;
    view_drink* w = f.open_numbered(2);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QList<QAction*> menus = w->menuBar()->actions();
    QCOMPARE(menus.size(), 6);
    for (QAction* item : menus) {
        QMenu* menu = item->menu();
        QVERIFY(menu);
        // The key comes from the ampersand in the item's text, so "&File" would give Alt+F. It is
        // empty when the text marks no letter.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
        // The key goes to the window rather than the menu bar, so the shortcut has to find its own
        // way to the menu.
        QTest::keySequence(w, key);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(item->text()));
        // The first Escape closes the menu and the second takes the keyboard away from the menu
        // bar, so that the next access key starts from the window again.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(w->menuBar(), Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
}

// The title window is made directly, without the shell fixture, so its names cannot depend on an
// open drink file.
void AccessibilityTest::title_window_has_names() {
    forms::Splash splash;
    splash.show();
    const std::vector<QString> unnamed = unnamed_controls(&splash);
    QVERIFY2(unnamed.empty(), qPrintable(accessibility_tree(&splash)));
    QAccessibleInterface* picture = accessible(splash.Image1);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Tapwright Tobi's Drink Guide"));
    QCOMPARE(accessible(&splash)->text(QAccessible::Name),
             QStringLiteral("Tapwright Tobi's Drink Guide"));
    // The title window has the program's icon of its own: it has no parent to take it from.
    QVERIFY(!splash.windowIcon().isNull());
}

// Supplies main() with a QApplication, which must exist before any widget is made, and runs the
// private slots in the order they are declared.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
