/*
 * Declares the main window's layout table and the class that holds pointers to its controls and
 * menu actions. setup_view_drink creates the widgets, looks up their places in kViewDrinkPlaces by
 * name and stores the pointers, so code that drives the window can reach them as public members.
 * The pointers are null until it has run. The objects belong to their Qt parents and go with the
 * window, so the form deletes nothing and its pointers must not be used after that.
 */
#pragma once
// The main window's design: every control with its name, place in twips, caption and font, and
// the main menu. Behaviour lives in shell/view_drink.
#include "forms/control_place.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <string_view>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QWidget;

namespace platform {
class Command3D;
class Panel3D;
class MultiLineText3D;
class SingleLineText3D;
} // namespace platform

namespace forms {

// The client area without the menu bar. The rightmost column ends at 6900 + 1212 = 8112 and the
// lowest boxes at 3060 + 2292 = 5352, so both fit inside.
inline constexpr int kViewDrinkClientWidth = 8244;
inline constexpr int kViewDrinkClientHeight = 5448;

// A row holds name, left, top, width and height in twips, counted from the control's parent. The
// names are looked up as text, so renaming a control means changing its row and its creation
// together. A new row also needs the count raised: too many rows do not compile, and too few leave
// blank ones at the end.
inline constexpr std::array<ControlPlace, 22> kViewDrinkPlaces{{
    {"My_Rating", 6900, 1920, 1212, 852},        {"drink_rating", 48, 300, 1105, 492},
    {"drink_rating_label", 60, 60, 852, 204},    {"Panel3D2", 5580, 1920, 1212, 852},
    {"Tried_Drink", 420, 360, 372, 372},         {"Label4", 36, 60, 1140, 252},
    {"d_Tapwright", 4260, 3060, 3852, 2292},     {"drink_name", 120, 120, 4032, 432},
    {"Ingredients", 120, 600, 4032, 2412},       {"Panel3D3", 4260, 1920, 1212, 852},
    {"Number_People", 360, 385, 492, 312},       {"Less_People", 0, 360, 372, 372},
    {"More_People", 840, 360, 372, 372},         {"Label2", 60, 60, 1092, 252},
    {"d_directions", 120, 3060, 4032, 2292},     {"b_Edit_Drink", 4260, 1020, 1212, 852},
    {"Exit_Application", 6900, 1020, 1212, 852}, {"Search_Drinks", 5580, 120, 1212, 852},
    {"Print_Drink", 5580, 1020, 1212, 852},      {"Next_Rec", 6900, 120, 1212, 852},
    {"Previous_Rec", 4260, 120, 1212, 852},      {"Label1", 4260, 2820, 2652, 252},
}};

// Sets both the size of m_drink and the number of items that setup_menu creates, so the two stay
// equal.
inline constexpr int kRecallItems = 9;

// What a click on the rating panel tells while the drink is not marked tried.
QString rating_hint();

// Not a widget itself: it fills the window it is given and keeps only pointers.
class ViewDrinkForm {
    Q_DECLARE_TR_FUNCTIONS(ViewDrinkForm)

public:
    platform::Panel3D* My_Rating = nullptr;
    platform::SingleLineText3D* drink_rating = nullptr;
    QLabel* drink_rating_label = nullptr;
    platform::Panel3D* Panel3D2 = nullptr;
    platform::Panel3D* Tried_Drink = nullptr;
    QLabel* Label4 = nullptr;
    platform::MultiLineText3D* d_Tapwright = nullptr;
    platform::Panel3D* drink_name = nullptr;
    platform::Panel3D* Ingredients = nullptr;
    platform::Panel3D* Panel3D3 = nullptr;
    platform::SingleLineText3D* Number_People = nullptr;
    platform::Command3D* Less_People = nullptr;
    platform::Command3D* More_People = nullptr;
    QLabel* Label2 = nullptr;
    platform::MultiLineText3D* d_directions = nullptr;
    platform::Command3D* b_Edit_Drink = nullptr;
    platform::Command3D* Exit_Application = nullptr;
    platform::Command3D* Search_Drinks = nullptr;
    platform::Command3D* Print_Drink = nullptr;
    platform::Command3D* Next_Rec = nullptr;
    platform::Command3D* Previous_Rec = nullptr;
    QLabel* Label1 = nullptr;

    QMenu* m_file = nullptr;
    QAction* m_print_drink = nullptr;
    QAction* m_print_preview = nullptr;
    QAction* m_blank_4 = nullptr;
    QAction* m_import_drinks = nullptr;
    QAction* m_export_drinks = nullptr;
    QAction* m_blank_1 = nullptr;
    QAction* m_exit = nullptr;
    QMenu* m_edit = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_blank_3 = nullptr;
    QAction* m_add_drink = nullptr;
    QMenu* m_unit = nullptr;
    // Position 0 is English and position 1 is Metric; setup_menu checks the first.
    std::array<QAction*, 2> m_units{};
    QMenu* m_drinklist = nullptr;
    // m_drink(1) to m_drink(9) live at positions 0 to 8; m_drink_at takes the item number.
    std::array<QAction*, kRecallItems> m_drink{};
    QMenu* m_reference_header = nullptr;
    QMenu* m_stocked_bar = nullptr;
    QAction* m_small_bar = nullptr;
    QAction* m_medium_bar = nullptr;
    QAction* m_full_bar = nullptr;
    QAction* m_measures = nullptr;
    QAction* m_bac_info = nullptr;
    QAction* m_my_bar = nullptr;
    QMenu* m_help = nullptr;
    QAction* m_help_search = nullptr;
    QAction* m_blank_2 = nullptr;
    QAction* m_legal = nullptr;
    QAction* m_about_drink = nullptr;
    QAction* m_about = nullptr;
    QAction* m_tobi_thank = nullptr;
    QAction* m_how_to_reach = nullptr;

    // Item 1 gives position 0 and item 9 gives position 8. Any other number makes at() throw
    // std::out_of_range: 0 turns into a huge unsigned index, and 10 gives position 9, one past the
    // end. Before setup the result is null.
    QAction* m_drink_at(int item) const { return m_drink.at(std::size_t(item - 1)); }

    // Builds the controls and the menu into the window and gives it its caption, icon, font and
    // fixed client size.
    void setup_view_drink(QMainWindow* window);

private:
    // Calls setup_tab_order as its last step, so that function needs no separate call.
    void setup_controls(QWidget* client);
    void setup_menu(QMainWindow* window);
    void setup_tab_order();
};

} // namespace forms
