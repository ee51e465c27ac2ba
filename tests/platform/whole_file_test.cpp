// Writing a file whole and reading one from outside: a write that fails for any reason (no room,
// a size limit) leaves the earlier file byte for byte and nothing beside it, whatever the
// payload's size; only a regular file is replaced or read, through a link too, and a pipe, a
// device or a folder is left as it is.
#include "full_disks.h"
#include "platform/whole_file.h"
#include "test_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <sys/stat.h>

using platform::FileProblem;
using testing_support::bytes_of;
using testing_support::payload;
using testing_support::write_bytes;

using testing_support::everything_in;

namespace {

// Gives only the file type bits, or 0 when nothing is there. It uses lstat, so a link is reported
// as a link and not as what it points to.
mode_t type_of(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

} // namespace

// The writing tests compare the folder's listing as well as the file's bytes, because a temporary
// file left behind would show only in the listing.
class WholeFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first, empty write creates the file and the two larger ones replace it. The same file is
    // then written through a link to see that its mode and the link both survive.
    void writes_whole_and_keeps_permissions_and_links() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        // Below and above every buffer on the way (Qt's 16 KiB, a 1 MiB chunk).
        for (const qsizetype size : {qsizetype(0), qsizetype(100), qsizetype(3 << 20)}) {
            const QByteArray bytes = payload(size);
            const FileProblem problem = platform::write_file_whole(path, bytes);
            QVERIFY2(problem.ok(), qPrintable(QString::number(problem.error_number)));
            QCOMPARE(bytes_of(path), bytes);
        }
        // Set after the first writes, so the next write has to carry an existing mode over to the
        // new contents.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        // The target is relative, so it has to be resolved from the link's own folder and not from
        // the working directory.
        QVERIFY(QFile::link(QStringLiteral("out.txt"), link));
        QVERIFY(platform::write_file_whole(link, "through the link").ok());
        // Renaming a new file onto the link's name would have turned the link into a regular file
        // and left out.txt with its old bytes.
        QCOMPARE(type_of(link), mode_t(S_IFLNK));
        QCOMPARE(bytes_of(path), QByteArray("through the link"));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask drops the file type bits and keeps the permissions with the set-id and sticky
        // bits.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(everything_in(dir.path()), QStringList({"link.txt", "out.txt"}));
    }

    // Crosses two causes of failure with two sizes, since a small payload can sit in a buffer and
    // fail only when it is flushed, while a large one can fail midway through writing.
    void a_failed_write_leaves_the_old_file_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("file_system");
        QTest::newRow("full file system, small payload") << qsizetype(100) << true;
        QTest::newRow("full file system, large payload") << qsizetype(3 << 20) << true;
        QTest::newRow("size limit, small payload") << qsizetype(100) << false;
        QTest::newRow("size limit, large payload") << qsizetype(3 << 20) << false;
    }
    void a_failed_write_leaves_the_old_file() {
        QFETCH(qsizetype, size);
        QFETCH(bool, file_system);
        testing_support::SmallFileSystem full;
        QTemporaryDir plain;
        if (file_system && !full.ok())
            QSKIP("no tmpfs can be mounted here");
        const QString folder = file_system ? full.path() : plain.path();
        const QString kept = QDir(folder).filePath(QStringLiteral("kept.txt"));
        const QString fresh = QDir(folder).filePath(QStringLiteral("fresh.txt"));
        // Written before the file system is filled or the limit is set, while there is still room
        // for it.
        QVERIFY(write_bytes(kept, "the user's earlier file"));
        QStringList before = everything_in(folder);
        FileProblem kept_problem;
        FileProblem fresh_problem;
        if (file_system) {
            QVERIFY(full.fill());
            // Listed again after filling, so that whatever fill() adds counts as having been there
            // before.
            before = everything_in(folder);
            kept_problem = platform::write_file_whole(kept, payload(size));
            fresh_problem = platform::write_file_whole(fresh, payload(size));
        } else {
            // Both payloads are larger than this limit. The object lives only in this block, so
            // the checks below run after it is gone.
            const testing_support::FileSizeLimit limit(16);
            kept_problem = platform::write_file_whole(kept, payload(size));
            fresh_problem = platform::write_file_whole(fresh, payload(size));
        }
        // Replacing a file and creating one must fail alike. disk_full() is true for ENOSPC but
        // not for EFBIG, where the disk may still have room.
        for (const FileProblem& problem : {kept_problem, fresh_problem}) {
            QCOMPARE(problem.kind, FileProblem::Kind::System);
            QCOMPARE(problem.error_number, file_system ? ENOSPC : EFBIG);
            QCOMPARE(problem.disk_full(), file_system);
        }
        // The problem names the file the caller asked for, not a temporary one used on the way.
        QCOMPARE(kept_problem.path, kept);
        QCOMPARE(bytes_of(kept), QByteArray("the user's earlier file"));
        // fresh.txt is not in the earlier listing, so this also shows that the failed write did
        // not create it.
        QCOMPARE(everything_in(folder), before);
    }

    // Covers both ways to abandon a write: an explicit cancel(), after which commit() must report
    // failure, and a writer destroyed without a commit. Each writer has its own block, so its
    // destructor has run before the folder is checked.
    void a_cancelled_write_leaves_the_old_file() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.txt"));
        QVERIFY(write_bytes(path, "earlier"));
        {
            platform::WholeFileWriter writer(path);
            QVERIFY(writer.write(payload(5000)));
            writer.cancel();
            QVERIFY(!writer.commit().ok());
        }
        {
            platform::WholeFileWriter writer(path);
            QVERIFY(writer.write(payload(5000)));
        } // never committed
        QCOMPARE(bytes_of(path), QByteArray("earlier"));
        QCOMPARE(everything_in(dir.path()), QStringList{"kept.txt"});
    }

    void special_files_are_left_as_they_are_data() {
        QTest::addColumn<QString>("make");
        QTest::addColumn<FileProblem::Kind>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << FileProblem::Kind::NotRegular;
        QTest::newRow("device") << QStringLiteral("device") << FileProblem::Kind::NotRegular;
        QTest::newRow("link to a FIFO") << QStringLiteral("link") << FileProblem::Kind::NotRegular;
        QTest::newRow("folder") << QStringLiteral("folder") << FileProblem::Kind::Folder;
    }
    void special_files_are_left_as_they_are() {
        QFETCH(QString, make);
        QFETCH(FileProblem::Kind, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target"));
        // The special file itself, which differs from path only in the link row. There the calls
        // are given the link, while the type is checked on the FIFO behind it.
        QString node = path;
        if (make == QLatin1String("fifo")) {
            QVERIFY(testing_support::make_fifo(path));
        } else if (make == QLatin1String("device")) {
            if (!testing_support::make_full_device(path))
                QSKIP("this user cannot make a device node");
        } else if (make == QLatin1String("link")) {
            node = dir.filePath(QStringLiteral("fifo"));
            QVERIFY(testing_support::make_fifo(node));
            QVERIFY(QFile::link(node, path));
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        // Taken before any call and compared at the end: a FIFO replaced by a regular file would
        // keep its name in the listing but change its type.
        const mode_t type = type_of(node);
        const QStringList before = everything_in(dir.path());
        for (const qsizetype size : {qsizetype(10), qsizetype(3 << 20)}) {
            const FileProblem problem = platform::write_file_whole(path, payload(size));
            QCOMPARE(problem.kind, kind);
            QCOMPARE(problem.path, path);
        }
        // A plain open of a FIFO for reading waits until a writer appears, so getting past this
        // call also shows that the reader does not block on one.
        const platform::FileRead read = platform::read_outside_file(path, 1 << 20);
        QCOMPARE(read.problem.kind, kind);
        QVERIFY(read.bytes.isEmpty());
        QCOMPARE(type_of(node), type);
        QCOMPARE(everything_in(dir.path()), before);
    }

    // The bound is inclusive: 70000 bytes pass a bound of 70000, while a bound of 69999 gives
    // TooLarge with the real size and no bytes, not a shortened text.
    void reads_a_regular_file_up_to_its_bound() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.json"));
        QVERIFY(write_bytes(path, payload(70000)));
        const QString link = dir.filePath(QStringLiteral("link.json"));
        QVERIFY(QFile::link(path, link));
        for (const QString& name : {path, link}) {
            const platform::FileRead read = platform::read_outside_file(name, 70000);
            QVERIFY(read.problem.ok());
            QCOMPARE(read.bytes, payload(70000));
        }
        const platform::FileRead longer = platform::read_outside_file(path, 69999);
        QCOMPARE(longer.problem.kind, FileProblem::Kind::TooLarge);
        QCOMPARE(longer.problem.size, 70000);
        QVERIFY(longer.bytes.isEmpty());
        const platform::FileRead missing =
            platform::read_outside_file(dir.filePath(QStringLiteral("none")), 10);
        QCOMPARE(missing.problem.kind, FileProblem::Kind::Missing);
        // A file that claims no length (as in /proc) is still read, and still bounded.
        const platform::FileRead unsized =
            platform::read_outside_file(QStringLiteral("/proc/self/status"), 10);
        // A length of 0 would pass a check made before reading, so the bound of 10 has to be
        // applied to the bytes actually read.
        QCOMPARE(unsized.problem.kind, FileProblem::Kind::TooLarge);
        QVERIFY(platform::read_outside_file(QStringLiteral("/proc/self/status"), 1 << 20)
                    .bytes.startsWith("Name:"));
    }
};

QTEST_MAIN(WholeFileTest)
#include "whole_file_test.moc"
