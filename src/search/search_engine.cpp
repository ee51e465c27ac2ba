#include "search/search_engine.h"

#include "platform/desktop.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"
#include "platform/text_box.h"
#include "store/criterion.h"
#include "store/drink_store.h"
#include "store/drink_view.h"
#include "store/every_drink.h"
#include "store/schema.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace search {

namespace {

using store::kIndexField;
using store::kIngredientField;
using store::kNameField;

// A walk reads only what the list needs, not the directions and the amounts of every row.
const QStringList kListedFields{kIndexField, kNameField};
const QStringList kLineFields{kIndexField};

// The drink number of a row. A record set reads whole numbers as qlonglong, which toInt() takes
// through Qt's general conversion: at every row of a walk, that costs more than the row's find.
int drink_number(const QVariant& value) {
    return int(value.toLongLong());
}

// A null name lists as empty text.
QString name_text(const QVariant& value) {
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// While the list is filled it stays hidden behind nothing but the search panel and the gauge;
// it comes back however the filling ends.
class HiddenList {
public:
    explicit HiddenList(QWidget* list) : list_(list) { list_->hide(); }
    ~HiddenList() { list_->show(); }
    HiddenList(const HiddenList&) = delete;
    HiddenList& operator=(const HiddenList&) = delete;

private:
    QWidget* list_;
};

} // namespace

SearchEngine::SearchEngine(store::DrinkStore& store, const store::DrinkView& main_view,
                           forms::SelectScreenForm& form, QWidget& window)
    : store_(store), main_view_(main_view), form_(form), window_(window) {}

forms::SearchMode SearchEngine::selected_mode() const {
    for (int i = 0; i < int(form_.Search_What.size()); ++i) {
        if (form_.Search_What[std::size_t(i)]->isChecked())
            return forms::SearchMode(i);
    }
    return forms::SearchMode::Ingredients;
}

void SearchEngine::Increment_Value() {
    platform::Gauge& gauge = *form_.PctDone;
    if (gauge.value() == gauge.maximum())
        gauge.set_maximum(gauge.maximum() + 1);
    // The change runs the repaint rule with the counter as it stood before this step.
    gauge.set_value(gauge.value() + 1);
    ++repaint_counter_;
}

void SearchEngine::gauge_changed() {
    if (repaint_counter_ != kStepsPerRepaint)
        return;
    repaint_counter_ = 0;
    // The rule's repaint shows the progress. While the list is hidden only the gauge changes,
    // so only the gauge is drawn; and as the screen shows one picture a frame, a repaint due
    // sooner than a frame after the last drawing would not be seen and is left out.
    if (frame_due())
        form_.PctDone->repaint();
}

void SearchEngine::draw_list_area() {
    QWidget& list = *form_.Select_Drink;
    window_.repaint(QRect(list.mapTo(&window_, QPoint(0, 0)), list.size()));
    last_frame_.start();
}

bool SearchEngine::frame_due() {
    if (!frame_interval_) {
        const QScreen* screen = window_.screen();
        const double hertz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
        frame_interval_ = std::chrono::nanoseconds(qint64(1e9 / hertz));
    }
    if (last_frame_.isValid() &&
        std::chrono::nanoseconds(last_frame_.nsecsElapsed()) < *frame_interval_)
        return false;
    last_frame_.start();
    return true;
}

void SearchEngine::Reset_Drinks() {
    {
        HiddenList hidden(form_.Select_Drink);
        form_.Select_Drink->clear_entries();
        form_.Num_Drink->set_caption(count_caption(0, all_words()));
        window_.show();
        window_.repaint();
        last_frame_.start();

        words_.clear();
        previous_results_.clear();

        form_.PctDone->set_value(0);
        form_.PctDone->set_maximum(store_.Highest_Index);

        drink_list_names_.clear();
        // Room for every drink at once rather than growing step by step.
        const int expected = std::clamp(store_.Highest_Index, 0, 1 << 22);
        drink_list_names_.reserve(std::size_t(expected));
        form_.Select_Drink->reserve_entries(expected);
        // Every drink row in stored order, as a walk of the drink record set gives them.
        store::DrinkRows drinks(store_.database());
        while (drinks.next()) {
            const int drink = drinks.index();
            const QString name = drinks.string(store::DrinkColumn::Name);
            form_.Select_Drink->add_entry(name, drink);
            drink_list_names_.push_back({drink, name});
            Increment_Value();
        }

        sort_listed_names();
        form_.Num_Drink->set_caption(count_caption(form_.Select_Drink->entry_count(), all_words()));
        select_shown_drink();
    }
    form_.Search_What[std::size_t(forms::SearchMode::IngredientsOnHand)]->setChecked(true);
    form_.Criterion->setText(QString());
    form_.Criterion->setFocus(Qt::OtherFocusReason);
}

void SearchEngine::sort_listed_names() {
    // Stored order is nearly always drink order already. Should a number stand twice, its last
    // row's name is the one kept.
    auto by_drink = [](const ListedName& a, const ListedName& b) { return a.drink < b.drink; };
    if (!std::is_sorted(drink_list_names_.begin(), drink_list_names_.end(), by_drink))
        std::stable_sort(drink_list_names_.begin(), drink_list_names_.end(), by_drink);
    // Walked from the end, the first of each run of one number is the last row read.
    auto same_drink = [](const ListedName& a, const ListedName& b) { return a.drink == b.drink; };
    const auto kept = std::unique(drink_list_names_.rbegin(), drink_list_names_.rend(), same_drink);
    drink_list_names_.erase(drink_list_names_.begin(), kept.base());
    drink_list_names_.shrink_to_fit();
}

QString SearchEngine::listed_name(int drink) const {
    const auto found =
        std::lower_bound(drink_list_names_.begin(), drink_list_names_.end(), drink,
                         [](const ListedName& entry, int number) { return entry.drink < number; });
    return found != drink_list_names_.end() && found->drink == drink ? found->name : QString();
}

void SearchEngine::select_shown_drink() {
    // Binary search over the sorted list, in the list's own order, which ignores letter case.
    const QString shown = main_view_.shown_drink_name();
    const platform::SortedListBox& list = *form_.Select_Drink;
    int low = 0;
    int high = list.entry_count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (platform::SortedListBox::compare(list.entry_text(middle), shown) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    const bool found = low < list.entry_count() &&
                       platform::SortedListBox::compare(list.entry_text(low), shown) == 0;
    if (found) {
        form_.Select_Drink->select_row(low);
    } else {
        // With nothing to show, the list shows its first entries, not where the last one stood.
        form_.Select_Drink->select_row(-1);
        form_.Select_Drink->scrollToTop();
    }
}

void SearchEngine::Run_Search() {
    const platform::WaitCursor hourglass;
    form_.PctDone->set_value(0);
    form_.PctDone->set_maximum(store_.Highest_Index);

    const forms::SearchMode mode = selected_mode();
    QSet<int> found;
    {
        HiddenList hidden(form_.Select_Drink);
        form_.Select_Drink->clear_entries();
        draw_list_area();

        const QString text = form_.Criterion->text();
        words_.add(text.toLower(), mode);

        if (mode == forms::SearchMode::DrinkNames)
            search_names(text, found);
        else
            search_ingredients(text, mode, found);

        form_.PctDone->set_value(form_.PctDone->maximum());
        // The list comes back over the full gauge at once; within a frame of the last picture
        // the full gauge would never reach the screen, so it is drawn only after a frame.
        if (frame_due())
            form_.PctDone->repaint();
    }
    // A fresh list keeps the scroll position of the one it replaced, which a shorter list
    // clamps to its end: the results show from their first entry, none of them selected.
    form_.Select_Drink->select_row(-1);
    form_.Select_Drink->scrollToTop();

    form_.Num_Drink->set_caption(
        count_caption(form_.Select_Drink->entry_count(), Selections_Text().mid(2)));
    // A name search is narrowed like an ingredient search, so that the next "Ingredients on
    // Hand" word keeps to the drinks its name found and the caption's words stay true.
    previous_results_ = found;
}

void SearchEngine::search_ingredients(const QString& text, forms::SearchMode mode,
                                      QSet<int>& found) {
    store::RecordSet& lines = store_.database().ingredients();
    const store::Criterion matching = store::Criterion::contains(kIngredientField, text);
    lines.find_first(matching, kLineFields);
    form_.PctDone->set_maximum(ingredient_gauge_maximum(lines.row_count()));
    const bool narrowing =
        mode == forms::SearchMode::IngredientsOnHand && !previous_results_.isEmpty();
    while (!lines.no_match()) {
        const int drink = drink_number(lines.field(kIndexField));
        if (!found.contains(drink) && (!narrowing || previous_results_.contains(drink))) {
            form_.Select_Drink->add_entry(listed_name(drink), drink);
            found.insert(drink);
        }
        Increment_Value();
        lines.find_next(matching, kLineFields);
    }
}

void SearchEngine::search_names(const QString& text, QSet<int>& found) {
    store::RecordSet& drinks = store_.database().drinks();
    const store::Criterion matching = store::Criterion::contains(kNameField, text);
    drinks.find_first(matching, kListedFields);
    if (drinks.no_match())
        return;
    form_.PctDone->set_maximum(drinks.row_count());
    while (!drinks.no_match()) {
        const int drink = drink_number(drinks.field(kIndexField));
        form_.Select_Drink->add_entry(name_text(drinks.field(kNameField)), drink);
        found.insert(drink);
        Increment_Value();
        drinks.find_next(matching, kListedFields);
    }
}

} // namespace search
