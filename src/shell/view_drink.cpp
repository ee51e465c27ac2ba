/*
 * Turns clicks, menu choices and text changes in the main window into commands on the store or
 * into signals, and carries the calls through which a drink is put on screen and read back. Store
 * commands run through run_command, which reports failures. Requests for the program's other
 * windows and for the exit leave as signals, which Program answers. A change of the servings count
 * comes back through number_people_changed, which either corrects the text or has the ingredients
 * listed anew. Closing the window takes the same exit path until close_for_exit sets exiting_.
 */
#include "shell/view_drink.h"

#include "platform/command3d.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/line_breaks.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"
#include "printing/print_preview.h"
#include "quantities/servings.h"
#include "reference/bar_lists.h"
#include "reference/messages.h"
#include "store/drink_text.h"
#include "wording/store_notices.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

namespace shell {

namespace {

// A command on the store: a database failure in the middle of one is told to the user and the
// window stays as it is. A copy of the file that could not be made before the first write is
// told too, once.
template <typename Command> void run_command(view_drink* window, Command&& command) {
    wording::guarded(window, std::forward<Command>(command));
    wording::tell_backup_problem(window, window->store());
}

} // namespace

// The texts are translated at each call, so the translators must be installed before it. Program
// passes them to the store when a new drink is begun.
store::NewDrinkPlaceholders view_drink::new_drink_placeholders() {
    return {tr("Drink Name"), tr("Ingredients"), tr("Directions")};
}

view_drink::view_drink(store::DrinkStore& store, QWidget* parent)
    : QMainWindow(parent), store_(store) {
    // This must come first: connect_commands and the filter loop below use the widgets and actions
    // it sets up.
    setup_view_drink(this);
    platform::Centre_Window(this);
    connect_commands();

    // Menu shortcuts come before the text boxes' own editing keys.
    for (QWidget* box :
         std::initializer_list<QWidget*>{drink_rating, d_Tapwright, Number_People, d_directions})
        box->installEventFilter(this);
}

view_drink::~view_drink() = default;

void view_drink::connect_commands() {
    connect(Next_Rec, &QAbstractButton::clicked, this, &view_drink::next_drink);
    connect(Previous_Rec, &QAbstractButton::clicked, this, &view_drink::previous_drink);
    connect(More_People, &QAbstractButton::clicked, this, &view_drink::more_people);
    connect(Less_People, &QAbstractButton::clicked, this, &view_drink::less_people);
    // This also fires for text the program sets, and the More and Less buttons rely on that to get
    // the drink listed for the new count.
    connect(Number_People, &platform::SingleLineText3D::changed, this,
            &view_drink::number_people_changed);
    connect(Tried_Drink, &platform::Panel3D::clicked, this, &view_drink::tried_drink_clicked);
    connect(My_Rating, &platform::Panel3D::clicked, this, &view_drink::rating_panel_clicked);
    connect(Exit_Application, &QAbstractButton::clicked, this, &view_drink::Exit_Program);
    connect(Search_Drinks, &QAbstractButton::clicked, this, &view_drink::search_drinks);
    connect(drink_name, &platform::Panel3D::double_clicked, this, &view_drink::search_drinks);
    connect(b_Edit_Drink, &QAbstractButton::clicked, this, &view_drink::edit_drink);
    connect(Print_Drink, &QAbstractButton::clicked, this, &view_drink::print_drink);

    connect(m_print_drink, &QAction::triggered, this, &view_drink::print_drink);
    connect(m_print_preview, &QAction::triggered, this, &view_drink::print_preview);
    connect(m_export_drinks, &QAction::triggered, this, &view_drink::export_drinks);
    connect(m_import_drinks, &QAction::triggered, this, &view_drink::import_drinks);
    connect(m_exit, &QAction::triggered, this, &view_drink::Exit_Program);
    connect(m_copy, &QAction::triggered, this, &view_drink::Copy_Drink_Text);
    connect(m_add_drink, &QAction::triggered, this, &view_drink::add_new_drink);
    for (QAction* unit : m_units)
        connect(unit, &QAction::triggered, this, &view_drink::choose_units);
    // Each lambda holds its own copy of i, counted from 1 as RecallList::number expects.
    for (int i = 1; i <= forms::kRecallItems; ++i)
        connect(m_drink_at(i), &QAction::triggered, this, [this, i] { recall_choice(i); });
    connect(m_small_bar, &QAction::triggered, this, [this] { show_bar_list(1); });
    connect(m_medium_bar, &QAction::triggered, this, [this] { show_bar_list(2); });
    connect(m_full_bar, &QAction::triggered, this, [this] { show_bar_list(3); });
    connect(m_measures, &QAction::triggered, this, &view_drink::show_measures);
    connect(m_bac_info, &QAction::triggered, this, &view_drink::show_when_to_say);
    connect(m_my_bar, &QAction::triggered, this,
            [this] { Q_EMIT window_requested(OtherWindow::MyBar); });
    connect(m_help_search, &QAction::triggered, this, &view_drink::help_search);
    connect(m_legal, &QAction::triggered, this, &view_drink::show_legal);
    connect(m_about_drink, &QAction::triggered, this, &view_drink::show_about_drink);
    connect(m_about, &QAction::triggered, this, &view_drink::show_about_team);
    connect(m_tobi_thank, &QAction::triggered, this, &view_drink::show_thanks);
    connect(m_how_to_reach, &QAction::triggered, this, &view_drink::show_how_to_reach);
}

void view_drink::show_drink_name(const QString& name) {
    drink_name->set_caption(name);
}

QString view_drink::shown_drink_name() const {
    return drink_name->caption();
}

void view_drink::show_ingredient_list(const QString& text) {
    Ingredients->set_caption(text);
}

void view_drink::show_directions(const QString& text) {
    d_directions->set_text(text);
}

void view_drink::show_comments(const QString& text) {
    d_Tapwright->set_text(text);
}

QString view_drink::shown_directions() const {
    return d_directions->text();
}

QString view_drink::shown_comments() const {
    return d_Tapwright->text();
}

void view_drink::show_tried(bool tried) {
    // The caption is the mark itself: is_tried takes any text there as tried, so kTriedCaption
    // must not be empty.
    Tried_Drink->set_caption(tried ? kTriedCaption : QString());
}

bool view_drink::is_tried() const {
    return !Tried_Drink->caption().isEmpty();
}

void view_drink::show_rating(const QString& rating) {
    drink_rating->set_text(rating);
}

QString view_drink::rating() const {
    return drink_rating->text();
}

void view_drink::enable_rating(bool enabled) {
    drink_rating->setEnabled(enabled);
}

void view_drink::enable_previous(bool enabled) {
    Previous_Rec->setEnabled(enabled);
}

void view_drink::enable_next(bool enabled) {
    Next_Rec->setEnabled(enabled);
}

QString view_drink::servings_text() const {
    return Number_People->text();
}

bool view_drink::english_units() const {
    // Only the first unit item stands for English units; with another one checked the answer is
    // false.
    return m_units[0]->isChecked();
}

void view_drink::Update_Recall_List() {
    // The name is read from the panel, so the drink's name must be on screen and Current_Index set
    // before this call, or the list would pair a number with another drink's name.
    recall_.update(store_.Current_Index, drink_name->caption());
}

void view_drink::next_drink() {
    // With 300 drinks, 299 goes on to 300 and a further call does nothing, whatever state the
    // button is in.
    if (store_.Current_Index >= store_.Highest_Index)
        return;
    // Load_Drink stores the marks of the drink it replaces first.
    run_command(this, [this] { store_.Load_Drink(store_.Current_Index + 1); });
}

void view_drink::previous_drink() {
    // Drink numbers start at 1, so from drink 1, or from an index of 0, there is nothing to go
    // back to.
    if (store_.Current_Index <= 1)
        return;
    // Load_Drink stores the marks of the drink it replaces first.
    run_command(this, [this] { store_.Load_Drink(store_.Current_Index - 1); });
}

void view_drink::recall_choice(int item) {
    // The number is taken before the load, because showing a drink moves it to the top of the
    // list: after item 3 is recalled, item 3 stands for a different drink.
    const int number = recall_.number(item);
    run_command(this, [this, number] { store_.Load_Drink(number); });
}

void view_drink::choose_units() {
    // The menu's exclusive group has already moved the check mark to the chosen item; choosing
    // the checked one leaves it checked and lists the drink anew all the same.
    run_command(this, [this] { store_.Show_Ingredient_List(); });
}

// A result without a text means there is no new count to show; the box then stays as it is and no
// listing follows.
void view_drink::more_people() {
    // The box's change rule lists the drink anew.
    if (const auto text = quantities::More_People(Number_People->text().toStdString()))
        Number_People->set_text(QString::fromStdString(*text));
}

void view_drink::less_people() {
    if (const auto text = quantities::Less_People(Number_People->text().toStdString()))
        Number_People->set_text(QString::fromStdString(*text));
}

void view_drink::number_people_changed() {
    // Every change of the count, the program's own included, keeps it within 1 to 999.
    if (const auto text = quantities::number_people_change(Number_People->text().toStdString())) {
        // A count out of range, such as 1000, takes two passes: the first puts in the corrected
        // text, the second finds nothing to correct and lists the drink. The correction must
        // therefore yield a text that needs none itself, or the passes would not end.
        Number_People->set_text(QString::fromStdString(*text));
        return; // the corrected text comes through here again and is listed then
    }
    run_command(this, [this] { store_.Show_Ingredient_List(); });
}

// Only the window changes here. The mark and rating are stored later, when another drink is loaded
// or the exit sequence saves them.
void view_drink::tried_drink_clicked() {
    const bool tried = !is_tried();
    show_tried(tried);
    // The rating box can be used only while the drink is marked as tried. Taking the mark away
    // disables the box but does not clear its text here.
    drink_rating->setEnabled(tried);
}

void view_drink::rating_panel_clicked() {
    // The hint is for a box that cannot be used yet; once the drink is marked as tried, a click on
    // the panel says nothing.
    if (drink_rating->isEnabled())
        return;
    platform::dialogs().inform(this, tr("Help on I Rate It a..."), forms::rating_hint(),
                               platform::MessageIcon::Information);
}

void view_drink::Copy_Drink_Text() {
    // Taken from the screen rather than the store, so the ingredients go out as listed for the
    // present servings and units. The comments are left out, unlike in shown_recipe.
    platform::set_clipboard_text(store::copy_text({drink_name->caption(), Number_People->text(),
                                                   Ingredients->caption(), d_directions->text()}));
}

// Printing and the preview both draw on this, so they show the same recipe, with the servings and
// texts that are on screen at the moment of the call.
printing::RecipeText view_drink::shown_recipe() const {
    return {drink_name->caption(), Number_People->text(), Ingredients->caption(),
            d_directions->text(), d_Tapwright->text()};
}

void view_drink::print_drink() {
    printing::print_recipe(this, shown_recipe());
}

void view_drink::print_preview() {
    printing::open_print_preview(this, shown_recipe());
}

void view_drink::export_drinks() {
    Q_EMIT export_requested();
}

void view_drink::help_search() {
    platform::dialogs().inform(this, tr("Help on Drinking"),
                               //: The blanks centre the first line over the second.
                               tr("           -- Hey, this isn't brain surgery!! --\r"
                                  "Go to search to see a complete list of drinks."),
                               platform::MessageIcon::Information);
}

void view_drink::Exit_Program() {
    Q_EMIT exit_requested();
}

// Program calls this at the end of its exit sequence, after the questions are answered and the
// file is closed. The flag has to be set before close(), or closeEvent would start the questions
// again.
void view_drink::close_for_exit() {
    exiting_ = true;
    close();
}

void view_drink::closeEvent(QCloseEvent* event) {
    if (exiting_) {
        event->accept();
        return;
    }
    // The window manager's close box asks like the Goodbye button does; the window closes
    // only when the exit sequence went through.
    event->ignore();
    // The signal is answered before this call returns, so exiting_ already tells how it ended. A
    // No to any question leaves it false, and the event stays ignored.
    Exit_Program();
    if (exiting_)
        event->accept();
}

bool view_drink::is_menu_shortcut(const QKeySequence& keys) const {
    // Visibility and state are checked at each key press, so a hidden or disabled item leaves its
    // key to the text box. An item missing from this list loses its shortcut wherever the box
    // claims the same key.
    for (const QAction* action : {m_print_drink, m_copy, m_add_drink, m_bac_info, m_help_search}) {
        if (action->isVisible() && action->isEnabled() && action->shortcut() == keys)
            return true;
    }
    return false;
}

bool view_drink::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to the focused widget before it tries the shortcuts; a widget that
    // accepts it gets the key as ordinary input.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys on the number pad carry an extra modifier, which would make the sequence differ
        // from the action's shortcut.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (is_menu_shortcut(QKeySequence(QKeyCombination(modifiers, Qt::Key(key->key()))))) {
            // Declined here, the key goes to the menu's shortcut instead of the text box.
            event->ignore();
            // Returning true keeps the event from the box, which could otherwise accept it after
            // all.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void view_drink::search_drinks() {
    Q_EMIT window_requested(OtherWindow::Select_Screen);
}

// False asks for the editor on the shown drink, true for a new one. If an editor is already open,
// Program brings it to the front instead of making a second.
void view_drink::edit_drink() {
    Q_EMIT editor_requested(false);
}

void view_drink::add_new_drink() {
    Q_EMIT editor_requested(true);
}

void view_drink::import_drinks() {
    Q_EMIT import_requested();
}

// bar_size is 1 for the small bar, 2 for the medium and 3 for the full one, as connect_commands
// passes it.
void view_drink::show_bar_list(int bar_size) {
    reference::show_bar_list(this, bar_size);
}

void view_drink::show_measures() {
    reference::show_measures(this);
}

// Program makes this window and destroys it at exit, so the request goes out as a signal; the
// measures and legal texts are shown by a direct call.
void view_drink::show_when_to_say() {
    Q_EMIT window_requested(OtherWindow::When_To_Say);
}

void view_drink::show_legal() {
    reference::show_legal(this);
}

void view_drink::show_about_drink() {
    reference::show_about_program(this);
}

void view_drink::show_about_team() {
    Q_EMIT window_requested(OtherWindow::About_Box);
}

// Choosing this again while the window exists raises that same window, since Program creates one
// only when its slot is empty.
void view_drink::show_thanks() {
    Q_EMIT window_requested(OtherWindow::Tobis_Thanks);
}

void view_drink::show_how_to_reach() {
    reference::show_how_to_reach(this);
}

} // namespace shell
