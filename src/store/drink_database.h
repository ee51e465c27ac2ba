#pragma once
// The drink database file: SQLite, held read-write and exclusively for the whole run, with the
// drink record set over Rolodex and the ingredient record set over Ingredients.
#include "store/record_set.h"

#include <QString>
#include <memory>

namespace store {

class DrinkDatabase {
public:
    DrinkDatabase();
    ~DrinkDatabase();
    DrinkDatabase(const DrinkDatabase&) = delete;
    DrinkDatabase& operator=(const DrinkDatabase&) = delete;

    // Opens an existing file (never creates one) and both record sets. Throws StoreError with
    // the engine's own text when the file is missing, is not SQLite, lacks a table or field,
    // cannot be written, or is held by another running copy; then nothing stays open and the
    // file is unchanged.
    void Open_Drink_Database(const QString& path);
    // Drink record set, then ingredient record set, then the database.
    void Close_Drink_Database();
    bool is_open() const;
    // The open file's absolute path; empty when none is open.
    const QString& path() const { return path_; }

    RecordSet& drinks();
    RecordSet& ingredients();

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
        QString connection_;
        bool open_ = false;
    };

private:
    QString connection_;
    QString path_;
    std::unique_ptr<RecordSet> drinks_;
    std::unique_ptr<RecordSet> ingredients_;
};

} // namespace store
