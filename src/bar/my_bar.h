#pragma once
// The My Bar window: the user ticks the bottles on hand and reads at once what they make, what
// is one or two bottles short and which bottle to buy next. The tick is kept in the user's bar
// file, the substitutes the user chooses in the user's own ingredient knowledge.
//
//   Ingredients --(tick)--> MyBar --> BarMatching --(changes)--> the four ResultLists
//                             |  \--> bar file, bar knowledge (bar_file.h)
//   data/ingredients.txt --(read at the first opening)--> IngredientKnowledge --> BarMatching
//   Can_Make, One_Short, Two_Short --(double-click, Enter)--> DrinkStore::Load_Drink
//   store --(read_every_drink, at opening and when drinks changed since)--> BarMatching
#include "bar/bar_matching.h"
#include "bar/bar_stock.h"
#include "bar/ingredient_knowledge.h"
#include "forms/my_bar_form.h"

#include <QWidget>
#include <vector>

namespace store {
class DrinkStore;
}

namespace bar {

class EntryList;
class FindFilter;
class ResultList;

class MyBar : public QWidget, public forms::MyBarForm {
    Q_OBJECT
public:
    explicit MyBar(store::DrinkStore& store, QWidget* parent = nullptr);
    ~MyBar() override;

    // Reads the drinks again when they changed since they were read.
    void refresh();
    // Every show() refreshes first, so an opening shows the drinks saved since the last one.
    void setVisible(bool visible) override;

    const BarMatching& matching() const { return matching_; }
    const BarStock& stock() const { return stock_; }
    // The "Buy next" list as shown, a line each.
    QString buy_next_text() const;

public Q_SLOTS:
    // The tick of an entry, by its number in matching().
    void tick(int entry, bool on);
    // Says, or unsays, that an entry counts as another, and keeps it in the bar knowledge.
    void count_as(int entry, int other, bool on);
    // Shows the drink of a row of Can_Make, One_Short or Two_Short in the main window.
    void drink_chosen(const QModelIndex& index);
    // Ticks the entry of a row of Buy_Next.
    void buy_chosen(const QModelIndex& index);
    void copy_buy_next();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void read_knowledge();
    void read_drinks();
    void read_bar_file();
    // Ticks the entries whose bottles the bar holds, and says the substitutes.
    void apply_stock();
    void fill_lists();
    void show_changes(const BarMatching::Changes& changes);
    void show_counts();
    void tell_checked(int entry);
    void save();
    void entry_menu(const QPoint& at);
    void choose_counts_as(int entry);

    store::DrinkStore& store_;
    QString bar_path_;
    IngredientKnowledge knowledge_;
    std::vector<IngredientKnowledge::Substitute> substitutes_;
    QStringList own_knowledge_; // the lines of the user's file, kept as they stand
    BarMatching matching_;
    BarStock stock_;
    quint64 read_changes_ = 0;
    bool save_failure_told_ = false;
    EntryList* entries_ = nullptr;
    FindFilter* found_ = nullptr;
    ResultList* made_ = nullptr;
    ResultList* shorts_ = nullptr;
    ResultList* twos_ = nullptr;
    ResultList* buys_ = nullptr;
};

} // namespace bar
