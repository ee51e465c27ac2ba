#pragma once
// The search window: the user types a word, picks a mode, and narrows the list of drinks; Select
// Drink shows the chosen one in the main window. Created once, then only hidden and shown again,
// so the list, the words, the previous results and the mode stay as the user left them.
//
//   Criterion, Search_What --(events)--> Select_Screen --> SearchEngine --> store record sets
//   Select_Drink --(Select Drink)--> Select_Screen --> DrinkStore::Load_Drink --> main window
#include "forms/select_screen_form.h"
#include "search/search_engine.h"

#include <QWidget>

namespace store {
class DrinkStore;
class DrinkView;
} // namespace store

namespace search {

class Select_Screen : public QWidget, public forms::SelectScreenForm {
    Q_OBJECT
public:
    // main_view is the window that shows the store's drink (its name is looked for after a
    // listing).
    Select_Screen(store::DrinkStore& store, const store::DrinkView& main_view,
                  QWidget* parent = nullptr);
    ~Select_Screen() override;

    // Shows the window, not modal. The first time it is centred and lists every drink; after
    // that it comes back as it was, without listing again.
    void open();
    bool loaded() const { return loaded_; }

    void Reset_Drinks();
    void Increment_Value();
    SearchEngine& engine() { return engine_; }
    const SearchEngine& engine() const { return engine_; }

    // True when a character has been typed into Criterion since it last got the focus or since
    // the last Enter.
    bool typed() const { return typed_; }

public Q_SLOTS:
    void criterion_got_focus();
    void criterion_enter();
    void criterion_typed();
    void criterion_lost_focus();
    void search_clicked();
    void search_what_clicked(int index);
    void start_over_clicked();
    void Select_Drink_Chosen();
    void cancel_clicked();

protected:
    bool event(QEvent* event) override;

private:
    void search_if_not_blank();

    store::DrinkStore& store_;
    SearchEngine engine_;
    bool loaded_ = false;
    bool typed_ = false;
};

} // namespace search
