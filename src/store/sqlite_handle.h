#pragma once
// The raw handle behind Qt's SQLite connection. Qt's driver links the system's SQLite, the same
// library as the store, so the handle is one the store may use for what Qt does not offer. That
// is checked when the drink file is opened (LibraryWatch), not taken on trust.
#include <QSqlDatabase>
#include <vector>

struct sqlite3;

namespace store {

bool is_sqlite_connection(const QSqlDatabase& db);
// Null when the connection is not SQLite's or is closed.
sqlite3* sqlite_handle(const QSqlDatabase& db);

// While alive, notes every connection that the store's own SQLite library opens on this thread:
// only that library runs its automatic extensions. A connection of Qt's driver opened meanwhile
// and not among them comes from another SQLite (one built into the driver), whose handle the
// store must never touch.
class LibraryWatch {
public:
    LibraryWatch();
    ~LibraryWatch();
    LibraryWatch(const LibraryWatch&) = delete;
    LibraryWatch& operator=(const LibraryWatch&) = delete;

    bool opened(const sqlite3* handle) const;

private:
    LibraryWatch* outer_;
    std::vector<const sqlite3*> opened_;
    friend int note_opened(sqlite3*, char**, const struct sqlite3_api_routines*);
};

} // namespace store
