#include "platform/list_box.h"

#include <QListWidgetItem>

namespace platform {

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
}

int SortedListBox::compare(const QString& a, const QString& b) {
    // Folding every letter, not A to Z alone, so "éclair" sorts with "Éclair".
    return a.compare(b, Qt::CaseInsensitive);
}

void SortedListBox::add_entry(const QString& text, int number) {
    // After the last entry that does not sort after the text.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (compare(item(middle)->text(), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    auto* entry = new QListWidgetItem(text);
    entry->setData(Qt::UserRole, number);
    insertItem(low, entry);
}

void SortedListBox::clear_entries() {
    clear();
}

QString SortedListBox::entry_text(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->text() : QString();
}

int SortedListBox::entry_number(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toInt() : 0;
}

int SortedListBox::selected_row() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.front());
}

void SortedListBox::select_row(int row) {
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(row), QAbstractItemView::PositionAtCenter);
}

} // namespace platform
