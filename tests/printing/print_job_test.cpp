// A print that goes to a PDF file, as it does with no printer: the file holds every byte of the
// page, and one that cannot be written (no room left, a size limit, a device, a pipe or a
// folder in its place) is told by name and leaves whatever was there as it was. A print to a
// printer keeps the window drawing while the printer's answer is awaited.
#include "full_disks.h"
#include "paint_counter.h"
#include "platform/cups_printer.h"
#include "printing/print_job.h"
#include "private_cups.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

using namespace testing_support;

using testing_support::everything_in;

namespace {

// Pages through the real drawing path: one page stays below the buffers on the way, forty go
// well past them.
platform::DrawDocument sample(int pages) {
    return [pages](QPdfWriter& writer) {
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            for (int i = 0; i < 200; ++i)
                painter.drawText(QPointF(100, 100 + 60 * i),
                                 QStringLiteral("Line %1 of page %2").arg(i).arg(page));
        }
        return painter.end() ? platform::DrawFailure::None : platform::DrawFailure::NotFinished;
    };
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT

    // Prints the sample into `path` with no printer, saying yes to the PDF file; the one
    // message told afterwards, or empty text.
    QString print_to(const QString& path, bool* printed, int pages = 1) {
        ScopedScriptedDialogs scripted;
        ScriptedDialogs& boxes = *scripted;
        boxes.answers = {true};
        boxes.save_paths = {path};
        *printed = printing::print_document(nullptr, QStringLiteral("Sample"), sample(pages));
        return boxes.shown.size() == 3 ? boxes.shown[2].text : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    // No printer, unless a test starts one.
    void init() { PrivateCups::use_none(dir_.filePath(QStringLiteral("none.sock"))); }

    void the_file_holds_every_byte_and_replaces_an_older_one() {
        const QString path = dir_.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(write_bytes(path, "an older file"));
        for (const int pages : {1, 40}) {
            bool printed = false;
            QCOMPARE(print_to(path, &printed, pages), QString());
            QVERIFY(printed);
            const QByteArray pdf = bytes_of(path);
            QVERIFY(pdf.startsWith("%PDF"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
            QVERIFY2(pages == 1 ? pdf.size() < 16384 : pdf.size() > 65536,
                     qPrintable(QString::number(pdf.size())));
        }
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("whole.pdf*")}, QDir::Files),
                 QStringList{QStringLiteral("whole.pdf")});
    }

    void a_file_that_cannot_be_written_is_told_and_left_as_it_was_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("told");
        QTest::newRow("full file system")
            << QStringLiteral("full") << QStringLiteral("the disk is full");
        QTest::newRow("size limit")
            << QStringLiteral("limit")
            << QStringLiteral("larger than this system lets a program write");
        QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("not a regular file");
        QTest::newRow("FIFO") << QStringLiteral("fifo") << QStringLiteral("not a regular file");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("it is a folder");
    }
    void a_file_that_cannot_be_written_is_told_and_left_as_it_was() {
        QFETCH(QString, place);
        QFETCH(QString, told);
        SmallFileSystem full;
        QTemporaryDir plain;
        if (place == QLatin1String("full") && !full.ok())
            QSKIP("no tmpfs can be mounted here");
        const QString folder = place == QLatin1String("full") ? full.path() : plain.path();
        const QString path = QDir(folder).filePath(QStringLiteral("Sample.pdf"));
        bool made = true;
        if (place == QLatin1String("device"))
            made = make_full_device(path);
        else if (place == QLatin1String("fifo"))
            made = make_fifo(path);
        else if (place == QLatin1String("folder"))
            made = QDir().mkdir(path);
        else
            QVERIFY(write_bytes(path, "the user's earlier file"));
        if (!made)
            QSKIP("this user cannot make that node");
        if (place == QLatin1String("full"))
            QVERIFY(full.fill());
        struct stat before {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const QStringList listed = everything_in(folder);

        for (const int pages : {1, 40}) {
            bool printed = true;
            QString message;
            if (place == QLatin1String("limit")) {
                const FileSizeLimit limit(4096);
                message = print_to(path, &printed, pages);
            } else {
                message = print_to(path, &printed, pages);
            }
            QVERIFY(!printed);
            QVERIFY2(message.contains(QStringLiteral("The file %1 could not be written")
                                          .arg(QDir::toNativeSeparators(path))),
                     qPrintable(message));
            QVERIFY2(message.contains(told), qPrintable(message));
        }
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        if (S_ISREG(before.st_mode))
            QCOMPARE(bytes_of(path), QByteArray("the user's earlier file"));
        QCOMPARE(everything_in(folder), listed);
    }

    // The printer takes its time (HeldOutput): meanwhile the window goes on drawing under the
    // hourglass, and when it is closed and gone before the printer answers, the answer is told
    // all the same.
    void the_window_draws_while_the_printer_answers_and_its_answer_outlives_it() {
        start_printer(cups_);
        const HeldOutput held(*cups_);
        QVERIFY(held.ok());
        ScopedScriptedDialogs scripted;
        auto window = std::make_unique<QWidget>();
        window->resize(200, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const PaintCounter counter(window.get());
        bool drawn = false;
        bool hourglass = false;
        QTimer::singleShot(1500, this, [&] {
            window->update();
            QTimer::singleShot(300, this, [&] {
                drawn = counter.paints > 0;
                hourglass = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
                window.reset(); // closed and gone
                cups_->cancel_jobs();
            });
        });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!printing::print_document(window.get(), QStringLiteral("Sample"), sample(5)));
        QVERIFY(clock.elapsed() < 15000);
        QVERIFY(drawn);
        QVERIFY(hourglass);
        QVERIFY(!window);
        QCOMPARE(scripted->shown.size(), std::size_t(1));
        QVERIFY2(scripted->shown[0].text.contains(QStringLiteral("did not print the job")),
                 qPrintable(scripted->shown[0].text));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(PrintJobTest)
#include "print_job_test.moc"
