#pragma once
// The Recall menu: the nine items m_drink(1) to m_drink(9) hold the drinks shown most recently,
// newest first. The list itself is kept here; each item's caption ("&N. name") and its key text
// (" N", the drink number, in QAction::data()) are made from it.
#include "forms/view_drink_form.h"

#include <QString>
#include <array>

class QAction;

namespace shell {

using RecallItems = std::array<QAction*, forms::kRecallItems>;

class RecallList {
public:
    // The items are filled in later, when the window builds its menu.
    explicit RecallList(const RecallItems& items) : items_(items) {}

    // Puts the drink just shown at the top: a listed drink moves up, a new one pushes the
    // others down and the ninth falls off. The name is shown literally, "&" included.
    void update(int current_index, const QString& shown_name);

    // The drink number that item (1 to 9) recalls.
    int number(int item) const;

private:
    struct Entry {
        int number = 0;
        QString name;
    };

    void show() const;

    const RecallItems& items_;
    std::array<Entry, forms::kRecallItems> entries_{};
    int count_ = 0;
};

} // namespace shell
