#pragma once
// A list box that keeps its entries in alphabetical order without regard to letter case. Each
// entry carries a number of the caller's (the drink it stands for). Entries of equal text keep
// the order they were added in.
//
// The entries live in a model of the list's own, so a list of a hundred thousand drinks costs a
// name and a number each rather than an item object. Entries added one after another are sorted
// together once, when the list is next read or shown, instead of each being inserted in place.
#include <QAbstractListModel>
#include <QListView>
#include <QString>
#include <vector>

namespace platform {

class SortedListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The text for display, the number as Qt::UserRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Takes effect, in order, at the next settle().
    void add(const QString& text, int number);
    // Room for that many additions before the next settle.
    void reserve(int count);
    void clear();
    // Sorts what was added since the last settle into place: one reset after a clear or into an
    // empty list, otherwise one insertion each.
    void settle();
    bool settled() const { return !clear_pending_ && added_.empty(); }

    const QString& text(int row) const { return entries_[std::size_t(row)].text; }
    int number(int row) const { return entries_[std::size_t(row)].number; }

private:
    struct Entry {
        QString text;
        int number = 0;
    };
    std::vector<Entry> entries_; // sorted
    std::vector<Entry> added_;   // in the order added
    bool clear_pending_ = false;
};

class SortedListBox : public QListView {
    Q_OBJECT
public:
    explicit SortedListBox(QWidget* parent = nullptr);

    // The order of the list: negative, zero or positive as a sorts before, with or after b.
    static int compare(const QString& a, const QString& b);

    void add_entry(const QString& text, int number);
    // Room for that many entries to come, when the caller knows about how many.
    void reserve_entries(int count);
    void clear_entries();
    int entry_count() const;
    QString entry_text(int row) const;
    int entry_number(int row) const;

    // -1 when no entry is selected.
    int selected_row() const;
    // Selects the entry and scrolls it into view; -1 selects none.
    void select_row(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Brings the entries added since into the list; every reading of the list starts here.
    void settle() const;

    SortedListModel* entries_;
};

} // namespace platform
