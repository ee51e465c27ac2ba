// The four reference windows against their design: caption, client size, border, and every
// control's kind, parent, place (twips turned into pixels), caption and font; the chart's grid
// geometry, values and colours.
#include "form_layout.h"
#include "forms/about_box_form.h"
#include "forms/tobis_thanks_form.h"
#include "forms/when_chart_form.h"
#include "forms/when_to_say_form.h"
#include "platform/panel3d.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Kind = testing_support::ControlKind;

using testing_support::caption_of;
using testing_support::compare_font;
using testing_support::Font;
using testing_support::pixels;

// The designs name no window font for these windows.
const Font kWindowFont{"MS Sans Serif", 7.8, false, false};
// Same face and size as kWindowFont, with the first flag set.
const Font kButtonFont{"MS Sans Serif", 7.8, true, false};
// Used for the three legend panels of the chart. The grid cells are compared with the same face
// and size in chart_grid().
const Font kCellFont{"MS Sans Serif", 9.6, true, false};
const Font kCourier{"Courier New", 10.2, false, false};

// One control of one window. Names repeat between windows (SSPanel1 is in all four), so window and
// name together identify a control.
struct Expected {
    const char* window;
    const char* name;
    const char* parent; // "" for the window itself
    // Twips from the parent's corner: LRDT starts at 1860 and is 5112 wide, ending at 6972 inside
    // the 7032 of its SSPanel1.
    int left, top, width, height;
    Kind kind;
    // An empty string is still compared, and means the control must show no caption; only nullptr
    // switches to the length.
    const char* caption; // nullptr: a long text, checked by its length
    // Characters expected when caption is nullptr, as with the 427 of When_To_Say's SSPanel1. With
    // a caption present it is not read.
    int length;
    Font font;
};

// The position in this table is the data row of controls(), so entries can be added or moved
// freely. Chart cells 0 to 80 are left to chart_grid(), and Tobis_Thanks's numbered options and
// panels to thanks_options_and_panels().
const Expected kControls[] = {
    // When_To_Say
    {"When_To_Say", "SSPanel1", "", 60, 60, 7392, 1152, Kind::Panel, nullptr, 427, kWindowFont},
    {"When_To_Say", "Ideas", "", 60, 1260, 6132, 2892, Kind::Panel, "", 0, kWindowFont},
    {"When_To_Say", "BAC_Chart", "", 6420, 1320, 912, 852, Kind::TextCommand, "BAC%", 0,
     kButtonFont},
    {"When_To_Say", "Print_Drink", "", 6420, 2280, 912, 852, Kind::TextCommand, "Print", 0,
     kButtonFont},
    {"When_To_Say", "Cancel_Button", "", 6420, 3240, 912, 852, Kind::PictureCommand, "Close", 0,
     kButtonFont},
    // When_Chart, less its grid (below)
    {"When_Chart", "SSPanel1", "", 660, 240, 6420, 2292, Kind::Panel, "", 0, kWindowFont},
    {"When_Chart", "SSPanel2_81", "", 840, 2580, 1836, 576, Kind::Panel, "Lower Risk to Drive", 0,
     kCellFont},
    {"When_Chart", "SSPanel2_82", "", 2880, 2580, 1836, 576, Kind::Panel,
     "Legally Impaired DO NOT DRIVE", 0, kCellFont},
    {"When_Chart", "SSPanel2_83", "", 4920, 2580, 1956, 576, Kind::Panel,
     " Legally Intoxicated DO NOT DRIVE", 0, kCellFont},
    {"When_Chart", "SSPanel2_85", "", 660, 0, 6396, 276, Kind::Panel, "Body Weight in Pounds", 0,
     kCourier},
    {"When_Chart",
     "SSPanel2_86",
     "",
     60,
     3240,
     8076,
     516,
     Kind::Panel,
     nullptr,
     191,
     {"Arial", 9, false, false}},
    {"When_Chart",
     "SSPanel2_87",
     "",
     840,
     3720,
     6396,
     516,
     Kind::Panel,
     "One drink is one shot of 80 proof liquor, 12 oz beer, or 4 oz wine.  Subtract .01% for "
     "each hour after drinking.",
     0,
     {"Arial", 9, false, false}},
    {"When_Chart",
     "SSPanel2_88",
     "",
     60,
     4260,
     8076,
     516,
     Kind::Panel,
     nullptr,
     148,
     {"Arial", 9, true, false}},
    {"When_Chart", "Label1_0", "", 105, 600, 192, 252, Kind::TextLabel, "#", 0, kCourier},
    {"When_Chart", "Label1_1", "", 105, 1080, 192, 252, Kind::TextLabel, "d", 0, kCourier},
    {"When_Chart", "Label1_2", "", 105, 1260, 192, 252, Kind::TextLabel, "r", 0, kCourier},
    {"When_Chart", "Label1_3", "", 105, 1440, 192, 252, Kind::TextLabel, "i", 0, kCourier},
    {"When_Chart", "Label1_4", "", 105, 1620, 192, 252, Kind::TextLabel, "n", 0, kCourier},
    {"When_Chart", "Label1_5", "", 105, 1800, 192, 252, Kind::TextLabel, "k", 0, kCourier},
    {"When_Chart", "Label1_6", "", 105, 1980, 192, 252, Kind::TextLabel, "s", 0, kCourier},
    {"When_Chart", "Label1_7", "", 360, 300, 192, 252, Kind::TextLabel, "i", 0, kCourier},
    {"When_Chart", "Label1_8", "", 360, 480, 192, 252, Kind::TextLabel, "n", 0, kCourier},
    {"When_Chart", "Label1_9", "", 360, 960, 192, 252, Kind::TextLabel, "o", 0, kCourier},
    {"When_Chart", "Label1_10", "", 360, 1140, 192, 252, Kind::TextLabel, "n", 0, kCourier},
    {"When_Chart", "Label1_11", "", 360, 1320, 192, 252, Kind::TextLabel, "e", 0, kCourier},
    {"When_Chart", "Label1_12", "", 360, 1800, 192, 252, Kind::TextLabel, "h", 0, kCourier},
    {"When_Chart", "Label1_13", "", 360, 1980, 192, 252, Kind::TextLabel, "o", 0, kCourier},
    {"When_Chart", "Label1_14", "", 360, 2160, 192, 252, Kind::TextLabel, "u", 0, kCourier},
    {"When_Chart", "Label1_15", "", 360, 2340, 192, 252, Kind::TextLabel, "r", 0, kCourier},
    {"When_Chart", "Print_Drink", "", 7140, 420, 912, 852, Kind::TextCommand, "Print", 0,
     kButtonFont},
    {"When_Chart", "Cancel_Button", "", 7140, 1500, 912, 852, Kind::PictureCommand, "Close", 0,
     kButtonFont},
    // About_Box
    {"About_Box", "SSPanel1", "", 60, 60, 7032, 3912, Kind::Panel, "", 0, kWindowFont},
    {"About_Box", "LRDT", "SSPanel1", 1860, 1740, 5112, 2112, Kind::Panel, "", 0, kWindowFont},
    {"About_Box",
     "Command1",
     "SSPanel1",
     300,
     3180,
     1212,
     432,
     Kind::PushButton,
     "Ok",
     0,
     {"MS Sans Serif", 12, true, false}},
    {"About_Box",
     "Mh3dText2",
     "SSPanel1",
     60,
     1740,
     1752,
     372,
     Kind::SingleText,
     "The LRDT Lineup:",
     0,
     {"MS Sans Serif", 9.6, false, true}},
    {"About_Box", "Mh3dText1", "SSPanel1", 120, 120, 6792, 1632, Kind::MultiText, nullptr, 725,
     kWindowFont},
    {"About_Box", "Image1", "SSPanel1", 540, 2160, 744, 756, Kind::Picture, "", 0, kWindowFont},
    // Tobis_Thanks, less its option buttons and thanks panels (below)
    {"Tobis_Thanks",
     "SSPanel1",
     "",
     720,
     60,
     5712,
     792,
     Kind::Panel,
     "Tapwright Tobi wishes to thank:",
     0,
     {"MS Sans Serif", 13.8, false, true}},
    {"Tobis_Thanks",
     "Command1",
     "",
     300,
     3480,
     1212,
     432,
     Kind::PushButton,
     "Done",
     0,
     {"MS Sans Serif", 9.6, true, false}},
};

// What a window must look like, with the call that builds it. Width and height are twips of the
// client area, without the frame.
struct Window {
    const char* name;
    const char* caption;
    int width, height;
    // Chooses the check in windows(): a resizable window must have differing size limits, the
    // others must pass compare_fixed_frame().
    bool sizable;
    std::function<void(QWidget*)> setup;
};

// The forms are kept alive with their windows, as a window class would hold them.
forms::WhenToSayForm g_when_to_say;
// These globals are constructed before QTEST_MAIN creates the QApplication, and no QWidget may
// exist before that. The forms must therefore create controls only in their setup call, not in a
// constructor.
forms::WhenChartForm g_when_chart;
forms::AboutBoxForm g_about_box;
forms::TobisThanksForm g_tobis_thanks;

// The lambdas need no capture because the forms are globals, which must be declared above this
// table.
const Window kWindows[] = {
    {"When_To_Say", "When to Say When", 7500, 4188, true,
     [](QWidget* w) { g_when_to_say.setup_when_to_say(w); }},
    {"When_Chart", "When to Say When.... The Chart", 8160, 4800, true,
     [](QWidget* w) { g_when_chart.setup_when_chart(w); }},
    {"About_Box", "About the Lantern Row Drinking Team...", 7128, 3972, false,
     [](QWidget* w) { g_about_box.setup_about_box(w); }},
    {"Tobis_Thanks", "Tapwright Tobi's Thanks...", 7128, 4032, false,
     [](QWidget* w) { g_tobis_thanks.setup_tobis_thanks(w); }},
};

} // namespace

// All tests share one set of windows, built once. They only read and grab the controls; a test
// that changed one would affect those after it.
class ReferenceFormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. Each window is filled by its form and then handed to the
    // map, which owns it from there; the widget itself stays at the same address, so the form's
    // pointers remain good.
    void initTestCase() {
        for (const Window& w : kWindows) {
            auto window = std::make_unique<QWidget>();
            w.setup(window.get());
            windows_[QString::fromLatin1(w.name)] = std::move(window);
        }
    }
    // Deleting the windows deletes their controls too, so the global forms must not be used to
    // reach controls after this.
    void cleanupTestCase() { windows_.clear(); }

    void windows_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWindows)); ++i)
            QTest::newRow(kWindows[i].name) << i;
    }
    void windows() {
        QFETCH(int, row);
        const Window& expected = kWindows[row];
        QWidget* w = window(expected.name);
        QCOMPARE(w->objectName(), QString::fromLatin1(expected.name));
        QCOMPARE(w->windowTitle(), QString::fromLatin1(expected.caption));
        // Only the size is wanted, so the rectangle is converted with a zero origin.
        QCOMPARE(w->size(), pixels(0, 0, expected.width, expected.height).size());
        const Qt::WindowFlags flags = w->windowFlags();
        if (expected.sizable) {
            // A window of fixed size has equal minimum and maximum sizes, so a difference shows
            // that it can be resized.
            QVERIFY(w->minimumSize() != w->maximumSize());
            // This hint turns off the default title bar buttons and menu, which the resizable
            // windows keep.
            QVERIFY(!(flags & Qt::CustomizeWindowHint));
        } else {
            testing_support::compare_fixed_frame(w);
        }
    }

    void controls_data() {
        QTest::addColumn<int>("row");
        // The tag joins window and control, such as About_Box.Command1, because Command1 alone
        // would also fit Tobis_Thanks.
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(kControls[i].window),
                                                                 QLatin1String(kControls[i].name))))
                << i;
    }
    void controls() {
        QFETCH(int, row);
        const Expected& c = kControls[row];
        QWidget* w = control(c.window, c.name);
        QVERIFY(w);
        // An empty parent name stands for the window itself. The result is compared as a pointer,
        // which is stricter than comparing names that recur across windows.
        QWidget* parent = *c.parent ? control(c.window, c.parent) : window(c.window);
        QCOMPARE(w->parentWidget(), parent);
        QCOMPARE(w->geometry(), pixels(c.left, c.top, c.width, c.height));
        QVERIFY(testing_support::has_kind(w, c.kind));
        // The long texts are checked only by their count, so Mh3dText1 must have exactly 725
        // characters.
        if (c.caption)
            QCOMPARE(caption_of(w), QString::fromUtf8(c.caption));
        else
            QCOMPARE(caption_of(w).size(), c.length);
        compare_font(w, c.font);
    }

    void chart_grid() {
        // Column lefts and widths, and the top of each row, in twips.
        const int lefts[] = {60, 756, 1452, 2148, 2844, 3540, 4236, 4956, 5652};
        // The first column ends exactly where the second begins, 60 + 696 = 756. Later ones
        // overlap: the second ends at 756 + 732 = 1488, 36 past the next left. The last ends at
        // 5652 + 708 = 6360, leaving 60 of the panel's 6420.
        const int widths[] = {696, 732, 732, 732, 732, 732, 732, 744, 708};
        // Row 0 holds the weights and column 0 the number of drinks, so values begin at [1][1].
        // They are text because the captions must match exactly, without a leading zero.
        const char* const values[9][9] = {
            {"BAC%", "100", "120", "140", "160", "180", "200", "220", "240"},
            {"1", ".03", ".02", ".01", ".01", ".01", ".01", ".01", ".01"},
            {"2", ".07", ".06", ".05", ".04", ".04", ".03", ".03", ".02"},
            {"3", ".12", ".10", ".09", ".07", ".06", ".06", ".05", ".04"},
            {"4", ".16", ".13", ".11", ".10", ".08", ".07", ".07", ".06"},
            {"5", ".20", ".17", ".14", ".12", ".11", ".10", ".09", ".08"},
            {"6", ".25", ".21", ".17", ".15", ".13", ".12", ".11", ".10"},
            {"7", ".29", ".24", ".21", ".18", ".16", ".14", ".13", ".11"},
            {"8", ".34", ".28", ".24", ".21", ".18", ".16", ".15", ".13"},
        };
        QWidget* grid = control("When_Chart", "SSPanel1");
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                // Cells are numbered row by row: row 3, column 2 is 9 * 3 + 2 = 29, the ".10"
                // cell, and the last one is 80.
                const int index = 9 * row + column;
                const QString name = QStringLiteral("SSPanel2_%1").arg(index);
                auto* cell = qobject_cast<platform::Panel3D*>(control("When_Chart", name));
                QVERIFY2(cell, qPrintable(name));
                // The form's array and the search by name must lead to the same widget, since the
                // tests below reach cells through the form.
                QCOMPARE(g_when_chart.SSPanel2[std::size_t(index)], cell);
                QCOMPARE(cell->parentWidget(), grid);
                // Rows are 240 apart but 276 high, so each overlaps the next by 36. The last
                // starts at 60 + 240 * 8 = 1980 and is 252 high, ending at 2232, which leaves 60
                // of the panel's 2292.
                QCOMPARE(cell->geometry(), pixels(lefts[column], 60 + 240 * row, widths[column],
                                                  row == 8 ? 252 : 276));
                QCOMPARE(cell->caption(), QString::fromLatin1(values[row][column]));
                // Only the corner cell, index 0, has the first flag off.
                compare_font(cell, {"MS Sans Serif", 9.6, index != 0, false});
            }
        }
        // The numbering jumps from 83 to 85. The array still has a slot for 84 and it is null, so
        // a loop over the array must skip it.
        QVERIFY(!window("When_Chart")->findChild<QWidget*>(QStringLiteral("SSPanel2_84")));
        QVERIFY(!g_when_chart.SSPanel2[84]);
    }

    void chart_colours_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QColor>("colour");
        const QColor green(128, 255, 128), yellow(255, 255, 128), red(255, 128, 128),
            grey(192, 192, 192);
        // The zone edges, and the header cells.
        QTest::newRow("3 drinks, 140 lb: .09") << 3 << 3 << yellow;
        // With .09 in the row above, this pins the border between yellow and red; the next two
        // rows do the same for green and yellow with .04 and .05.
        QTest::newRow("3 drinks, 120 lb: .10") << 3 << 2 << red;
        QTest::newRow("2 drinks, 160 lb: .04") << 2 << 4 << green;
        QTest::newRow("2 drinks, 140 lb: .05") << 2 << 3 << yellow;
        QTest::newRow("1 drink, 100 lb: .03") << 1 << 1 << green;
        QTest::newRow("8 drinks, 100 lb: .34") << 8 << 1 << red;
        QTest::newRow("BAC%") << 0 << 0 << grey;
        QTest::newRow("240 lb") << 0 << 8 << grey;
        QTest::newRow("8 drinks") << 8 << 0 << grey;
    }
    void chart_colours() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QColor, colour);
        platform::Panel3D* cell = g_when_chart.cell(row, column);
        // grab() paints the cell into a pixmap, so the window need not be on screen.
        const QImage image = cell->grab().toImage();
        // The comparison is exact, so the sampled point must be plain background, clear of the
        // border and the caption. Half the image's own height stays in the middle even when the
        // display is scaled.
        QCOMPARE(QColor(image.pixel(3, image.height() / 2)), colour);
    }

    // Works out the colour of all 64 value cells from their captions, where chart_colours() checks
    // chosen ones against fixed colours.
    void every_value_cell_has_its_zone_colour() {
        for (int row = 1; row < 9; ++row) {
            for (int column = 1; column < 9; ++column) {
                platform::Panel3D* cell = g_when_chart.cell(row, column);
                const double value = cell->caption().toDouble();
                // The limits lie halfway between two-decimal values, so rounding in the double
                // cannot tip a cell over: .04 is green, .05 and .09 are yellow, .10 is red.
                const QColor zone = value < 0.045   ? QColor(128, 255, 128)
                                    : value < 0.095 ? QColor(255, 255, 128)
                                                    : QColor(255, 128, 128);
                const QImage image = cell->grab().toImage();
                // The message names the cell, which a plain comparison inside the loop would not
                // tell.
                QVERIFY2(QColor(image.pixel(3, image.height() / 2)) == zone,
                         qPrintable(cell->objectName()));
            }
        }
    }

    void legend_colours() {
        // The legend panels carry the same three colours as the zones, so a change of zone colour
        // has to be made in both.
        const std::pair<int, QColor> legends[] = {
            {81, QColor(128, 255, 128)}, {82, QColor(255, 255, 128)}, {83, QColor(255, 128, 128)}};
        for (const auto& [index, colour] : legends) {
            const QImage image = g_when_chart.SSPanel2[std::size_t(index)]->grab().toImage();
            QCOMPARE(QColor(image.pixel(4, 4)), colour);
        }
    }

    void thanks_options_and_panels() {
        // Evenly spaced, 240 twips apart: the last is 900 + 240 * 9 = 3060.
        const int tops[] = {900, 1140, 1380, 1620, 1860, 2100, 2340, 2580, 2820, 3060};
        // Left, top, width and height of each panel. They share one area: panel 0 spans 2460 to
        // 6372 across and panel 1 spans 2760 to 6072.
        const int panels[10][4] = {{2460, 1500, 3912, 1932}, {2760, 1380, 3312, 2112},
                                   {1860, 1140, 5172, 2592}, {2460, 1380, 3972, 2052},
                                   {2340, 1560, 4152, 1812}, {2700, 1560, 3552, 1812},
                                   {2640, 1440, 3492, 1992}, {2160, 1140, 4632, 2652},
                                   {2880, 1380, 3072, 2112}, {2160, 1260, 4512, 2352}};
        QWidget* w = window("Tobis_Thanks");
        QButtonGroup* group = g_tobis_thanks.options;
        // In an exclusive group, checking one option unchecks the one before.
        QVERIFY(group->exclusive());
        QCOMPARE(group->buttons().size(), 10);
        for (int k = 0; k < 10; ++k) {
            auto* option = qobject_cast<QRadioButton*>(
                control("Tobis_Thanks", QStringLiteral("Option1_%1").arg(k)));
            QVERIFY(option);
            QCOMPARE(option->parentWidget(), w);
            QCOMPARE(option->geometry(), pixels(60, tops[k], 1692, 252));
            // The id must be given when the button is added, as Qt otherwise assigns negative
            // ones. With ids 0 to 9 the id of an option is also the number of its panel.
            QCOMPARE(group->id(option), k);
            QVERIFY(!option->text().isEmpty());

            auto* panel = qobject_cast<platform::Panel3D*>(
                control("Tobis_Thanks", QStringLiteral("SSPanel2_%1").arg(k)));
            QVERIFY(panel);
            QCOMPARE(panel->geometry(),
                     pixels(panels[k][0], panels[k][1], panels[k][2], panels[k][3]));
            // The texts are only held to a range of lengths, both ends included.
            QVERIFY(panel->caption().size() >= 42 && panel->caption().size() <= 599);
            // Panels 7 and 8 have fonts of their own; the other eight use the window font.
            if (k == 7)
                compare_font(panel, {"MS Sans Serif", 18, true, false});
            else if (k == 8)
                compare_font(panel, {"MS Sans Serif", 9.6, false, false});
            else
                compare_font(panel, kWindowFont);
        }
        QCOMPARE(g_tobis_thanks.Option1[9]->text(), QStringLiteral("and More..."));
    }

private:
    // at() throws on an unknown name, where operator[] would add an empty entry and return null.
    // The map keeps ownership of the window returned.
    QWidget* window(const char* name) { return windows_.at(QString::fromLatin1(name)).get(); }
    // Searches all levels below the window and gives null when nothing matches, so callers check
    // the result before using it.
    QWidget* control(const char* window_name, const QString& name) {
        return window(window_name)->findChild<QWidget*>(name);
    }
    // Lets the tables' plain character names be passed directly.
    QWidget* control(const char* window_name, const char* name) {
        return control(window_name, QString::fromLatin1(name));
    }

    // Owns the windows, keyed by object name, from initTestCase() to cleanupTestCase().
    std::map<QString, std::unique_ptr<QWidget>> windows_;
};

// Creates the QApplication before the test object, so initTestCase() can already build widgets.
QTEST_MAIN(ReferenceFormsTest)
#include "reference_forms_test.moc"
