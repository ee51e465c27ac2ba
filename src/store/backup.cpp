#include "store/backup.h"

#include "store/store_error.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace store {

namespace {

// The raw handle of Qt's SQLite connection. Qt's driver links the system's SQLite, the same
// library as this file, so the handle is one this code may use.
sqlite3* raw_handle(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw StoreError(QStringLiteral("the database connection is not SQLite's"));
    sqlite3* raw = *static_cast<sqlite3* const*>(handle.constData());
    if (!raw)
        throw StoreError(QStringLiteral("the database is not open"));
    return raw;
}

void copy_pages(sqlite3* source, const QString& part) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(part).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString reason;
    if (rc == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                reason = QString::fromUtf8(sqlite3_errstr(rc));
        } else {
            reason = QString::fromUtf8(sqlite3_errmsg(copy));
        }
    } else {
        reason = QString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc));
    }
    // Closing a copy whose last transaction committed has already synced it to the disk.
    if (sqlite3_close(copy) != SQLITE_OK && reason.isEmpty())
        reason = QStringLiteral("the copy could not be closed");
    if (!reason.isEmpty())
        throw StoreError(reason);
}

} // namespace

void backup_database(const QSqlDatabase& db, const QString& source_path, const QString& target) {
    const QString part = target + QStringLiteral("-new");
    const auto remove_part = [&] {
        for (const char* suffix : {"", "-journal"})
            QFile::remove(part + QLatin1String(suffix));
    };
    remove_part();
    try {
        copy_pages(raw_handle(db), part);
        QFile::setPermissions(part, QFile::permissions(source_path));
        // rename() replaces the old copy in one step; QFile::rename would refuse to.
        if (std::rename(QFile::encodeName(part).constData(),
                        QFile::encodeName(target).constData()) != 0)
            throw StoreError(QString::fromLocal8Bit(std::strerror(errno)));
    } catch (const StoreError& error) {
        remove_part();
        throw StoreError(QStringLiteral("The copy %1 could not be made: %2")
                             .arg(QDir::toNativeSeparators(target), error.message()));
    }
}

} // namespace store
