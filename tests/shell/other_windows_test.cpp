// The windows the program opens besides the main one, opened as the menus open them, as a
// screen reader, a keyboard and a high-density screen meet them: every control has a name, Tab
// alone goes through every control from the top of the window down, and at device pixel ratio 2
// (the test's QT_SCALE_FACTOR) no picture is stretched from a 1x pixmap.
#include "accessibility_walk.h"
#include "picture_recorder.h"
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>
#include <algorithm>

using namespace testing_support;
using shell::OtherWindow;

namespace {

// One row per window; the search window and the editor join when they exist.
struct Expected {
    OtherWindow which;
    const char* name;
    QStringList tab_round; // object names, from the top of the window down
    QStringList pictures;  // the controls that show a picture
};

const Expected kWindows[] = {
    {OtherWindow::About_Box,
     "About_Box",
     {QStringLiteral("Mh3dText1"), QStringLiteral("Mh3dText2"), QStringLiteral("Command1")},
     {QStringLiteral("Image1")}},
    {OtherWindow::Tobis_Thanks,
     "Tobis_Thanks",
     {QStringLiteral("Option1_0"), QStringLiteral("Command1")},
     {}},
    {OtherWindow::When_To_Say,
     "When_To_Say",
     {QStringLiteral("BAC_Chart"), QStringLiteral("Print_Drink"), QStringLiteral("Cancel_Button")},
     {QStringLiteral("Cancel_Button")}},
    {OtherWindow::When_Chart,
     "When_Chart",
     {QStringLiteral("Print_Drink"), QStringLiteral("Cancel_Button")},
     {QStringLiteral("Cancel_Button")}},
};

// A text box's editor stands for the box.
QStringList names_of(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (QWidget* w : widgets) {
        QWidget* control =
            w && w->parentWidget() && w->parentWidget()->focusProxy() == w ? w->parentWidget() : w;
        names << (control ? control->objectName() : QStringLiteral("(none)"));
    }
    return names;
}

QStringList starting_at(const QStringList& ring, const QString& first) {
    const qsizetype at = ring.indexOf(first);
    return at < 0 ? ring : ring.mid(at) + ring.mid(0, at);
}

// The size a control's picture covers on screen, in device-independent pixels.
QSizeF picture_size(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().deviceIndependentSize();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QSizeF(button->iconSize());
    return {};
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
    void tab_goes_through_every_control_from_the_top();
    void pictures_are_crisp_at_ratio_two();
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

void OtherWindowsTest::tab_goes_through_every_control_from_the_top() {
    ShellFixture f;
    QVERIFY(f.open_numbered(1));
    for (const Expected& e : kWindows) {
        QWidget* w = opened(f, e.which);
        QVERIFY2(w, e.name);
        const QStringList walked = names_of(tab_walk(w));
        QCOMPARE(starting_at(walked, e.tab_round.front()), e.tab_round);
        QStringList stops = names_of(tab_stops(w));
        stops.sort();
        QStringList expected = e.tab_round;
        expected.sort();
        QCOMPARE(stops, expected);
    }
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

QTEST_MAIN(OtherWindowsTest)
#include "other_windows_test.moc"
