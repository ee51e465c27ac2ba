/*
 * Fills a window with a blood alcohol table, its colour legend, notes and two buttons.
 * setup_when_chart builds the frame SSPanel1 first, because setup_grid makes the cells children of
 * it; the legend, notes and side letters are children of the window itself. Texts and places come
 * largely from constant tables, and the panels of the table, legend and notes are kept in SSPanel2
 * under the index from which their object name is made. chart_zone_colour picks the colour of a
 * value cell from its text.
 */
#include "forms/when_chart_form.h"

#include "forms/placing.h"
#include "forms/reference_fonts.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/panel3d.h"

#include <QLabel>
#include <QLocale>

namespace forms {

namespace {

// Lefts are relative to SSPanel1, the cells' parent. From the second column on, neighbours
// overlap: the second ends at 756 + 732 = 1488 while the third starts at 1452. The last ends at
// 5652 + 708 = 6360, which leaves 60 at the right of the 6420 wide panel, as at the left.
constexpr std::array<int, kChartColumns> kColumnLefts{60,   756,  1452, 2148, 2844,
                                                      3540, 4236, 4956, 5652};
constexpr std::array<int, kChartColumns> kColumnWidths{696, 732, 732, 732, 732, 732, 732, 744, 708};
// Cells are 276 high at a step of 240, so a row reaches 36 into the next. The last row starts at
// 60 + 8 x 240 = 1980 and ends at 2232, which leaves 60 below it in the 2292 high SSPanel1.
constexpr int kFirstRowTop = 60;
constexpr int kRowStep = 240;
constexpr int kCellHeight = 276;
constexpr int kLastRowHeight = 252;

// Row 0 holds the weights in pounds, column 0 the drinks in one hour.
constexpr std::array<const char*, kChartColumns - 1> kWeights{"100", "120", "140", "160",
                                                              "180", "200", "220", "240"};
// The cell at row r, column c shows kValues[r - 1][c - 1]: three drinks at 100 pounds is
// kValues[2][0], ".12". The decimal sign must stay a point here, because chart_zone_colour parses
// this text.
constexpr std::array<std::array<const char*, kChartColumns - 1>, kChartRows - 1> kValues{{
    {".03", ".02", ".01", ".01", ".01", ".01", ".01", ".01"},
    {".07", ".06", ".05", ".04", ".04", ".03", ".03", ".02"},
    {".12", ".10", ".09", ".07", ".06", ".06", ".05", ".04"},
    {".16", ".13", ".11", ".10", ".08", ".07", ".07", ".06"},
    {".20", ".17", ".14", ".12", ".11", ".10", ".09", ".08"},
    {".25", ".21", ".17", ".15", ".13", ".12", ".11", ".10"},
    {".29", ".24", ".21", ".18", ".16", ".14", ".13", ".11"},
    {".34", ".28", ".24", ".21", ".18", ".16", ".15", ".13"},
}};

struct AxisLetter {
    const char* letter;
    int left;
    int top;
};

// Read downwards: "#" over "drinks" on the left, "in", "one", "hour" on the right.
constexpr std::array<AxisLetter, kAxisLetters> kAxisLetterPlaces{{
    {"#", 105, 600},
    {"d", 105, 1080},
    {"r", 105, 1260},
    {"i", 105, 1440},
    {"n", 105, 1620},
    {"k", 105, 1800},
    {"s", 105, 1980},
    {"i", 360, 300},
    {"n", 360, 480},
    {"o", 360, 960},
    {"n", 360, 1140},
    {"e", 360, 1320},
    {"h", 360, 1800},
    {"o", 360, 1980},
    {"u", 360, 2160},
    {"r", 360, 2340},
}};

// The notes are only marked for translation here; tr() looks them up when the window is built. The
// context must stay the class name, or the lookup misses them.
const char* const kWarning = QT_TRANSLATE_NOOP(
    "WhenChartForm",
    "This chart is only a guide. An empty stomach, fatigue, medication and other physical and "
    "emotional conditions can all make your actual blood alcohol concentration higher than the "
    "chart shows.");
const char* const kOneDrink = QT_TRANSLATE_NOOP(
    "WhenChartForm", "One drink is one shot of 80 proof liquor, 12 oz beer, or 4 oz wine.  "
                     "Subtract .01% for each hour after drinking.");
const char* const kSource = QT_TRANSLATE_NOOP(
    "WhenChartForm",
    "Figures from the Greyhaven Regional Transport Authority and Parents for Sober Roads. "
    "These numbers are for one state; laws vary from state to state.");

QString chart_name(int index) {
    return array_name("SSPanel2", index);
}

} // namespace

// Text that is not a number parses as 0 and gets the lower-risk colour, so callers pass a value
// with a decimal point, not a heading.
QColor chart_zone_colour(const QString& value) {
    // Hundredths as a whole number, so that ".05" is 5 exactly and not 0.0499...
    const int hundredths = qRound(value.toDouble() * 100.0);
    if (hundredths < 5)
        return kLowerRisk;
    if (hundredths < 10)
        return kImpaired;
    return kIntoxicated;
}

// Call it once for a form: a second call would make a second set of widgets and overwrite the
// pointers to the first.
void WhenChartForm::setup_when_chart(QWidget* window) {
    window->setObjectName(QStringLiteral("When_Chart"));
    window->setWindowTitle(tr("When to Say When.... The Chart"));
    window->setFont(reference_window_font());
    make_sizable_window(window, kWhenChartClientWidth, kWhenChartClientHeight);

    SSPanel1 =
        placed(new platform::Panel3D(window), QStringLiteral("SSPanel1"), 660, 240, 6420, 2292);
    setup_grid();
    setup_legend_and_notes(window);
    setup_axis_letters(window);

    const QFont button_font = platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true);
    Print_Drink = placed(new platform::Command3D(tr("Print"), QString(), window),
                         QStringLiteral("Print_Drink"), 7140, 420, 912, 852);
    Cancel_Button =
        placed(new platform::Command3D(tr("Close"), QStringLiteral(":/icons/close.svg"), window),
               QStringLiteral("Cancel_Button"), 7140, 1500, 912, 852);
    for (platform::Command3D* button : {Print_Drink, Cancel_Button})
        button->setFont(button_font);
}

void WhenChartForm::setup_grid() {
    const QFont cell_font = platform::design_font(QStringLiteral("MS Sans Serif"), 9.6, true);
    for (int row = 0; row < kChartRows; ++row) {
        for (int column = 0; column < kChartColumns; ++column) {
            const int index = kChartColumns * row + column;
            const int height = row == kChartRows - 1 ? kLastRowHeight : kCellHeight;
            auto* cell = placed(new platform::Panel3D(SSPanel1), chart_name(index),
                                kColumnLefts[std::size_t(column)], kFirstRowTop + kRowStep * row,
                                kColumnWidths[std::size_t(column)], height);
            cell->setFont(cell_font);

            // The order of these tests keeps the table indexes from going below zero: column - 1
            // is used only once column 0 is dealt with, and row - 1 only after row 0.
            QString caption;
            if (row == 0 && column == 0)
                caption = tr("BAC%");
            else if (row == 0)
                caption = QString::fromLatin1(kWeights[std::size_t(column - 1)]);
            else if (column == 0)
                caption = QString::number(row);
            else
                caption =
                    QString::fromLatin1(kValues[std::size_t(row - 1)][std::size_t(column - 1)]);
            const bool heading = row == 0 || column == 0;
            cell->set_background(heading ? kChartHeader : chart_zone_colour(caption));
            // The figures as the user's locale writes them: ".05" is ",05" in German.
            if (!heading)
                caption.replace(QLatin1Char('.'), QLocale().decimalPoint());
            cell->set_caption(caption);
            SSPanel2[std::size_t(index)] = cell;
        }
    }
    QFont corner_font = cell_font;
    corner_font.setBold(false);
    SSPanel2[0]->setFont(corner_font);
}

void WhenChartForm::setup_legend_and_notes(QWidget* window) {
    const QFont legend_font = platform::design_font(QStringLiteral("MS Sans Serif"), 9.6, true);
    struct Legend {
        int index;
        int left;
        const char* caption;
        int width;
        QColor colour;
    };
    // The legend's panels come right after the 81 cells, which use indexes 0 to 80. They share
    // their colour constants with chart_zone_colour, so a changed zone colour shows in both.
    const Legend legends[] = {
        {81, 840, QT_TRANSLATE_NOOP("WhenChartForm", "Lower Risk to Drive"), 1836, kLowerRisk},
        {82, 2880, QT_TRANSLATE_NOOP("WhenChartForm", "Legally Impaired DO NOT DRIVE"), 1836,
         kImpaired},
        {83, 4920, QT_TRANSLATE_NOOP("WhenChartForm", " Legally Intoxicated DO NOT DRIVE"), 1956,
         kIntoxicated},
    };
    for (const Legend& l : legends) {
        auto* panel =
            placed(new platform::Panel3D(window), chart_name(l.index), l.left, 2580, l.width, 576);
        panel->set_caption(tr(l.caption));
        panel->set_background(l.colour);
        panel->setFont(legend_font);
        SSPanel2[std::size_t(l.index)] = panel;
    }

    // The heading ends at 276 while SSPanel1 starts at 240, so the two overlap by 36, like the
    // rows of the grid.
    auto* heading = placed(new platform::Panel3D(window), chart_name(85), 660, 0, 6396, 276);
    heading->set_caption(tr("Body Weight in Pounds"));
    heading->setFont(platform::design_font(QStringLiteral("Courier New"), 10.2));
    SSPanel2[85] = heading;

    const QString arial = QStringLiteral("Arial");
    struct Note {
        int index;
        int left;
        int top;
        int width;
        const char* caption;
        bool bold;
    };
    const Note notes[] = {
        {86, 60, 3240, 8076, kWarning, false},
        {87, 840, 3720, 6396, kOneDrink, false},
        {88, 60, 4260, 8076, kSource, true},
    };
    for (const Note& n : notes) {
        auto* panel =
            placed(new platform::Panel3D(window), chart_name(n.index), n.left, n.top, n.width, 516);
        panel->set_caption(tr(n.caption));
        panel->setFont(platform::design_font(arial, 9, n.bold));
        SSPanel2[std::size_t(n.index)] = panel;
    }
}

void WhenChartForm::setup_axis_letters(QWidget* window) {
    const QFont letter_font = platform::design_font(QStringLiteral("Courier New"), 10.2);
    //: The chart's side, read downwards one letter a line: "#" and "drinks" (7 letters) in
    //: one column, "in" (2), "one" (3) and "hour" (4) in the next, 16 letters in all. Keep the
    //: 16, with blanks where a word is shorter.
    const QString letters = tr("#drinksinonehour");
    for (int i = 0; i < kAxisLetters; ++i) {
        const AxisLetter& a = kAxisLetterPlaces[std::size_t(i)];
        // A translation is spread over the places by position, so letters[7], the "i" of "in",
        // goes to the top of the second column. One of any other length would shift the words or
        // run past its end, so the table's own letters are used instead. The size counts UTF-16
        // units, so a letter with a separate combining mark counts as two.
        const QString letter =
            letters.size() == kAxisLetters ? QString(letters[i]) : QString::fromLatin1(a.letter);
        auto* label =
            placed(plain_label(letter, window), array_name("Label1", i), a.left, a.top, 192, 252);
        label->setFont(letter_font);
        Label1[std::size_t(i)] = label;
    }
}

} // namespace forms
