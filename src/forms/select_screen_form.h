#pragma once
// The search window's design: every control with its name, place in twips, caption and font.
// Behaviour lives in search/select_screen.
#include "forms/control_place.h"

#include <QCoreApplication>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace platform {
class Command3D;
class Frame3D;
class Gauge;
class Option3D;
class Panel3D;
class SortedListBox;
class TextBox;
} // namespace platform

namespace forms {

inline constexpr int kSelectScreenClientWidth = 6396;
inline constexpr int kSelectScreenClientHeight = 4956;

// In design order; the three mode buttons lie inside Search_Frame.
inline constexpr std::array<ControlPlace, 14> kSelectScreenPlaces{{
    {"Select_Drink", 180, 1740, 3312, 3096},
    {"Num_Drink", 3660, 60, 2604, 2112},
    {"Criterion", 180, 360, 3312, 372},
    {"Search_Frame", 180, 780, 3312, 852},
    {"Search_What_2", 660, 480, 2052, 312},
    {"Search_What_1", 1740, 240, 1392, 312},
    {"Search_What_0", 120, 240, 1212, 312},
    {"Search_Panel", 360, 2160, 2952, 2052},
    {"PctDone", 372, 4200, 2952, 312},
    {"Search", 3660, 2580, 1272, 852},
    {"Search_Data", 5100, 2580, 1212, 852},
    {"Select_Button", 3660, 3720, 1272, 852},
    {"Cancel_Button", 5100, 3720, 1212, 852},
    {"Label1", 180, 120, 1992, 252},
}};

// The modes of Search_What, by index.
enum class SearchMode { Ingredients = 0, DrinkNames = 1, IngredientsOnHand = 2 };

class SelectScreenForm {
    Q_DECLARE_TR_FUNCTIONS(SelectScreenForm)

public:
    platform::SortedListBox* Select_Drink = nullptr;
    platform::Panel3D* Num_Drink = nullptr;
    platform::TextBox* Criterion = nullptr;
    platform::Frame3D* Search_Frame = nullptr;
    // Search_What(0) to Search_What(2).
    std::array<platform::Option3D*, 3> Search_What{};
    platform::Panel3D* Search_Panel = nullptr;
    platform::Gauge* PctDone = nullptr;
    platform::Command3D* Search = nullptr;
    platform::Command3D* Search_Data = nullptr;
    platform::Command3D* Select_Button = nullptr;
    platform::Command3D* Cancel_Button = nullptr;
    QLabel* Label1 = nullptr;

    // Builds the controls into the window and gives it its caption, colour, font and fixed
    // client size.
    void setup_select_screen(QWidget* window);
};

} // namespace forms
