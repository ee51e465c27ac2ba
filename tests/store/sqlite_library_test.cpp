// The store hands the connection's handle from Qt's SQLite driver to the SQLite library it links
// itself (the text-matching function, the backup). That is sound only while the driver runs on
// that very library, which Debian's driver does by linking the system one; a driver with an
// SQLite of its own built in would fail here, and the program refuses the file when it opens it.
#include "store/drink_database.h"
#include "store/sqlite_handle.h"
#include "test_database.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace {

// Every connection that the store's SQLite library opens while the recorder is registered.
std::vector<sqlite3*> g_opened;

int record_opened(sqlite3* db, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    g_opened.push_back(db);
    return SQLITE_OK;
}

const auto kRecorder = reinterpret_cast<void (*)()>(&record_opened);

} // namespace

class SqliteLibraryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void the_driver_opens_its_connection_with_the_stores_library() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        QVERIFY(testing_support::write_numbered_database(path, 2));

        // An automatic extension lives in one library's own state: only connections opened by
        // that library run it.
        g_opened.clear();
        QCOMPARE(sqlite3_auto_extension(kRecorder), SQLITE_OK);
        store::DrinkDatabase database;
        database.Open_Drink_Database(path);
        sqlite3_cancel_auto_extension(kRecorder);

        const QSqlDatabase connection = database.connection();
        const QVariant handle = connection.driver()->handle();
        QCOMPARE(handle.typeName(), "sqlite3*");
        sqlite3* driver_handle = *static_cast<sqlite3* const*>(handle.constData());
        QVERIFY(driver_handle);
        QVERIFY2(std::find(g_opened.begin(), g_opened.end(), driver_handle) != g_opened.end(),
                 "Qt's SQLite driver opened its connection with another SQLite library");

        // And the engine answering the driver's queries is that library's version.
        QSqlQuery version(connection);
        QVERIFY(version.exec(QStringLiteral("SELECT sqlite_version()")) && version.next());
        QCOMPARE(version.value(0).toString(), QString::fromLatin1(sqlite3_libversion()));
        database.Close_Drink_Database();
    }

    // What the drink file's opening relies on to refuse a driver on another SQLite: the watch
    // knows the connections this library opened while it was alive, and no other.
    void the_watch_knows_only_what_this_library_opened_meanwhile() {
        sqlite3* before = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &before), SQLITE_OK);
        sqlite3* during = nullptr;
        {
            const store::LibraryWatch watch;
            QCOMPARE(sqlite3_open(":memory:", &during), SQLITE_OK);
            QVERIFY(watch.opened(during));
            QVERIFY(!watch.opened(before));
            QVERIFY(!watch.opened(nullptr));
        }
        const store::LibraryWatch later;
        QVERIFY(!later.opened(during));
        sqlite3_close(before);
        sqlite3_close(during);
    }
};

QTEST_MAIN(SqliteLibraryTest)
#include "sqlite_library_test.moc"
