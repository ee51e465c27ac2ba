#include "store/every_drink.h"

#include "store/store_error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace store {

namespace {

QSqlQuery walk(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    // Forward only: the driver keeps no copy of the rows already walked.
    query.setForwardOnly(true);
    if (!query.prepare(sql) || !query.exec())
        throw StoreError(query.lastError().text());
    return query;
}

} // namespace

void read_every_drink(DrinkDatabase& database, const EveryDrinkReader& reader) {
    const QSqlDatabase db = database.connection();
    {
        QSqlQuery drinks = walk(db, QStringLiteral("SELECT Drink_Index, Drink_Name FROM Rolodex"));
        while (drinks.next())
            reader.drink(drinks.value(0).toInt(), drinks.value(1).toString());
        if (drinks.lastError().isValid())
            throw StoreError(drinks.lastError().text());
    }
    QSqlQuery lines =
        walk(db, QStringLiteral("SELECT Drink_Index, Unit, Ingredient FROM Ingredients"));
    while (lines.next())
        reader.line(lines.value(0).toInt(), lines.value(1).toString(), lines.value(2).toString());
    if (lines.lastError().isValid())
        throw StoreError(lines.lastError().text());
}

} // namespace store
