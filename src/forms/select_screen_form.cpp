/*
 * Builds the search window by filling the pointers of SelectScreenForm with new Qt widgets. Each
 * control is created with the window or Search_Frame as its parent, which then owns it, and takes
 * its position from kSelectScreenPlaces by name. The order of creation matters twice: Search_Frame
 * must exist before its option buttons, and later siblings are drawn over earlier ones. Tab order
 * and the fixed size come last, once the controls are there.
 */
#include "forms/select_screen_form.h"

#include "forms/placing.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QLabel>
#include <QWidget>

namespace forms {

namespace {

const QColor kLightGrey(192, 192, 192);

// The qualified call picks the shared three-argument function, to which this one adds the table of
// this window. It hands the pointer back with its own type, so creating, placing and storing fit
// in one expression.
template <typename Widget> Widget* placed(Widget* widget, std::string_view name) {
    return forms::placed(widget, kSelectScreenPlaces, name);
}

platform::Command3D* button(QWidget* parent, std::string_view name, const QString& caption,
                            const QString& picture = QString()) {
    return placed(new platform::Command3D(caption, picture, parent), name);
}

} // namespace

void SelectScreenForm::setup_select_screen(QWidget* window) {
    window->setObjectName(QStringLiteral("Select_Screen"));
    window->setWindowTitle(tr("Tapwright Tobi's List O' Drinks"));
    window->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true));
    // The palette is copied, changed and set back. Child widgets that set no colours of their own
    // inherit the grey from the window.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kLightGrey);
    palette.setColor(QPalette::Button, kLightGrey);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    // The search panel and the gauge come first, so that the list lies over them and they
    // show only while it is hidden.
    Search_Panel = placed(new platform::Panel3D(window), "Search_Panel");
    Search_Panel->set_caption(tr("     Searching Database...      Please Wait"));
    PctDone = placed(new platform::Gauge(window), "PctDone");

    Select_Drink = placed(new platform::SortedListBox(window), "Select_Drink");

    Num_Drink = placed(new platform::Panel3D(window), "Num_Drink");
    Num_Drink->set_caption(QStringLiteral("Panel3D1"));
    Num_Drink->setFont(platform::design_font(QStringLiteral("Arial"), 10.2, true, true));

    Criterion = placed(new platform::TextBox(window), "Criterion");

    Search_Frame =
        placed(new platform::Frame3D(tr(" Search Database for: "), window), "Search_Frame");
    // Places inside the frame count from its corner: 660, 480 here, with the frame at 180, 780,
    // comes to 840, 1260 in the window.
    Search_What[2] =
        placed(new platform::Option3D(tr("Ingredients on Hand"), Search_Frame), "Search_What_2");
    Search_What[1] =
        placed(new platform::Option3D(tr("Drink Names"), Search_Frame), "Search_What_1");
    Search_What[0] =
        placed(new platform::Option3D(tr("Ingredients"), Search_Frame), "Search_What_0");

    Search = button(window, "Search", tr("Search"));
    Search_Data = button(window, "Search_Data", tr("Start Over"));
    Select_Button = button(window, "Select_Button", tr("Select Drink"));
    Cancel_Button =
        button(window, "Cancel_Button", tr("Cancel"), QStringLiteral(":/icons/cancel.svg"));

    Label1 = placed(plain_label(tr("Search for..."), window), "Label1");

    Select_Drink->setAccessibleName(tr("Drinks"));
    Criterion->setAccessibleName(tr("Search for..."));
    PctDone->setAccessibleName(tr("Searching Database"));

    // Tab goes from the top of the window down: the word, the modes, the list, the buttons.
    set_tab_order({Criterion, Search_What[2], Search_What[1], Search_What[0], Select_Drink, Search,
                   Search_Data, Select_Button, Cancel_Button});

    platform::make_fixed_window(
        window, platform::twips_size(kSelectScreenClientWidth, kSelectScreenClientHeight));
}

} // namespace forms
