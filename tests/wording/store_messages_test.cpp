// The messages of the drink file's failures, word for word: each failure is made for real on a
// file in a temporary folder, and its wording is compared whole, line breaks included. Where
// the engine has its own text, the message carries it as the engine gave it (%E below).
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "test_database.h"
#include "wording/store_messages.h"
#include "wording/store_notices.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>

using namespace store;
using testing_support::disk_full_trigger;
using testing_support::query_file;
using testing_support::RecordingView;
using wording::StoreMessages;

namespace {

// The innermost engine text of a failure, empty when it has none.
QString engine_text_of(const StoreError& error) {
    // A StoreError may wrap the one that caused it. The chain is followed to its end, where the
    // engine's own words are looked for; an error without a cause is its own innermost one.
    const StoreError* inner = &error;
    while (inner->cause())
        inner = inner->cause();
    return inner->engine_text();
}

} // namespace

class StoreMessagesTest : public QObject {
    Q_OBJECT

private:
    // The folder and the files in it are deleted together with the test object. The cases share
    // it, so each uses a file name of its own.
    QTemporaryDir dir_;

    // Gives a path with no file at it, also when an earlier call has left one there.
    QString fresh(const QString& name) {
        const QString path = dir_.filePath(name);
        QFile::remove(path);
        return path;
    }
    // An empty path means that the database could not be written. A case using it then fails on
    // the wording, as the path in the message differs.
    QString numbered(const QString& name) {
        const QString path = fresh(name);
        if (!testing_support::write_numbered_database(path, 3))
            return {};
        return path;
    }
    QString bytes_file(const QString& name, const QByteArray& bytes) {
        const QString path = fresh(name);
        return testing_support::write_bytes(path, bytes) ? path : QString();
    }
    // The tried mark of drink 1 stored on the step to drink 2, by a store opened on the file.
    static void mark_and_step(DrinkStore& store, RecordingView& view, const QString& path) {
        // The order matters: the mark is set while drink 1 is the one loaded, so that leaving it
        // for drink 2 has something to store. In the case "marks not written" this step is where
        // the write fails.
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
        store.Load_Drink(1);
        view.tried = true;
        store.Load_Drink(2);
    }

    // Each case makes its failure and gives the error.
    std::map<QString, std::function<void()>> failures() {
        // The keys must equal the row names in words_each_failure_data, by which a case is looked
        // up. Building the map makes no failure; a case does its work only when its function is
        // called.
        return {
            {"missing",
             [this] { DrinkDatabase().Open_Drink_Database(dir_.filePath("absent.ROL")); }},
            {"folder",
             [this] {
                 // A folder bearing a database's name exists but is no file, which sets this case
                 // apart from "missing".
                 QDir().mkpath(dir_.filePath("folder.ROL"));
                 DrinkDatabase().Open_Drink_Database(dir_.filePath("folder.ROL"));
             }},
            {"read-only",
             [this] {
                 const QString path = numbered("ro.ROL");
                 // The contents are a proper database, so the missing write permission is all
                 // there is to object to.
                 QFile::setPermissions(path, QFile::ReadOwner);
                 DrinkDatabase().Open_Drink_Database(path);
             }},
            {"zero bytes",
             [this] { DrinkDatabase().Open_Drink_Database(bytes_file("zero.ROL", {})); }},
            {"random bytes",
             [this] {
                 QByteArray noise(4096, '\0');
                 // The fixed seed gives the same 4096 bytes on each run, so the engine meets the
                 // same content every time.
                 QRandomGenerator random(77);
                 for (char& c : noise)
                     c = char(random.bounded(256));
                 DrinkDatabase().Open_Drink_Database(bytes_file("random.ROL", noise));
             }},
            {"no Tried?",
             [this] {
                 const QString path = numbered("notried.ROL");
                 // The column's name contains a question mark and therefore has to be quoted in
                 // SQL.
                 query_file(path, "ALTER TABLE Rolodex DROP COLUMN \"Tried?\"");
                 DrinkDatabase().Open_Drink_Database(path);
             }},
            {"held elsewhere",
             [this] {
                 const QString path = numbered("held.ROL");
                 // This object must live until the second open has been tried, because its hold on
                 // the file is what makes that one fail. A temporary would let go of the file too
                 // early.
                 DrinkDatabase first;
                 first.Open_Drink_Database(path);
                 DrinkDatabase().Open_Drink_Database(path);
             }},
            {"no drinks",
             [this] {
                 const QString path = fresh("empty.ROL");
                 testing_support::write_test_database(path, {}, {});
                 DrinkStore store;
                 store.database().Open_Drink_Database(path);
                 store.Find_Highest_Index();
             }},
            {"marks not written",
             [this] {
                 const QString path = numbered("full.ROL");
                 // The trigger is put in before the store opens the file. It acts on updates of
                 // Rolodex only, so opening and loading still work and the failure comes when the
                 // mark is written.
                 query_file(path, disk_full_trigger(QStringLiteral("UPDATE ON Rolodex")));
                 RecordingView view;
                 DrinkStore store(view);
                 mark_and_step(store, view, path);
             }},
            {"drink not saved",
             [this] {
                 const QString path = numbered("nosave.ROL");
                 // Here the trigger sits on the ingredients, so it is the insertion of an
                 // ingredient that fails while the drink is being saved.
                 query_file(path, disk_full_trigger(QStringLiteral("INSERT ON Ingredients")));
                 DrinkStore store;
                 store.database().Open_Drink_Database(path);
                 DrinkEdit edit;
                 edit.target = 4;
                 edit.changed = true;
                 // The edit needs at least one ingredient, or there would be no insertion for the
                 // trigger to stop.
                 edit.ingredients[1] = QStringLiteral("Gin");
                 store.Save_Drink(edit);
             }},
            {"not open", [] { DrinkDatabase().drinks(); }},
            {"no window", [] { DrinkStore().Load_Drink(1); }},
            {"no such field",
             [this] {
                 DrinkDatabase db;
                 db.Open_Drink_Database(numbered("good.ROL"));
                 // A drink is looked up first, so that the unknown field name is the only thing
                 // wrong with the call after it.
                 db.drinks().find_first(Criterion::drink_number(1));
                 db.drinks().field(QStringLiteral("glass"));
             }},
        };
    }

private Q_SLOTS:
    // DIR stands for the temporary folder and %E for the engine's text, both known only when the
    // test runs. A row without %E also states that the engine had nothing to say.
    void words_each_failure_data() {
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "The drink database DIR/absent.ROL does not exist.";
        QTest::newRow("folder") << "The drink database DIR/folder.ROL is not a file.";
        QTest::newRow("read-only") << "The drink database DIR/ro.ROL is read-only.";
        // A file of zero bytes is refused for its missing table, without any engine text, whereas
        // random bytes are refused in the engine's own words.
        QTest::newRow("zero bytes")
            << "The drink database DIR/zero.ROL cannot be used: The table Rolodex is missing.";
        QTest::newRow("random bytes") << "The drink database DIR/random.ROL cannot be used: %E";
        QTest::newRow("no Tried?") << "The drink database DIR/notried.ROL cannot be used: The "
                                      "table Rolodex has no field Tried?.";
        QTest::newRow("held elsewhere") << "The drink database DIR/held.ROL cannot be used: %E";
        QTest::newRow("no drinks") << "The drink database DIR/empty.ROL holds no drinks.";
        QTest::newRow("marks not written")
            << "Writing to the drink database DIR/full.ROL failed: %E";
        QTest::newRow("drink not saved")
            << "Writing to the drink database DIR/nosave.ROL failed: %E";
        QTest::newRow("not open") << "The drink database is not open.";
        QTest::newRow("no window") << "No window shows the drinks.";
        QTest::newRow("no such field") << "The table Rolodex has no field glass.";
    }
    void words_each_failure() {
        QFETCH(QString, expected);
        // A row without a case of the same name makes at() throw std::out_of_range, so it cannot
        // pass unnoticed.
        const auto failure = failures().at(QString::fromLatin1(QTest::currentDataTag()));
        try {
            failure();
            QFAIL("nothing failed");
        } catch (const StoreError& error) {
            const QString engine = engine_text_of(error);
            // Checks both directions: a row with %E needs an engine text, and a row without it
            // must have none. With %E and the text "disk full" this compares true with false and
            // holds; with %E and no text it compares true with true and fails.
            QVERIFY(expected.contains(QLatin1String("%E")) != engine.isEmpty());
            // The folder goes in before the engine's text, so that the letters DIR inside that
            // text are left as they are.
            expected.replace(QLatin1String("DIR"), QDir::toNativeSeparators(dir_.path()));
            expected.replace(QLatin1String("%E"), engine);
            QCOMPARE(StoreMessages::text(error), expected);
        }
    }

    // What a command's guard tells for whatever ended the command: a store failure as above,
    // and also what no store throws (no memory left, a failure of the library, anything).
    void words_any_failure_that_ends_a_command_data() {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        // 2147483647 is 2^31 - 1, the largest 32-bit signed integer, so no drink number can follow
        // it.
        QTest::newRow("store") << std::make_exception_ptr(StoreError(StoreError::Kind::NoNumberLeft,
                                                                     {.drink = 2147483647}))
                               << "Nothing was added: the last drink is numbered 2147483647, and "
                                  "drink numbers end at 2147483647, which leaves too few "
                                  "numbers for what was to be added.";
        QTest::newRow("no memory") << std::make_exception_ptr(std::bad_alloc())
                                   << "There was not enough memory to finish this.";
        // Stands for the standard exceptions without a wording of their own: what() is carried
        // after the colon.
        QTest::newRow("library") << std::make_exception_ptr(std::length_error("vector::reserve"))
                                 << "This could not be finished: vector::reserve";
        // An int is no std::exception and has no what(), so the message can only say that the kind
        // is unknown.
        QTest::newRow("anything") << std::make_exception_ptr(42)
                                  << "This could not be finished because of a failure of an "
                                     "unknown kind.";
    }
    // The failures are passed as exception pointers and not thrown here, so this test needs
    // neither a database nor a store.
    void words_any_failure_that_ends_a_command() {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        QCOMPARE(wording::failure_text(failure), expected);
    }

    // Unlike the cases above, nothing is thrown to the caller: the change is stored, and the
    // problem with the copy waits in the database object until it is asked for.
    void words_a_copy_that_could_not_be_made() {
        const QString path = numbered("bak.ROL");
        // Root may write anywhere, so a folder in the copy's place is what makes it fail.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".bak/kept")));
        RecordingView view;
        DrinkStore store(view);
        mark_and_step(store, view, path);
        const std::optional<StoreError> problem = store.database().take_backup_problem();
        // Must come before the value is used below; an empty optional means that the copy was made
        // or not tried.
        QVERIFY(problem.has_value());
        // The system's words for EISDIR are fetched at run time, as they differ between systems
        // and locales. Both arguments go in with one arg call, so a "%2" within the path would not
        // be taken for a placeholder.
        QCOMPARE(
            StoreMessages::backup_problem(*problem),
            QStringLiteral("A copy of the drink database as it was before this run's changes "
                           "could not be made:\r\rThe copy %1.bak could not be made: %2\r\r"
                           "Your changes are stored as usual, but there is no copy to go "
                           "back to from this run.")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(EISDIR))));
    }
};

// Runs with a QCoreApplication and so needs no display; a RecordingView takes the window's place
// where a case needs one.
QTEST_GUILESS_MAIN(StoreMessagesTest)
#include "store_messages_test.moc"
