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

// The fields, as the file spells them; lookups ignore letter case. Every layer names a field
// by these.
inline const QString kIndexField = QStringLiteral("Drink_Index"); // in both tables
inline const QString kNameField = QStringLiteral("Drink_Name");
inline const QString kDirectionsField = QStringLiteral("Instructions");
inline const QString kCommentsField = QStringLiteral("Tapwright");
inline const QString kTriedField = QStringLiteral("Tried?");
inline const QString kRatingField = QStringLiteral("Rating");
inline const QString kQuantityField = QStringLiteral("Quantity");
inline const QString kUnitField = QStringLiteral("Unit");
inline const QString kIngredientField = QStringLiteral("Ingredient");

// The fields the program needs of each table, in the order of the enums below, which name a
// field's place in a row read with the whole list.
inline const QStringList kDrinkFields{kIndexField,    kNameField,  kDirectionsField,
                                      kCommentsField, kTriedField, kRatingField};
inline const QStringList kLineFields{kIndexField, kQuantityField, kUnitField, kIngredientField};
enum class DrinkColumn { Index, Name, Directions, Comments, Tried, Rating };
enum class LineColumn { Drink, Quantity, Unit, Ingredient };

// A field's name as a statement writes it: quoted when it is not a plain SQL word ("Tried?").
QString sql_name(const QString& name);
// The fields as a statement's column list: "Drink_Index, Drink_Name, ...".
QString sql_field_list(const QStringList& fields);

// CREATE TABLE statements for a new, empty drink file.
QStringList schema_statements();

// The indexes on the drink number of both tables, which make finding a drink and its lines
// independent of the file's size. They leave the tables' stored order as it is. Safe to run on
// a file that has them already.
QStringList index_statements();
// Their names, in the same order.
QStringList index_names();

// Closes and forgets a named Qt SQL connection. Qt keeps a connection alive while any handle
// to it exists, so the handle goes before the name is removed.
void drop_connection(const QString& name);

} // namespace store
