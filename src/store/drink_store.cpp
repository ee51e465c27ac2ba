#include "store/drink_store.h"

#include "quantities/conversion.h"
#include "quantities/formatting.h"
#include "quantities/servings.h"
#include "quantities/units.h"
#include "store/store_error.h"

#include <exception>

namespace store {

namespace {

const QString kIndexField = QStringLiteral("drink_index");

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

DrinkStore::DrinkStore(DrinkView& view) : view_(view) {}

void DrinkStore::Find_Highest_Index() {
    RecordSet& drinks = database_.drinks();
    std::optional<RecordSet::Bookmark> mark;
    if (drinks.has_current())
        mark = drinks.bookmark();
    drinks.move_last();
    Highest_Index = drinks.has_current() ? drinks.field(kIndexField).toInt() : 0;
    if (mark)
        drinks.go_to(*mark);
}

void DrinkStore::Load_Drink(int index) {
    if (shown_index_ != 0)
        skip_on_failure([&] { Save_Tried_Rating(); });

    Criterion criterion = Criterion::drink_number(index);
    bool drink_found = false;
    skip_on_failure([&] {
        RecordSet& drinks = database_.drinks();
        drinks.find_first(criterion);
        if (drinks.no_match()) {
            criterion = Criterion::drink_number(Current_Index);
            drinks.find_first(criterion);
            drink_found = !drinks.no_match();
        } else {
            Current_Index = index;
            drink_found = true;
        }
    });
    // Without a drink row the record set stands on some other drink; showing its fields
    // would put a stranger's name over these lines, so the window stays as it is.
    shown_index_ = drink_found ? Current_Index : 0;

    if (drink_found) {
        bool line_found = false;
        skip_on_failure([&] {
            RecordSet& rows = database_.ingredients();
            rows.find_first(criterion);
            line_found = !rows.no_match();
        });
        skip_on_failure([&] {
            lines.count = 0;
            RecordSet& rows = database_.ingredients();
            while (line_found && lines.count < DrinkLines::kMaxLines) {
                const int at = lines.count + 1;
                lines.quantities[at] = rows.field(QStringLiteral("quantity")).toDouble();
                lines.units[at] = rows.field(QStringLiteral("unit")).toString();
                lines.ingredients[at] = rows.field(QStringLiteral("ingredient")).toString();
                lines.count = at;
                rows.find_next(criterion);
                line_found = !rows.no_match();
            }
        });
        if (lines.count == 0)
            lines.clear();
        skip_on_failure([&] { Show_Ingredient_List(); });

        RecordSet& drinks = database_.drinks();
        skip_on_failure(
            [&] { view_.show_drink_name(drinks.field(QStringLiteral("drink_name")).toString()); });
        skip_on_failure([&] {
            view_.show_directions(text_or_blank(drinks.field(QStringLiteral("instructions"))));
        });
        skip_on_failure(
            [&] { view_.show_comments(text_or_blank(drinks.field(QStringLiteral("tapwright")))); });
        skip_on_failure([&] {
            if (drinks.field(QStringLiteral("tried?")).toBool()) {
                view_.show_tried_caption(kTriedCaption);
                view_.enable_rating(true);
                view_.show_rating(drinks.field(QStringLiteral("rating")).toString());
            } else {
                view_.show_tried_caption(QString());
                view_.show_rating(QString());
                view_.enable_rating(false);
            }
        });
    }
    view_.enable_previous(Current_Index > 1);
    view_.enable_next(Current_Index < Highest_Index);

    if (drink_found)
        skip_on_failure([&] { view_.Update_Recall_List(); });
}

void DrinkStore::Show_Ingredient_List() {
    const double servings = quantities::serving_count(view_.servings_text().toStdString());
    const quantities::UnitSystem system =
        view_.english_units() ? quantities::UnitSystem::English : quantities::UnitSystem::Metric;
    const QString hidden = QString::fromUtf8(quantities::kHiddenUnit.data(),
                                             qsizetype(quantities::kHiddenUnit.size()));
    QString text;
    for (int i = 1; i <= lines.count; ++i) {
        if (lines.units[i] == hidden)
            continue;
        if (!text.isEmpty())
            text += QLatin1String("\r\n");
        double amount = lines.quantities[i] * servings;
        std::string unit = lines.units[i].trimmed().toStdString();
        quantities::Convert_Quantity(amount, unit, system);
        text += QString::fromStdString(quantities::Format_Quantity(amount, system));
        text += QLatin1Char(' ');
        if (!unit.empty())
            text += QString::fromStdString(unit) + QLatin1Char(' ');
        text += lines.ingredients[i];
    }
    view_.show_ingredient_list(text);
}

void DrinkStore::Save_Tried_Rating() {
    if (shown_index_ == 0)
        return;
    RecordSet& drinks = database_.drinks();
    drinks.find_first(Criterion::drink_number(shown_index_));
    if (drinks.no_match())
        return;

    const bool tried = !view_.tried_caption().isEmpty();
    // A not-tried drink keeps no rating; empty text rather than null, as the rating box holds.
    const QString rating = non_null(tried ? view_.rating() : QString());

    const QVariant stored_rating = drinks.field(QStringLiteral("rating"));
    if (drinks.field(QStringLiteral("tried?")).toBool() == tried &&
        stored_rating.toString() == rating)
        return;

    drinks.edit();
    drinks.set_field(QStringLiteral("tried?"), tried);
    drinks.set_field(QStringLiteral("rating"), rating);
    drinks.update();
}

} // namespace store
