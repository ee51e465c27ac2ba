/*
 * Keeps the shown drinks in a fixed array, newest first, with count_ entries in use, and rewrites
 * the menu items after each change.
 */
#include "shell/recall_list.h"

#include <QAction>
#include <algorithm>

namespace shell {

void RecallList::update(int current_index, const QString& shown_name) {
    const auto listed = entries_.begin() + count_;
    auto found = std::find_if(entries_.begin(), listed, [current_index](const Entry& entry) {
        return entry.number == current_index;
    });
    if (found == listed) {
        if (count_ < forms::kRecallItems)
            ++count_;
        found = entries_.begin() + count_ - 1;
    }
    // With 5, 8, 2 listed and 2 shown again, 5 and 8 move down one place and 2 goes to the front.
    std::move_backward(entries_.begin(), found, found + 1);
    entries_.front() = {current_index, shown_name};
    show();
}

int RecallList::number(int item) const {
    // An item not yet filled gives 0; item must be at least 1.
    return item <= count_ ? entries_[std::size_t(item - 1)].number : 0;
}

void RecallList::show() const {
    for (int i = 0; i < count_; ++i) {
        const Entry& entry = entries_[std::size_t(i)];
        QString name = entry.name;
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* item = items_[std::size_t(i)];
        item->setText(QLatin1Char('&') + QString::number(i + 1) + QLatin1String(". ") + name);
        item->setData(QString(QLatin1Char(' ') + QString::number(entry.number)));
        item->setVisible(true);
    }
}

} // namespace shell
