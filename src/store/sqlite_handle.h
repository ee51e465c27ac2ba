#pragma once
// The raw handle behind Qt's SQLite connection. Qt's driver links the system's SQLite, the same
// library as the store, so the handle is one the store may use for what Qt does not offer.
#include <QSqlDatabase>

struct sqlite3;

namespace store {

bool is_sqlite_connection(const QSqlDatabase& db);
// Null when the connection is not SQLite's or is closed.
sqlite3* sqlite_handle(const QSqlDatabase& db);

} // namespace store
