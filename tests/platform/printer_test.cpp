// Where a print goes when it goes to a file: the name offered survives the real file dialog as
// shown, and a write that fails (a full device, a file system out of room) is told and leaves
// nothing cut under the user's name.
#include "platform/cups_printer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// While alive, no file of this process may grow past `bytes`: the way a full file system stops
// a write, without needing one. The signal such a write raises is ignored, so the write fails.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, so no write can meet the low limit while
    // the signal still has its default action, which would end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Just the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse: the limit goes back up first, and the signal stays ignored until then.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would put the limit and the handler back a second time, perhaps while another guard
    // still relies on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// A PDF of some size through the real drawing path.
QByteArray sample_pdf() {
    // Stays empty when drawing fails. Callers that need real content check for the "%PDF" start or
    // for a minimum size.
    QByteArray pdf;
    const QString error = platform::render_pdf(
        QStringLiteral("Sample"), platform::pdf_file_layout(),
        [](QPdfWriter& writer) {
            QPainter painter(&writer);
            // Two hundred separate lines give the file its bulk; the out-of-room test needs more
            // than 8192 bytes.
            for (int i = 0; i < 200; ++i)
                painter.drawText(QPointF(100, 100 + 60 * i),
                                 QStringLiteral("Line %1 of the sample page").arg(i));
            // An empty string means success here, the same convention by which the result of
            // render_pdf is judged below.
            return painter.end() ? QString() : QStringLiteral("not ended");
        },
        &pdf);
    return error.isEmpty() ? pdf : QByteArray();
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of passing unnoticed.
QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. They share one temporary folder,
// so each test uses file names of its own in it or makes a subfolder.
class PrinterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // When this check fails, Qt Test runs none of the tests, so none of them works with a folder
    // that was never made.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // Each row pairs a document title with the file name expected for it; the test of the same
    // name runs once per row.
    void suggested_name_is_what_the_file_dialog_gives_back_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("file_name");
        QTest::newRow("plain") << QStringLiteral("Gin Fizz") << QStringLiteral("Gin Fizz.pdf");
        QTest::newRow("quotes") << QStringLiteral("The \"Original\" Margarita")
                                << QStringLiteral("The 'Original' Margarita.pdf");
        QTest::newRow("one quote") << QStringLiteral("12\" Sub") << QStringLiteral("12' Sub.pdf");
        QTest::newRow("slashes") << QStringLiteral("Rum/Coke\\Lime")
                                 << QStringLiteral("Rum-Coke-Lime.pdf");
        QTest::newRow("wildcards") << QStringLiteral("Why? Not*") << QStringLiteral("Why Not.pdf");
        // The tab becomes one blank, the "\r\n" pair also becomes one and not two, and the control
        // character at the end leaves nothing behind.
        QTest::newRow("controls") << QStringLiteral("Tab\tand\r\nbreak\x01")
                                  << QStringLiteral("Tab and break.pdf");
        QTest::newRow("leading dot and tilde")
            << QStringLiteral(" .~.Hidden Punch") << QStringLiteral("Hidden Punch.pdf");
        QTest::newRow("nothing left") << QStringLiteral("\"/\"") << QStringLiteral("'-'.pdf");
        QTest::newRow("empty") << QString() << QStringLiteral("print.pdf");
        // The title is cut to 100 characters before the type is added, which makes a name of 104.
        QTest::newRow("long") << QString(300, QLatin1Char('x'))
                              << QString(100, QLatin1Char('x')) + QStringLiteral(".pdf");
        QTest::newRow("accents") << QStringLiteral("Café Crème")
                                 << QStringLiteral("Café Crème.pdf");
    }
    void suggested_name_is_what_the_file_dialog_gives_back() {
        QFETCH(QString, document);
        QFETCH(QString, file_name);
        const QString suggested = platform::suggested_pdf_path(document);
        QCOMPARE(QFileInfo(suggested).fileName(), file_name);
        QCOMPARE(QFileInfo(suggested).absolutePath(), QDir::homePath());

        // The real dialog, accepted as the user would with Enter, in a folder of our own.
        const QString offered = dir_.filePath(file_name);
        bool seen = false;
        // ask_save_file does not return until its dialog closes, so the key press is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            // If Enter did not close the dialog, it is rejected here. The call then returns and
            // the comparison fails, where otherwise the test would hang.
            if (dialog->isVisible())
                dialog->reject();
        });
        const QString chosen = platform::dialogs().ask_save_file(
            nullptr, QStringLiteral("Save as PDF"), offered, QStringLiteral("PDF files (*.pdf)"));
        QVERIFY(seen);
        QCOMPARE(chosen, offered);
    }

    void name_typed_without_its_type_gets_pdf() {
        const QString typed = dir_.filePath(QStringLiteral("Original"));
        QTimer::singleShot(0, this, [&typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Puts the bare name "Original" in place of the offered "Gin Fizz.pdf", so the ".pdf"
            // in the result can only have been added after the dialog was accepted.
            dialog->selectFile(QFileInfo(typed).fileName());
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        const QString chosen = platform::dialogs().ask_save_file(
            nullptr, QStringLiteral("Save as PDF"), dir_.filePath(QStringLiteral("Gin Fizz.pdf")),
            QStringLiteral("PDF files (*.pdf)"));
        QCOMPARE(chosen, typed + QStringLiteral(".pdf"));
    }

    void written_file_holds_every_byte() {
        const QByteArray pdf = sample_pdf();
        QVERIFY(pdf.startsWith("%PDF"));
        const QString path = dir_.filePath(QStringLiteral("whole.pdf"));
        // The temporary QFile closes at the end of this statement, leaving a file of no length at
        // the path.
        QVERIFY(QFile(path).open(QIODevice::WriteOnly)); // an older, empty file is replaced
        QCOMPARE(platform::write_pdf_file(path, pdf), QString());
        QCOMPARE(read_file(path), pdf);
        // The trailing asterisk also matches names that continue after ".pdf", so a leftover
        // working file named that way would show up as a second entry.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("whole.pdf*")}, QDir::Files),
                 QStringList{QStringLiteral("whole.pdf")});
    }

    // On Linux this device opens normally and fails each write with "no space left", so the error
    // comes from writing and not from opening.
    void a_full_device_is_told() {
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("/dev/full is not writable here");
        const QString error = platform::write_pdf_file(QStringLiteral("/dev/full"), sample_pdf());
        QVERIFY2(error.startsWith(QStringLiteral("The file /dev/full could not be written.")),
                 qPrintable(error));
        // The device node must outlive the failed write: neither removed as a half-written file
        // would be, nor replaced by a regular file.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists());
        QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    void a_file_system_out_of_room_leaves_nothing_cut() {
        const QByteArray pdf = sample_pdf();
        // The limit below is 4096 bytes, so a PDF of over twice that cannot fit, and both writes
        // must fail.
        QVERIFY(pdf.size() > 8192);
        QTemporaryDir folder(dir_.filePath(QStringLiteral("full-XXXXXX")));
        const QString fresh = folder.filePath(QStringLiteral("fresh.pdf"));
        const QString kept = folder.filePath(QStringLiteral("kept.pdf"));
        {
            // The inner scope closes the file, so its text has reached the disk before it is read
            // back.
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the user's earlier file");
        }
        // Declared outside the limited scope, so the results are checked after the limit is
        // lifted. The limit holds for the whole process, and a test log written to a file would
        // fall under it too.
        QString fresh_error;
        QString kept_error;
        QCOMPARE(read_file(kept), QByteArray("the user's earlier file"));
        {
            const FileSizeLimit limit(4096);
            fresh_error = platform::write_pdf_file(fresh, pdf);
            kept_error = platform::write_pdf_file(kept, pdf);
        }
        QVERIFY2(fresh_error.contains(QStringLiteral("could not be written")),
                 qPrintable(fresh_error));
        QVERIFY2(kept_error.contains(QStringLiteral("could not be written")),
                 qPrintable(kept_error));
        QVERIFY(!QFileInfo::exists(fresh));
        QCOMPARE(read_file(kept), QByteArray("the user's earlier file"));
        // Hidden files are listed as well, so a leftover working file whose name starts with a dot
        // would also be found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.pdf")});
    }

    // A path that names a folder must give an error, and the folder must still be there
    // afterwards.
    void a_folder_is_not_a_file() {
        const QString error = platform::write_pdf_file(dir_.path(), sample_pdf());
        QVERIFY2(error.contains(QStringLiteral("could not be written")), qPrintable(error));
        QVERIFY(QFileInfo(dir_.path()).isDir());
    }

private:
    // Removed with all its contents when the test object is destroyed.
    QTemporaryDir dir_;
};

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
