// Next and Previous in the main window on a real database file: where stepping stops, and drink
// numbers past 16 bits stepped to and recalled.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"

#include <QAction>

using namespace testing_support;
using shell::view_drink;

class ViewDrinkSteppingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Drink numbers above 32,767 step and recall like any other.
    void large_drink_numbers_step_and_recall() {
        ShellFixture f;
        std::vector<TestDrink> drinks;
        // The numbers have gaps and lie beyond what 16 bits hold: kept in a signed 16-bit integer,
        // 40000 would turn into -25536 and 70000 into 4464.
        for (int n : {1, 40000, 40001, 70000})
            drinks.push_back({n, QStringLiteral("No. %1").arg(n), {}, {}, false, {}});
        view_drink* w = f.open(drinks, {{70000, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")}});
        QVERIFY(w);
        // This is the highest drink number in the file, not the count of drinks, which is 4.
        QCOMPARE(w->store().Highest_Index, 70000);
        // Numbers without a drink between them show the drink of Current_Index again.
        w->store().Load_Drink(40000);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 40001);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("No. 40001"));
        // Loading through the store also updates the window: the Next button, the ingredient list
        // and the Recall menu all follow.
        w->store().Load_Drink(70000);
        QVERIFY(!w->Next_Rec->isEnabled());
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("2 Oz Gin"));
        QCOMPARE(w->m_drink_at(1)->data().toString(), QStringLiteral(" 70000"));
        // The drinks were shown in the order 1, 40000, 40001, 70000, so newest first the third
        // item is 40000.
        w->m_drink_at(3)->trigger();
        QCOMPARE(w->store().Current_Index, 40000);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("No. 40000"));
    }

    void stepping_stops_at_both_ends() {
        ShellFixture f;
        view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        QVERIFY(!w->Previous_Rec->isEnabled());
        QVERIFY(w->Next_Rec->isEnabled());
        // A disabled button ignores clicks, so the command is called directly to show that it
        // stops at the first drink by itself. next_drink gets the same check at the last drink.
        w->previous_drink();
        QCOMPARE(w->store().Current_Index, 1);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QVERIFY(w->Previous_Rec->isEnabled());
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 3);
        QVERIFY(!w->Next_Rec->isEnabled());
        w->next_drink();
        QCOMPARE(w->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));
        // Stepping back must refresh the texts as well as the number, so both text boxes are
        // compared with those of drink 2.
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        QCOMPARE(w->d_directions->text(), QStringLiteral("Stir 2"));
        QCOMPARE(w->d_Tapwright->text(), QStringLiteral("Say 2"));
    }
};

QTEST_MAIN(ViewDrinkSteppingTest)
#include "view_drink_stepping_test.moc"
