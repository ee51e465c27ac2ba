#pragma once
// The My Bar window: the user ticks the bottles on hand and reads at once what they make, what
// is one bottle short and which bottle to buy next. The tick is kept in the user's bar file.
//
//   Ingredients --(tick)--> My_Bar --> BarMatching --(changes)--> the three ResultLists
//                              |  \--> bar file (bar_file.h)
//   Can_Make, One_Short --(double-click, Enter)--> DrinkStore::Load_Drink --> main window
//   store --(read_every_drink, at opening and when a drink was saved since)--> BarMatching
#include "bar/bar_matching.h"
#include "bar/bar_stock.h"
#include "forms/my_bar_form.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;

namespace store {
class DrinkStore;
}

namespace bar {

class ResultList;

// Where the drinks use them, a bar without a file starts with these on hand.
inline const QStringList kStarterBottles{QStringLiteral("Water"), QStringLiteral("Ice"),
                                         QStringLiteral("Sugar"), QStringLiteral("Salt")};

// The entries with their check boxes; a change of a box asks the window for the tick.
class EntryList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryList(const BarMatching& matching, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void entry_changed(int entry);
    void reset(const BarMatching& matching);

Q_SIGNALS:
    void tick_requested(int entry, bool on);

private:
    const BarMatching* matching_;
};

// The entries holding the word typed into Find, folded as the search window folds.
class FindFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void set_word(const QString& word);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString word_;
};

class My_Bar : public QWidget, public forms::MyBarForm {
    Q_OBJECT
public:
    explicit My_Bar(store::DrinkStore& store, QWidget* parent = nullptr);
    ~My_Bar() override;

    // Reads the drinks again when one was saved since they were read.
    void refresh();
    // Every show() refreshes first, so an opening shows the drinks saved since the last one.
    void setVisible(bool visible) override;

    const BarMatching& matching() const { return matching_; }
    const BarStock& stock() const { return stock_; }

public Q_SLOTS:
    // The tick of an entry, by its number in matching().
    void tick(int entry, bool on);
    // Shows the drink of a row of Can_Make or One_Short in the main window.
    void drink_chosen(const QModelIndex& index);
    // Ticks the entry of a row of Buy_Next.
    void buy_chosen(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void read_drinks();
    void read_bar_file();
    // Ticks the entries whose bottles the bar holds.
    void apply_stock();
    void fill_lists();
    void show_counts();
    void save();

    store::DrinkStore& store_;
    QString bar_path_;
    BarMatching matching_;
    BarStock stock_;
    quint64 read_changes_ = 0;
    bool save_failure_told_ = false;
    EntryList* entries_ = nullptr;
    FindFilter* found_ = nullptr;
    ResultList* made_ = nullptr;
    ResultList* shorts_ = nullptr;
    ResultList* buys_ = nullptr;
};

} // namespace bar
