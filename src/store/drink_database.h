#pragma once
// The drink database file: SQLite, held read-write and exclusively for the whole run, with the
// drink record set over Rolodex and the ingredient record set over Ingredients. Before the
// first write of each run, a copy of the file as it was is kept beside it (backup.h).
#include "store/record_set.h"
#include "store/store_error.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace store {

class DrinkDatabase {
public:
    DrinkDatabase();
    ~DrinkDatabase();
    DrinkDatabase(const DrinkDatabase&) = delete;
    DrinkDatabase& operator=(const DrinkDatabase&) = delete;

    // Opens an existing file (never creates one) and both record sets. Throws StoreError, with
    // the engine's own text where it has one, when the file is missing, is not SQLite, lacks a
    // table or field, cannot be written, or is held by another running copy; then nothing
    // stays open and the file is unchanged.
    void Open_Drink_Database(const QString& path);
    // Drink record set, then ingredient record set, then the database.
    void Close_Drink_Database();
    bool is_open() const;
    // The open file's absolute path; empty when none is open.
    const QString& path() const { return path_; }

    RecordSet& drinks();
    RecordSet& ingredients();

    // The connection to the open file, for a statement of a tool or a test.
    QSqlDatabase connection() const;

    // Where the copy of the file as it was at the start of this run is kept: the file's path
    // with ".bak" added. Empty when none is open.
    QString backup_path() const;
    // Why the copy could not be made (BackupFailed), once: the window that made the write
    // shows it, and later calls get nothing. The write itself goes on without the copy.
    std::optional<StoreError> take_backup_problem();

    // All the writes made while one exists land together or not at all: unless commit() ran,
    // the end of its scope (also by an exception) rolls them back.
    class Transaction {
    public:
        explicit Transaction(DrinkDatabase& database); // throws StoreError
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void commit(); // throws StoreError; the writes are then rolled back at scope end

    private:
        DrinkDatabase& database_;
        bool open_ = false;
    };

private:
    void before_first_write();
    // BEGIN, COMMIT and ROLLBACK, prepared once on the connection's own handle: a save takes
    // a few dozen microseconds, and a query object prepares its statement anew at every use.
    enum class Step { Begin, Commit, Rollback };
    // Runs one and gives the engine's result code.
    int step_transaction(Step step) noexcept;
    // The same, throwing StoreError with the engine's text on a failure, or when no file is
    // open.
    void run_transaction_step(Step step);
    void finalize_transaction_steps();
    std::array<sqlite3_stmt*, 3> transaction_steps_{};
    sqlite3* handle_ = nullptr; // the open connection's

    QString connection_;
    QString path_;
    std::unique_ptr<RecordSet> drinks_;
    std::unique_ptr<RecordSet> ingredients_;
    bool backup_tried_ = false;
    std::optional<StoreError> backup_problem_;
};

} // namespace store
