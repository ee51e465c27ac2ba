/*
 * Walks both tables once and hands each row to the reader's callbacks, all drinks before the first
 * ingredient line. Statement wraps one prepared query on the connection that is already open and
 * turns SQLite errors into StoreError. Neither query sorts, so a reader must go by the drink
 * number and not by row order.
 */
#include "store/every_drink.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"

#include <sqlite3.h>

namespace store {

namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            fail();
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool next() {
        const int step = sqlite3_step(statement_);
        if (step != SQLITE_ROW && step != SQLITE_DONE)
            fail();
        return step == SQLITE_ROW;
    }
    int number(int column) const { return sqlite3_column_int(statement_, column); }
    // The view points into SQLite's own memory and holds only until the next step or the end of
    // the statement, so a reader that keeps a line's text must copy it. NULL gives an empty view.
    std::string_view text(int column) const {
        const auto* bytes = sqlite3_column_text(statement_, column);
        if (!bytes)
            return {};
        return {reinterpret_cast<const char*>(bytes),
                std::size_t(sqlite3_column_bytes(statement_, column))};
    }

private:
    [[noreturn]] void fail() const {
        throw StoreError::engine(QString::fromUtf8(sqlite3_errmsg(db_)));
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace

void read_every_drink(DrinkDatabase& database, const EveryDrinkReader& reader) {
    // The rows are walked on SQLite's own statement, which hands out each text as the bytes it
    // holds rather than as a new string per row.
    sqlite3* db = sqlite_handle(database.connection());
    if (!db)
        throw StoreError(StoreError::Kind::NotSqlite);
    {
        // The block finalizes this statement before the lines are read.
        Statement drinks(db, "SELECT Drink_Index, Drink_Name FROM Rolodex");
        while (drinks.next()) {
            const std::string_view name = drinks.text(1);
            reader.drink(drinks.number(0), QString::fromUtf8(name.data(), qsizetype(name.size())));
        }
    }
    Statement lines(db, "SELECT Drink_Index, Unit, Ingredient FROM Ingredients");
    while (lines.next())
        reader.line(lines.number(0), lines.text(1), lines.text(2));
}

} // namespace store
