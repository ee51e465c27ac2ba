/*
 * Builds the SQL text that lays out the drink file, and closes Qt connections by name. The
 * statements that create the indexes and the list of their names both go through index_name, so
 * the two agree in spelling and order.
 */
#include "store/schema.h"

#include <QSqlDatabase>

namespace store {

namespace {

// Rolodex gives Rolodex_Drink_Index.
QString index_name(const QString& table) {
    return table + QLatin1Char('_') + kIndexField;
}

} // namespace

// Outside quotes SQLite would read a question mark as a bind parameter, so Tried? comes back in
// double quotes, while Drink_Index, all letters and an underscore, comes back unchanged.
QString sql_name(const QString& name) {
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return QLatin1Char('"') + name + QLatin1Char('"');
    }
    return name;
}

QString sql_field_list(const QStringList& fields) {
    QStringList names;
    for (const QString& field : fields)
        names.append(sql_name(field));
    return names.join(QLatin1String(", "));
}

QStringList schema_statements() {
    return {QStringLiteral("CREATE TABLE %1 (%2 INTEGER NOT NULL, %3 TEXT, %4 TEXT, %5 TEXT, %6 "
                           "INTEGER NOT NULL DEFAULT 0, %7 TEXT)")
                .arg(kDrinkTable, kIndexField, kNameField, kDirectionsField, kCommentsField,
                     sql_name(kTriedField), kRatingField),
            QStringLiteral("CREATE TABLE %1 (%2 INTEGER NOT NULL, %3 REAL, %4 TEXT, %5 TEXT)")
                .arg(kLineTable, kIndexField, kQuantityField, kUnitField, kIngredientField)};
}

QStringList index_names() {
    return {index_name(kDrinkTable), index_name(kLineTable)};
}

QStringList index_statements() {
    QStringList statements;
    for (const QString& table : {kDrinkTable, kLineTable})
        statements << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(index_name(table), table, kIndexField);
    return statements;
}

void drop_connection(const QString& name) {
    {
        // False keeps the lookup from opening a connection that is closed.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace store
