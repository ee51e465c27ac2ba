// Saving the editor's drink, opening the editor on a new drink, and showing a drink after
// either.
#include "store/drink_store.h"
#include "store/schema.h"
#include "store/store_error.h"

#include <algorithm>
#include <vector>

namespace store {

namespace {

// Empty text rather than null: what a box holds is text, even when there is none.
QVariant text_value(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

void set_line(RecordSet& rows, const DrinkEdit& edit, int line) {
    rows.set_field(kQuantityField, edit.quantities[std::size_t(line)]);
    rows.set_field(kUnitField, text_value(edit.units[std::size_t(line)]));
    rows.set_field(kIngredientField, text_value(edit.ingredients[std::size_t(line)]));
}

} // namespace

void DrinkStore::begin_new_drink(const NewDrinkPlaceholders& placeholders) {
    check_numbers_left(1);
    Save_Tried_Rating();
    Saved_Index = Current_Index;
    Current_Index = Highest_Index + 1;

    view().show_drink_name(placeholders.name);
    view().show_ingredient_list(placeholders.ingredients);
    view().show_directions(placeholders.directions);
    view().show_comments(QString());
    lines.clear();
    // The marks still on screen belong to no drink now; nothing may store them.
    forget_shown_drink();
}

int DrinkStore::Save_Drink(const DrinkEdit& edit) {
    const int target = edit.target;
    const Criterion criterion = Criterion::drink_number(target);
    RecordSet& drinks = database_.drinks();
    // Of the drink row and the line rows only where they stand is needed: the finds read no
    // more than one field.
    const QStringList only_number{kIndexField};

    if (!edit.changed) {
        // Nothing to write. A new drink left untouched was never made, so the drink shown
        // before it comes back.
        drinks.find_first(criterion, only_number);
        return drinks.no_match() ? Saved_Index : target;
    }

    int highest = Highest_Index;
    try {
        DrinkDatabase::Transaction transaction(database_);
        drinks.find_first(criterion, only_number);
        if (drinks.no_match()) {
            drinks.add_new();
            drinks.set_field(kIndexField, target);
            highest = std::max(highest, target);
        } else {
            drinks.edit();
        }
        drinks.set_field(kNameField, text_value(edit.name));
        drinks.set_field(kDirectionsField, text_value(edit.directions));
        drinks.set_field(kCommentsField, text_value(edit.comments));
        drinks.update();

        // Only the rows the editor could have loaded take part: a drink stored with more than 24
        // lines keeps the ones past the 24th.
        RecordSet& rows = database_.ingredients();
        std::vector<RecordSet::Bookmark> old_rows;
        rows.find_first(criterion, only_number);
        while (!rows.no_match() && int(old_rows.size()) < DrinkEdit::kMaxLines) {
            old_rows.push_back(rows.bookmark());
            rows.find_next(criterion, only_number);
        }

        const int new_count = edit.new_line_count();
        const int old_count = int(old_rows.size());
        const int overwritten = std::min(new_count, old_count);
        for (int k = 1; k <= overwritten; ++k) {
            rows.go_to(old_rows[std::size_t(k - 1)]);
            rows.edit();
            set_line(rows, edit, k);
            rows.update();
        }
        for (int k = overwritten + 1; k <= old_count; ++k) {
            rows.go_to(old_rows[std::size_t(k - 1)]);
            rows.remove();
        }
        for (int k = overwritten + 1; k <= new_count; ++k) {
            rows.add_new();
            rows.set_field(kIndexField, target);
            set_line(rows, edit, k);
            rows.update();
        }

        transaction.commit();
    } catch (const StoreError& error) {
        // The transaction is rolled back by now, so the file holds the drink as it was.
        throw StoreError(StoreError::Kind::WriteFailed, {.path = database_.path(), .drink = target})
            .because_of(error);
    }
    Highest_Index = highest;
    ++drink_changes_;
    return target;
}

void DrinkStore::show_drink(int index) {
    const int before = Current_Index;
    Current_Index = index;
    try {
        Load_Drink(index);
    } catch (...) {
        Current_Index = before;
        throw;
    }
}

} // namespace store
