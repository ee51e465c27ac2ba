// Print Preview from the main window: Qt's preview shows the pages Print Drink prints, drawn by
// the same code, on the default printer of a private CUPS server or, with none, on the PDF page;
// printing from the preview gives the very page Print Drink gives.
#include "pdf_reading.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "private_cups.h"
#include "shell_fixture.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

using namespace testing_support;

namespace {

// One drink whose comments the caller chooses, since their length decides whether the page body
// runs on to more pages. Its leading 1 is the same as the one in kLines.
std::vector<TestDrink> drink_with_comments(const QString& comments) {
    return {{1, QStringLiteral("Gin Fizz"), QStringLiteral("Shake hard."), comments, false, {}}};
}
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
};

// A paragraph of comments that runs the body past the footer of the first page.
QString long_comments() {
    // The words are numbered, fizz0 to fizz899, so a line lost or repeated at a page break changes
    // the text that compare_lines sees. They are joined by blanks alone, which leaves the line
    // breaks to the page's own wrapping.
    QStringList words;
    for (int i = 0; i < 900; ++i)
        words << QStringLiteral("fizz%1").arg(i);
    return words.join(QLatin1Char(' '));
}

QPrintPreviewDialog* open_preview(shell::view_drink* w) {
    w->m_print_preview->trigger();
    auto* dialog = w->findChild<QPrintPreviewDialog*>(QStringLiteral("print_preview"));
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

QPrintPreviewWidget* pages_of(QPrintPreviewDialog* dialog) {
    return dialog->findChild<QPrintPreviewWidget*>();
}

} // namespace

class PrintPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void without_a_printer_the_preview_prints_the_page_print_drink_prints() {
        QFETCH(QString, comments);
        QFETCH(bool, several);
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        shell::view_drink* w = fixture.open(drink_with_comments(comments), kLines);
        QVERIFY(w);
        QTest::mouseClick(w->More_People, Qt::LeftButton);

        QPrintPreviewDialog* dialog = open_preview(w);
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(boxes->shown.empty()); // nothing asked: the PDF page is previewed
        QCOMPARE(dialog->printer()->outputFormat(), QPrinter::PdfFormat);
        QTRY_VERIFY(pages_of(dialog)->pageCount() > 0);
        const int pages = pages_of(dialog)->pageCount();
        QCOMPARE(pages > 1, several);

        // Printed from the preview, and by Print Drink into a PDF file in place of a printer.
        const QString from_preview = spare_.filePath(QStringLiteral("preview.pdf"));
        dialog->printer()->setOutputFileName(from_preview);
        pages_of(dialog)->print();
        dialog->reject();
        const QString from_print = spare_.filePath(QStringLiteral("print.pdf"));
        boxes->answers = {true};
        boxes->save_paths = {from_print};
        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        QCOMPARE(pdf_page_count(from_preview), pages);
        QCOMPARE(pdf_page_count(from_print), pages);
        const std::vector<PdfLine> previewed = read_pdf_lines(from_preview);
        const std::vector<PdfLine> printed = read_pdf_lines(from_print);
        QCOMPARE(previewed.size(), printed.size());
        QCOMPARE(previewed.front().text, QStringLiteral("Gin Fizz"));
        QCOMPARE(previewed.at(1).text, QStringLiteral("makes 2 servings"));
        for (std::size_t i = 0; i < printed.size(); ++i) {
            QCOMPARE(previewed[i].page, printed[i].page);
            QCOMPARE(previewed[i].text, printed[i].text);
            QCOMPARE(previewed[i].x_min, printed[i].x_min);
            QCOMPARE(previewed[i].y_min, printed[i].y_min);
        }
    }
    void without_a_printer_the_preview_prints_the_page_print_drink_prints_data() {
        QTest::addColumn<QString>("comments");
        QTest::addColumn<bool>("several");
        QTest::newRow("one page") << QStringLiteral("Fizzy!") << false;
        QTest::newRow("several pages") << long_comments() << true;
    }

    void the_preview_stands_for_the_default_printer() {
        if (!cups_)
            cups_ = std::make_unique<PrivateCups>();
        if (!cups_->ok() && cups_->may_skip())
            QSKIP(qPrintable(cups_->error()));
        QVERIFY2(cups_->ok(), qPrintable(cups_->error()));
        cups_->use();
        cups_->clear_output();
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(drink_with_comments(QStringLiteral("Fizzy!")), kLines);
        QVERIFY(w);

        QPrintPreviewDialog* dialog = open_preview(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->printer()->printerName(), QStringLiteral("TESTPDF"));
        QTRY_COMPARE(pages_of(dialog)->pageCount(), 1);
        QVERIFY(fixture.boxes().shown.empty());
        // Closing the preview prints nothing and tells nothing.
        dialog->reject();
        QTRY_VERIFY(!w->findChild<QPrintPreviewDialog*>());
        QVERIFY(!QFileInfo::exists(cups_->job_pdf()));
    }

private:
    // Holds the PDF files and is removed with the test object. The path none.sock in it is never
    // created here, so no server answers there.
    QTemporaryDir spare_;
    // Empty until a slot calls start_printer, which has to come before any use through the
    // pointer.
    std::unique_ptr<PrivateCups> cups_;
};

// Supplies main() with the QApplication that widgets need. The include after it brings in the moc
// code, needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PrintPreviewTest)
#include "print_preview_test.moc"
