#pragma once
// Every drink of the file exactly as stored, in drink-number order, for writing the drinks out.
// Two forward-only statements walk the drink table and the ingredient table side by side, so
// the whole file is read in one pass whatever its size.
#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

namespace store {

class DrinkDatabase;

struct StoredLine {
    double quantity = 0; // what the main window reads: text or null reads as 0
    QString unit;
    QString ingredient;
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
    void fail(const QSqlQuery& query) const;

    QString path_;
    QSqlQuery drinks_;
    QSqlQuery lines_;
    bool line_ready_ = false;
    int count_ = 0;
    std::optional<int> last_index_;
};

} // namespace store
