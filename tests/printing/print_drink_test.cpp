// Print Drink from the main window, end to end: the button and File > Print Drink (Ctrl+P)
// print the shown drink, scaled as shown, on the default printer of a private CUPS server;
// with no printer the user is told and nothing is printed unasked.
#include "pdf_reading.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "printing/recipe_print.h"
#include "private_cups.h"
#include "scripted_dialogs.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

using namespace testing_support;

namespace {

const std::vector<TestDrink> kDrinks = {
    {1,
     QStringLiteral("Gin Fizz"),
     QStringLiteral("Shake hard."),
     QStringLiteral("Fizzy!"),
     false,
     {}},
};
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
};

// Strings the lines of all pages together in reading order, without their page numbers.
QStringList line_texts(const QString& pdf) {
    QStringList texts;
    for (const PdfLine& line : read_pdf_lines(pdf))
        texts << line.text;
    return texts;
}

} // namespace

// Each test first settles where printing goes, to the private server or to none, and only then
// opens the window. The answers to the dialogs are likewise laid down before the click or key that
// brings them up.
class PrintDrinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void print_button_prints_the_shown_drink_on_the_default_printer() {
        testing_support::start_printer(cups_);
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        // One click takes the count from 1 to 2, and the page must follow the shown count and not
        // the stored recipe.
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("2"));

        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        QVERIFY(boxes->shown.empty());
        // A busy cursor set for the printing must be gone again, or it would stay over the whole
        // program.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The job reaches the server in its own time, so its PDF may be read only after this wait.
        QVERIFY(cups_->wait_for_job());
        QCOMPARE(pdf_page_count(cups_->job_pdf()), 1);
        // The whole page is compared line by line, so an extra, missing or misplaced line fails as
        // well.
        const QStringList expected{QStringLiteral("Gin Fizz"),
                                   QStringLiteral("makes 2 servings"),
                                   QStringLiteral("4 Oz Gin"),
                                   QStringLiteral("2 Tsp Sugar"),
                                   QStringLiteral("Shake hard."),
                                   QStringLiteral("Fizzy!"),
                                   QStringLiteral("This drink from the annals of Tapwright Tobi"),
                                   printing::web_line(),
                                   QStringLiteral("-- Don't Drink and Drive --")};
        QCOMPARE(line_texts(cups_->job_pdf()), expected);
    }

    void ctrl_p_prints_in_metric_as_shown() {
        testing_support::start_printer(cups_);
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        w->m_units[1]->trigger();
        // A shortcut works only in the active window, hence the wait before the key.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The key is sent to a text box on purpose: the box must let Ctrl+P through to the menu
        // instead of keeping it.
        w->d_directions->setFocus();

        QTest::keyClick(w->d_directions, Qt::Key_P, Qt::ControlModifier);

        QVERIFY(cups_->wait_for_job());
        const QStringList texts = line_texts(cups_->job_pdf());
        // The expected line is read off the window, as the part of the caption before its first CR
        // LF, so the test holds no converted amount of its own.
        QVERIFY2(texts.contains(w->Ingredients->caption().section(QStringLiteral("\r\n"), 0, 0)),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Gin Fizz")));
        QVERIFY(!texts.contains(QStringLiteral("2 oz Gin")));
    }

    void a_printer_that_refuses_the_job_is_told_and_the_window_goes_on() {
        testing_support::start_printer(cups_);
        QVERIFY(cups_->run(QStringLiteral("cupsreject"), {QStringLiteral("TESTPDF")}));
        // A failed QVERIFY returns from the test at once. The destructor runs even then and opens
        // the queue again, so the refusal cannot spill over into another test.
        struct Accept {
            PrivateCups& cups;
            ~Accept() { cups.run(QStringLiteral("cupsaccept"), {QStringLiteral("TESTPDF")}); }
        } accept_again{*cups_};
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        boxes->expect_message();
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);

        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        // Exactly one box: the refusal is told once, with no question after it.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].title, QStringLiteral("Print"));
        QCOMPARE(boxes->shown[0].icon, platform::MessageIcon::Warning);
        QVERIFY2(boxes->shown[0].text.contains(QStringLiteral("TESTPDF did not take the job")),
                 qPrintable(boxes->shown[0].text));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(w->isVisible());
    }

    void without_a_printer_the_user_is_told_and_may_decline() {
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        // The one answer prepared is a no to the question that comes up.
        boxes->answers = {false};
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);

        // This test goes through the menu entry, where the others use the button or the key.
        w->m_print_drink->trigger();

        // The question is the only box, so after the no neither a save dialog nor a message
        // follows.
        QCOMPARE(boxes->shown.size(), std::size_t(1));
        QCOMPARE(boxes->shown[0].kind, ShownBox::Kind::Question);
        QVERIFY(boxes->shown[0].text.contains(
            QStringLiteral("The printing service (CUPS) does not answer")));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(w->isVisible());
    }

    void without_a_printer_the_page_may_go_to_a_pdf_file() {
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        const QString path = spare_.filePath(QStringLiteral("Gin Fizz.pdf"));
        // The yes answers the question, and the path below answers the save dialog that comes
        // after it.
        boxes->answers = {true};
        boxes->save_paths = {path};
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);

        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        QCOMPARE(boxes->shown.size(), std::size_t(2));
        // The second box is the one about the file, and its text ends with the drink's name and
        // .pdf.
        QVERIFY(boxes->shown[1].text.endsWith(QStringLiteral("Gin Fizz.pdf")));
        // value(0) gives an empty string when no line could be read, so a missing file fails the
        // comparison instead of stopping the program.
        QCOMPARE(line_texts(path).value(0), QStringLiteral("Gin Fizz"));
    }

    // Qt's file dialog reads quoted text as a list of names: the name offered has none.
    void a_quoted_name_is_offered_as_a_pdf_file_of_that_name() {
        PrivateCups::use_none(spare_.filePath(QStringLiteral("none.sock")));
        ShellFixture fixture;
        ScriptedDialogs* boxes = &fixture.boxes();
        std::vector<TestDrink> drinks = kDrinks;
        drinks[0].name = QStringLiteral("The \"Original\" Margarita");
        // Each double quote of the drink's name becomes a single one in the file name.
        const QString path = spare_.filePath(QStringLiteral("The 'Original' Margarita.pdf"));
        boxes->answers = {true};
        boxes->save_paths = {path};
        shell::view_drink* w = fixture.open(drinks, kLines);
        QVERIFY(w);

        QTest::mouseClick(w->Print_Drink, Qt::LeftButton);

        QCOMPARE(boxes->shown.size(), std::size_t(2));
        // Only the file names are compared, as the folder offered is not what this test is about.
        QCOMPARE(QFileInfo(boxes->shown[1].text).fileName(), QFileInfo(path).fileName());
        // The change is for the file name alone; the page keeps the double quotes.
        QCOMPARE(line_texts(path).value(0), QStringLiteral("The \"Original\" Margarita"));
    }

private:
    // Holds the PDF files and the path given as the server's socket, and is removed with its
    // contents at the end.
    QTemporaryDir spare_;
    // Empty until a test calls start_printer(); the tests without a printer do not use it.
    std::unique_ptr<PrivateCups> cups_;
};

QTEST_MAIN(PrintDrinkTest)
#include "print_drink_test.moc"
