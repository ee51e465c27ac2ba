/*
 * Carries a drink from the two record sets to the window, and the user's tried mark and rating
 * back. Load_Drink first stores the marks on screen through Save_Tried_Rating, then reads a whole
 * record with read_drink, and only then touches the shared numbers and the window. Current_Index
 * is the fallback for a number without a row, while shown_index_ tells whose marks are on screen.
 * Highest_Index must be found before loading, as it decides whether Next is enabled.
 */
#include "store/drink_store.h"

#include "quantities/servings.h"
#include "quantities/units.h"
#include "store/drink_text.h"
#include "store/schema.h"
#include "store/store_error.h"

#include <exception>

namespace store {

namespace {

// A step of loading that fails is left out; the rest of the drink still shows.
template <typename Step> void skip_on_failure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

QString text_or_blank(const QVariant& value) {
    return value.isNull() ? QStringLiteral(" ") : value.toString();
}

DrinkView& shown_by(DrinkView* view) {
    if (!view)
        throw StoreError(StoreError::Kind::NoView);
    return *view;
}

QString non_null(QString text) {
    if (text.isNull())
        return QStringLiteral("");
    return text;
}

} // namespace

void DrinkLines::clear() {
    quantities.fill(0.0);
    units.fill(QString());
    ingredients.fill(QString());
    count = 0;
}

DrinkStore::DrinkStore() = default;

DrinkStore::DrinkStore(DrinkView& view) : view_(&view) {}

DrinkView& DrinkStore::view() {
    return shown_by(view_);
}

const DrinkView& DrinkStore::drink_view() const {
    return shown_by(view_);
}

// The last row counts as the highest, which holds only while the record set is ordered by drink
// number. The bookmark restores the current row; on an empty table Highest_Index keeps its old
// value.
void DrinkStore::Find_Highest_Index() {
    RecordSet& drinks = database_.drinks();
    std::optional<RecordSet::Bookmark> mark;
    if (drinks.has_current())
        mark = drinks.bookmark();
    drinks.move_last();
    if (!drinks.has_current())
        throw StoreError(StoreError::Kind::NoDrinks, {.path = database_.path()});
    Highest_Index = drinks.field(kIndexField).toInt();
    if (mark)
        drinks.go_to(*mark);
}

std::optional<DrinkRecord> DrinkStore::read_drink(int index) {
    DrinkRecord record;
    Criterion criterion = Criterion::drink_number(index);
    bool drink_found = false;
    skip_on_failure([&] {
        RecordSet& drinks = database_.drinks();
        drinks.find_first(criterion);
        if (drinks.no_match()) {
            // The criterion itself is replaced, so the line search below follows the drink really
            // found: with 12 missing and Current_Index 5, both the record's number and its lines
            // are those of 5.
            criterion = Criterion::drink_number(Current_Index);
            drinks.find_first(criterion);
            drink_found = !drinks.no_match();
            record.index = Current_Index;
        } else {
            drink_found = true;
            record.index = index;
        }
    });
    if (!drink_found)
        return std::nullopt;

    bool line_found = false;
    skip_on_failure([&] {
        RecordSet& rows = database_.ingredients();
        rows.find_first(criterion);
        line_found = !rows.no_match();
    });
    skip_on_failure([&] {
        DrinkLines& lines = record.lines;
        RecordSet& rows = database_.ingredients();
        while (line_found && lines.count < DrinkLines::kMaxLines) {
            const int at = lines.count + 1;
            lines.quantities[at] = rows.field(kQuantityField).toDouble();
            lines.units[at] = rows.field(kUnitField).toString();
            lines.ingredients[at] = rows.field(kIngredientField).toString();
            lines.count = at;
            rows.find_next(criterion);
            line_found = !rows.no_match();
        }
    });
    // A failure in the first line may leave its quantity or unit behind at position 1.
    if (record.lines.count == 0)
        record.lines.clear();

    RecordSet& drinks = database_.drinks();
    skip_on_failure([&] { record.name = drinks.field(kNameField).toString(); });
    skip_on_failure([&] { record.directions = text_or_blank(drinks.field(kDirectionsField)); });
    skip_on_failure([&] { record.comments = text_or_blank(drinks.field(kCommentsField)); });
    skip_on_failure([&] {
        const bool tried = drinks.field(kTriedField).toBool();
        record.rating = tried ? drinks.field(kRatingField).toString() : QString();
        // Set last, so a tried value is present only when the rating was read as well.
        record.tried = tried;
    });
    return record;
}

void DrinkStore::Load_Drink(int index) {
    DrinkView& shown = view();
    // A mark that cannot be stored must not vanish: the drink stays on screen for another try.
    if (shown_index_ != 0)
        Save_Tried_Rating();

    const std::optional<DrinkRecord> record = read_drink(index);
    // Without a drink row the record set stands on some other drink; showing its fields
    // would put a stranger's name over these lines, so the window stays as it is.
    if (record) {
        Current_Index = record->index;
        shown_index_ = Current_Index;
        lines = record->lines;
        skip_on_failure([&] { Show_Ingredient_List(); });
        if (record->name)
            shown.show_drink_name(*record->name);
        if (record->directions)
            shown.show_directions(*record->directions);
        if (record->comments)
            shown.show_comments(*record->comments);
        if (record->tried) {
            shown.show_tried(*record->tried);
            if (*record->tried) {
                shown.enable_rating(true);
                shown.show_rating(record->rating);
            } else {
                shown.show_rating(QString());
                shown.enable_rating(false);
            }
        }
    } else {
        // The marks on screen now belong to no drink, so a following Save_Tried_Rating writes
        // nothing.
        shown_index_ = 0;
    }
    shown.enable_previous(Current_Index > 1);
    shown.enable_next(Current_Index < Highest_Index);

    if (record)
        skip_on_failure([&] { shown.Update_Recall_List(); });
}

void DrinkStore::Show_Ingredient_List() {
    DrinkView& shown = view();
    // Amounts are scaled from the stored quantities on each call, so a new servings text never
    // multiplies an already scaled amount.
    const double servings = quantities::serving_count(shown.servings_text().toStdString());
    const quantities::UnitSystem system =
        shown.english_units() ? quantities::UnitSystem::English : quantities::UnitSystem::Metric;
    QString text;
    for (int i = 1; i <= lines.count; ++i) {
        if (is_hidden_line(lines.units[i]))
            continue;
        // The break goes before a line, and only after earlier text, so hidden lines leave neither
        // blank lines nor a trailing break.
        if (!text.isEmpty())
            text += QLatin1String("\r\n");
        text += listed_line(lines.quantities[i], lines.units[i], lines.ingredients[i], servings,
                            system);
    }
    shown.show_ingredient_list(text);
}

void DrinkStore::Save_Tried_Rating() {
    if (shown_index_ == 0)
        return;
    try {
        RecordSet& drinks = database_.drinks();
        // Other searches may have moved the record set, so the shown drink is found again before
        // its fields are compared or written.
        drinks.find_first(Criterion::drink_number(shown_index_));
        if (drinks.no_match())
            return;

        DrinkView& shown = view();
        const bool tried = shown.is_tried();
        // A not-tried drink keeps no rating; empty text rather than null, as the rating box
        // holds.
        const QString rating = non_null(tried ? shown.rating() : QString());

        // A stored NULL reads as empty text and so equals the rating of an untried drink.
        // Returning when nothing changed spares the write, and with it the backup that a run's
        // first write sets off.
        const QVariant stored_rating = drinks.field(kRatingField);
        if (drinks.field(kTriedField).toBool() == tried && stored_rating.toString() == rating)
            return;

        drinks.edit();
        drinks.set_field(kTriedField, tried);
        drinks.set_field(kRatingField, rating);
        drinks.update();
    } catch (const StoreError& error) {
        throw StoreError(StoreError::Kind::WriteFailed,
                         {.path = database_.path(), .drink = shown_index_})
            .because_of(error);
    }
}

} // namespace store
