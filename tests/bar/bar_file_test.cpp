// The bar file: what a save writes is what a read gives back, names no drink uses included; a
// file that is not a bar is moved aside whole, never read in part nor overwritten.
#include "bar/bar_file.h"
#include "full_disks.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using bar::BarFileRead;
using testing_support::bytes_of;
using testing_support::write_bytes;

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

    // The user's own knowledge: beside the bar, written whole, read back; none is no problem,
    // and a folder in its place is one.
    void the_bar_knowledge_reads_back() {
        QTemporaryDir home;
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        const QString path = bar::bar_knowledge_path();
        qputenv("XDG_CONFIG_HOME", old);
        QCOMPARE(path, home.filePath(QStringLiteral("pourbook/bar-knowledge.txt")));
        const bar::KnowledgeFileRead none = bar::read_knowledge_file(path);
        QVERIFY(!none.found);
        QVERIFY(none.problem.ok());
        QVERIFY(bar::write_knowledge_file(path, {"# mine", "Crème < Cream"}).ok());
        const bar::KnowledgeFileRead read = bar::read_knowledge_file(path);
        QVERIFY(read.found);
        QCOMPARE(read.text, QStringLiteral("# mine\nCrème < Cream\n"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        const bar::KnowledgeFileRead folder = bar::read_knowledge_file(path);
        QVERIFY(!folder.found);
        QCOMPARE(folder.problem.kind, platform::FileProblem::Kind::Folder);
    }

    void written_names_read_back() {
        QTemporaryDir dir;
        // The folder is made on the first save.
        const QString path = dir.filePath(QStringLiteral("pourbook/bar.json"));
        QCOMPARE(bar::read_bar_file(path).status, BarFileRead::Status::Missing);
        const QStringList names{"Gin", "Crème de cassis", "Line\nbreak \"quoted\"",
                                QString(10000, QLatin1Char('x'))};
        QVERIFY(bar::write_bar_file(path, names).ok());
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

    // A pipe there would block the read, a device would be read or replaced: what is no file
    // is told and stays where it is, and no save replaces it.
    void what_is_no_file_is_left_alone_data() {
        QTest::addColumn<QString>("make");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void what_is_no_file_is_left_alone() {
        QFETCH(QString, make);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bar.json"));
        if (make == QLatin1String("fifo"))
            QVERIFY(testing_support::make_fifo(path));
        else if (make == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (!testing_support::make_full_device(path))
            QSKIP("this user cannot make a device node");
        const QStringList before =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        const BarFileRead read = bar::read_bar_file(path);
        QCOMPARE(read.status, BarFileRead::Status::Refused);
        QVERIFY(read.kept_as.isEmpty());
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(!bar::write_bar_file(path, {"Gin"}).ok());
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
        QVERIFY(!QFileInfo(path).isFile());
    }

    void a_failed_save_says_why_and_keeps_the_old_file() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bar.json"));
        QVERIFY(bar::write_bar_file(path, {"Gin"}).ok());
        const QByteArray before = bytes_of(path);
        // A file where the folder should be.
        QVERIFY(write_bytes(dir.filePath(QStringLiteral("blocked")), "x"));
        QVERIFY(
            !bar::write_bar_file(dir.filePath(QStringLiteral("blocked/bar.json")), {"Rum"}).ok());
        // A save that cannot replace the file leaves it as it was.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool written = bar::write_bar_file(path, {"Rum"}).ok();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        if (written)
            QSKIP("this user writes into read-only folders (root)");
        QCOMPARE(bytes_of(path), before);
    }

    // A few names fit in any buffer, thousands do not: neither may cut the file on a full disk
    // or past a size limit.
    void a_save_without_room_keeps_the_old_file_data() {
        QTest::addColumn<int>("names");
        QTest::addColumn<bool>("file_system");
        QTest::newRow("full file system, a few names") << 3 << true;
        QTest::newRow("full file system, many names") << 5000 << true;
        QTest::newRow("size limit, a few names") << 3 << false;
        QTest::newRow("size limit, many names") << 5000 << false;
    }
    void a_save_without_room_keeps_the_old_file() {
        QFETCH(int, names);
        QFETCH(bool, file_system);
        testing_support::SmallFileSystem full;
        QTemporaryDir plain;
        if (file_system && !full.ok())
            QSKIP("no tmpfs can be mounted here");
        const QString path =
            QDir(file_system ? full.path() : plain.path()).filePath(QStringLiteral("bar.json"));
        QVERIFY(bar::write_bar_file(path, {"Gin", "Lime juice"}).ok());
        const QByteArray before = bytes_of(path);
        QStringList many;
        for (int i = 0; i < names; ++i)
            many << QStringLiteral("Bottle number %1").arg(i);
        platform::FileProblem problem;
        if (file_system) {
            QVERIFY(full.fill());
            problem = bar::write_bar_file(path, many);
        } else {
            const testing_support::FileSizeLimit limit(16);
            problem = bar::write_bar_file(path, many);
        }
        QVERIFY(!problem.ok());
        QCOMPARE(problem.disk_full(), file_system);
        QCOMPARE(bytes_of(path), before);
        QCOMPARE(bar::read_bar_file(path).names, QStringList({"Gin", "Lime juice"}));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(BarFileTest)
#include "bar_file_test.moc"
