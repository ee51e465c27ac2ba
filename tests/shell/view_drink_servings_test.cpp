// Servings and units in the main window on a real database file: the servings buttons and box,
// the list scaled by them, and the Units menu.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>

using namespace testing_support;
using shell::view_drink;

// Drives the real main window through clicks, typed text and menu actions, then compares the
// servings box and the ingredient list's caption with exact text. Each test builds its own
// ShellFixture and opens a database from recipe and line tables, so no count or unit choice
// carries over from one test to another. The servings count multiplies the stored quantities, and
// the checked Units item decides how the products are written.
class ViewDrinkServingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void servings_buttons_and_typing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action"); // "more", "less" or text to type
        QTest::addColumn<QString>("result");
        // The More button stops at 200: 199 goes up to 200, and the next row stays there.
        QTest::newRow("more at 199") << "199"
                                     << "more"
                                     << "200";
        QTest::newRow("more at 200") << "200"
                                     << "more"
                                     << "200";
        QTest::newRow("less at 1") << "1"
                                   << "less"
                                   << "1";
        // A count above 200 is still stepped by one, so Less gives 499 and does not drop to the
        // More button's limit.
        QTest::newRow("less at 500") << "500"
                                     << "less"
                                     << "499";
        QTest::newRow("typing 0") << "1"
                                  << "0"
                                  << "1";
        // Typed counts have their own upper limit, 999, beyond the 200 that More can reach.
        QTest::newRow("typing 1000") << "1"
                                     << "1000"
                                     << "999";
        QTest::newRow("typing a word") << "4"
                                       << "abc"
                                       << "1";
        // A whole step down from 1.5 would give 0.5, below the lowest count, so 1 is expected.
        QTest::newRow("less at 1.5") << "1.5"
                                     << "less"
                                     << "1";
        QTest::newRow("typing 2.") << "1"
                                   << "2."
                                   << "2";
    }

    void servings_buttons_and_typing() {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, result);
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        // A failed QVERIFY returns from the test, so the null pointer is not used below.
        QVERIFY(w);
        w->Number_People->set_text(start);
        // The start text must stay as set, even 1.5 or 500, or the row would test a different
        // starting point.
        QCOMPARE(w->Number_People->text(), start);
        // Any action other than these two words is typed into the box as it stands.
        if (action == QLatin1String("more"))
            QTest::mouseClick(w->More_People, Qt::LeftButton);
        else if (action == QLatin1String("less"))
            QTest::mouseClick(w->Less_People, Qt::LeftButton);
        else
            type_into(w->Number_People, action);
        QCOMPARE(w->Number_People->text(), result);
        // The unit-less line shows the plain count; the others move up the unit ladder.
        QVERIFY2(w->Ingredients->caption().endsWith(QStringLiteral("\r\n%1 Egg white").arg(result)),
                 qPrintable(w->Ingredients->caption()));
    }

    void servings_rescale_the_list_and_stay_across_drinks() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QCOMPARE(w->Ingredients->caption(),
                 QStringLiteral("2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white"));
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("3"));
        QCOMPARE(w->Ingredients->caption(),
                 QStringLiteral("6 Oz Gin\r\n3 Tsp Sugar\r\n3 Egg white"));
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("3"));
        // One serving holds 1.5 oz, so the three servings kept from the previous drink give 4 1/2.
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("4 1/2 Oz Whiskey"));
    }

    void units_menu_switches_the_list() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        // Kept so that the switch back to the first unit system can be compared with the whole
        // original list.
        const QString english = w->Ingredients->caption();
        w->m_units[1]->trigger();
        QVERIFY(w->m_units[1]->isChecked());
        QVERIFY(!w->m_units[0]->isChecked());
        const QString metric = w->Ingredients->caption();
        QVERIFY2(metric.contains(QStringLiteral(" ml Gin")), qPrintable(metric));
        // Choosing the checked item keeps it checked and the list as it is.
        w->m_units[1]->trigger();
        QVERIFY(w->m_units[1]->isChecked());
        QCOMPARE(w->Ingredients->caption(), metric);
        w->m_units[0]->trigger();
        QVERIFY(w->m_units[0]->isChecked());
        QVERIFY(!w->m_units[1]->isChecked());
        QCOMPARE(w->Ingredients->caption(), english);
    }

    // "Ice" has no amount: it lists alone in both unit systems, never as "0 Ice" or " Ice".
    void a_line_without_an_amount_lists_its_ingredient_alone() {
        ShellFixture f;
        // All three lines belong to drink 1. The last has a unit and an ingredient but a zero
        // quantity, and the exact captions below show that it is not listed at all, unlike Ice,
        // which has no unit.
        view_drink* w = f.open(
            {{1, QStringLiteral("Caipirinha"), QStringLiteral("Muddle."), QVariant(), false, {}}},
            {{1, 2.0, QStringLiteral("oz"), QStringLiteral("Cachaca")},
             {1, 0.0, QString(), QStringLiteral("Ice")},
             {1, 0.0, QStringLiteral("Cat"), QStringLiteral("Brazil")}});
        QVERIFY(w);
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("2 Oz Cachaca\r\nIce"));
        w->m_units[1]->trigger();
        // 2 oz is about 59.1 ml, shown as the whole number 59.
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("59 ml Cachaca\r\nIce"));
    }
};

// The window and mouse events need a GUI application object, which this main function creates
// before running the tests.
QTEST_MAIN(ViewDrinkServingsTest)
#include "view_drink_servings_test.moc"
