// The copy of the drink file as it was: made at the first write of a run (marks, or any other
// update or removal of a row), left alone by later writes, replaced at the next run's first
// write, and when it cannot be made the write goes on and the problem is reported once.
#include "recording_view.h"
#include "store/backup.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "test_database.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace store;
using testing_support::bytes_of;
using testing_support::integrity;
using testing_support::query_file;
using testing_support::RecordingView;

namespace {

// Every drink's number, marks and name, and every line, in stored order: what a copy must hold.
QStringList contents(const QString& path) {
    QStringList rows;
    for (const QVariant& row :
         query_file(path, QStringLiteral("SELECT rowid || '|' || Drink_Index || '|' || "
                                         "\"Tried?\" || '|' || ifnull(Rating, '-') || '|' || "
                                         "Drink_Name FROM Rolodex ORDER BY rowid")))
        rows << row.toString();
    for (const QVariant& row :
         query_file(path, QStringLiteral("SELECT rowid || '|' || Drink_Index || '|' || "
                                         "Quantity || '|' || Ingredient FROM Ingredients "
                                         "ORDER BY rowid")))
        rows << row.toString();
    return rows;
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;
    QString backup_;

    // Opens the file, shows drink 1, marks it with the rating and steps to drink 2, which stores
    // it.
    void mark_and_step(DrinkStore& store, RecordingView& view, const QString& rating) {
        store.database().Open_Drink_Database(path_);
        store.Find_Highest_Index();
        store.Load_Drink(1);
        view.tried = true;
        view.rating_text = rating;
        store.Load_Drink(2);
    }

    // A run: open, mark drink 1 and step on, close.
    void run_marking(const QString& rating) {
        RecordingView view;
        DrinkStore store(view);
        mark_and_step(store, view, rating);
        store.database().Close_Drink_Database();
    }

private Q_SLOTS:
    void init() {
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        backup_ = path_ + QStringLiteral(".bak");
        for (const QString& p : {path_, backup_})
            QFile::remove(p);
        QDir(backup_).removeRecursively();
        QVERIFY(testing_support::write_numbered_database(path_, 4));
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }

    void the_first_write_of_a_run_keeps_the_file_as_it_was() {
        const QStringList before = contents(path_);
        {
            RecordingView view;
            DrinkStore store(view);
            store.database().Open_Drink_Database(path_);
            store.Find_Highest_Index();
            QCOMPARE(store.database().backup_path(), backup_);
            // Reading and stepping without a change writes nothing, so no copy yet.
            store.Load_Drink(1);
            store.Load_Drink(2);
            QVERIFY(!QFile::exists(backup_));

            view.tried = true;
            view.rating_text = QStringLiteral("9");
            store.Load_Drink(3);
            QVERIFY(QFile::exists(backup_));
            QCOMPARE(integrity(backup_), QStringLiteral("ok"));
            QCOMPARE(contents(backup_), before);
            QCOMPARE(QFile::permissions(backup_), QFile::permissions(path_));
            QVERIFY(!QFile::exists(backup_ + QStringLiteral("-new")));

            // Later writes of the same run leave the copy alone.
            const QByteArray copy = bytes_of(backup_);
            view.tried = true;
            view.rating_text = QStringLiteral("7");
            store.Load_Drink(4);
            QCOMPARE(bytes_of(backup_), copy);
            QVERIFY(!store.database().take_backup_problem());
        }
        const QStringList after_first_run = contents(path_);
        QVERIFY(after_first_run != before);

        // The next run's first write replaces it with the file as that run found it.
        run_marking(QStringLiteral("5"));
        QCOMPARE(contents(backup_), after_first_run);

        // Going back one run is copying the copy over the file.
        QVERIFY(QFile::remove(path_));
        QVERIFY(QFile::copy(backup_, path_));
        QCOMPARE(contents(path_), after_first_run);
    }

    // Any update or removal of a row through a record set counts as a write, not only marks.
    void any_write_through_a_record_set_makes_the_copy_first() {
        const QStringList before = contents(path_);
        DrinkDatabase db;
        db.Open_Drink_Database(path_);
        db.ingredients().find_first(Criterion::drink_number(2));
        db.ingredients().remove();
        QCOMPARE(contents(backup_), before);
        db.Close_Drink_Database();
        QVERIFY(contents(path_) != before);

        // A new run with an added row: the copy holds the removal, not the addition.
        const QStringList removed = contents(path_);
        db.Open_Drink_Database(path_);
        db.ingredients().add_new();
        db.ingredients().set_field(QStringLiteral("drink_index"), 2);
        db.ingredients().set_field(QStringLiteral("ingredient"), QStringLiteral("Lime"));
        db.ingredients().update();
        db.Close_Drink_Database();
        QCOMPARE(contents(backup_), removed);
    }

    // Taking the indexes is a write at opening: the copy keeps the file without them. A file
    // start-up will refuse (here: no drinks) gets neither indexes nor a copy.
    void an_older_file_takes_its_indexes_after_the_copy() {
        const auto indexes = [](const QString& path) {
            const auto rows = query_file(
                path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"));
            return rows.empty() ? -1 : rows.front().toInt();
        };
        for (const char* ddl :
             {"DROP INDEX Rolodex_Drink_Index", "DROP INDEX Ingredients_Drink_Index"})
            query_file(path_, QString::fromLatin1(ddl));
        QCOMPARE(indexes(path_), 0);
        const QStringList before = contents(path_);
        {
            DrinkStore store;
            store.database().Open_Drink_Database(path_);
            store.Find_Highest_Index();
            QCOMPARE(indexes(backup_), 0);
            QCOMPARE(contents(backup_), before);
            QVERIFY(!store.database().take_backup_problem());
        }
        QCOMPARE(indexes(path_), 2);

        QVERIFY(QFile::remove(backup_));
        query_file(path_, QStringLiteral("DELETE FROM Rolodex"));
        query_file(path_, QStringLiteral("DROP INDEX Rolodex_Drink_Index"));
        const QByteArray empty = bytes_of(path_);
        DrinkStore store;
        store.database().Open_Drink_Database(path_);
        QVERIFY_THROWS_EXCEPTION(StoreError, store.Find_Highest_Index());
        store.database().Close_Drink_Database();
        QCOMPARE(bytes_of(path_), empty);
        QVERIFY(!QFile::exists(backup_));
    }

    void a_copy_that_cannot_be_made_is_reported_once_and_the_write_goes_on() {
        // Root may write anywhere, so a folder in the copy's place is what makes it fail.
        QVERIFY(QDir().mkpath(backup_ + QStringLiteral("/kept")));
        RecordingView view;
        DrinkStore store(view);
        mark_and_step(store, view, QStringLiteral("8"));
        QCOMPARE(store.Current_Index, 2);

        const std::optional<StoreError> problem = store.database().take_backup_problem();
        QVERIFY(problem.has_value());
        QCOMPARE(problem->kind(), StoreError::Kind::BackupFailed);
        QCOMPARE(problem->path(), backup_);
        QVERIFY(!store.database().take_backup_problem());
        QVERIFY(!QFile::exists(backup_ + QStringLiteral("-new")));
        QVERIFY(QFileInfo::exists(backup_ + QStringLiteral("/kept")));

        // Not tried again in the same run.
        view.tried = true;
        view.rating_text = QStringLiteral("6");
        store.Load_Drink(3);
        QVERIFY(!store.database().take_backup_problem());
        store.database().Close_Drink_Database();
        QCOMPARE(query_file(path_, QStringLiteral("SELECT ifnull(Rating, '-') FROM Rolodex "
                                                  "ORDER BY rowid")),
                 (std::vector<QVariant>{QStringLiteral("8"), QStringLiteral("6"),
                                        QStringLiteral("-"), QStringLiteral("-")}));
    }
};

QTEST_GUILESS_MAIN(BackupTest)
#include "backup_test.moc"
