// Where a print goes when it goes to a file: the name offered survives the real file dialog as
// shown.
#include "platform/dialogs.h"
#include "platform/printer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Follows a print's file name in two stages: suggested_pdf_path makes it from the document's
// title, and the real save dialog must hand it back unchanged. The dialog is modal, so each test
// queues a zero timer before asking, and the timer's function works the dialog from inside its
// event loop.
class PrinterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A failure here stops the whole run, so the tests can rely on the folder being there.
    void initTestCase() { QVERIFY(dir_.isValid()); }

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
        // The tab becomes one blank, CR LF together become one blank, and the trailing control
        // character leaves nothing behind.
        QTest::newRow("controls") << QStringLiteral("Tab\tand\r\nbreak\x01")
                                  << QStringLiteral("Tab and break.pdf");
        QTest::newRow("leading dot and tilde")
            << QStringLiteral(" .~.Hidden Punch") << QStringLiteral("Hidden Punch.pdf");
        // Both quotes and the slash have replacements, so three characters remain and the
        // print.pdf fallback is not used.
        QTest::newRow("nothing left") << QStringLiteral("\"/\"") << QStringLiteral("'-'.pdf");
        QTest::newRow("empty") << QString() << QStringLiteral("print.pdf");
        // The limit of 100 characters applies to the name before ".pdf", which makes 104 in all.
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
        // Tells a dialog that really came up from a call that returned the offered path without
        // showing one.
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            // If Enter did not close the dialog, it is dismissed here, so the test fails on the
            // comparison below instead of waiting forever.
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
            // Replaces the offered "Gin Fizz.pdf" with the bare name "Original", so the suffix in
            // the result can only have been added after the choice.
            dialog->selectFile(QFileInfo(typed).fileName());
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        const QString chosen = platform::dialogs().ask_save_file(
            nullptr, QStringLiteral("Save as PDF"), dir_.filePath(QStringLiteral("Gin Fizz.pdf")),
            QStringLiteral("PDF files (*.pdf)"));
        QCOMPARE(chosen, typed + QStringLiteral(".pdf"));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
