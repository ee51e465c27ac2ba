// What the 3-D controls tell a screen reader: roles, names and the clickable panel's keys and
// actions; and that the accessibility walk finds a control without a name.
#include "accessibility_walk.h"
#include "platform/command3d.h"
#include "platform/gauge.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using platform::Command3D;
using platform::MultiLineText3D;
using platform::Panel3D;
using platform::SingleLineText3D;
using platform::Text3D;

namespace {

// Qt owns and caches the interface it returns, so callers don't delete it, and the tests may hold
// on to it while the control changes.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Panel3D has no fixed role: its caption, child widgets, symbol font and clickable setting decide
// what it reports. The panel tests take these up one by one, and the later tests cover text boxes,
// buttons, the gauge and the search for unnamed controls.
class ControlAccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panel_reads_as_its_caption();
    void container_panel_is_a_group_named_by_its_heading();
    void clickable_symbol_panel_is_a_check_box();
    void clickable_panel_is_a_button();
    void text_box_is_one_named_editable_text();
    void buttons_are_named_by_their_caption();
    void gauge_is_a_progress_bar_with_its_value();
    void walk_finds_unnamed_controls();
};

void ControlAccessibilityTest::panel_reads_as_its_caption() {
    Panel3D panel;
    panel.set_caption(QStringLiteral("2 Oz Gin\r\n1 Dash Bitters"));
    QCOMPARE(accessible(&panel)->role(), QAccessible::StaticText);
    // The carriage return is dropped and the line feed kept, so a caption of two lines is read as
    // two lines.
    QCOMPARE(accessible(&panel)->text(QAccessible::Name),
             QStringLiteral("2 Oz Gin\n1 Dash Bitters"));
    // A panel that only shows text must not become a stop on the Tab key's way through the window.
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);

    panel.set_symbol_font(true);
    panel.set_caption(QStringLiteral("\u00fc"));
    QCOMPARE(accessible(&panel)->text(QAccessible::Name), QStringLiteral("\u2714"));
}

void ControlAccessibilityTest::container_panel_is_a_group_named_by_its_heading() {
    Panel3D panel;
    // The lower label is created first, so it is the first child but not the top one. The name
    // must come from the label at y = 4 and not from the one at y = 30, which shows that position
    // decides and not order of creation.
    auto* lower = new QLabel(QStringLiteral("lower"), &panel);
    lower->move(0, 30);
    auto* heading = new QLabel(QStringLiteral("# Servings"), &panel);
    heading->move(0, 4);
    new SingleLineText3D(&panel);
    QCOMPARE(accessible(&panel)->role(), QAccessible::Grouping);
    QCOMPARE(accessible(&panel)->text(QAccessible::Name), QStringLiteral("# Servings"));
    // A name set by the program takes precedence over the one found from the labels.
    panel.setAccessibleName(QStringLiteral("Servings"));
    QCOMPARE(accessible(&panel)->text(QAccessible::Name), QStringLiteral("Servings"));
}

// Symbol font and clickable together make the panel a check box. Its checked state is read from
// the caption: empty is unchecked, the tick is checked.
void ControlAccessibilityTest::clickable_symbol_panel_is_a_check_box() {
    QWidget window;
    auto* mark = new Panel3D(&window);
    mark->set_symbol_font(true);
    mark->set_clickable(true);
    mark->setAccessibleName(QStringLiteral("Tried Yet?"));
    // The window's own handler sets the caption; here a click ticks and unticks it.
    connect(mark, &Panel3D::clicked, mark, [mark] {
        // The panel only emits clicked and leaves its caption alone, so this handler must do the
        // ticking or the state would never change.
        mark->set_caption(mark->caption().isEmpty() ? QStringLiteral("\u00fc") : QString());
    });
    window.show();
    // Focus and key events need a window that is really on screen, so the test waits for it before
    // using the keyboard.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* iface = accessible(mark);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tried Yet?"));
    QVERIFY(iface->state().checkable);
    QVERIFY(iface->state().focusable);
    QVERIFY(!iface->state().checked);
    // Tab reaches the panel, but a mouse click on it does not take the focus from another control.
    QCOMPARE(mark->focusPolicy(), Qt::TabFocus);

    mark->setFocus(Qt::TabFocusReason);
    QTest::keyClick(mark, Qt::Key_Space);
    // The interface fetched before the key press is asked again: it reads the panel's present
    // caption and holds no copy of the state.
    QVERIFY(iface->state().checked);
    QTest::keyClick(mark, Qt::Key_Enter);
    QVERIFY(!iface->state().checked);
    QTest::keyClick(mark, Qt::Key_A); // other keys do nothing
    QVERIFY(!iface->state().checked);

    QCOMPARE(iface->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::toggleAction()});
    // The screen reader's action takes the same way as a key press: it emits clicked, the handler
    // sets the tick, and the state follows.
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(iface->state().checked);
}

// Clickable without the symbol font makes a button that keeps its caption as its name.
void ControlAccessibilityTest::clickable_panel_is_a_button() {
    Panel3D panel;
    panel.set_caption(QStringLiteral("Drink Name"));
    panel.set_clickable(true);
    QSignalSpy clicks(&panel, &Panel3D::clicked);
    QAccessibleInterface* iface = accessible(&panel);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Drink Name"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Exactly one signal per press; two would make a handler that switches something undo its own
    // work.
    QCOMPARE(clicks.count(), 1);
    // Turning clickable off takes back both the Tab stop and the button role, and the interface
    // already held shows this at once.
    panel.set_clickable(false);
    QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
    QCOMPARE(iface->role(), QAccessible::StaticText);
}

void ControlAccessibilityTest::text_box_is_one_named_editable_text() {
    SingleLineText3D line;
    MultiLineText3D lines;
    // The casts give both addresses the common type Text3D*, without which the list would have no
    // single element type.
    for (Text3D* box : {static_cast<Text3D*>(&line), static_cast<Text3D*>(&lines)}) {
        QWidget* widget = box->widget();
        widget->setAccessibleName(QStringLiteral("Directions"));
        QAccessibleInterface* iface = accessible(widget);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Directions"));
        // A screen reader meets the box itself, with nothing round it or in it that speaks.
        for (int i = 0; i < iface->childCount(); ++i)
            QVERIFY(iface->child(i)->role() != QAccessible::EditableText);
        // The box is one tab stop and takes the focus itself.
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
        // With a focus proxy the focus would land on an inner widget, and a screen reader would
        // not announce the name set on the box.
        QVERIFY(!widget->focusProxy());
    }
}

void ControlAccessibilityTest::buttons_are_named_by_their_caption() {
    Command3D next(QStringLiteral("&Next"), QStringLiteral(":/icons/next.svg"));
    QCOMPARE(accessible(&next)->role(), QAccessible::Button);
    // The ampersand only marks the access key, so it must not be part of the spoken name.
    QCOMPARE(accessible(&next)->text(QAccessible::Name), QStringLiteral("Next"));
    Command3D arrow(QString(), QStringLiteral(":/icons/arrow_up.svg"));
    // A button with only a picture has nothing to take a name from, so the window that uses it has
    // to set one.
    QVERIFY(accessible(&arrow)->text(QAccessible::Name).isEmpty());
    arrow.setAccessibleName(QStringLiteral("More servings"));
    QCOMPARE(accessible(&arrow)->text(QAccessible::Name), QStringLiteral("More servings"));
}

void ControlAccessibilityTest::gauge_is_a_progress_bar_with_its_value() {
    platform::Gauge gauge;
    gauge.setAccessibleName(QStringLiteral("Searching Database"));
    gauge.set_maximum(8);
    gauge.set_value(2);
    QAccessibleInterface* iface = accessible(&gauge);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Searching Database"));
    // The text is the share of the maximum, here 2 of 8, while the value interface below reports
    // the plain numbers.
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("25%"));
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 8);
    // Read-only: only the program moves it.
    value->setCurrentValue(5);
    QCOMPARE(gauge.value(), 2);

    // The range grows under a value that reached it; the share never passes the whole.
    gauge.set_value(9);
    // A value above the maximum is kept as it is, 9 with a maximum of 8, but 9 / 8 would be
    // 112.5%, so the spoken share is held at 100%.
    QCOMPARE(value->currentValue().toInt(), 9);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("100%"));
    // A maximum of zero would mean dividing by zero; the gauge reports 0% although its value is
    // still 9.
    gauge.set_maximum(0);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("0%"));
}

// Two visible controls without names must be found and a hidden one passed over; once both are
// named the walk must come back empty.
void ControlAccessibilityTest::walk_finds_unnamed_controls() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Window"));
    auto* arrow = new Command3D(QString(), QStringLiteral(":/icons/arrow_up.svg"), &window);
    arrow->setObjectName(QStringLiteral("arrow"));
    auto* box = new SingleLineText3D(&window);
    box->setObjectName(QStringLiteral("box"));
    auto* hidden = new Command3D(QString(), QString(), &window);
    hidden->hide();
    window.show();

    std::vector<QString> unnamed = testing_support::unnamed_controls(&window);
    // The hidden button is left out.
    QCOMPARE(unnamed.size(), std::size_t(2));
    // An entry gives the role and then the path. The window has no object name, so its class
    // QWidget stands there, while the control appears under its object name.
    QCOMPARE(unnamed[0], QStringLiteral("Button QWidget/arrow"));
    QCOMPARE(unnamed[1], QStringLiteral("EditableText QWidget/box"));

    arrow->setAccessibleName(QStringLiteral("More servings"));
    box->setAccessibleName(QStringLiteral("Number of servings"));
    QVERIFY(testing_support::unnamed_controls(&window).empty());
}

QTEST_MAIN(ControlAccessibilityTest)
#include "accessibility_test.moc"
