#pragma once
// The one walk over every row of the file: every drink row, and every ingredient row, each table
// read in one pass on SQLite's own statement with the fields of schema.h. The search listing,
// My Bar, the export and the import's comparison all read the whole file through it. Texts come
// as the bytes the file holds (UTF-8, empty for null) and stay valid until the next step: a
// hundred thousand drinks repeat a few hundred texts, which a reader need not decode each time.
#include "store/drink_database.h"
#include "store/schema.h"

#include <QString>
#include <functional>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

enum class RowOrder {
    Stored,  // the table's stored (rowid) order, the record sets' order
    ByDrink, // by drink number, then stored order: each drink's rows together
};

// One table's rows with the whole field list of that table. Throws StoreError with the engine's
// text when the table cannot be read.
class TableRows {
public:
    TableRows(DrinkDatabase& database, const QString& table, const QStringList& fields,
              RowOrder order, std::optional<int> only);
    ~TableRows();
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // The next row; false after the last.
    bool next();
    int number(int column) const;
    std::string_view text(int column) const;
    bool is_null(int column) const;
    // As the record sets' values read: a text is read whole as a number, or else is 0.
    double real(int column) const;
    // As the record sets' values read: 0, empty text, "0" and "false" are false.
    bool flag(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

class DrinkRows {
public:
    // Every drink row, or only the rows numbered `only`.
    explicit DrinkRows(DrinkDatabase& database, RowOrder order = RowOrder::Stored,
                       std::optional<int> only = std::nullopt)
        : rows_(database, kDrinkTable, kDrinkFields, order, only) {}

    bool next() { return rows_.next(); }
    int index() const { return rows_.number(at(DrinkColumn::Index)); }
    std::string_view text(DrinkColumn column) const { return rows_.text(at(column)); }
    bool is_null(DrinkColumn column) const { return rows_.is_null(at(column)); }
    bool tried() const { return rows_.flag(at(DrinkColumn::Tried)); }
    // A text field decoded; null reads as empty text (not a null QString).
    QString string(DrinkColumn column) const;

private:
    static int at(DrinkColumn column) { return int(column); }
    TableRows rows_;
};

class LineRows {
public:
    explicit LineRows(DrinkDatabase& database, RowOrder order = RowOrder::Stored,
                      std::optional<int> only = std::nullopt)
        : rows_(database, kLineTable, kLineFields, order, only) {}

    bool next() { return rows_.next(); }
    int drink() const { return rows_.number(at(LineColumn::Drink)); }
    // What the main window reads: text that is not a number, or null, reads as 0.
    double quantity() const { return rows_.real(at(LineColumn::Quantity)); }
    std::string_view unit() const { return rows_.text(at(LineColumn::Unit)); }
    std::string_view ingredient() const { return rows_.text(at(LineColumn::Ingredient)); }
    bool is_null(LineColumn column) const { return rows_.is_null(at(column)); }

private:
    static int at(LineColumn column) { return int(column); }
    TableRows rows_;
};

// A text of the file as Qt text; empty (not null) for an empty view.
QString decoded(std::string_view text);

// Every drink row, then every line row, each in stored order, for a reader that keeps only what
// it needs of each.
struct EveryDrinkReader {
    std::function<void(int index, const QString& name)> drink;
    std::function<void(int drink, std::string_view unit, std::string_view ingredient)> line;
};
void read_every_drink(DrinkDatabase& database, const EveryDrinkReader& reader);

} // namespace store
