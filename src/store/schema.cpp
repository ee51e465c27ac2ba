#include "store/schema.h"

#include <QSqlDatabase>

namespace store {

QStringList schema_statements() {
    return {QStringLiteral("CREATE TABLE Rolodex (Drink_Index INTEGER NOT NULL, Drink_Name TEXT, "
                           "Instructions TEXT, Tapwright TEXT, \"Tried?\" INTEGER NOT NULL "
                           "DEFAULT 0, Rating TEXT)"),
            QStringLiteral("CREATE TABLE Ingredients (Drink_Index INTEGER NOT NULL, Quantity "
                           "REAL, Unit TEXT, Ingredient TEXT)")};
}

QStringList index_statements() {
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Rolodex_Drink_Index ON Rolodex (Drink_Index)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS Ingredients_Drink_Index ON Ingredients (Drink_Index)")};
}

void drop_connection(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace store
