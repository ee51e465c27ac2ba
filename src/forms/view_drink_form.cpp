/*
 * Builds the main window in two layers: a fixed-size central widget that carries the controls, and
 * the menu bar above it. setup_view_drink runs setup_controls, then setup_menu, and fixes the
 * window's size last. Small helpers create, place, name and style the controls and menu items, and
 * the resulting pointers are stored in ViewDrinkForm for the code that gives them behaviour. Apart
 * from keyboard focus and the exclusive choice of units, nothing is wired up here: no signal is
 * connected.
 */
#include "forms/view_drink_form.h"

#include "forms/placing.h"
#include "platform/command3d.h"
#include "platform/field_limits.h"
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/pictures.h"
#include "platform/program_info.h"
#include "platform/single_line_text3d.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace forms {

namespace {

// The arrows sit in 25-pixel buttons, so their pictures are drawn smaller than the big ones.
constexpr int kArrowPicture = 18;

// Binds the shared function to this window's table. The name must match a row of kViewDrinkPlaces,
// which holds the position and size.
template <typename Widget> Widget* placed(Widget* widget, std::string_view name) {
    return forms::placed(widget, kViewDrinkPlaces, name);
}

// A small panel that groups other controls. Its children's places count from its own corner:
// drink_rating at 48, 300 inside My_Rating at 6900, 1920 lies at 6948, 2220 in the client area.
platform::Panel3D* container(QWidget* parent, std::string_view name) {
    auto* panel = placed(new platform::Panel3D(parent), name);
    panel->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true));
    return panel;
}

QLabel* label(QWidget* parent, std::string_view name, const QString& caption, const QFont& font) {
    auto* l = placed(plain_label(caption, parent), name);
    l->setFont(font);
    return l;
}

platform::Command3D* big_button(QWidget* parent, std::string_view name, const QString& caption,
                                const QString& picture) {
    auto* button = placed(new platform::Command3D(caption, picture, parent), name);
    button->setFont(platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true));
    return button;
}

// Without a shortcut argument the key sequence is empty, which gives the action no shortcut. The
// object name is copied into a QString, so the caller's characters need to live only for the
// length of the call.
QAction* item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// The separator is an action too, so it can be kept, named and hidden like an item.
QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A caption as read aloud: no access-key marks, "&&" as one "&".
QString without_access_keys(const QString& caption) {
    // For example, "&Measures && Conversions" becomes "Measures & Conversions".
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // At a mark, ++i steps on to the next character, which is then copied whatever it is; this
        // is how "&&" leaves one "&". A mark at the very end has no character after it, so the
        // loop stops before it would read past the string.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        plain += caption[i];
    }
    return plain;
}

// Takes a menu bar, so it serves the top-level menus only; the one submenu is set up by hand in
// setup_menu.
QMenu* menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    // The popup is named like the item that opens it.
    m->setAccessibleName(without_access_keys(caption));
    return m;
}

} // namespace

// A free function has no tr() of its own, so the context is spelled out. It must stay
// "ViewDrinkForm" for the text to be found among that class's translations.
QString rating_hint() {
    return QCoreApplication::translate("ViewDrinkForm",
                                       "To rate a drink, check the 'Tried Yet?' box.");
}

void ViewDrinkForm::setup_view_drink(QMainWindow* window) {
    window->setObjectName(QStringLiteral("view_drink"));
    window->setWindowTitle(platform::program_title());
    window->setWindowIcon(platform::program_icon());
    window->setFont(platform::design_font(QStringLiteral("Arial"), 7.8, true));

    // The controls go into this widget and not straight into the window, so their places count
    // from below the menu bar. The main window takes ownership of it as its central widget.
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client_area"));
    client->setFixedSize(platform::twips_size(kViewDrinkClientWidth, kViewDrinkClientHeight));
    window->setCentralWidget(client);

    setup_controls(client);
    setup_menu(window);
    // After the menu exists: the fixed size adds the menu bar's height to the client area.
    platform::make_fixed_window(
        window, platform::twips_size(kViewDrinkClientWidth, kViewDrinkClientHeight));
}

// Containers are created before the controls inside them, which need them as parents. The sample
// texts such as "10" and "1" fill the fields until real data replaces them.
void ViewDrinkForm::setup_controls(QWidget* client) {
    using platform::design_font;
    const QString ms_sans = QStringLiteral("MS Sans Serif");
    const QString arial = QStringLiteral("Arial");
    const QFont panel_heading = design_font(arial, 7.8, true, true);

    My_Rating = container(client, "My_Rating");
    drink_rating = placed(new platform::SingleLineText3D(My_Rating), "drink_rating");
    drink_rating->set_max_length(platform::kRatingLimit);
    drink_rating->set_text(QStringLiteral("10"));
    drink_rating->setFont(design_font(ms_sans, 7.8));
    drink_rating_label =
        label(My_Rating, "drink_rating_label", tr("I Rate it a..."), panel_heading);

    Panel3D2 = container(client, "Panel3D2");
    // This panel plays the part of a check box: a white, sunken square that takes clicks and shows
    // a hand cursor. Its caption is not set here, so the form itself puts no mark in it.
    Tried_Drink = placed(new platform::Panel3D(Panel3D2), "Tried_Drink");
    Tried_Drink->set_background(Qt::white);
    Tried_Drink->set_bevel(platform::Panel3D::Bevel::Inset);
    Tried_Drink->set_symbol_font(true);
    Tried_Drink->setFont(design_font(QStringLiteral("Wingdings"), 18, true));
    Tried_Drink->setCursor(Qt::PointingHandCursor);
    Tried_Drink->set_clickable(true);
    Label4 = label(Panel3D2, "Label4", tr("Tried Yet?"), panel_heading);

    d_Tapwright = placed(new platform::MultiLineText3D(client), "d_Tapwright");
    d_Tapwright->set_text(QStringLiteral("Tapwright"));
    d_Tapwright->setFont(design_font(arial, 9));

    drink_name = placed(new platform::Panel3D(client), "drink_name");
    drink_name->set_caption(tr("Drink Name"));
    drink_name->setFont(design_font(ms_sans, 9.6, false, true));

    Ingredients = placed(new platform::Panel3D(client), "Ingredients");
    Ingredients->set_caption(tr("Ingredients"));
    Ingredients->setFont(design_font(arial, 9));
    // A list reads from its top-left corner, not from the middle of the panel.
    Ingredients->set_alignment(Qt::AlignLeft | Qt::AlignTop);

    Panel3D3 = container(client, "Panel3D3");
    // The number sits between the two arrow buttons and runs 12 twips under each: Less_People ends
    // at 372 while the number starts at 360, and the number ends at 852 while More_People starts
    // at 840. The arrows are created afterwards and so lie on top.
    Number_People = placed(new platform::SingleLineText3D(Panel3D3), "Number_People");
    Number_People->set_text(QStringLiteral("1"));
    Number_People->setFont(design_font(ms_sans, 9.6));
    // The arrow buttons have an empty caption and only a picture, which is why they get accessible
    // names further down.
    Less_People =
        placed(new platform::Command3D(QString(), QStringLiteral(":/icons/arrow_down.svg"),
                                       Panel3D3, kArrowPicture),
               "Less_People");
    More_People = placed(new platform::Command3D(QString(), QStringLiteral(":/icons/arrow_up.svg"),
                                                 Panel3D3, kArrowPicture),
                         "More_People");
    Label2 = label(Panel3D3, "Label2", tr("# Servings"), panel_heading);

    d_directions = placed(new platform::MultiLineText3D(client), "d_directions");
    d_directions->set_text(tr("Directions"));
    d_directions->setFont(design_font(arial, 9));

    b_Edit_Drink =
        big_button(client, "b_Edit_Drink", tr("Edit Drink"), QStringLiteral(":/icons/edit.svg"));
    Exit_Application = big_button(client, "Exit_Application", tr("Goodbye"),
                                  QStringLiteral(":/icons/goodbye.svg"));
    Search_Drinks =
        big_button(client, "Search_Drinks", tr("Search"), QStringLiteral(":/icons/search.svg"));
    Print_Drink =
        big_button(client, "Print_Drink", tr("Print Drink"), QStringLiteral(":/icons/print.svg"));
    Next_Rec = big_button(client, "Next_Rec", tr("Next"), QStringLiteral(":/icons/next.svg"));
    Previous_Rec =
        big_button(client, "Previous_Rec", tr("Previous"), QStringLiteral(":/icons/previous.svg"));

    Label1 =
        label(client, "Label1", tr("Tapwright Tobi Says..."), design_font(arial, 9, true, true));

    // What a screen reader says for the controls that show no caption of their own.
    drink_rating->setAccessibleName(tr("I Rate it a..."));
    Tried_Drink->setAccessibleName(tr("Tried Yet?"));
    d_Tapwright->setAccessibleName(tr("Tapwright Tobi Says..."));
    Number_People->setAccessibleName(tr("Number of servings"));
    Less_People->setAccessibleName(tr("Fewer servings"));
    More_People->setAccessibleName(tr("More servings"));
    d_directions->setAccessibleName(tr("Directions"));
    // The hint a click on the rating panel gives, for those who meet the rating without a mouse.
    My_Rating->setAccessibleDescription(rating_hint());
    drink_rating->setAccessibleDescription(rating_hint());

    // Must come last, since the tab order is made from pointers that the lines above fill in.
    setup_tab_order();
}

void ViewDrinkForm::setup_tab_order() {
    // Row by row as the window reads, left to right: the buttons, the small panels, then the
    // directions and the comments side by side.
    set_tab_order({Previous_Rec, Search_Drinks, Next_Rec, b_Edit_Drink, Print_Drink,
                   Exit_Application, Less_People, Number_People, More_People, Tried_Drink,
                   drink_rating, d_directions, d_Tapwright});
    // The window opens with the keyboard at the start of the round; while Previous is
    // disabled the focus moves on to the next control.
    Previous_Rec->setFocus();
}

void ViewDrinkForm::setup_menu(QMainWindow* window) {
    // QMainWindow creates an empty menu bar on the first call and returns the same one afterwards.
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menu_bar"));

    m_file = menu(bar, "m_file", tr("&File"));
    m_print_drink =
        item(m_file, "m_print_drink", tr("&Print Drink"), QKeySequence(Qt::CTRL | Qt::Key_P));
    m_print_preview = item(m_file, "m_print_preview", tr("Print Pre&view..."));
    m_blank_4 = separator(m_file, "m_blank_4");
    m_import_drinks = item(m_file, "m_import_drinks", tr("&Import Drinks..."));
    m_export_drinks = item(m_file, "m_export_drinks", tr("Expor&t Drinks..."));
    m_blank_1 = separator(m_file, "m_blank_1");
    m_exit = item(m_file, "m_exit", tr("E&xit"));

    m_edit = menu(bar, "m_edit", tr("&Edit"));
    m_cut = item(m_edit, "m_cut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Cut and, below, Paste exist but are hidden, so the user can neither see nor choose them.
    // Their pointers remain valid, and code can show them again with setVisible(true).
    m_cut->setVisible(false);
    m_copy = item(m_edit, "m_copy", tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = item(m_edit, "m_paste", tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    m_paste->setVisible(false);
    m_blank_3 = separator(m_edit, "m_blank_3");
    m_add_drink =
        item(m_edit, "m_add_drink", tr("Add New Drink"), QKeySequence(Qt::CTRL | Qt::Key_A));

    m_unit = menu(bar, "m_unit", tr("&Units"));
    //: The unit system of cups, ounces and pounds, beside the metric one.
    m_units[0] = item(m_unit, "m_units_0", tr("&English"));
    m_units[1] = item(m_unit, "m_units_1", tr("&Metric"));
    // One unit system at a time: the group keeps exactly one of the pair checked.
    auto* unit_group = new QActionGroup(window);
    unit_group->setExclusive(true);
    for (QAction* unit : m_units) {
        // Must come before setChecked, because only a checkable action can be checked.
        unit->setCheckable(true);
        unit_group->addAction(unit);
    }
    // English units are the starting choice. Checking the other action later clears this one
    // through the group.
    m_units[0]->setChecked(true);

    m_drinklist = menu(bar, "m_drinklist", tr("Re&call"));
    // Creates the fixed set of recall items, numbered from 1 and stored from 0: i = 3 gives the
    // name "m_drink_3", the text "drink3" and position 2. They are made once here, so later code
    // can fill and show them without adding actions.
    for (int i = 1; i <= kRecallItems; ++i) {
        const QByteArray name = "m_drink_" + QByteArray::number(i);
        QAction* recall = item(m_drinklist, name.constData(), QStringLiteral("drink%1").arg(i));
        // Each item starts with an empty string as its data, and only the first is visible.
        recall->setData(QString());
        recall->setVisible(i == 1);
        m_drink[std::size_t(i - 1)] = recall;
    }

    m_reference_header = menu(bar, "m_reference_header", tr("&Reference"));
    // This submenu hangs from another menu, not from the bar, so its object name and accessible
    // name are set here directly, as menu() does for the others.
    m_stocked_bar = m_reference_header->addMenu(tr("The Well &Stocked Bar"));
    m_stocked_bar->setObjectName(QStringLiteral("m_stocked_bar"));
    m_stocked_bar->setAccessibleName(without_access_keys(m_stocked_bar->title()));
    //: The smallest of three bar sizes: a student's room.
    m_small_bar = item(m_stocked_bar, "m_small_bar", tr("Dorm"));
    m_medium_bar = item(m_stocked_bar, "m_medium_bar", tr("Apartment"));
    //: The largest bar, for an enthusiast.
    m_full_bar = item(m_stocked_bar, "m_full_bar", tr("Fanatic"));
    // The single "&" makes M the access key, while "&&" shows as one ampersand.
    m_measures = item(m_reference_header, "m_measures", tr("&Measures && Conversions"));
    m_bac_info = item(m_reference_header, "m_bac_info", tr("&When to Say When..."),
                      QKeySequence(Qt::CTRL | Qt::Key_W));
    m_my_bar = item(m_reference_header, "m_my_bar", tr("My &Bar..."));

    m_help = menu(bar, "m_help", tr("&Help"));
    m_help_search =
        item(m_help, "m_help_search", tr("Search for Help on..."), QKeySequence(Qt::Key_F1));
    m_blank_2 = separator(m_help, "m_blank_2");
    m_legal = item(m_help, "m_legal", tr("The &Legal Stuff"));
    m_about_drink = item(m_help, "m_about_drink", tr("About &Tapwright Tobi's Drink Guide"));
    m_about = item(m_help, "m_about", tr("&About the Lantern Row Drinking Team"));
    m_tobi_thank = item(m_help, "m_tobi_thank", tr("Tobi's &Thanks"));
    m_how_to_reach = item(m_help, "m_how_to_reach", tr("&How to Reach Us"));
}

} // namespace forms
