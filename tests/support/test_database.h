#pragma once
// Builds small drink database files for tests, with exactly the rows a test needs.
#include <QByteArray>
#include <QString>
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
