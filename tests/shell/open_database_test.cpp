// Where the main window finds its database: the current directory, then the user's data
// folder, a first start that copies the bundled database there, and the failure of both.
#include "full_disks.h"
#include "platform/command3d.h"
#include "platform/panel3d.h"
#include "shell_fixture.h"
#include "store/drink_database.h"
#include "store/store_error.h"
#include "wording/store_messages.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

using namespace testing_support;

namespace {

// SHA-256 of the whole content, so two digests are equal only when the files agree byte for byte.
// A file that cannot be opened gives an empty array.
QByteArray digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Builds two drinks in spite of its name: the given name goes to drink 1, which the main window
// shows first, and drink 2 is always "Second". The tests count on both, through Highest_Index
// being 2 and Next_Rec having a drink to move to.
std::vector<TestDrink> one_drink(const QString& name) {
    return {{1, name, QStringLiteral("Shake."), QStringLiteral("Nice."), false, {}},
            {2, QStringLiteral("Second"), QStringLiteral("Stir."), QVariant(), false, {}}};
}

} // namespace

// The slots tell which file was opened by the caption of drink 1: each candidate database gets a
// different name there. The argument of open() is the bundled database; an empty string means
// there is none to copy.
class OpenDatabaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void current_directory_comes_first() {
        ShellFixture f;
        QVERIFY(QDir().mkpath(f.second_folder()));
        // Both places hold a usable file, so only the order of the search can decide between
        // "Here" and "There".
        QVERIFY(write_test_database(f.cwd_file(), one_drink(QStringLiteral("Here")), {}));
        QVERIFY(write_test_database(f.second_file(), one_drink(QStringLiteral("There")), {}));
        shell::Program* p = f.make_program();
        QVERIFY(p->open(QString()));
        shell::view_drink* w = &p->main_window();
        // An empty folder stands for the current directory; when the second folder is used the
        // same field reads C:\POURBOOK\.
        QCOMPARE(p->Database_Folder, QString());
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Here"));
        QCOMPARE(w->store().Current_Index, 1);
        QCOMPARE(w->store().Highest_Index, 2);

        // The Recall menu right after start-up: one item for drink 1.
        QCOMPARE(w->m_drink_at(1)->text(), QStringLiteral("&1. Here"));
        // The item's data is the drink's number as text with a leading space, and the comparison
        // is exact, so the space counts.
        QCOMPARE(w->m_drink_at(1)->data().toString(), QStringLiteral(" 1"));
        QVERIFY(w->m_drink_at(1)->isVisible());
        // Items 2 to 9 exist from the start but stay hidden, as only one drink has been shown so
        // far.
        for (int i = 2; i <= 9; ++i)
            QVERIFY(!w->m_drink_at(i)->isVisible());
    }

    // Whatever makes the first file unusable, the second folder is tried once.
    void second_folder_when_first_fails_data() {
        QTest::addColumn<QByteArray>("first_file"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        // The length is given explicitly: 27 characters and the literal's closing zero make 28
        // bytes.
        QTest::newRow("random bytes") << QByteArray("\x13\x37 not a database at all \x01\x02", 28);
    }
    void second_folder_when_first_fails() {
        QFETCH(QByteArray, first_file);
        ShellFixture f;
        // In the "missing" row nothing is written, so the current directory stays without a
        // database.
        if (!first_file.isEmpty())
            QVERIFY(write_bytes(f.cwd_file(), first_file));
        QVERIFY(QDir().mkpath(f.second_folder()));
        QVERIFY(write_test_database(f.second_file(), one_drink(QStringLiteral("There")), {}));

        shell::Program* p = f.make_program();
        QVERIFY(p->open(QString()));
        shell::view_drink* w = &p->main_window();
        QCOMPARE(p->Database_Folder, QStringLiteral("C:\\POURBOOK\\"));
        QCOMPARE(w->drink_name->caption(), QStringLiteral("There"));
        QCOMPARE(w->m_drink_at(1)->text(), QStringLiteral("&1. There"));
        // The unusable file must be left where it was, neither emptied nor overwritten: 28 bytes
        // before, 28 bytes after.
        if (!first_file.isEmpty())
            QCOMPARE(QFile(f.cwd_file()).size(), qint64(first_file.size()));
    }

    void first_start_copies_the_pristine_database() {
        ShellFixture f;
        const QString pristine = f.spare_path(QStringLiteral("pristine.ROL"));
        QVERIFY(write_test_database(pristine, one_drink(QStringLiteral("Bundled")), {}));
        QVERIFY(QFile::setPermissions(pristine, QFileDevice::ReadOwner)); // as installed
        // Taken before the program sees the file, to be compared once a mark has been made.
        const QByteArray before = digest(pristine);

        shell::Program* p = f.make_program();
        QVERIFY(p->open(pristine));
        shell::view_drink* w = &p->main_window();
        QCOMPARE(p->Database_Folder, QStringLiteral("C:\\POURBOOK\\"));
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Bundled"));
        QVERIFY(QFile::exists(f.second_file()));
        // QFile::copy carries permissions over, so a copy of a read-only file stays read-only
        // unless they are changed afterwards; without write permission no mark could be stored.
        QVERIFY(QFileInfo(f.second_file()).isWritable());

        // Marks go into the user's copy, never into the bundled file.
        w->show();
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        f.make_program(); // the old program lets go of the file
        // Reads the mark from the file itself and not through a program, which proves that it
        // reached the disk.
        QCOMPARE(query_file(f.second_file(),
                            QStringLiteral("SELECT \"Tried?\" FROM Rolodex WHERE Drink_Index = 1")),
                 std::vector<QVariant>{QVariant(1)});
        QCOMPARE(digest(pristine), before);
    }

    // On a full disk the copy is not left cut (to be called damaged at every later start): the
    // user is told why, and then that no drink file could be opened.
    void a_first_start_on_a_full_disk_is_told_and_leaves_no_cut_copy() {
        SmallFileSystem full(512);
        if (!full.ok())
            QSKIP("no tmpfs can be mounted here");
        ShellFixture f;
        // Must be set before the program looks for the user's data folder, so that the folder
        // falls on the small file system.
        qputenv("XDG_DATA_HOME", full.path().toLocal8Bit());
        const QString pristine = f.spare_path(QStringLiteral("pristine.ROL"));
        QVERIFY(testing_support::write_numbered_database(pristine, 300));
        // Filled before open(), so the copy is what runs out of space.
        QVERIFY(full.fill());
        const QString copy = full.file(QStringLiteral("pourbook/TPW77.ROL"));
        f.boxes().expect_message(2);
        shell::Program* p = f.make_program();
        QVERIFY(!p->open(pristine));
        QCOMPARE(f.boxes().shown.size(), std::size_t(2));
        QCOMPARE(f.boxes().shown[0].icon, platform::MessageIcon::Warning);
        QVERIFY2(f.boxes().shown[0].text.contains(
                     QStringLiteral("The file %1 could not be written: the disk is full")
                         .arg(QDir::toNativeSeparators(copy))),
                 qPrintable(f.boxes().shown[0].text));
        QVERIFY(!QFileInfo::exists(copy));
        // Hidden files are listed too, so a partial copy under a dot name would also be caught. A
        // folder that was never created gives the same empty list.
        QCOMPARE(QDir(full.file(QStringLiteral("pourbook"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void a_file_in_either_place_is_never_replaced() {
        ShellFixture f;
        const QString pristine = f.spare_path(QStringLiteral("pristine.ROL"));
        QVERIFY(write_test_database(pristine, one_drink(QStringLiteral("Bundled")), {}));
        QVERIFY(write_test_database(f.cwd_file(), one_drink(QStringLiteral("Mine")), {}));
        shell::Program* p = f.make_program();
        QVERIFY(p->open(pristine));
        shell::view_drink* w = &p->main_window();
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Mine"));
        // A usable file in the current directory ends the search, so the bundled database is not
        // copied even though one was offered.
        QVERIFY(!QFile::exists(f.second_file()));
    }

    void neither_place_fails_with_the_engine_text() {
        ShellFixture f;
        QString expected;
        try {
            // Opening the absent second file directly yields the very error the program should
            // meet, so its wording need not be repeated here. Had nothing been thrown, expected
            // would stay empty and the check below would stop the test.
            store::DrinkDatabase probe;
            probe.Open_Drink_Database(f.second_file());
        } catch (const store::StoreError& e) {
            expected = wording::StoreMessages::text(e);
        }
        QVERIFY(!expected.isEmpty());

        f.boxes().expect_message();
        shell::Program* p = f.make_program();
        // The bundled database is absent as well, so there is nothing to copy.
        QVERIFY(!p->open(f.spare_path(QStringLiteral("absent.ROL"))));
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QVERIFY2(f.boxes().shown[0].text.endsWith(QStringLiteral("\n\n") + expected),
                 qPrintable(f.boxes().shown[0].text));
        QVERIFY(!p->store().database().is_open());
        // A failed start must not leave a new file behind in either place, as the next start would
        // find it there.
        QVERIFY(!QFile::exists(f.second_file()));
        QVERIFY(!QFile::exists(f.cwd_file()));
    }

    // A drink table without a row is no usable file: the second folder is tried, and with no
    // drinks there either, start-up ends with the message saying so.
    void a_file_without_drinks_is_refused() {
        ShellFixture f;
        QVERIFY(write_test_database(f.cwd_file(), {}, {}));
        QVERIFY(QDir().mkpath(f.second_folder()));
        QVERIFY(write_test_database(f.second_file(), one_drink(QStringLiteral("There")), {}));
        shell::Program* p = f.make_program();
        QVERIFY(p->open(QString()));
        QCOMPARE(p->Database_Folder, QStringLiteral("C:\\POURBOOK\\"));
        QCOMPARE(p->main_window().drink_name->caption(), QStringLiteral("There"));
        QCOMPARE(p->store().Highest_Index, 2);

        // The new program comes first so that the old one lets go of the second file before it is
        // removed. The current directory still holds the database without drinks, so now both
        // places are without any.
        p = f.make_program();
        QVERIFY(QFile::remove(f.second_file()));
        QVERIFY(write_test_database(f.second_file(), {}, {}));
        f.boxes().expect_message();
        QVERIFY(!p->open(QString()));
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        const QString text = f.boxes().shown[0].text;
        QVERIFY2(
            text.startsWith(QStringLiteral("The drink database TPW77.ROL could not be opened")),
            qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("holds no drinks.")), qPrintable(text));
        // A database without drinks can be opened as a file, so refusing it also has to close it
        // again.
        QVERIFY(!p->store().database().is_open());
    }
};

QTEST_MAIN(OpenDatabaseTest)
#include "open_database_test.moc"
