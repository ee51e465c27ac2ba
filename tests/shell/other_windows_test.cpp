// The windows the program opens besides the main one, opened as the menus open them, as a
// screen reader, a keyboard and a high-density screen meet them: every control has a name, Tab
// alone goes through every control from the top of the window down and Shift+Tab back, and at
// device pixel ratio 2 (the test's QT_SCALE_FACTOR) no picture is stretched from a 1x pixmap,
// the twip layout covers twice the pixels, and each window shows the program's icon.
#include "accessibility_walk.h"
#include "bar/my_bar.h"
#include "editor/edit_drink.h"
#include "forms/about_box_form.h"
#include "forms/edit_drink_form.h"
#include "forms/select_screen_form.h"
#include "forms/tobis_thanks_form.h"
#include "forms/when_chart_form.h"
#include "forms/when_to_say_form.h"
#include "picture_recorder.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "platform/twips.h"
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <span>

using namespace testing_support;
using shell::OtherWindow;

namespace {

// One row per window.
struct Expected {
    OtherWindow which;
    const char* name;
    QStringList tab_round; // object names, from the top of the window down
    QStringList pictures;  // the controls that show a picture
    QSize client;          // twips
    std::span<const forms::ControlPlace> places = {};
};

// The editor reads as it is laid out: the name, then each ingredient row left to right and the
// scroll bar beside them, the directions and the comments below, then the column of buttons
// from the top. Delete Row
// is left out: the focus in the directions disables it (Alt+D presses it from a row).
QStringList editor_tab_round() {
    QStringList round{QStringLiteral("Drink_Name")};
    for (int row = 0; row < 9; ++row)
        for (const char* column : {"Quantity_", "Unit_", "Ingredient_"})
            round << QLatin1String(column) + QString::number(row);
    round << QStringLiteral("Ingredient_Scroll") << QStringLiteral("d_Directions")
          << QStringLiteral("d_Tapwright") << QStringLiteral("b_Save_Drink")
          << QStringLiteral("Cancel_Button");
    return round;
}

const Expected kWindows[] = {
    {OtherWindow::About_Box,
     "About_Box",
     {QStringLiteral("Mh3dText1"), QStringLiteral("Mh3dText2"), QStringLiteral("Command1")},
     {QStringLiteral("Image1")},
     {forms::kAboutBoxClientWidth, forms::kAboutBoxClientHeight}},
    {OtherWindow::Tobis_Thanks,
     "Tobis_Thanks",
     {QStringLiteral("Option1_0"), QStringLiteral("Command1")},
     {},
     {forms::kTobisThanksClientWidth, forms::kTobisThanksClientHeight}},
    {OtherWindow::When_To_Say,
     "When_To_Say",
     {QStringLiteral("BAC_Chart"), QStringLiteral("Print_Drink"), QStringLiteral("Cancel_Button")},
     {QStringLiteral("Cancel_Button")},
     {forms::kWhenToSayClientWidth, forms::kWhenToSayClientHeight}},
    {OtherWindow::Select_Screen,
     "Select_Screen",
     {QStringLiteral("Criterion"), QStringLiteral("Search_What_2"), QStringLiteral("Select_Drink"),
      QStringLiteral("Search"), QStringLiteral("Search_Data"), QStringLiteral("Select_Button"),
      QStringLiteral("Cancel_Button")},
     {QStringLiteral("Cancel_Button")},
     {forms::kSelectScreenClientWidth, forms::kSelectScreenClientHeight},
     forms::kSelectScreenPlaces},
    {OtherWindow::Edit_Drink,
     "Edit_Drink",
     editor_tab_round(),
     {QStringLiteral("Cancel_Button")},
     {forms::kEditDrinkClientWidth, forms::kEditDrinkClientHeight},
     forms::kEditDrinkPlaces},
    {OtherWindow::When_Chart,
     "When_Chart",
     {QStringLiteral("Print_Drink"), QStringLiteral("Cancel_Button")},
     {QStringLiteral("Cancel_Button")},
     {forms::kWhenChartClientWidth, forms::kWhenChartClientHeight}},
    {OtherWindow::MyBar,
     "MyBar",
     {QStringLiteral("Find"), QStringLiteral("Ingredients"), QStringLiteral("Can_Make"),
      QStringLiteral("One_Short"), QStringLiteral("Two_Short"), QStringLiteral("Buy_Next"),
      QStringLiteral("Copy_Buy_Next")},
     {},
     {forms::kMyBarClientWidth, forms::kMyBarClientHeight}},
};

// The size a control's picture covers on screen, in device-independent pixels.
QSizeF picture_size(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().deviceIndependentSize();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QSizeF(button->iconSize());
    return {};
}

// Drink 1 has the editor's 24 lines: leaving an empty ingredient box sends the focus back to
// the quantity of its row, so Tab goes round the whole editor only when no row is empty, also
// after leaving the ninth row has moved the view down a line.
bool open_full_drink(ShellFixture& f) {
    std::vector<TestLine> lines;
    for (int k = 1; k <= 24; ++k)
        lines.push_back({1, k, QStringLiteral("oz"), QStringLiteral("Gin %1").arg(k)});
    lines.push_back({2, 1, QStringLiteral("oz"), QStringLiteral("Rum")});
    return f.open({{1, QStringLiteral("Full"), QStringLiteral("Shake"), QStringLiteral("Cold"),
                    false, 5},
                   {2, QStringLiteral("Two"), QStringLiteral("Stir"), QString(), false, 5}},
                  lines) != nullptr;
}

QWidget* opened(ShellFixture& f, OtherWindow which) {
    f.program()->show_window(which);
    QWidget* w = f.program()->window(which);
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

} // namespace

class OtherWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_control_has_a_name();
    void search_gauge_reads_its_progress();
    void tab_goes_through_every_control_from_the_top();
    void editor_commands_from_the_keyboard();
    void pictures_are_crisp_at_ratio_two();
    void twip_layout_scales_at_ratio_two();
    void every_window_has_the_program_icon();
};

void OtherWindowsTest::every_control_has_a_name() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        const std::vector<QString> unnamed = unnamed_controls(w);
        QVERIFY2(unnamed.empty(),
                 qPrintable(QLatin1String(e.name) + QLatin1Char('\n') +
                            QStringList(unnamed.begin(), unnamed.end()).join(QLatin1Char('\n'))));
    }
}

void OtherWindowsTest::search_gauge_reads_its_progress() {
    ShellFixture f;
    QVERIFY(f.open_numbered(3));
    QWidget* w = opened(f, OtherWindow::Select_Screen);
    QVERIFY(w);
    // Shown only while a search runs; a screen reader meets it then as a progress bar.
    auto* gauge = w->findChild<QWidget*>(QStringLiteral("PctDone"));
    QVERIFY(gauge);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(gauge);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Searching Database"));
    QVERIFY(iface->valueInterface());
    QVERIFY(iface->valueInterface()->maximumValue().toInt() > 0);
}

void OtherWindowsTest::tab_goes_through_every_control_from_the_top() {
    ShellFixture f;
    QVERIFY(open_full_drink(f));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        const QStringList walked = names_of(tab_walk(w));
        QCOMPARE(starting_at(walked, e.tab_round.front()), e.tab_round);
        // Shift+Tab goes the same round backwards.
        QStringList back = names_of(back_tab_walk(w));
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(starting_at(back, e.tab_round.front()), e.tab_round);
        QStringList stops = names_of(tab_stops(w));
        stops.sort();
        QStringList expected = e.tab_round;
        expected.sort();
        QCOMPARE(stops, expected);
    }
}

void OtherWindowsTest::editor_commands_from_the_keyboard() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1)); // one line: row 2 is the empty row for a new one
    auto* e = qobject_cast<editor::Edit_Drink*>(opened(f, OtherWindow::Edit_Drink));
    QVERIFY(e);
    e->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e));

    // Alt+D deletes the row being typed in, and the keyboard stays in the row.
    e->Unit[0]->setFocus(Qt::TabFocusReason);
    f.boxes().answers.push_back(false);
    QTest::keyClick(e->Unit[0], Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(f.boxes().shown.size(), std::size_t(1));
    QCOMPARE(f.boxes().shown.back().text, QStringLiteral("Delete this Ingredient?"));
    QCOMPARE(QApplication::focusWidget(), e->Unit[0]);

    // Tab stays in the empty row; Shift+Tab leaves it and goes round to the buttons.
    e->Ingredient[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), e->Quantity[1]);
    for (int presses = 0; presses < 12 && QApplication::focusWidget() != e->Cancel_Button;
         ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), e->Cancel_Button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), e->b_Save_Drink);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(f.program()->editor_window(), nullptr);
}

void OtherWindowsTest::pictures_are_crisp_at_ratio_two() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        QCOMPARE(w->devicePixelRatioF(), 2.0);
        const auto drawn = pictures_drawn(w);
        for (const DrawnPicture& p : drawn)
            QVERIFY2(!p.stretched(),
                     qPrintable(QLatin1String(e.name) + QLatin1Char(' ') + p.control));
        for (const QString& name : e.pictures) {
            auto* control = w->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            const QSizeF covered = picture_size(control) * 2.0;
            const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const DrawnPicture& p) {
                return p.control == name && p.covered == covered;
            });
            QVERIFY2(shown,
                     qPrintable(QLatin1String(e.name) + QStringLiteral(": no picture on ") + name));
        }
    }
}

// What the window covers on a screen of ratio 2: twice the pixels its twips make.
QSize device_size(QWidget* widget) {
    return widget->grab().size();
}

void OtherWindowsTest::twip_layout_scales_at_ratio_two() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        QCOMPARE(device_size(w), platform::twips_size(e.client.width(), e.client.height()) * 2);
        for (const forms::ControlPlace& place : e.places) {
            const QString name =
                QString::fromLatin1(place.name.data(), qsizetype(place.name.size()));
            auto* control = w->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(device_size(control), platform::twips_size(place.width, place.height) * 2);
        }
    }
}

void OtherWindowsTest::every_window_has_the_program_icon() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        QVERIFY2(!w->windowIcon().isNull(), e.name);
        QCOMPARE(w->windowIcon().cacheKey(), f.window()->windowIcon().cacheKey());
        QVERIFY2(w->windowHandle() && !w->windowHandle()->icon().isNull(), e.name);
    }
}

QTEST_MAIN(OtherWindowsTest)
#include "other_windows_test.moc"
