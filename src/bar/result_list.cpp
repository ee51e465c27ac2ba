/*
 * Keeps a sorted list of rows for views, with the order and the wording supplied as functions. A
 * full replacement resets the model, while an update merges sorted removals and additions in one
 * pass and signals each run. During that pass rowCount(), row() and data() read across the
 * half-built new list and the unread rest of the old one, so a view that asks between signals gets
 * a consistent answer.
 */
#include "bar/result_list.h"

#include <algorithm>

namespace bar {

ResultList::ResultList(Before before, Text text, QObject* parent)
    : QAbstractListModel(parent), before_(std::move(before)), text_(std::move(text)) {}

int ResultList::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return updating_ ? int(next_.size() + (rows_.size() - old_from_)) : int(rows_.size());
}

// Does no range check: at must lie from 0 to rowCount() - 1.
ResultList::Row ResultList::row(int at) const {
    if (!updating_)
        return rows_[std::size_t(at)];
    const std::size_t i = std::size_t(at);
    return i < next_.size() ? next_[i] : rows_[old_from_ + (i - next_.size())];
}

QVariant ResultList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return text_(row(index.row()));
}

void ResultList::reset(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// Each search starts at the previous hit, which is why the rows must come in list order; a row not
// found is skipped.
void ResultList::reread(const std::vector<Row>& rows) {
    auto from = rows_.begin();
    for (const Row& row : rows) {
        from = std::lower_bound(from, rows_.end(), row, before_);
        if (from == rows_.end() || !(*from == row))
            continue;
        const QModelIndex at = index(int(from - rows_.begin()));
        Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
    }
}

// With 10, 20, 30, removing 20 and adding 25 keeps 10, removes row 1, inserts 25 at row 1 and
// keeps 30.
void ResultList::update(const std::vector<Row>& removed, const std::vector<Row>& added) {
    if (removed.empty() && added.empty())
        return;
    updating_ = true;
    next_.clear();
    next_.reserve(rows_.size() + added.size());
    old_from_ = 0;
    std::size_t gone = 0; // next of removed
    std::size_t come = 0; // next of added
    const std::size_t old_size = rows_.size();
    while (old_from_ < old_size || come < added.size()) {
        const int at = int(next_.size());
        // The end test comes first, since rows_[old_from_] doesn't exist once the old rows are
        // used up.
        if (come < added.size() &&
            (old_from_ == old_size || before_(added[come], rows_[old_from_]))) {
            std::size_t last = come + 1;
            while (last < added.size() &&
                   (old_from_ == old_size || before_(added[last], rows_[old_from_])))
                ++last;
            beginInsertRows(QModelIndex(), at, at + int(last - come) - 1);
            next_.insert(next_.end(), added.begin() + std::ptrdiff_t(come),
                         added.begin() + std::ptrdiff_t(last));
            come = last;
            endInsertRows();
        } else if (gone < removed.size() && rows_[old_from_] == removed[gone]) {
            std::size_t last = old_from_ + 1;
            ++gone;
            while (last < old_size && gone < removed.size() && rows_[last] == removed[gone] &&
                   (come == added.size() || !before_(added[come], rows_[last]))) {
                ++last;
                ++gone;
            }
            beginRemoveRows(QModelIndex(), at, at + int(last - old_from_) - 1);
            old_from_ = last;
            endRemoveRows();
        } else {
            // Rows that stay, up to the next change.
            std::size_t last = old_from_ + 1;
            while (last < old_size && (gone == removed.size() || !(rows_[last] == removed[gone])) &&
                   (come == added.size() || !before_(added[come], rows_[last])))
                ++last;
            // next_ grows by as much as old_from_ advances, so no position shifts and no signal is
            // due.
            next_.insert(next_.end(), rows_.begin() + std::ptrdiff_t(old_from_),
                         rows_.begin() + std::ptrdiff_t(last));
            old_from_ = last;
        }
    }
    // By now next_ holds the whole list, so the swap changes nothing a view can see.
    rows_.swap(next_);
    next_.clear();
    next_.shrink_to_fit();
    old_from_ = 0;
    updating_ = false;
}

} // namespace bar
