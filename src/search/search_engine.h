#pragma once
// What fills the search window's list: every drink (Reset_Drinks), the drinks matching one word
// in one of the three modes (Run_Search), and the gauge that shows the progress of both
// (Increment_Value and the repaint rule). It works the window's own controls; the window calls
// it from its event handlers. Store failures leave as store::StoreError.
#include "forms/select_screen_form.h"
#include "search/search_words.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>
#include <vector>

class QWidget;

namespace store {
class DrinkStore;
class DrinkView;
} // namespace store

namespace search {

class SearchEngine {
public:
    // Gauge steps between two repaints of the whole window.
    static constexpr int kStepsPerRepaint = 15;

    SearchEngine(store::DrinkStore& store, const store::DrinkView& main_view,
                 forms::SelectScreenForm& form, QWidget& window);

    void Reset_Drinks();
    // Searches for the word in Criterion in the selected mode; the caller has checked that the
    // word is not blank.
    void Run_Search();
    void Increment_Value();
    // The gauge's value changed.
    void gauge_changed();
    // The shortest time between two pictures of the window on screen: one frame of the
    // screen's refresh unless set.
    void set_frame_interval(std::chrono::nanoseconds interval) { frame_interval_ = interval; }

    forms::SearchMode selected_mode() const;
    QString Selections_Text() const { return words_.Selections_Text(); }
    const QSet<int>& Previous_Results() const { return previous_results_; }
    int repaint_counter() const { return repaint_counter_; }
    // The name of the drink as the last listing saw it; empty text for a drink added since.
    QString listed_name(int drink) const;

private:
    void search_ingredients(const QString& text, forms::SearchMode mode, QSet<int>& found);
    void search_names(const QString& text, QSet<int>& found);
    void select_shown_drink();
    // Draws the area the hidden list leaves: the search panel and the gauge that stand there.
    void draw_list_area();
    // Whether a frame has passed since the window was last drawn; if so, a drawing starts now.
    bool frame_due();
    void sort_listed_names();

    store::DrinkStore& store_;
    const store::DrinkView& main_view_;
    forms::SelectScreenForm& form_;
    QWidget& window_;

    // Drink_List_Names: the name of each drink at the last listing, sorted by drink number. It
    // grows with the database rather than stopping at a fixed count; a sorted array costs a
    // hundred thousand drinks less than a hash table would, and the names share their text
    // with the list's entries.
    struct ListedName {
        int drink;
        QString name;
    };
    std::vector<ListedName> drink_list_names_;
    SearchWords words_;
    QSet<int> previous_results_;
    int repaint_counter_ = 0;
    // When the window was last drawn during a listing or a search.
    QElapsedTimer last_frame_;
    std::optional<std::chrono::nanoseconds> frame_interval_;
};

} // namespace search
