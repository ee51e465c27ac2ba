/*
 * Takes the sqlite3* out of a Qt connection; both functions first check the type name of the
 * driver's handle, because constData() gives an untyped pointer and the cast itself checks
 * nothing.
 */
#include "store/sqlite_handle.h"

#include <QSqlDriver>
#include <QVariant>

namespace store {

namespace {

QVariant handle_variant(const QSqlDatabase& db) {
    return db.driver() ? db.driver()->handle() : QVariant();
}

bool holds_sqlite(const QVariant& handle) {
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0;
}

} // namespace

bool is_sqlite_connection(const QSqlDatabase& db) {
    return holds_sqlite(handle_variant(db));
}

sqlite3* sqlite_handle(const QSqlDatabase& db) {
    const QVariant handle = handle_variant(db);
    if (!holds_sqlite(handle))
        return nullptr;
    // constData() points at the value inside the variant, which is itself a pointer, hence the
    // second level of indirection.
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace store
