#pragma once
// The blood-alcohol chart window's design: the 9 x 9 grid of cells filled by rows (cell index =
// 9 x row + column) with the chart's fixed values and zone colours, the weight heading, the
// colour legend, the three notes, the vertical row-axis letters, and the two buttons.
#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace platform {
class Command3D;
class Panel3D;
} // namespace platform

namespace forms {

inline constexpr int kWhenChartClientWidth = 8160;
inline constexpr int kWhenChartClientHeight = 4800;

inline constexpr int kChartRows = 9;
inline constexpr int kChartColumns = 9;
// SSPanel2(0) to SSPanel2(88): the 81 grid cells, the three legend panels 81 to 83, the heading
// 85 and the notes 86 to 88. There is no SSPanel2(84).
inline constexpr int kChartPanels = 89;
inline constexpr int kMissingChartPanel = 84;
inline constexpr int kAxisLetters = 16;

// Zone colours of the chart and its legend.
inline const QColor kLowerRisk(128, 255, 128);
inline const QColor kImpaired(255, 255, 128);
inline const QColor kIntoxicated(255, 128, 128);
inline const QColor kChartHeader(192, 192, 192);

// The colour of a value cell: below .05 lower risk, .05 to .09 impaired, .10 and above
// intoxicated. value is the cell's text, such as ".07".
QColor chart_zone_colour(const QString& value);

class WhenChartForm {
    Q_DECLARE_TR_FUNCTIONS(WhenChartForm)

public:
    platform::Panel3D* SSPanel1 = nullptr;
    // SSPanel2[84] stays null.
    std::array<platform::Panel3D*, kChartPanels> SSPanel2{};
    std::array<QLabel*, kAxisLetters> Label1{};
    platform::Command3D* Print_Drink = nullptr;
    platform::Command3D* Cancel_Button = nullptr;

    platform::Panel3D* cell(int row, int column) const {
        return SSPanel2[std::size_t(row) * kChartColumns + std::size_t(column)];
    }

    void setup_when_chart(QWidget* window);

private:
    void setup_grid();
    void setup_legend_and_notes(QWidget* window);
    void setup_axis_letters(QWidget* window);
};

} // namespace forms
