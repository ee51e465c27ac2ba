/*
 * Copies an open SQLite database into a second file through SQLite's backup interface. The pages
 * go to a file named after the target plus "-new", which is renamed over the target once complete,
 * so an earlier copy stays whole if anything fails before that. Store errors on the way remove the
 * partial file and come out as BackupFailed with the cause attached.
 */
#include "store/backup.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace store {

namespace {

sqlite3* raw_handle(const QSqlDatabase& db) {
    if (!is_sqlite_connection(db))
        throw StoreError(StoreError::Kind::BackupSourceNotSqlite);
    sqlite3* raw = sqlite_handle(db);
    if (!raw)
        throw StoreError(StoreError::Kind::BackupSourceClosed);
    return raw;
}

void copy_pages(sqlite3* source, const QString& part) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(part).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Holds the first failure until the copy is closed, since throwing earlier would leak its
    // handle.
    std::optional<StoreError> reason;
    const auto engine = [](const char* text) {
        return StoreError::engine(QString::fromUtf8(text));
    };
    if (rc == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            // -1 copies all pages in a single step; success is SQLITE_DONE, not SQLITE_OK.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                reason = engine(sqlite3_errstr(rc));
        } else {
            reason = engine(sqlite3_errmsg(copy));
        }
    } else {
        // A failed open usually still yields a handle carrying the message; without one, the
        // code's general text is used.
        reason = engine(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
    }
    // Closing a copy whose last transaction committed has already synced it to the disk.
    if (sqlite3_close(copy) != SQLITE_OK && !reason)
        reason = StoreError(StoreError::Kind::BackupCopyNotClosed);
    if (reason)
        throw *reason;
}

} // namespace

void backup_database(const QSqlDatabase& db, const QString& source_path, const QString& target) {
    const QString part = target + QStringLiteral("-new");
    const auto remove_part = [&] {
        for (const char* suffix : {"", "-journal"})
            QFile::remove(part + QLatin1String(suffix));
    };
    // Clears leftovers of an interrupted run, the journal included, which SQLite could otherwise
    // apply to the new file.
    remove_part();
    try {
        copy_pages(raw_handle(db), part);
        QFile::setPermissions(part, QFile::permissions(source_path));
        // rename() replaces the old copy in one step; QFile::rename would refuse to.
        if (std::rename(QFile::encodeName(part).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw StoreError::engine(QString::fromLocal8Bit(std::strerror(errno)));
    } catch (const StoreError& error) {
        remove_part();
        throw StoreError(StoreError::Kind::BackupFailed, {.path = target}).because_of(error);
    }
}

} // namespace store
