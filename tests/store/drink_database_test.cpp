// Opening the drink file: only a sound, writable SQLite file with both tables opens, it is
// held for the run, and a failed open leaves the file's bytes and no connection behind.
#include "store/drink_database.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "test_database.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace store;
using testing_support::bytes_of;
using testing_support::query_file;

namespace {

// Error text of an open that is expected to fail; empty when it opened.
QString open_error(DrinkDatabase& db, const QString& path) {
    // Only StoreError is turned into text; an exception of another type passes through to the
    // caller.
    try {
        db.Open_Drink_Database(path);
    } catch (const StoreError& e) {
        // An empty result means the file opened, so an error that carries no text gets a
        // placeholder and still counts as a failure.
        return e.message().isEmpty() ? QStringLiteral("(no text)") : e.message();
    }
    return {};
}

// The second running copy: this same program, started with --try-open.
int try_open_in_child(const char* path) {
    DrinkDatabase db;
    const QString error = open_error(db, QString::fromLocal8Bit(path));
    // The parent reads this from standard output. It decodes with fromLocal8Bit, so the text is
    // written in that same encoding.
    std::fputs(error.toLocal8Bit().constData(), stdout);
    // The exit code is turned round: 0 says the open failed, which is what the parent expects, and
    // 1 says this process got the file open.
    return error.isEmpty() ? 1 : 0;
}

} // namespace

// Each test writes its own file in the shared folder and opens it through local DrinkDatabase or
// DrinkStore objects, so their connections should be gone once the test function returns. Where a
// file must stay untouched, its bytes are read before the open and compared after the close or the
// failed open.
class DrinkDatabaseTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files from an earlier test or data row are still there;
    // tests that write a file remove the old one first.
    QTemporaryDir dir_;

    // Writes a fresh file with three numbered drinks, replacing one of the same name. Returns an
    // empty path when the writing fails.
    QString good_file(const QString& name = QStringLiteral("TPW77.ROL")) {
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        if (!testing_support::write_numbered_database(path, 3))
            return {};
        return path;
    }

private Q_SLOTS:
    // QtTest runs this after every test function and data row, failed ones included, so a
    // connection name still listed here was left behind by that test.
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    // An older file without the indexes gets them on its first open; the tables keep their
    // stored order. A file that cannot take them still opens and works.
    void adds_missing_indexes_and_keeps_the_order_data() {
        QTest::addColumn<bool>("can_take_them");
        QTest::newRow("older file") << true;
        QTest::newRow("name already taken") << false;
    }
    void adds_missing_indexes_and_keeps_the_order() {
        QFETCH(bool, can_take_them);
        const QString path = dir_.filePath(QStringLiteral("old.ROL"));
        QFile::remove(path);
        // Lines stored out of drink order, as edits leave them.
        QVERIFY(testing_support::write_test_database(
            path,
            {{2, QStringLiteral("Two"), {}, {}, false, {}},
             {1, QStringLiteral("One"), {}, {}, false, {}}},
            {{2, 1.0, QStringLiteral("oz"), QStringLiteral("b")},
             {1, 1.0, QStringLiteral("oz"), QStringLiteral("a")},
             {2, 1.0, QStringLiteral("oz"), QStringLiteral("c")},
             {2, 1.0, QStringLiteral("oz"), QStringLiteral("a")}}));
        query_file(path, QStringLiteral("DROP INDEX Rolodex_Drink_Index"));
        query_file(path, QStringLiteral("DROP INDEX Ingredients_Drink_Index"));
        // SQLite keeps tables and indexes in one namespace, so a table with this name makes
        // creating the index of that name fail.
        if (!can_take_them)
            query_file(path, QStringLiteral("CREATE TABLE Ingredients_Drink_Index (x)"));
        // Tables are not counted, so the one that takes up the index name does not add to the
        // result.
        const auto index_count = [&] {
            return query_file(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                                   "type = 'index' AND name LIKE '%Drink_Index'"))
                .front()
                .toInt();
        };
        QCOMPARE(index_count(), 0);

        DrinkDatabase db;
        QCOMPARE(open_error(db, path), QString());
        QStringList order;
        RecordSet& lines = db.ingredients();
        const Criterion two = Criterion::drink_number(2);
        // Walks drink 2 only. Its lines were stored as b, c, a with drink 1's line between them,
        // so sorting by ingredient would show up here as a, b, c.
        for (lines.find_first(two); !lines.no_match(); lines.find_next(two))
            order << lines.field(QStringLiteral("ingredient")).toString();
        QCOMPARE(order,
                 QStringList({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
        // Drink 2 was stored before drink 1, so the last row is "One"; ordering by drink number
        // would give "Two".
        db.drinks().move_last();
        QCOMPARE(db.drinks().field(QStringLiteral("drink_name")).toString(), QStringLiteral("One"));
        db.Close_Drink_Database();
        // With one name taken the count must be 0, not 1: the Rolodex index, whose own name is
        // free, must not be left in the file alone.
        QCOMPARE(index_count(), can_take_them ? 2 : 0);
    }

    void opens_a_sound_file_without_changing_it() {
        // Characters that mean something in a URI must stay part of the file name.
        const QString path = good_file(QStringLiteral("my drinks #1?%20.ROL"));
        QVERIFY(!path.isEmpty());
        // A column the program does not know is no reason to refuse the file. It is added before
        // the bytes are read, so it is not part of the comparison.
        QVERIFY(
            query_file(path, QStringLiteral("ALTER TABLE Rolodex ADD COLUMN Glass TEXT")).empty());
        const QByteArray before = bytes_of(path);
        {
            DrinkDatabase db;
            db.Open_Drink_Database(path);
            QVERIFY(db.is_open());
            db.drinks().find_first(Criterion::drink_number(3));
            QCOMPARE(db.drinks().field(QStringLiteral("drink_name")).toString(),
                     QStringLiteral("Drink 3"));
            QCOMPARE(db.ingredients().row_count(), 3);
            db.Close_Drink_Database();
            QVERIFY(!db.is_open());
            // The record sets can be reached only while a file is open; asking for one after the
            // close throws.
            QVERIFY_THROWS_EXCEPTION(StoreError, db.drinks());
        }
        QCOMPARE(bytes_of(path), before);
    }

    void missing_file_is_not_created() {
        const QString path = dir_.filePath(QStringLiteral("absent.ROL"));
        DrinkDatabase db;
        QVERIFY(!open_error(db, path).isEmpty());
        QVERIFY(!db.is_open());
        // SQLite by default creates a file that is not there, so a failed open alone would not
        // prove that none was left behind.
        QVERIFY(!QFile::exists(path));
    }

    void bad_files_fail_unchanged_data() {
        // The fault is either a keyword handled in the test (zero, random, chmod 444) or an SQL
        // statement run on a good file. The second column is a piece of text the error must
        // contain.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        // SQLite takes a file of no bytes as a valid empty database, so this one fails on the
        // missing table and not on its format.
        QTest::newRow("zero bytes") << "zero"
                                    << "Rolodex";
        QTest::newRow("random bytes") << "random"
                                      << "file is not a database";
        QTest::newRow("no Rolodex") << "DROP TABLE Rolodex"
                                    << "Rolodex";
        QTest::newRow("no Ingredients") << "DROP TABLE Ingredients"
                                        << "Ingredients";
        QTest::newRow("no Tried?") << "ALTER TABLE Rolodex DROP COLUMN \"Tried?\""
                                   << "Tried?";
        QTest::newRow("no Rating") << "ALTER TABLE Rolodex DROP COLUMN Rating"
                                   << "Rating";
        QTest::newRow("no Unit") << "ALTER TABLE Ingredients DROP COLUMN Unit"
                                 << "Unit";
        QTest::newRow("read-only") << "chmod 444"
                                   << "read-only";
    }
    void bad_files_fail_unchanged() {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        QString path = dir_.filePath(QStringLiteral("bad.ROL"));
        // An earlier row may have left a file here, possibly read-only, which some platforms
        // refuse to delete. On the first row there is no file and both calls just return false.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        if (fault == QLatin1String("zero") || fault == QLatin1String("random")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (fault == QLatin1String("random")) {
                // The fixed seed gives the same 4096 bytes on every run, so a failure can be
                // repeated.
                QRandomGenerator random(77);
                QByteArray noise(4096, '\0');
                for (char& c : noise)
                    c = char(random.bounded(256));
                file.write(noise);
            }
        } else {
            QVERIFY(testing_support::write_numbered_database(path, 3));
            if (fault == QLatin1String("chmod 444"))
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
            else
                query_file(path, fault);
        }
        // Read after the damage is done, so the comparison covers only what the open attempt does.
        const QByteArray before = bytes_of(path);

        DrinkDatabase db;
        const QString error = open_error(db, path);
        QVERIFY(!error.isEmpty());
        QVERIFY2(error.contains(told), qPrintable(error));
        QVERIFY(!db.is_open());
        QCOMPARE(bytes_of(path), before);
        // A journal left beside the file would be a trace of a write that was begun.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    }

    // Old SQLite versions left the header's page count at 0; any write transaction fills it
    // in. A file that start-up refuses (here: no drinks) must not get even that.
    void a_refused_file_with_a_stale_header_keeps_its_bytes() {
        const QString path = dir_.filePath(QStringLiteral("stale.ROL"));
        QFile::remove(path);
        QVERIFY(testing_support::write_test_database(path, {}, {}));
        {
            // ReadWrite keeps the content, where WriteOnly alone would truncate it. The block
            // closes the file, so the four zero bytes at offset 28 are on disk before it is read
            // back.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(28));
            QCOMPARE(file.write(QByteArray(4, '\0')), qint64(4));
        }
        const QByteArray before = bytes_of(path);

        DrinkStore store;
        // Opening succeeds even with no drinks; the refusal comes from Find_Highest_Index. The
        // bytes are compared after the close, so a write made while closing would be noticed too.
        store.database().Open_Drink_Database(path);
        QVERIFY_THROWS_EXCEPTION(StoreError, store.Find_Highest_Index());
        store.database().Close_Drink_Database();
        QCOMPARE(bytes_of(path), before);

        // Held for writing all the same: a second copy is kept out.
        DrinkDatabase first;
        // Opening alone must take the lock, without Find_Highest_Index being called.
        first.Open_Drink_Database(path);
        DrinkDatabase second;
        QVERIFY(open_error(second, path).contains(QLatin1String("database is locked")));
    }

    void a_held_file_fails_for_a_second_copy() {
        const QString path = good_file();
        DrinkDatabase first;
        first.Open_Drink_Database(path);

        DrinkDatabase second;
        const QString error = open_error(second, path);
        QVERIFY2(error.contains(QLatin1String("database is locked")), qPrintable(error));
        QVERIFY(!second.is_open());

        // The attempt above shares this process with the holder; a separate process shows that the
        // lock is on the file itself and not just known inside one program.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--try-open"), path});
        QVERIFY(child.waitForFinished(30000));
        const QString told = QString::fromLocal8Bit(child.readAllStandardOutput());
        // 0 is the child's code for a refused open; had it opened the file, it would have returned
        // 1.
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(told.contains(QLatin1String("database is locked")), qPrintable(told));

        // The holder is not disturbed by either attempt and can still write.
        RecordSet& drinks = first.drinks();
        // The row is found first, then edit, set_field and update follow in that order; update is
        // what stores the new rating.
        drinks.find_first(Criterion::drink_number(2));
        drinks.edit();
        drinks.set_field(QStringLiteral("rating"), QStringLiteral("9"));
        drinks.update();
        first.Close_Drink_Database();

        // The object whose open failed earlier is used again, which works now that the holder has
        // closed. Reading 9 shows the rating reached the file.
        second.Open_Drink_Database(path);
        second.drinks().find_first(Criterion::drink_number(2));
        QCOMPARE(second.drinks().field(QStringLiteral("rating")).toString(), QStringLiteral("9"));
    }
};

// Written out in place of a QtTest main macro because the child mode must branch off before the
// tests start. The application object comes first, as Qt's SQL drivers and applicationFilePath
// rely on it. Other arguments go on to QtTest.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--try-open") == 0)
        return try_open_in_child(argv[2]);
    DrinkDatabaseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "drink_database_test.moc"
