#pragma once
// A drink as it is to be added to the file, and as the store hands every drink's content out
// for comparing: plain values, so appending is tested without a window.
#include <QString>
#include <vector>

namespace store {

struct NewLine {
    double quantity = 0;
    QString unit;
    QString ingredient;

    bool operator==(const NewLine&) const = default;
};

struct NewDrink {
    QString name;
    QString directions;
    QString comments;
    bool tried = false;
    QString rating; // stored only when tried
    std::vector<NewLine> lines;
};

} // namespace store
