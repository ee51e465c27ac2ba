#pragma once
// The layout of the drink file in one place: its name, its two tables and their fields, the
// statements that create it, and how a connection to it is let go. The store, the builder of
// the bundled database and the tests' database builder all use it.
#include <QString>
#include <QStringList>

namespace store {

inline const QString kDatabaseFileName = QStringLiteral("TPW77.ROL");

inline const QString kDrinkTable = QStringLiteral("Rolodex");
inline const QString kLineTable = QStringLiteral("Ingredients");

// The fields the program needs, as the file spells them; lookups ignore letter case.
inline const QStringList kDrinkFields{QStringLiteral("Drink_Index"),  QStringLiteral("Drink_Name"),
                                      QStringLiteral("Instructions"), QStringLiteral("Tapwright"),
                                      QStringLiteral("Tried?"),       QStringLiteral("Rating")};
inline const QStringList kLineFields{QStringLiteral("Drink_Index"), QStringLiteral("Quantity"),
                                     QStringLiteral("Unit"), QStringLiteral("Ingredient")};

// CREATE TABLE statements for a new, empty drink file.
QStringList schema_statements();

// The indexes on the drink number of both tables, which make finding a drink and its lines
// independent of the file's size. They leave the tables' stored order as it is. Safe to run on
// a file that has them already.
QStringList index_statements();

// Closes and forgets a named Qt SQL connection. Qt keeps a connection alive while any handle
// to it exists, so the handle goes before the name is removed.
void drop_connection(const QString& name);

} // namespace store
