#pragma once
// Every drink of the file exactly as stored, in drink-number order, for writing the drinks out
// and for weighing them against others. The rows of both tables are walked side by side, each
// in drink order, so the whole file is read in one pass whatever its size.
#include "store/every_drink.h"
#include "store/store_error.h"

#include <QString>
#include <optional>
#include <vector>

namespace store {

struct StoredLine {
    double quantity = 0; // what the main window reads: text or null reads as 0
    QString unit;
    QString ingredient;
    bool quantity_null = false, unit_null = false, ingredient_null = false;
};

// Null texts read as empty text.
struct StoredDrink {
    int index = 0;
    QString name;
    QString directions;
    QString comments;
    bool tried = false;
    QString rating;
    bool directions_null = false; // the main window shows a blank for a null text
    bool comments_null = false;
    // Nulls, for writing the drink out as it is stored.
    bool name_null = false, tried_null = false, rating_null = false;
    std::vector<StoredLine> lines; // every row of the drink, in stored order
};

class StoredDrinks {
public:
    // All drinks, or only the drink numbered `only`. Throws StoreError when the file cannot be
    // read.
    StoredDrinks(DrinkDatabase& database, std::optional<int> only = std::nullopt);

    // How many drinks next() will give.
    int count() const { return count_; }

    // The next drink; false after the last. A number held by several drink rows gives the
    // first of them, as the main window shows it. Throws StoreError on a failed read.
    bool next(StoredDrink& drink);

private:
    // The engine's failure as a failed read of the file.
    [[noreturn]] void fail(const StoreError& error) const;

    QString path_;
    std::optional<DrinkRows> drinks_;
    std::optional<LineRows> lines_;
    bool line_ready_ = false;
    int count_ = 0;
    std::optional<int> last_index_;
};

} // namespace store
