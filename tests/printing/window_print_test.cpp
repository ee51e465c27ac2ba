// Printing a window's image, on real widgets into real PDF files: with no printer set up the
// user is told so and may save a PDF instead; a failure is told, never passed for success.
#include "pdf_reading.h"
#include "printing/window_print.h"
#include "private_cups.h"
#include "scripted_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cups/cups.h>

using testing_support::ScopedScriptedDialogs;
using testing_support::ShownBox;

namespace {

// A window twice as wide as it is high, with something to see.
class SampleWindow : public QWidget {
public:
    SampleWindow() {
        setWindowTitle(QStringLiteral("When to Say When"));
        setFixedSize(600, 300);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QStringLiteral("Know when to stop."), this);
        label->setStyleSheet(QStringLiteral("background: rgb(255, 128, 128)"));
        layout->addWidget(label);
    }
};

} // namespace

class WindowPrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // A server that does not exist: this machine has no printer at all.
    void init() {
        testing_support::PrivateCups::use_none(dir_.filePath(QStringLiteral("none.sock")));
    }

    void no_printer_saves_the_image_as_pdf_when_asked() {
        ScopedScriptedDialogs boxes;
        const QString path = dir_.filePath(QStringLiteral("window.pdf"));
        boxes->answers = {true};
        boxes->save_paths = {path};
        SampleWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        printing::print_window(window);

        QCOMPARE(boxes->shown.size(), std::size_t(2));
        QCOMPARE(boxes->shown[0].kind, ShownBox::Kind::Question);
        QCOMPARE(boxes->shown[0].title, QStringLiteral("Print"));
        QVERIFY(boxes->shown[0].text.contains(
            QStringLiteral("The printing service (CUPS) does not answer")));
        QCOMPARE(boxes->shown[1].kind, ShownBox::Kind::SaveFile);
        QVERIFY(boxes->shown[1].text.endsWith(QStringLiteral("When to Say When.pdf")));
        QCOMPARE(testing_support::pdf_page_count(path), 1);
        const auto images = testing_support::pdf_images(path);
        QCOMPARE(images.size(), std::size_t(1));
        // The window's own pixels, its aspect kept.
        QCOMPARE(images[0].width * 300, images[0].height * 600);
        const auto words = testing_support::read_pdf_words(path).words;
        QVERIFY2(words.empty(), "the image is a picture, not text");
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void no_printer_and_declined_prints_nothing() {
        ScopedScriptedDialogs boxes;
        boxes->answers = {false};
        boxes->save_paths = {dir_.filePath(QStringLiteral("declined.pdf"))};
        SampleWindow window;
        window.show();

        printing::print_window(window);

        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->unanswered, 0);
        QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("declined.pdf"))));
    }

    void a_file_that_cannot_be_written_is_told() {
        ScopedScriptedDialogs boxes;
        boxes->answers = {true};
        boxes->save_paths = {dir_.filePath(QStringLiteral("no-such-folder/window.pdf"))};
        SampleWindow window;
        window.show();

        printing::print_window(window);

        QCOMPARE(boxes->shown.size(), std::size_t(3));
        const ShownBox& told = boxes->shown[2];
        QCOMPARE(told.kind, ShownBox::Kind::Message);
        QCOMPARE(told.icon, platform::MessageIcon::Warning);
        QVERIFY(told.text.startsWith(QStringLiteral("The page was not printed.")));
        QVERIFY(told.text.contains(QStringLiteral("could not be written")));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void prints_the_image_on_the_default_printer() {
        testing_support::start_printer(cups_);
        ScopedScriptedDialogs boxes;
        SampleWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        printing::print_window(window);

        QVERIFY2(boxes->shown.empty(),
                 qPrintable(boxes->shown.empty() ? QString() : boxes->shown[0].text));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(cups_->wait_for_job());
        QCOMPARE(testing_support::pdf_page_count(cups_->job_pdf()), 1);
        const auto images = testing_support::pdf_images(cups_->job_pdf());
        QCOMPARE(images.size(), std::size_t(1));
        QCOMPARE(images[0].width * 300, images[0].height * 600);
    }

    void a_job_the_printer_refuses_is_told() {
        testing_support::start_printer(cups_);
        QVERIFY(cups_->run(QStringLiteral("cupsreject"), {QStringLiteral("TESTPDF")}));
        struct Accept {
            testing_support::PrivateCups& cups;
            ~Accept() { cups.run(QStringLiteral("cupsaccept"), {QStringLiteral("TESTPDF")}); }
        } accept_again{*cups_};
        ScopedScriptedDialogs boxes;
        SampleWindow window;
        window.show();

        printing::print_window(window);

        told_one_warning(*boxes, {QStringLiteral("did not take the job")});
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Once the printer takes jobs again, the old refusal is not told again.
        QVERIFY(cups_->run(QStringLiteral("cupsaccept"), {QStringLiteral("TESTPDF")}));
        printing::print_window(window);
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QVERIFY(cups_->wait_for_job());
    }

    void a_stopped_printer_is_told_and_the_job_waits() {
        testing_support::start_printer(cups_);
        QVERIFY(cups_->run(QStringLiteral("cupsdisable"), {QStringLiteral("TESTPDF")}));
        struct Restart {
            testing_support::PrivateCups& cups;
            ~Restart() {
                cups.cancel_jobs();
                cups.run(QStringLiteral("cupsenable"), {QStringLiteral("TESTPDF")});
            }
        } restart{*cups_};
        ScopedScriptedDialogs boxes;
        SampleWindow window;
        window.show();

        printing::print_window(window);

        told_one_warning(*boxes, {QStringLiteral("The printer TESTPDF is stopped")});
        QCOMPARE(cups_->active_jobs(), 1);
        QVERIFY(!QFileInfo::exists(cups_->job_pdf()) || QFileInfo(cups_->job_pdf()).size() == 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The printer takes the job, its filter fails and nothing comes out: CUPS still ends the
    // job as completed, with errors, which is the answer that counts.
    void a_job_whose_filter_fails_is_told() {
        testing_support::start_printer(cups_);
        qputenv("PRINTER", "FAILING");
        struct Back {
            ~Back() { qunsetenv("PRINTER"); }
        } back;
        ScopedScriptedDialogs boxes;
        SampleWindow window;
        window.show();

        printing::print_window(window);

        // Told as not printed or as stopped, as far as the server has come with it.
        told_one_warning(
            *boxes, {QStringLiteral("The printer FAILING did not print the job: Filter failed"),
                     QStringLiteral("The printer FAILING stopped the job: Filter failed")});
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A server that breaks off requests past 4 KB takes only the start of the page.
    void a_job_cut_on_its_way_is_told_and_dropped() {
        testing_support::PrivateCups cutting(QStringLiteral("4k"));
        if (!cutting.ok() && cutting.may_skip())
            QSKIP(qPrintable(cutting.error()));
        QVERIFY2(cutting.ok(), qPrintable(cutting.error()));
        cutting.use();
        ScopedScriptedDialogs boxes;
        SampleWindow window;
        window.show();

        printing::print_window(window);

        told_one_warning(*boxes, {QStringLiteral("TESTPDF did not take the job")});
        QCOMPARE(cutting.active_jobs(), 0);
        QVERIFY(!QFileInfo::exists(cutting.job_pdf()) || QFileInfo(cutting.job_pdf()).size() == 0);
    }

private:
    // A print that goes wrong is told in exactly one box, a warning, whose text holds one of
    // `parts`.
    static void told_one_warning(const testing_support::ScriptedDialogs& boxes,
                                 const QStringList& parts) {
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(boxes.shown[0].icon, platform::MessageIcon::Warning);
        const QString& text = boxes.shown[0].text;
        QVERIFY2(std::any_of(parts.begin(), parts.end(),
                             [&](const QString& part) { return text.contains(part); }),
                 qPrintable(text));
    }

    QTemporaryDir dir_;
    std::unique_ptr<testing_support::PrivateCups> cups_;
};

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
