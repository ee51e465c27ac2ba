/*
 * Joins the drink rows and the line rows into whole drinks in a single forward pass. The
 * constructor counts the drinks, opens both walks and steps the line walk onto its first row; each
 * call of next() then takes one drink and the lines under its number. Both walks must run in drink
 * order, because neither ever goes back. An engine failure at either stage leaves as ReadFailed
 * with the path, the first error as its cause.
 */
#include "store/stored_drinks.h"

#include "store/drink_database.h"
#include "store/sqlite_handle.h"

#include <sqlite3.h>

namespace store {

namespace {

// Counts distinct numbers, because next() gives one drink per number: rows numbered 4, 4 and 7
// count as 2.
int drink_count(DrinkDatabase& database, std::optional<int> only) {
    sqlite3* db = sqlite_handle(database.connection());
    if (!db)
        throw StoreError(StoreError::Kind::NotSqlite);
    QString sql =
        QStringLiteral("SELECT count(DISTINCT %1) FROM %2").arg(sql_name(kIndexField), kDrinkTable);
    if (only)
        sql += QStringLiteral(" WHERE %1 = ?").arg(sql_name(kIndexField));
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    // Stays at -1 when preparing, binding or stepping fails, which keeps a failure apart from a
    // true count of 0.
    int count = -1;
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) ==
            SQLITE_OK &&
        (!only || sqlite3_bind_int(statement, 1, *only) == SQLITE_OK) &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    // Runs after a failure too: a failed prepare leaves the statement null, and finalizing null
    // does nothing.
    sqlite3_finalize(statement);
    if (count < 0)
        throw StoreError::engine(QString::fromUtf8(sqlite3_errmsg(db)));
    return count;
}

} // namespace

StoredDrinks::StoredDrinks(DrinkDatabase& database, std::optional<int> only)
    : path_(database.path()) {
    try {
        count_ = drink_count(database, only);
        drinks_.emplace(database, RowOrder::ByDrink, only);
        lines_.emplace(database, RowOrder::ByDrink, only);
        // Reads one line ahead. While line_ready_ is true, lines_ stands on a row that no drink
        // has taken yet.
        line_ready_ = lines_->next();
    } catch (const StoreError& error) {
        fail(error);
    }
}

void StoredDrinks::fail(const StoreError& error) const {
    throw StoreError(StoreError::Kind::ReadFailed, {.path = path_}).because_of(error);
}

bool StoredDrinks::next(StoredDrink& drink) {
    try {
        for (;;) {
            if (!drinks_->next())
                return false;
            const int index = drinks_->index();
            // Works because rows with the same number come one after another. Before the first
            // drink last_index_ is empty and equals no number, so even a drink numbered 0 is
            // given.
            if (last_index_ == index)
                continue; // a second row under a number already given
            last_index_ = index;

            drink.index = index;
            drink.name = drinks_->string(DrinkColumn::Name);
            drink.directions = drinks_->string(DrinkColumn::Directions);
            drink.comments = drinks_->string(DrinkColumn::Comments);
            drink.directions_null = drinks_->is_null(DrinkColumn::Directions);
            drink.comments_null = drinks_->is_null(DrinkColumn::Comments);
            drink.tried = drinks_->tried();
            drink.rating = drinks_->string(DrinkColumn::Rating);
            drink.name_null = drinks_->is_null(DrinkColumn::Name);
            drink.tried_null = drinks_->is_null(DrinkColumn::Tried);
            drink.rating_null = drinks_->is_null(DrinkColumn::Rating);

            // The caller may pass the same drink again, and the lines of the one before must not
            // stay in it.
            drink.lines.clear();
            // Lines under numbers without a drink row belong to no drink and are passed over.
            while (line_ready_ && lines_->drink() < index)
                line_ready_ = lines_->next();
            // Stops on the first row of a later drink and leaves it for the next call. With line
            // rows under 2, 3, 3 and 5, drink 3 skips the first, takes two and leaves the row of 5
            // waiting.
            while (line_ready_ && lines_->drink() == index) {
                drink.lines.push_back(
                    {lines_->quantity(), decoded(lines_->unit()), decoded(lines_->ingredient()),
                     lines_->is_null(LineColumn::Quantity), lines_->is_null(LineColumn::Unit),
                     lines_->is_null(LineColumn::Ingredient)});
                line_ready_ = lines_->next();
            }
            return true;
        }
    } catch (const StoreError& error) {
        fail(error);
    }
}

} // namespace store
