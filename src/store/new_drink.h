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
    // Null in the file the line came from: stored null again.
    bool quantity_null = false, unit_null = false, ingredient_null = false;

    bool operator==(const NewLine&) const = default;
};

struct NewDrink {
    QString name;
    QString directions;
    QString comments;
    bool tried = false;
    QString rating; // stored only when tried, unless the drink is as_stored
    std::vector<NewLine> lines;
    // A drink exactly as another guide stored it (read back from an export): its rating is
    // stored as it was, and the values flagged here are stored null.
    bool as_stored = false;
    struct Nulls {
        bool name = false, directions = false, comments = false, tried = false, rating = false;
    } nulls;
};

} // namespace store
