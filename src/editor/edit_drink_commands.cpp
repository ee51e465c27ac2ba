// The editor's buttons: Delete Row, Cancel and Save Drink, and the close request that stands
// for Cancel.
#include "editor/edit_drink.h"
#include "platform/dialogs.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "wording/store_notices.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <algorithm>

namespace editor {

namespace {

using store::DrinkEdit;

std::size_t at(int index) {
    return std::size_t(index);
}

} // namespace

bool Edit_Drink::take_refused_click() {
    const bool refused = unit_refused_;
    unit_refused_ = false;
    return refused;
}

void Edit_Drink::delete_row_clicked() {
    if (take_refused_click())
        return;
    if (!platform::dialogs().ask_yes_no(this, QString(), tr("Delete this Ingredient?")))
        return;

    const int doomed = line_of(current_row_);
    if (is_line(doomed)) {
        for (int k = doomed; k < DrinkEdit::kMaxLines; ++k) {
            edit_.quantities[at(k)] = edit_.quantities[at(k + 1)];
            edit_.units[at(k)] = edit_.units[at(k + 1)];
        }
        // The spare position past the last line is blank, so the last line becomes blank too.
        for (int k = doomed; k <= DrinkEdit::kMaxLines; ++k)
            edit_.ingredients[at(k)] = edit_.ingredients[at(k + 1)];
        edit_.quantities[at(DrinkEdit::kMaxLines)] = 0.0;
        edit_.units[at(DrinkEdit::kMaxLines)] = QString();
    }
    line_count_ = std::max(0, line_count_ - 1);

    Ingredient_Scroll->setValue(0);
    edit_.changed = true;
    Refresh_Rows();

    platform::SingleLineText3D* back = Quantity[at(current_row_)];
    if (current_field_ == UnitField)
        back = Unit[at(current_row_)];
    else if (current_field_ == IngredientField)
        back = Ingredient[at(current_row_)];
    back->setFocus(Qt::OtherFocusReason);
}

bool Edit_Drink::confirm_discard() {
    if (!has_unsaved_changes())
        return true;
    return platform::dialogs().ask_yes_no(this, tr("Edit Drink"), tr("Discard Changes?"));
}

void Edit_Drink::cancel_clicked() {
    if (take_refused_click())
        return;
    cancel();
}

void Edit_Drink::cancel() {
    if (!confirm_discard())
        return;
    try {
        store_.show_drink(store_.Saved_Index);
    } catch (const store::StoreError& error) {
        // The marks of the drink the main window moved to could not be stored; it keeps
        // showing that drink. The editor's content was given up already, so it still closes.
        wording::tell_store_error(this, error);
    }
    close_editor();
}

void Edit_Drink::save_clicked() {
    if (take_refused_click())
        return;
    if (!record_focused_box())
        return;
    edit_.name = Drink_Name->text();
    edit_.directions = d_Directions->text();
    edit_.comments = d_Tapwright->text();

    int shown = 0;
    try {
        shown = store_.Save_Drink(edit_);
    } catch (const store::StoreError& error) {
        // Nothing was written; everything typed is still here to try again.
        wording::tell_store_error(this, error);
        wording::tell_backup_problem(this, store_);
        return;
    }
    try {
        store_.show_drink(shown);
    } catch (const store::StoreError& error) {
        // The drink is saved; only showing it failed.
        wording::tell_store_error(this, error);
    }
    wording::tell_backup_problem(this, store_);
    close_editor();
}

void Edit_Drink::close_editor() {
    closing_ = true;
    close();
}

void Edit_Drink::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The window manager's close request does what Cancel does, question included. It moves
    // no focus, so a unit refused before it does not stop it.
    // When the answer lets it close, this close goes on: Qt ignores the one close_editor asks
    // for while this one runs.
    event->ignore();
    cancel();
    if (closing_)
        event->accept();
}

} // namespace editor
