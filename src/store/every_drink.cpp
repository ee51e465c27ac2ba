/*
 * Walks the rows of a table directly on an SQLite statement. Constructing a TableRows prepares its
 * SELECT, next() steps it, and the column readers then read the row it stands on, so they are
 * valid only after next() has returned true. Columns count from 0 in the order of the field list
 * given to the constructor. Engine errors while preparing or stepping leave through fail() as
 * StoreError.
 */
#include "store/every_drink.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"

#include <sqlite3.h>

namespace store {

namespace {

QByteArray select_statement(const QString& table, const QStringList& fields, RowOrder order,
                            bool only) {
    // The index on the drink number gives the drink order, and within one number the stored
    // order, without a sort.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(sql_field_list(fields), table);
    if (only)
        sql += QStringLiteral(" WHERE %1 = ?").arg(sql_name(kIndexField));
    if (order == RowOrder::ByDrink)
        sql += QStringLiteral(" ORDER BY %1, rowid").arg(sql_name(kIndexField));
    return sql.toUtf8();
}

} // namespace

QString decoded(std::string_view text) {
    // An SQL null arrives here as a view without data, from which fromUtf8 would make a null
    // QString; the literal is empty but not null.
    if (text.empty())
        return QStringLiteral("");
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

TableRows::TableRows(DrinkDatabase& database, const QString& table, const QStringList& fields,
                     RowOrder order, std::optional<int> only)
    : db_(sqlite_handle(database.connection())) {
    if (!db_)
        throw StoreError(StoreError::Kind::NotSqlite);
    const QByteArray sql = select_statement(table, fields, order, only.has_value());
    if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &statement_, nullptr) !=
        SQLITE_OK)
        fail();
    if (only && sqlite3_bind_int(statement_, 1, *only) != SQLITE_OK)
        fail();
}

TableRows::~TableRows() {
    sqlite3_finalize(statement_);
}

void TableRows::fail() const {
    // The message belongs to the connection and a later call on it may replace it, so it is copied
    // into a QString at once.
    throw StoreError::engine(QString::fromUtf8(sqlite3_errmsg(db_)));
}

bool TableRows::next() {
    const int step = sqlite3_step(statement_);
    // Callers stop at the first false: stepping a finished statement again would start it over
    // from the first row.
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        fail();
    return step == SQLITE_ROW;
}

int TableRows::number(int column) const {
    return sqlite3_column_int(statement_, column);
}

std::string_view TableRows::text(int column) const {
    // The text is fetched before its length: the fetch may convert the value, and the byte count
    // must be that of the converted text.
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (!bytes)
        return {};
    return {reinterpret_cast<const char*>(bytes),
            std::size_t(sqlite3_column_bytes(statement_, column))};
}

bool TableRows::is_null(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

double TableRows::real(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
    case SQLITE_TEXT:
        // The engine would take a leading number out of "2 oz"; the record sets read none.
        return decoded(text(column)).toDouble();
    default:
        return 0;
    }
}

bool TableRows::flag(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        // Any nonzero number counts as true, 0.5 included, which reading it as an integer would
        // turn into 0.
        return sqlite3_column_double(statement_, column) != 0;
    case SQLITE_TEXT: {
        const QString value = decoded(text(column));
        return !value.isEmpty() && value != QLatin1String("0") &&
               value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    default:
        return false;
    }
}

QString DrinkRows::string(DrinkColumn column) const {
    return decoded(text(column));
}

void read_every_drink(DrinkDatabase& database, const EveryDrinkReader& reader) {
    // Only the fields handed on: at a hundred thousand drinks the engine's work on the others
    // (directions, comments, quantities) is a tenth of the walk.
    {
        TableRows drinks(database, kDrinkTable, {kIndexField, kNameField}, RowOrder::Stored,
                         std::nullopt);
        while (drinks.next())
            reader.drink(drinks.number(0), decoded(drinks.text(1)));
    }
    TableRows lines(database, kLineTable, {kIndexField, kUnitField, kIngredientField},
                    RowOrder::Stored, std::nullopt);
    // The unit and ingredient views die with the next step, so a reader copies what it keeps.
    while (lines.next())
        reader.line(lines.number(0), lines.text(1), lines.text(2));
}

} // namespace store
