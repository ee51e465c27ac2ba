#pragma once
// Private to the My Bar window: the Ingredients list as a model, grouped under headings, and the
// Find filter over it.
#include "bar/bar_matching.h"

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <vector>

namespace bar {

// The entries with their check boxes, each group under its heading; a change of a box asks the
// window for the tick. A box reads ticked for an entry on hand, partly ticked for one that what
// is on hand stands for (a kind, a substitute, a house mix).
class EntryList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EntryList(const BarMatching& matching, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The entry of a row, or -1 for a heading.
    int entry(int row) const;
    int row_of(int entry) const;
    // The heading of a row, or -1 for an entry.
    int heading(int row) const;
    void entries_changed(const std::vector<int>& entries);
    void reset(const BarMatching& matching);

Q_SIGNALS:
    void tick_requested(int entry, bool on);

private:
    void lay_out();

    const BarMatching* matching_;
    std::vector<int> rows_; // an entry, or -1 - g for the heading of group g
    std::vector<int> row_of_entry_;
};

// The entries with a word that starts as typed into Find, and the headings over them.
class FindFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void set_text(const QString& text);
    // Whether a word of the text starts with what was typed, without regard to case and accents.
    static bool word_starts(QStringView text, const QString& typed_key);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    QString key_;
};

} // namespace bar
