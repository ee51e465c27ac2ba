// Print Preview from the main window: Qt's preview widget shows the pages Print Drink prints,
// drawn by the same code on the paper of the default printer of a private CUPS server or, with
// none, on the PDF page; printing from the preview goes the way Print Drink goes, page,
// questions and messages alike.
#include "accessibility_walk.h"
#include "pdf_reading.h"
#include "platform/command3d.h"
#include "platform/cups_printer.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "printing/print_preview.h"
#include "private_cups.h"
#include "shell_fixture.h"

#include <QAction>
#include <QFile>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

using namespace testing_support;

namespace {

// Only the comments vary between the tests, so the length of the printed body depends on this one
// argument.
std::vector<TestDrink> drink_with_comments(const QString& comments) {
    return {{1, QStringLiteral("Gin Fizz"), QStringLiteral("Shake hard."), comments, false, {}}};
}
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
};

// A paragraph of comments that runs the body past the footer of the first page.
QString long_comments() {
    QStringList words;
    // The words run from fizz0 to fizz899: 6190 letters and digits, or 7089 characters with the
    // 899 blanks between them. Each word is different, so a line broken at another place gives
    // another text in compare_lines().
    for (int i = 0; i < 900; ++i)
        words << QStringLiteral("fizz%1").arg(i);
    return words.join(QLatin1Char(' '));
}

// Finds the dialog by its object name among the window's children, hidden ones included. Null
// therefore means that the dialog has been destroyed, not merely hidden, and any pointer kept to
// it must no longer be used.
printing::PrintPreview* find_preview(shell::view_drink* w) {
    return w->findChild<printing::PrintPreview*>(QStringLiteral("print_preview"));
}

// Opens the preview through the window's own action, which returns while the dialog is still open.
// The result is null when no dialog was made or it did not get onto the screen in time, so callers
// check it before use.
printing::PrintPreview* open_preview(shell::view_drink* w) {
    w->m_print_preview->trigger();
    printing::PrintPreview* dialog = find_preview(w);
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Holds two PDF files to the same lines at the same places. The sizes are compared first so that
// the index below stays within both lists, and the check for an empty list comes before front(),
// since two files without words would otherwise agree.
void compare_lines(const QString& from_preview, const QString& from_print) {
    const std::vector<PdfLine> previewed = read_pdf_lines(from_preview);
    const std::vector<PdfLine> printed = read_pdf_lines(from_print);
    QCOMPARE(previewed.size(), printed.size());
    QVERIFY(!printed.empty());
    QCOMPARE(previewed.front().text, QStringLiteral("Gin Fizz"));
    for (std::size_t i = 0; i < printed.size(); ++i) {
        QCOMPARE(previewed[i].page, printed[i].page);
        QCOMPARE(previewed[i].text, printed[i].text);
        QCOMPARE(previewed[i].x_min, printed[i].x_min);
        QCOMPARE(previewed[i].y_min, printed[i].y_min);
    }
    // The widths are compared as whole lists, so a differing number of entries fails as well as a
    // differing width.
    QCOMPARE(read_pdf_words(from_preview).page_widths, read_pdf_words(from_print).page_widths);
}

} // namespace

// Each test chooses its print server, either none or the private one, before it makes the
// ShellFixture. That choice holds for the whole process and outlasts the test, so a new test has
// to make its own and cannot rely on the one before.
class PrintPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void without_a_printer_the_preview_prints_the_page_print_drink_prints() {
        QFETCH(QString, comments);
        QFETCH(bool, several);
        // Nothing here creates none.sock, so no print server answers at that path.
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        shell::view_drink* w = fixture.open(drink_with_comments(comments), kLines);
        QVERIFY(w);
        // One click raises the drink to two servings, which the last check of this test finds on
        // the printed page. The preview thus has to show the window's present state, not just the
        // drink as it was opened.
        QTest::mouseClick(w->More_People, Qt::LeftButton);

        printing::PrintPreview* dialog = open_preview(w);
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(boxes->shown.empty()); // nothing asked: the PDF page is previewed
        QVERIFY(dialog->printer_name().isEmpty());
        QCOMPARE(dialog->page_layout(), platform::pdf_file_layout());
        QCOMPARE(dialog->printer()->pageLayout(), platform::pdf_file_layout());
        // Kept as a plain number because the dialog is gone by the time the page counts of the
        // files are compared.
        const int pages = dialog->page_count();
        // The row says whether the body passes one page. The two page buttons are to be visible
        // only in that case, so a single page shows neither.
        QCOMPARE(pages > 1, several);
        QCOMPARE(dialog->b_previous_page->isVisible(), several);
        QCOMPARE(dialog->b_next_page->isVisible(), several);
        const std::vector<QString> unnamed = unnamed_controls(dialog);
        QVERIFY2(unnamed.empty(), qPrintable(accessibility_tree(dialog)));

        // What the preview shows is its own printer's drawing, which can be written out as is.
        const QString shown = spare_.filePath(QStringLiteral("shown.pdf"));
        // Giving the dialog's printer a file name sends the widget's print() into that file,
        // without going through the Print button and its questions.
        dialog->printer()->setOutputFileName(shown);
        dialog->pages->print();
        // Takes the name away again, so the printer no longer points at shown.pdf while the
        // preview is used further.
        dialog->printer()->setOutputFileName(QString());

        // Declining the PDF file in place of a printer leaves the preview as it was.
        boxes->answers = {false};
        QTest::mouseClick(dialog->b_print, Qt::LeftButton);
        // Just the question was shown: after a no there is neither a choice of file nor a message.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QVERIFY(find_preview(w));
        boxes->shown.clear();

        // Printed from the preview, and by Print Drink, each into a PDF file in place of a
        // printer, after the same question and with the same file offered.
        const QString from_preview = spare_.filePath(QStringLiteral("preview.pdf"));
        boxes->answers = {true};
        // The yes answers the question and the path answers the choice of file that follows it,
        // which makes the two boxes counted below.
        boxes->save_paths = {from_preview};
        QTest::mouseClick(dialog->b_print, Qt::LeftButton);
        // The dialog may be destroyed only when events are next handled, hence the retry. From
        // here on the dialog pointer is not used again.
        QTRY_VERIFY(!find_preview(w)); // closed once the page went out
        // A copy, since the list is cleared and filled anew by Print Drink before the two are
        // compared.
        const std::vector<ShownBox> asked_by_preview = boxes->shown;
        boxes->shown.clear();
        const QString from_print = spare_.filePath(QStringLiteral("print.pdf"));
        boxes->answers = {true};
        boxes->save_paths = {from_print};
        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        // Exactly two boxes each, the question and the choice of file, so no message of a failure
        // came after them. The sizes also make the indexes in the loop valid.
        QCOMPARE(asked_by_preview.size(), std::size_t(2));
        QCOMPARE(boxes->shown.size(), std::size_t(2));
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(asked_by_preview[i].kind, boxes->shown[i].kind);
            QCOMPARE(asked_by_preview[i].text, boxes->shown[i].text);
        }
        QCOMPARE(pdf_page_count(shown), pages);
        QCOMPARE(pdf_page_count(from_preview), pages);
        QCOMPARE(pdf_page_count(from_print), pages);
        // Both the preview's own drawing and the file printed from it are measured against Print
        // Drink's file, so all three have to agree.
        compare_lines(shown, from_print);
        compare_lines(from_preview, from_print);
        QCOMPARE(read_pdf_lines(from_preview).at(1).text, QStringLiteral("makes 2 servings"));
    }
    // One short comment keeps the body on a single page, while the 900 words carry it over
    // several; the flag is what the test expects of the page count and the buttons.
    void without_a_printer_the_preview_prints_the_page_print_drink_prints_data() {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<bool>("several");
        QTest::newRow("one page") << QStringLiteral("Fizzy!") << false;
        QTest::newRow("several pages") << long_comments() << true;
    }

    void the_page_buttons_step_through_the_pages() {
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(drink_with_comments(long_comments()), kLines);
        QVERIFY(w);
        printing::PrintPreview* dialog = open_preview(w);
        QVERIFY(dialog);
        const int pages = dialog->page_count();
        QVERIFY(pages > 1);
        QCOMPARE(dialog->current_page(), 1);
        QVERIFY(!dialog->b_previous_page->isEnabled());

        // One click for each page after the first: with three pages the clicks lead to pages 2 and
        // 3, and the loop ends on the last page, where the next button has to be disabled.
        for (int page = 2; page <= pages; ++page) {
            QTest::mouseClick(dialog->b_next_page, Qt::LeftButton);
            QTRY_COMPARE(dialog->current_page(), page);
        }
        QTRY_VERIFY(!dialog->b_next_page->isEnabled());
        QTest::mouseClick(dialog->b_previous_page, Qt::LeftButton);
        QTRY_COMPARE(dialog->current_page(), pages - 1);
        QTRY_VERIFY(dialog->b_next_page->isEnabled());
        // This needs at least three pages. With two, the step back would end on page 1, where the
        // previous button is disabled, so long_comments() must not be cut down that far.
        QVERIFY(dialog->b_previous_page->isEnabled());

        // The page keys step as the buttons do, wherever the focus is in the window.
        for (QWidget* focus :
             {static_cast<QWidget*>(dialog->pages), static_cast<QWidget*>(dialog->b_print)}) {
            focus->setFocus();
            // Home comes first so that each round starts from page 1, wherever the clicks or the
            // round before it left the preview.
            QTest::keyClick(focus, Qt::Key_Home);
            QTRY_COMPARE(dialog->current_page(), 1);
            QVERIFY(!dialog->b_previous_page->isEnabled());
            QTest::keyClick(focus, Qt::Key_PageDown);
            QTRY_COMPARE(dialog->current_page(), 2);
            QTest::keyClick(focus, Qt::Key_End);
            QTRY_COMPARE(dialog->current_page(), pages);
            QVERIFY(!dialog->b_next_page->isEnabled());
            QTest::keyClick(focus, Qt::Key_PageUp);
            QTRY_COMPARE(dialog->current_page(), pages - 1);
            QVERIFY(dialog->b_next_page->isEnabled());
        }

        QTest::mouseClick(dialog->b_close, Qt::LeftButton);
        QTRY_VERIFY(!find_preview(w));
        // Stepping through the pages and closing asked nothing and told nothing.
        QVERIFY(fixture.boxes().shown.empty());
    }

    // The page opens whole in view and stays so as the window grows, until a zoom; a zoom steps
    // from the scale shown, so zooming out from the fitted page makes it smaller.
    void zoom_steps_from_the_page_as_shown_and_fit_shows_it_whole() {
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(drink_with_comments(QStringLiteral("Fizzy!")), kLines);
        QVERIFY(w);
        printing::PrintPreview* dialog = open_preview(w);
        QVERIFY(dialog);
        QPrintPreviewWidget* pages = dialog->pages;
        // The preview widget has no public access to the view it draws in, so the view is looked
        // up by type among its children.
        auto* view = pages->findChild<QGraphicsView*>();
        QVERIFY(view);
        // A scroll bar whose maximum is 0 has nowhere to scroll to; when this holds in both
        // directions, the whole page is in view.
        const auto whole_page_in_view = [view] {
            return view->horizontalScrollBar()->maximum() == 0 &&
                   view->verticalScrollBar()->maximum() == 0;
        };
        // The scale can settle only after the window has its final size, hence the retry before
        // the fitted scale is read as the measure for the steps below.
        QTRY_VERIFY(whole_page_in_view());
        const qreal fitted = pages->zoomFactor();
        QCOMPARE(QApplication::focusWidget(), pages);

        QTest::mouseClick(dialog->b_zoom_out, Qt::LeftButton);
        QVERIFY(pages->zoomFactor() < fitted);
        QVERIFY(whole_page_in_view());
        // Two steps in, because the first may do no more than undo the step out; the second takes
        // the page beyond the fitted scale, so that it no longer fits the view.
        QTest::mouseClick(dialog->b_zoom_in, Qt::LeftButton);
        QTest::mouseClick(dialog->b_zoom_in, Qt::LeftButton);
        QVERIFY(pages->zoomFactor() > fitted);
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);

        QTest::mouseClick(dialog->b_fit, Qt::LeftButton);
        QTRY_VERIFY(whole_page_in_view());
        // The window has not changed its size since the first measurement, so fitting again must
        // give the same scale.
        QCOMPARE(pages->zoomFactor(), fitted);
        // A larger window must bring a larger scale with the page still whole, which shows that
        // the fit button also restored the following of the window's size after the zooms had
        // ended it.
        dialog->resize(dialog->width() + 200, dialog->height() + 200);
        QTRY_VERIFY(pages->zoomFactor() > fitted);
        QTRY_VERIFY(whole_page_in_view());

        // The zoom keys press the zoom buttons, and Escape closes the preview.
        const qreal grown = pages->zoomFactor();
        QTest::keySequence(pages, QKeySequence::ZoomIn);
        QTRY_VERIFY(pages->zoomFactor() > grown);
        // Measured anew after zooming in, so the next check compares with the scale just reached
        // and not with the fitted one.
        const qreal zoomed = pages->zoomFactor();
        QTest::keySequence(pages, QKeySequence::ZoomOut);
        QTRY_VERIFY(pages->zoomFactor() < zoomed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!find_preview(w));
        QVERIFY(fixture.boxes().shown.empty());
    }

    // With a default printer the preview takes over its name and paper and asks nothing. Closing
    // it must leave no job behind, and printing from it must give the same page as Print Drink.
    void the_preview_stands_for_the_default_printer() {
        testing_support::start_printer(cups_);
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(drink_with_comments(QStringLiteral("Fizzy!")), kLines);
        QVERIFY(w);

        printing::PrintPreview* dialog = open_preview(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->printer_name(), QStringLiteral("TESTPDF"));
        platform::PrinterLookup lookup = platform::PrinterLookup::NoPrinter;
        // Asks the server again, apart from the dialog, so the expected paper is the printer's own
        // and not a size written into the test.
        const auto printer = platform::CupsPrinter::find_default(&lookup);
        QVERIFY(printer);
        QCOMPARE(dialog->page_layout(), printer->page_layout());
        QCOMPARE(dialog->printer()->pageLayout(), printer->page_layout());
        QCOMPARE(dialog->page_count(), 1);
        QVERIFY(fixture.boxes().shown.empty());
        // Closing the preview prints nothing and tells nothing.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!find_preview(w));
        // This can hold because start_printer() removed the output of earlier jobs, which a shared
        // server's folder might still contain.
        QVERIFY(!QFileInfo::exists(cups_->job_pdf()));
        // The count is negative when the server cannot be asked, so 0 also proves that it
        // answered.
        QCOMPARE(cups_->active_jobs(), 0);

        // Printed from the preview and by Print Drink: the same job.
        const QString from_preview = spare_.filePath(QStringLiteral("preview-job.pdf"));
        const QString from_print = spare_.filePath(QStringLiteral("print-job.pdf"));
        dialog = open_preview(w);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->b_print, Qt::LeftButton);
        QTRY_VERIFY(!find_preview(w));
        QVERIFY(cups_->wait_for_job());
        // Moving the file away keeps the first job's page and clears its name. If it stayed,
        // wait_for_job() could take it for the output of the second job.
        QVERIFY(QFile::rename(cups_->job_pdf(), from_preview));
        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);
        QVERIFY(cups_->wait_for_job());
        QVERIFY(QFile::rename(cups_->job_pdf(), from_print));
        QVERIFY(fixture.boxes().shown.empty());
        compare_lines(from_preview, from_print);
    }

    // What Print Drink tells of a job that did not come out, the preview tells the same, and
    // stays open so the user can try again or close it.
    void a_failed_job_is_told_as_print_drink_tells_it() {
        QFETCH(QString, failure);
        testing_support::start_printer(cups_);
        // Puts the server back as it was on every way out, a failed check included, because the
        // next row or test uses the same one. The jobs are cancelled before the printer is enabled
        // again; otherwise a job waiting at the stopped printer would start to print. Being
        // declared before the fixture, it runs after the fixture is gone.
        struct Restore {
            PrivateCups& cups;
            ~Restore() {
                qunsetenv("PRINTER");
                cups.cancel_jobs();
                cups.run(QStringLiteral("cupsenable"), {QStringLiteral("TESTPDF")});
            }
        } restore{*cups_};
        // The first case stops the default printer itself. The other leaves it running and names
        // another one through PRINTER, which CUPS heeds when it looks for the default.
        if (failure == QStringLiteral("stopped"))
            QVERIFY(cups_->run(QStringLiteral("cupsdisable"), {QStringLiteral("TESTPDF")}));
        else
            qputenv("PRINTER", "FAILING");
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        shell::view_drink* w = fixture.open(drink_with_comments(QStringLiteral("Fizzy!")), kLines);
        QVERIFY(w);

        printing::PrintPreview* dialog = open_preview(w);
        QVERIFY(dialog);
        // Set before the click, since the message is shown and answered while the click is still
        // being handled; the count is checked right after it without a retry.
        boxes->expect_message();
        QTest::mouseClick(dialog->b_print, Qt::LeftButton);
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        // A copy, because the list is cleared before Print Drink is tried. The second message
        // needs only a reference, as nothing changes the list after it.
        const ShownBox told_by_preview = boxes->shown[0];
        QVERIFY(find_preview(w));
        // find_preview() finds a hidden dialog too, so being visible is checked on its own.
        QVERIFY(dialog->isVisible());
        // The hourglass must not stay behind when the job fails.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!find_preview(w));

        boxes->shown.clear();
        boxes->expect_message();
        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        const ShownBox& told_by_print = boxes->shown[0];

        QCOMPARE(told_by_preview.kind, ShownBox::Kind::Message);
        QCOMPARE(told_by_preview.icon, platform::MessageIcon::Warning);
        QCOMPARE(told_by_preview.title, told_by_print.title);
        QCOMPARE(told_by_preview.icon, told_by_print.icon);
        QVERIFY(told_by_preview.text.startsWith(QStringLiteral("The page was not printed.")));
        // Only for the stopped printer is the whole text the same both times. With the failing
        // filter the wording depends on how far the server has come, so there each message is
        // checked by itself.
        if (failure == QStringLiteral("stopped")) {
            QVERIFY2(
                told_by_preview.text.contains(QStringLiteral("The printer TESTPDF is stopped")),
                qPrintable(told_by_preview.text));
            QCOMPARE(told_by_preview.text, told_by_print.text);
        } else {
            // Told as not printed or as stopped, as far as the server has come with each job.
            for (const QString& told : {told_by_preview.text, told_by_print.text})
                QVERIFY2(told.contains(QStringLiteral("The printer FAILING did not print the job: "
                                                      "Filter failed")) ||
                             told.contains(QStringLiteral("The printer FAILING stopped the job: "
                                                          "Filter failed")),
                         qPrintable(told));
        }
    }
    // The test compares only with "stopped"; any other value takes the way of the failing printer.
    void a_failed_job_is_told_as_print_drink_tells_it_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("stopped printer") << QStringLiteral("stopped");
        QTest::newRow("failing filter") << QStringLiteral("failing");
    }

private:
    QTemporaryDir spare_;
    // Empty until a test calls start_printer(), then kept for the later tests, so a server is
    // started at most once and goes with the test object.
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
