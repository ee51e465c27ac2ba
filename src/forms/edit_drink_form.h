#pragma once
// The editor's design: the name, directions and comments boxes, nine ingredient rows of number,
// quantity, unit and ingredient over a scroll bar, and the Save, Cancel and Delete Row buttons.
// Behaviour lives in editor/edit_drink.
#include "forms/control_place.h"

#include <QCoreApplication>
#include <array>

class QLabel;
class QScrollBar;
class QWidget;

namespace platform {
class Command3D;
class Panel3D;
class MultiLineText3D;
class SingleLineText3D;
} // namespace platform

namespace forms {

inline constexpr int kEditDrinkClientWidth = 7980;
inline constexpr int kEditDrinkClientHeight = 5280;

inline constexpr std::array<ControlPlace, 9> kEditDrinkPlaces{{
    {"Drink_Name", 120, 60, 6072, 432},
    {"d_Directions", 120, 3240, 3912, 1992},
    {"d_Tapwright", 4140, 3240, 3732, 1992},
    {"Panel3D3", 120, 600, 6072, 2556},
    {"Ingredient_Scroll", 5760, 60, 252, 2450},
    {"Delete_Row", 6480, 2160, 1272, 432},
    {"Label1", 6420, 2760, 1272, 492},
    {"Cancel_Button", 6480, 1140, 1272, 912},
    {"b_Save_Drink", 6480, 120, 1272, 912},
}};

inline constexpr int kIngredientRows = 9;

// The rows' columns inside Panel3D3: left and width; every box is 288 high, every label 300.
struct RowColumn {
    std::string_view name;
    int left;
    int width;
    int height;
};
inline constexpr RowColumn kIngredientColumn{"Ingredient", 2340, 3432, 288};
inline constexpr RowColumn kUnitColumn{"Unit", 1440, 912, 288};
inline constexpr RowColumn kQuantityColumn{"Quantity", 300, 1152, 288};
inline constexpr RowColumn kIndexColumn{"Ing_Index", 60, 192, 300};

inline constexpr std::array<int, kIngredientRows> kRowBoxTops{60,   336,  612,  876, 1140,
                                                              1404, 1668, 1932, 2210};
inline constexpr std::array<int, kIngredientRows> kRowLabelTops{75,   342,  625,  889, 1153,
                                                                1417, 1681, 1945, 2223};

class EditDrinkForm {
    Q_DECLARE_TR_FUNCTIONS(EditDrinkForm)

public:
    platform::SingleLineText3D* Drink_Name = nullptr;
    platform::MultiLineText3D* d_Directions = nullptr;
    platform::MultiLineText3D* d_Tapwright = nullptr;
    platform::Panel3D* Panel3D3 = nullptr;
    QScrollBar* Ingredient_Scroll = nullptr;
    // Ingredient(0) to Ingredient(8) and the other row arrays, by row index.
    std::array<platform::SingleLineText3D*, kIngredientRows> Ingredient{};
    std::array<platform::SingleLineText3D*, kIngredientRows> Unit{};
    std::array<platform::SingleLineText3D*, kIngredientRows> Quantity{};
    std::array<QLabel*, kIngredientRows> Ing_Index{};
    platform::Command3D* Delete_Row = nullptr;
    QLabel* Label1 = nullptr;
    platform::Command3D* Cancel_Button = nullptr;
    platform::Command3D* b_Save_Drink = nullptr;

    // Builds the controls into the window and gives it its caption, colours, font and fixed size.
    void setup_edit_drink(QWidget* window);

private:
    void setup_rows();
};

} // namespace forms
