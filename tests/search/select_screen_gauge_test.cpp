// The search window while it searches: the gauge and its repaints, and the search panel that
// stands in for the list.
#include "paint_counter.h"
#include "search_fixture.h"

#include <QApplication>
#include <chrono>

using forms::SearchMode;
using namespace testing_support;

class SelectScreenGaugeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gauge_grows_and_repaints_every_fifteen_steps_at_most_once_a_frame_data() {
        QTest::addColumn<qint64>("frame_ms");
        QTest::addColumn<int>("gauge_paints");
        // Drawn when the list gives way, at the 11th, 26th and 41st step, and full at the end.
        QTest::newRow("every due repaint a frame apart") << qint64(0) << 5;
        // The due repaints and the full gauge all come within a frame of the first drawing,
        // and are left out.
        QTest::newRow("all within one frame") << qint64(3'600'000) << 1;
    }

    void gauge_grows_and_repaints_every_fifteen_steps_at_most_once_a_frame() {
        QFETCH(qint64, frame_ms);
        QFETCH(int, gauge_paints);
        // Twenty drinks, one of them with 40 lines of gin: the gauge's range for an ingredient
        // search is 61 / 8, rounded to 8, and the search takes 41 steps.
        std::vector<TestDrink> drinks;
        std::vector<TestLine> lines;
        for (int d = 1; d <= 20; ++d) {
            drinks.push_back({d, QStringLiteral("Drink %1").arg(d), {}, {}, false, {}});
            lines.push_back({d, 1.0, QStringLiteral("oz"), QStringLiteral("Water")});
        }
        for (int k = 0; k < 40; ++k)
            lines.push_back({3, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")});
        lines.push_back({5, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")});

        SearchFixture f;
        QVERIFY(f.write(drinks, lines));
        f.w().Search_What[2]->setChecked(true);
        f.w().engine().set_frame_interval(std::chrono::milliseconds(frame_ms));
        QVERIFY(f.open());
        // Twenty steps of the listing: the rule fired at the 16th, five steps counted since.
        QCOMPARE(f.w().PctDone->value(), 20);
        QCOMPARE(f.w().PctDone->maximum(), 20);
        QCOMPARE(f.w().engine().repaint_counter(), 5);
        QApplication::processEvents();

        PaintCounter gauge(f.w().PctDone);
        PaintCounter rest_of_window(f.w().Search);
        f.w().Criterion->setText(QStringLiteral("gin"));
        f.w().engine().Run_Search();
        // At its maximum of 8 the gauge grows by one with each of the further 33 steps.
        QCOMPARE(f.w().PctDone->value(), 41);
        QCOMPARE(f.w().PctDone->maximum(), 41);
        // The counter carried its 5 over: the rule fired at the 11th, 26th and 41st step.
        QCOMPARE(f.w().engine().repaint_counter(), 1);
        QCOMPARE(gauge.paints, gauge_paints);
        // Nothing else changed while the list was hidden, and nothing else was drawn.
        QCOMPARE(rest_of_window.paints, 0);
        QCOMPARE(f.entries(), QStringList({QStringLiteral("Drink 3"), QStringLiteral("Drink 5")}));

        // A name search that finds nothing leaves the gauge full at the drinks' count.
        f.choose_mode(SearchMode::DrinkNames);
        f.w().Criterion->setText(QStringLiteral("nothing like it"));
        f.w().engine().Run_Search();
        QCOMPARE(f.w().PctDone->maximum(), 20);
        QCOMPARE(f.w().PctDone->value(), 20);
    }

    void the_list_gives_way_to_the_search_panel_while_searching() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        bool list_hidden = false;
        bool panel_shown = false;
        bool hourglass = false;
        QObject::connect(f.w().PctDone, &platform::Gauge::changed, &f.w(), [&] {
            if (f.w().PctDone->value() == 1) {
                list_hidden = !f.w().Select_Drink->isVisible();
                panel_shown = f.w().Search_Panel->isVisible() && f.w().PctDone->isVisible();
                hourglass = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
        });
        f.search_for(QStringLiteral("gin"));
        QVERIFY(list_hidden);
        QVERIFY(panel_shown);
        QVERIFY(hourglass);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(f.w().Select_Drink->isVisible());
        QCOMPARE(f.w().Search_Panel->caption(),
                 QStringLiteral("     Searching Database...      Please Wait"));
    }
};

QTEST_MAIN(SelectScreenGaugeTest)
#include "select_screen_gauge_test.moc"
