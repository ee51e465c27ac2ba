/*
 * Takes SQLite's raw pointer out of a Qt connection and tells whether the SQLite library linked
 * here opened it. While a LibraryWatch is the thread's current one, note_opened, which SQLite runs
 * on opening a connection, adds the pointer to it for opened to look up.
 */
#include "store/sqlite_handle.h"

#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <mutex>
#include <sqlite3.h>

namespace store {

namespace {

QVariant handle_variant(const QSqlDatabase& db) {
    return db.driver() ? db.driver()->handle() : QVariant();
}

bool holds_sqlite(const QVariant& handle) {
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0;
}

thread_local LibraryWatch* t_watch = nullptr;

} // namespace

int note_opened(sqlite3* db, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    if (t_watch)
        t_watch->opened_.push_back(db);
    // Any other result would make SQLite fail the open.
    return SQLITE_OK;
}

bool is_sqlite_connection(const QSqlDatabase& db) {
    return holds_sqlite(handle_variant(db));
}

sqlite3* sqlite_handle(const QSqlDatabase& db) {
    const QVariant handle = handle_variant(db);
    if (!holds_sqlite(handle))
        return nullptr;
    // The variant holds the pointer itself, so constData gives the address of a sqlite3*.
    return *static_cast<sqlite3* const*>(handle.constData());
}

LibraryWatch::LibraryWatch() : outer_(t_watch) {
    // Registered once for the run; without a watch on the thread it does nothing.
    static std::once_flag registered;
    std::call_once(registered, [] {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(
            static_cast<int (*)(sqlite3*, char**, const sqlite3_api_routines*)>(&note_opened)));
    });
    t_watch = this;
}

LibraryWatch::~LibraryWatch() {
    // Only the innermost watch records, so nested watches must end in reverse order, on their own
    // thread.
    t_watch = outer_;
}

bool LibraryWatch::opened(const sqlite3* handle) const {
    return handle && std::find(opened_.begin(), opened_.end(), handle) != opened_.end();
}

} // namespace store
