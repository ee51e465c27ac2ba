// The Print buttons of the responsible-drinking windows print the window's own image: one page,
// one picture with the window's proportions, read back from the real PDF.
#include "pdf_reading.h"
#include "platform/command3d.h"
#include "private_cups.h"
#include "reference/when_chart.h"
#include "reference/when_to_say.h"
#include "scripted_dialogs.h"

#include <QTemporaryDir>
#include <QtTest>

using testing_support::ScopedScriptedDialogs;

class ReferencePrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // No printer here: the printing path offers a PDF file, which the test accepts.
        testing_support::PrivateCups::use_none(dir_.filePath(QStringLiteral("none.sock")));
    }

    void print_buttons_print_the_window_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("When_To_Say") << 0;
        QTest::newRow("When_Chart") << 1;
    }
    void print_buttons_print_the_window() {
        QFETCH(int, which);
        std::unique_ptr<QWidget> window;
        platform::Command3D* print = nullptr;
        if (which == 0) {
            auto* say = new reference::When_To_Say;
            print = say->Print_Drink;
            window.reset(say);
        } else {
            auto* chart = new reference::When_Chart;
            print = chart->Print_Drink;
            window.reset(chart);
        }
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        ScopedScriptedDialogs boxes;
        const QString path = dir_.filePath(QStringLiteral("window%1.pdf").arg(which));
        boxes->answers = {true};
        boxes->save_paths = {path};
        QTest::mouseClick(print, Qt::LeftButton);

        QCOMPARE(testing_support::pdf_page_count(path), 1);
        const auto images = testing_support::pdf_images(path);
        QCOMPARE(images.size(), std::size_t(1));
        const QSize shown = window->grab().size();
        QCOMPARE(images[0].width * shown.height(), images[0].height * shown.width());
        QVERIFY(window->isVisible());
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(ReferencePrintTest)
#include "reference_print_test.moc"
