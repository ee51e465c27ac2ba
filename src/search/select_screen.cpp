/*
 * Turns focus changes, typing and clicks in the search window into calls on the search engine,
 * which fills the list. A chosen entry goes to the store by its drink number, and the window then
 * hides. The typed_ flag links the text box handlers: it tells whether leaving the box should
 * start a search. Hiding keeps the list and the search state for the next opening.
 */
#include "search/select_screen.h"

#include "platform/command3d.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/text_box.h"
#include "platform/window.h"
#include "store/drink_store.h"
#include "store/schema.h"
#include "wording/store_notices.h"

#include <QEvent>

namespace search {

namespace {

// Blanks alone do not count as a word, but the test trims only a copy: the engine searches the
// text as typed.
bool is_blank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// The engine gets this object twice, as the form and as the window. It only stores the references,
// so it can be built before the controls are set up.
Select_Screen::Select_Screen(store::DrinkStore& store, const store::DrinkView& main_view,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), engine_(store, main_view, *this, *this) {
    setup_select_screen(this);

    // Increment_Value changes the gauge before raising its counter. Counting from 0, the counter
    // reads 15 during the sixteenth step, and that step resets it.
    connect(PctDone, &platform::Gauge::changed, this, [this] { engine_.gauge_changed(); });
    connect(Criterion, &platform::TextBox::got_focus, this, &Select_Screen::criterion_got_focus);
    connect(Criterion, &platform::TextBox::enter_pressed, this, &Select_Screen::criterion_enter);
    connect(Criterion, &platform::TextBox::character_typed, this, &Select_Screen::criterion_typed);
    connect(Criterion, &platform::TextBox::lost_focus, this, &Select_Screen::criterion_lost_focus);
    connect(Search, &QAbstractButton::clicked, this, &Select_Screen::search_clicked);
    for (int i = 0; i < int(Search_What.size()); ++i)
        connect(Search_What[std::size_t(i)], &QAbstractButton::clicked, this,
                [this, i] { search_what_clicked(i); });
    connect(Search_Data, &QAbstractButton::clicked, this, &Select_Screen::start_over_clicked);
    connect(Select_Button, &QAbstractButton::clicked, this, &Select_Screen::Select_Drink_Chosen);
    connect(Select_Drink, &QAbstractItemView::doubleClicked, this,
            &Select_Screen::Select_Drink_Chosen);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &Select_Screen::cancel_clicked);
}

Select_Screen::~Select_Screen() = default;

void Select_Screen::open() {
    // Already open behind the main window: brought to the front.
    if (isVisible())
        raise();
    // Only the first opening fills the list. The flag is set before the filling, so later openings
    // do not repeat it even if it failed; starting over does.
    if (!loaded_) {
        loaded_ = true;
        // Comes before the filling because the engine shows and paints the window while it works.
        platform::Centre_Window(this);
        Reset_Drinks();
    }
    show();
    activateWindow();
    Criterion->setFocus(Qt::OtherFocusReason);
}

void Select_Screen::Reset_Drinks() {
    wording::guarded(this, [this] { engine_.Reset_Drinks(); });
}

void Select_Screen::Increment_Value() {
    engine_.Increment_Value();
}

// The base class handles the event first and its result is returned, so taking the focus does not
// alter how the event is reported.
bool Select_Screen::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Criterion->setFocus(Qt::OtherFocusReason);
    return handled;
}

// Each visit to the box starts empty and untyped, so leaving it untouched runs no search.
void Select_Screen::criterion_got_focus() {
    typed_ = false;
    Criterion->setText(QString());
}

void Select_Screen::search_if_not_blank() {
    if (!is_blank(Criterion->text()))
        wording::guarded(this, [this] { engine_.Run_Search(); });
}

void Select_Screen::criterion_enter() {
    search_if_not_blank();
    Criterion->setText(QString());
    // Without this, leaving the box later would count as leaving a typed word.
    typed_ = false;
}

void Select_Screen::criterion_typed() {
    typed_ = true;
}

void Select_Screen::criterion_lost_focus() {
    if (!typed_)
        return;
    // Cleared before searching, so another loss of focus during the search returns at the check
    // above.
    typed_ = false;
    search_if_not_blank();
}

void Select_Screen::search_clicked() {
    // Taking the focus from Criterion has already run the search.
    Criterion->setFocus(Qt::OtherFocusReason);
}

void Select_Screen::search_what_clicked(int) {
    // The clicked button is already the selected mode.
    search_if_not_blank();
    Criterion->setFocus(Qt::OtherFocusReason);
}

void Select_Screen::start_over_clicked() {
    Reset_Drinks();
    Criterion->setFocus(Qt::OtherFocusReason);
}

void Select_Screen::Select_Drink_Chosen() {
    const int row = Select_Drink->selected_row();
    if (row < 0)
        return;
    // Each entry knows the drink it stands for: looking its name up again would give every
    // entry of a shared name (in any letter case) the first such drink, and none at all to a
    // drink renamed since the listing.
    const int drink = Select_Drink->entry_number(row);
    // The window hides only when the guarded call reports success; otherwise it stays open with
    // its list.
    if (wording::guarded(this, [&] { store_.Load_Drink(drink); }))
        hide();
}

void Select_Screen::cancel_clicked() {
    hide();
}

} // namespace search
