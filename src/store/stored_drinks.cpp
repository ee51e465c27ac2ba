/*
 * Reads drinks and their ingredient lines as a merge of two statements sorted by the same number.
 * The constructor counts the drinks, starts both statements and steps the line statement onto its
 * first row; each next() then takes one drink row and moves the line statement past that drink's
 * lines. Neither statement goes back, so the merge depends on both keeping the same order.
 * Failures from either side go through fail(), which throws with the path kept at construction.
 */
#include "store/stored_drinks.h"

#include "store/drink_database.h"
#include "store/store_error.h"

#include <QSqlError>

namespace store {

namespace {

// The index on the drink number orders both tables by number, then by stored order.
const QString kDrinkSelect = QStringLiteral(
    "SELECT Drink_Index, Drink_Name, Instructions, Tapwright, \"Tried?\", Rating FROM Rolodex");
const QString kLineSelect =
    QStringLiteral("SELECT Drink_Index, Quantity, Unit, Ingredient FROM Ingredients");
const QString kOrder = QStringLiteral(" ORDER BY Drink_Index, rowid");
const QString kOne = QStringLiteral(" WHERE Drink_Index = ?");

// Reports nothing itself: a failed prepare or exec leaves the query inactive, and the constructor
// tests isActive() after each call.
void prepare(QSqlQuery& query, const QString& sql, std::optional<int> only) {
    // Qt wants this set before the statement is prepared; the rows are then not cached for moving
    // backwards.
    query.setForwardOnly(true);
    if (!query.prepare(sql + (only ? kOne : QString()) + kOrder))
        return;
    if (only)
        query.addBindValue(*only);
    query.exec();
}

} // namespace

StoredDrinks::StoredDrinks(DrinkDatabase& database, std::optional<int> only)
    : path_(database.path()), drinks_(database.connection()), lines_(database.connection()) {
    QSqlQuery count(database.connection());
    // DISTINCT keeps the count equal to what next() gives: rows numbered 1, 3, 3 count as 2
    // drinks.
    count.prepare(QStringLiteral("SELECT count(DISTINCT Drink_Index) FROM Rolodex") +
                  (only ? kOne : QString()));
    if (only)
        count.addBindValue(*only);
    if (!count.exec() || !count.next())
        fail(count);
    count_ = count.value(0).toInt();

    prepare(drinks_, kDrinkSelect, only);
    if (!drinks_.isActive())
        fail(drinks_);
    prepare(lines_, kLineSelect, only);
    if (!lines_.isActive())
        fail(lines_);
    // From here on line_ready_ means that lines_ stands on a row no drink has taken yet. If this
    // first step fails, the error is found by the check at the end of next().
    line_ready_ = lines_.next();
}

void StoredDrinks::fail(const QSqlQuery& query) const {
    throw StoreError(StoreError::Kind::ReadFailed, {.path = path_})
        .because_of(StoreError::engine(query.lastError().text()));
}

bool StoredDrinks::next(StoredDrink& drink) {
    for (;;) {
        if (!drinks_.next()) {
            // QSqlQuery::next() returns false both at the end and on an error; only lastError()
            // tells them apart.
            if (drinks_.lastError().isValid())
                fail(drinks_);
            return false;
        }
        const int index = drinks_.value(0).toInt();
        // An empty optional equals no int, so the first row passes whatever its number. Comparing
        // with the last number alone is enough because equal numbers are adjacent in the sort
        // order.
        if (last_index_ == index)
            continue; // a second row under a number already given
        last_index_ = index;

        drink.index = index;
        drink.name = drinks_.value(1).toString();
        const QVariant directions = drinks_.value(2);
        const QVariant comments = drinks_.value(3);
        drink.directions = directions.toString();
        drink.comments = comments.toString();
        drink.directions_null = directions.isNull();
        drink.comments_null = comments.isNull();
        drink.tried = drinks_.value(4).toBool();
        drink.rating = drinks_.value(5).toString();

        // The caller may pass the same object for every drink, so lines of the previous one must
        // go first.
        drink.lines.clear();
        // Lines under numbers without a drink row belong to no drink and are passed over.
        while (line_ready_ && lines_.value(0).toInt() < index)
            line_ready_ = lines_.next();
        // With drinks 1 and 3 and lines under 1, 2, 3, 3, the call for drink 3 skips the line
        // under 2 and takes the last two. The loop stops on the first line of a later drink and
        // leaves it for the next call.
        while (line_ready_ && lines_.value(0).toInt() == index) {
            drink.lines.push_back({lines_.value(1).toDouble(), lines_.value(2).toString(),
                                   lines_.value(3).toString()});
            line_ready_ = lines_.next();
        }
        if (!line_ready_ && lines_.lastError().isValid())
            fail(lines_);
        return true;
    }
}

} // namespace store
