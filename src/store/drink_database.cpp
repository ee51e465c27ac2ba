#include "store/drink_database.h"

#include "store/backup.h"
#include "store/schema.h"
#include "store/sqlite_handle.h"
#include "store/store_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <sqlite3.h>

namespace store {

namespace {

QString next_connection_name() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tapwright-drinks-%1").arg(++counter);
}

void exec_or_throw(QSqlQuery& query, const QString& sql, StoreError::Kind kind,
                   const QString& path) {
    if (!query.exec(sql))
        throw StoreError(kind, {.path = path, .engine_text = query.lastError().text()});
    query.finish();
}

bool lacks_indexes(QSqlDatabase& db) {
    const QStringList names = index_names();
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                      "AND name IN (%1)")
                           .arg(marks.join(QLatin1String(", ")))))
        return false;
    for (const QString& name : names)
        query.addBindValue(name);
    if (!query.exec() || !query.next())
        return false;
    const int present = query.value(0).toInt();
    query.finish();
    return present != int(index_statements().size());
}

// Whether start-up will keep the file: its pages are sound and it holds a drink. Only such a
// file is changed as it opens; one that start-up may still refuse keeps every byte.
bool fit_to_keep(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok"))
        return false;
    query.finish();
    const bool has_drink =
        query.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(kDrinkTable)) && query.next();
    query.finish();
    return has_drink;
}

// Files from before the indexes get them on their first open, as one transaction. A file that
// cannot take them (full disk, a size limit) still works, on scans.
void add_missing_indexes(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!db.transaction())
        return;
    for (const QString& ddl : index_statements()) {
        if (!query.exec(ddl)) {
            db.rollback();
            return;
        }
    }
    if (!db.commit())
        db.rollback();
}

} // namespace

DrinkDatabase::DrinkDatabase() = default;

DrinkDatabase::~DrinkDatabase() {
    Close_Drink_Database();
}

bool DrinkDatabase::is_open() const {
    return !connection_.isEmpty();
}

RecordSet& DrinkDatabase::drinks() {
    if (!drinks_)
        throw StoreError(StoreError::Kind::NotOpen);
    return *drinks_;
}

RecordSet& DrinkDatabase::ingredients() {
    if (!ingredients_)
        throw StoreError(StoreError::Kind::NotOpen);
    return *ingredients_;
}

QSqlDatabase DrinkDatabase::connection() const {
    return QSqlDatabase::database(connection_, false);
}

QString DrinkDatabase::backup_path() const {
    return path_.isEmpty() ? QString() : path_ + kBackupSuffix;
}

std::optional<StoreError> DrinkDatabase::take_backup_problem() {
    std::optional<StoreError> problem;
    problem.swap(backup_problem_);
    return problem;
}

void DrinkDatabase::before_first_write() {
    if (backup_tried_)
        return;
    backup_tried_ = true;
    try {
        backup_database(connection(), path_, backup_path());
    } catch (const StoreError& error) {
        backup_problem_ = error;
    }
}

void DrinkDatabase::Open_Drink_Database(const QString& path) {
    Close_Drink_Database();

    const QFileInfo info(path);
    const QString file = info.absoluteFilePath();
    if (!info.exists())
        throw StoreError(StoreError::Kind::FileMissing, {.path = file});
    if (!info.isFile())
        throw StoreError(StoreError::Kind::NotAFile, {.path = file});
    // Root may write any file, so the permission bits are asked too: a file nobody may write
    // is one the user meant to keep as it is. (WriteUser tells what the caller may do, which for
    // root is always yes, so it is not one of the bits.)
    const QFile::Permissions write_bits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (!(QFile::permissions(path) & write_bits) || !info.isWritable())
        throw StoreError(StoreError::Kind::ReadOnly, {.path = file});

    const QString name = next_connection_name();
    try {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            // mode=rw keeps SQLite from creating a file that vanished after the check above; no
            // busy wait, so a copy held elsewhere fails at once.
            QUrl url = QUrl::fromLocalFile(file);
            url.setQuery(QStringLiteral("mode=rw"));
            db.setDatabaseName(url.toString(QUrl::FullyEncoded));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
            {
                const LibraryWatch watch;
                if (!db.open())
                    throw StoreError(StoreError::Kind::CannotOpen,
                                     {.path = file, .engine_text = db.lastError().text()});
                // The backup and the text matching use SQLite's C API on this handle.
                if (!watch.opened(sqlite_handle(db)))
                    throw StoreError(StoreError::Kind::OtherSqliteLibrary, {.path = file});
            }
            QSqlQuery query(db);
            exec_or_throw(query, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"),
                          StoreError::Kind::CannotHold, file);
            try {
                drinks_ = std::make_unique<RecordSet>(db, kDrinkTable, kDrinkFields);
                ingredients_ = std::make_unique<RecordSet>(db, kLineTable, kLineFields);
            } catch (const StoreError& e) {
                throw StoreError(StoreError::Kind::CannotUse, {.path = file}).because_of(e);
            }
            // Taking the write lock now, and keeping it for the run, proves the file can be
            // written and keeps a second running copy out. The transaction is rolled back, not
            // committed: a write transaction brings a stale header's page count up to date
            // (files from old SQLite versions have none), and a file that start-up may still
            // refuse must keep every byte. In exclusive locking mode the lock outlives it.
            const StoreError::Kind lock_failed = StoreError::Kind::CannotHoldForWriting;
            exec_or_throw(query, QStringLiteral("BEGIN EXCLUSIVE"), lock_failed, file);
            exec_or_throw(query, QStringLiteral("ROLLBACK"), lock_failed, file);
        }
        connection_ = name;
        handle_ = sqlite_handle(connection());
        path_ = file;
        backup_tried_ = false;
        backup_problem_.reset();
        // Every write of either table goes through its record set's update or remove.
        drinks_->set_before_write([this] { before_first_write(); });
        ingredients_->set_before_write([this] { before_first_write(); });

        QSqlDatabase db = connection();
        if (lacks_indexes(db) && fit_to_keep(db)) {
            // Adding them is this run's first write: the copy keeps the file as it was.
            before_first_write();
            add_missing_indexes(db);
        }
    } catch (...) {
        drinks_.reset();
        ingredients_.reset();
        drop_connection(name);
        throw;
    }
}

int DrinkDatabase::step_transaction(Step step) noexcept {
    if (!handle_)
        return SQLITE_MISUSE;
    sqlite3_stmt*& statement = transaction_steps_[std::size_t(step)];
    if (!statement) {
        static constexpr const char* kSql[] = {"BEGIN", "COMMIT", "ROLLBACK"};
        const int rc = sqlite3_prepare_v3(handle_, kSql[int(step)], -1, SQLITE_PREPARE_PERSISTENT,
                                          &statement, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            statement = nullptr;
            return rc;
        }
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

void DrinkDatabase::run_transaction_step(Step step) {
    if (!handle_)
        throw StoreError(StoreError::Kind::NotOpen);
    if (step_transaction(step) != SQLITE_DONE)
        throw StoreError::engine(QString::fromUtf8(sqlite3_errmsg(handle_)));
}

void DrinkDatabase::finalize_transaction_steps() {
    for (sqlite3_stmt*& statement : transaction_steps_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

DrinkDatabase::Transaction::Transaction(DrinkDatabase& database) : database_(database) {
    if (!database.is_open())
        throw StoreError(StoreError::Kind::NotOpen);
    // The copy is made outside the transaction, so it can only hold the file as it was.
    database.before_first_write();
    database.run_transaction_step(Step::Begin);
    open_ = true;
}

DrinkDatabase::Transaction::~Transaction() {
    if (open_)
        database_.step_transaction(Step::Rollback);
}

void DrinkDatabase::Transaction::commit() {
    database_.run_transaction_step(Step::Commit);
    open_ = false;
}

void DrinkDatabase::Close_Drink_Database() {
    if (drinks_) {
        drinks_->close();
        drinks_.reset();
    }
    if (ingredients_) {
        ingredients_->close();
        ingredients_.reset();
    }
    finalize_transaction_steps();
    handle_ = nullptr;
    if (connection_.isEmpty())
        return;
    drop_connection(connection_);
    connection_.clear();
    path_.clear();
}

} // namespace store
