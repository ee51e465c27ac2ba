#pragma once
// Builds small drink database files for tests, with exactly the rows a test needs.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace testing_support {

struct TestDrink {
    int index;
    QVariant name; // a null QVariant stores NULL
    QVariant instructions;
    QVariant comments;
    bool tried = false;
    QVariant rating;
};

struct TestLine {
    int drink;
    QVariant quantity; // a number, a text, or null
    QVariant unit;
    QVariant ingredient;
};

// Writes a fresh file with the two tables (all rows in the order given) and their indexes, as
// the program's own files have them. Returns false on failure, with the engine's text in *error,
// so the calling test decides how to fail.
bool write_test_database(const QString& path, const std::vector<TestDrink>& drinks,
                         const std::vector<TestLine>& lines, QString* error = nullptr);

// Runs one statement on a file outside the program (to look at what a test left behind or to
// damage a file on purpose). Returns the first column of every row.
std::vector<QVariant> query_file(const QString& path, const QString& sql);

// PRAGMA integrity_check on the file: "ok" for a sound one.
QString integrity(const QString& path);

// Whether table_rows leads every row with its rowid and ':', to see rows that moved.
enum class RowIds { Left_Out, Shown };

// Every row of both tables in rowid order, each as SQLite quotes its fields, or only
// "integrity: ..." when the file is not sound: what a test compares to see a file unchanged.
QStringList table_rows(const QString& path, RowIds rowids);

// The whole file, or nothing when it cannot be read.
QByteArray bytes_of(const QString& path);

// Writes the bytes as the whole file; false when that fails.
bool write_bytes(const QString& path, const QByteArray& bytes);

// The statement that makes every `change` of a table ("UPDATE ON Rolodex", "INSERT ON
// Ingredients") whose row meets `when` (any row, if empty) fail as on a full disk, with the
// engine's own text "database or disk is full". Run it on the file with query_file.
QString disk_full_trigger(const QString& change, const QString& when = QString());

// A database of n drinks "Drink 1".."Drink n", each with one "2 oz Gin <i>" line.
bool write_numbered_database(const QString& path, int n);

} // namespace testing_support
