// The bar file: what a save writes is what a read gives back, names no drink uses included; a
// file that is not a bar is moved aside whole, never read in part nor overwritten.
#include "bar/bar_file.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using bar::BarFileRead;
using testing_support::bytes_of;
using testing_support::write_bytes;

// Each test works in its own temporary folder, which is deleted when the test function returns.
// Checks on content compare raw bytes where the file must survive unchanged, and names where it is
// read.
class BarFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void path_follows_the_config_home() {
        QTemporaryDir home;
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        // The variable changes while the process runs, so bar_file_path() has to look it up at the
        // call and not keep an earlier answer.
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QCOMPARE(bar::bar_file_path(), home.filePath(QStringLiteral("pourbook/bar.json")));
        qputenv("XDG_CONFIG_HOME", old);
    }

    void written_names_read_back() {
        QTemporaryDir dir;
        // The folder is made on the first save.
        const QString path = dir.filePath(QStringLiteral("pourbook/bar.json"));
        // A file that does not exist is a state of its own, distinct from a damaged one: there is
        // nothing to move aside.
        QCOMPARE(bar::read_bar_file(path).status, BarFileRead::Status::Missing);
        // The names cover a letter outside ASCII, a line break and quotes that JSON must escape,
        // and a text of 10000 characters.
        const QStringList names{"Gin", "Crème de cassis", "Line\nbreak \"quoted\"",
                                QString(10000, QLatin1Char('x'))};
        QString error;
        QVERIFY2(bar::write_bar_file(path, names, &error), qPrintable(error));
        const BarFileRead read = bar::read_bar_file(path);
        QCOMPARE(read.status, BarFileRead::Status::Read);
        QCOMPARE(read.names, names);
        QVERIFY(bytes_of(path).contains("\"on_hand\""));
        // Only the file itself is left: the save went through a temporary file.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pourbook"))).entryList(QDir::Files),
                 QStringList{"bar.json"});
    }

    // The rows fail at different depths: the text is no JSON, the bytes are no UTF-8, the top
    // level or the value of "on_hand" has the wrong type, or one entry is no string. A single
    // wrong entry condemns the whole list, so "Gin" beside 7 is not kept.
    void damaged_files_are_kept_aside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("Gin, Rum");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"on_hand\": [\"G\xff\xfe\"]}");
        QTest::newRow("not an object") << QByteArray("[\"Gin\"]");
        QTest::newRow("no list") << QByteArray("{\"on_hand\": \"Gin\"}");
        QTest::newRow("not names") << QByteArray("{\"on_hand\": [\"Gin\", 7]}");
        QTest::newRow("cut short") << QByteArray("{\"on_hand\": [\"Gin\"");
        QTest::newRow("empty") << QByteArray();
        // This row is well-formed JSON holding only strings, and it must be refused all the same.
        // The loop passes 10485760 bytes in steps of 7, and the closing piece brings the total to
        // 10485768.
        QByteArray huge("{\"on_hand\": [");
        while (huge.size() < 10 * 1024 * 1024)
            huge += "\"Gin\", ";
        huge += "\"Rum\"]}";
        QTest::newRow("10 MB") << huge;
    }
    void damaged_files_are_kept_aside() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bar.json"));
        QVERIFY(write_bytes(path, bytes));
        const QString earlier_aside = path + QStringLiteral(".damaged");
        // With the first name taken, the reader has to pick a free one; the checks below want "-2"
        // and the earlier file untouched.
        QVERIFY(write_bytes(earlier_aside, "an earlier one"));

        const BarFileRead read = bar::read_bar_file(path);
        QCOMPARE(read.status, BarFileRead::Status::Damaged);
        QVERIFY(read.names.isEmpty());
        QVERIFY(!read.problem.isEmpty());
        QCOMPARE(read.kept_as, path + QStringLiteral(".damaged-2"));
        // The whole content is compared, so the file must have been moved and not rewritten from
        // what could be parsed.
        QCOMPARE(bytes_of(read.kept_as), bytes);
        QCOMPARE(bytes_of(earlier_aside), QByteArray("an earlier one"));
        QVERIFY(!QFile::exists(path));
        // The next read starts a new bar.
        QCOMPARE(bar::read_bar_file(path).status, BarFileRead::Status::Missing);
    }

    // A folder under the file's name exists but cannot be read as a file. It counts as damaged,
    // not as missing, and is moved aside as a folder.
    void unreadable_files_are_damaged() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("bar.json"));
        QVERIFY(QDir().mkpath(folder));
        const BarFileRead read = bar::read_bar_file(folder);
        QCOMPARE(read.status, BarFileRead::Status::Damaged);
        QVERIFY(QFileInfo(read.kept_as).isDir());
    }

    void a_failed_save_says_why_and_keeps_the_old_file() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bar.json"));
        // The error pointer may be null when the caller does not want the reason.
        QVERIFY(bar::write_bar_file(path, {"Gin"}, nullptr));
        const QByteArray before = bytes_of(path);
        // A file where the folder should be.
        QString error;
        QVERIFY(write_bytes(dir.filePath(QStringLiteral("blocked")), "x"));
        // The parent of the target is a plain file, so the folder for the save cannot be made.
        QVERIFY(!bar::write_bar_file(dir.filePath(QStringLiteral("blocked/bar.json")), {"Rum"},
                                     &error));
        QVERIFY(!error.isEmpty());
        // A save that cannot replace the file leaves it as it was.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = bar::write_bar_file(path, {"Rum"}, &error);
        // Write permission comes back before the checks, since QSKIP and a failing QCOMPARE return
        // at once and the temporary folder could not be emptied otherwise.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        // Permission bits do not hold root back, so a successful save proves nothing about the
        // failing case, and the test is skipped.
        if (written)
            QSKIP("this user writes into read-only folders (root)");
        QCOMPARE(bytes_of(path), before);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(BarFileTest)
#include "bar_file_test.moc"
