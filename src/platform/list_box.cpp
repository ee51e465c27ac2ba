#include "platform/list_box.h"

#include <QItemSelectionModel>
#include <QMetaObject>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

namespace {

// An ASCII character as Qt's case folding has it: A to Z become a to z, the rest stay. Inline,
// it is well over twice as quick as a lookup in Qt's Unicode tables, and names are mostly ASCII.
constexpr char16_t fold_ascii(char16_t u) {
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

bool sorts_before(const QString& a, const QString& b) {
    return SortedListBox::compare(a, b) < 0;
}

// Sorts the entries into the list's order, equal texts in the order given. Where every text is
// ASCII (most names are), each is folded once into one block of bytes and the sort compares
// those: the same order as compare(), without folding each text again at every comparison nor
// reaching into a hundred thousand strings scattered over the heap.
template <typename Entry> void sort_entries(std::vector<Entry>& entries) {
    std::string folded;
    std::vector<std::uint32_t> starts;
    starts.reserve(entries.size() + 1);
    for (const Entry& entry : entries) {
        starts.push_back(std::uint32_t(folded.size()));
        for (const QChar c : entry.text) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || folded.size() >= UINT32_MAX - 1) {
                std::stable_sort(
                    entries.begin(), entries.end(),
                    [](const Entry& a, const Entry& b) { return sorts_before(a.text, b.text); });
                return;
            }
            folded.push_back(char(fold_ascii(u)));
        }
    }
    starts.push_back(std::uint32_t(folded.size()));
    std::vector<std::uint32_t> order(entries.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const char* bytes = folded.data();
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const std::uint32_t a_size = starts[a + 1] - starts[a];
        const std::uint32_t b_size = starts[b + 1] - starts[b];
        const int by_text =
            std::memcmp(bytes + starts[a], bytes + starts[b], std::min(a_size, b_size));
        if (by_text != 0)
            return by_text < 0;
        if (a_size != b_size)
            return a_size < b_size;
        return a < b;
    });
    // Into place cycle by cycle, without a second array of entries.
    for (std::uint32_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        Entry held = std::move(entries[start]);
        std::uint32_t at = start;
        while (order[at] != start) {
            const std::uint32_t from = order[at];
            entries[at] = std::move(entries[from]);
            order[at] = at;
            at = from;
        }
        entries[at] = std::move(held);
        order[at] = at;
    }
}

} // namespace

int SortedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant SortedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(entries_.size()))
        return QVariant();
    const Entry& entry = entries_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.text;
    case Qt::UserRole:
        return entry.number;
    default:
        return QVariant();
    }
}

void SortedListModel::add(const QString& text, int number) {
    added_.push_back({text, number});
}

void SortedListModel::reserve(int count) {
    added_.reserve(std::size_t(std::max(count, 0)));
}

void SortedListModel::clear() {
    added_.clear();
    clear_pending_ = true;
}

void SortedListModel::settle() {
    if (settled())
        return;
    sort_entries(added_);
    if (clear_pending_ || entries_.empty()) {
        beginResetModel();
        entries_ = std::move(added_);
        added_.clear();
        clear_pending_ = false;
        endResetModel();
        return;
    }
    // Into a list already shown: each after the last entry that does not sort after it, so the
    // selection and the scroll position stay with their entries.
    std::vector<Entry> added = std::move(added_);
    added_.clear();
    for (Entry& entry : added) {
        const auto place = std::upper_bound(
            entries_.begin(), entries_.end(), entry.text,
            [](const QString& text, const Entry& e) { return sorts_before(text, e.text); });
        const int row = int(place - entries_.begin());
        beginInsertRows(QModelIndex(), row, row);
        entries_.insert(place, std::move(entry));
        endInsertRows();
    }
}

SortedListBox::SortedListBox(QWidget* parent)
    : QListView(parent), entries_(new SortedListModel(this)) {
    setModel(entries_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

int SortedListBox::compare(const QString& a, const QString& b) {
    // Folding every letter, not A to Z alone, so "éclair" sorts with "Éclair". From the first
    // character outside ASCII on, Qt folds the rest, which gives the same order.
    const qsizetype common = std::min(a.size(), b.size());
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t p = fold_ascii(x[i].unicode());
        const char16_t q = fold_ascii(y[i].unicode());
        if (p >= 0x80 || q >= 0x80)
            return QStringView(a).sliced(i).compare(QStringView(b).sliced(i), Qt::CaseInsensitive);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void SortedListBox::settle() const {
    entries_->settle();
}

void SortedListBox::add_entry(const QString& text, int number) {
    const bool first = entries_->settled();
    entries_->add(text, number);
    // Added while nobody reads the list: it still settles before it is next drawn.
    if (first)
        QMetaObject::invokeMethod(entries_, &SortedListModel::settle, Qt::QueuedConnection);
}

void SortedListBox::reserve_entries(int count) {
    entries_->reserve(count);
}

void SortedListBox::clear_entries() {
    const bool first = entries_->settled();
    entries_->clear();
    if (first)
        QMetaObject::invokeMethod(entries_, &SortedListModel::settle, Qt::QueuedConnection);
}

int SortedListBox::entry_count() const {
    settle();
    return entries_->rowCount();
}

QString SortedListBox::entry_text(int row) const {
    settle();
    return row >= 0 && row < entries_->rowCount() ? entries_->text(row) : QString();
}

int SortedListBox::entry_number(int row) const {
    settle();
    return row >= 0 && row < entries_->rowCount() ? entries_->number(row) : 0;
}

int SortedListBox::selected_row() const {
    settle();
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.front().row();
}

void SortedListBox::select_row(int row) {
    settle();
    if (row < 0 || row >= entries_->rowCount()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = entries_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void SortedListBox::showEvent(QShowEvent* event) {
    settle();
    QListView::showEvent(event);
    // Laid out now rather than at the view's next turn of the event loop: otherwise the first
    // picture goes out before the scroll bar knows the new length, and a second follows.
    executeDelayedItemsLayout();
}

} // namespace platform
