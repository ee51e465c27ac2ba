// The main window's Recall menu on a real database file: the nine drinks shown last, newest
// first, a recalled drink moving to the top, and names shown as they are.
#include "platform/command3d.h"
#include "platform/panel3d.h"
#include "shell_fixture.h"

#include <QAction>

using namespace testing_support;
using shell::view_drink;

namespace {

// Reads the menu slots from 1 to 9 and gives each visible item as "text|data". Hidden slots are
// left out, so the size of the list is the number of drinks the menu offers.
QStringList recall_menu(const view_drink& w) {
    QStringList items;
    for (int i = 1; i <= 9; ++i) {
        const QAction* item = w.m_drink_at(i);
        if (item->isVisible())
            items << item->text() + QLatin1Char('|') + item->data().toString();
    }
    return items;
}

// Builds the string recall_menu gives for one item. Both %2 take the drink number, so
// recall_entry(2, 4) is "&2. Drink 4| 4"; the space after the bar belongs to the item's data.
QString recall_entry(int item, int drink) {
    return QStringLiteral("&%1. Drink %2| %2").arg(item).arg(drink);
}

} // namespace

class ViewDrinkRecallTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_ten_times_keeps_the_nine_newest() {
        ShellFixture f;
        view_drink* w = f.open_numbered(12);
        QVERIFY(w);
        // The window opens on drink 1, so ten clicks bring the number of drinks shown to eleven,
        // two more than the menu holds.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 11);
        QStringList expected;
        // Item 1 must be drink 11 and item 9 drink 3; drinks 1 and 2 have dropped off the end.
        for (int item = 1; item <= 9; ++item)
            expected << recall_entry(item, 12 - item);
        QCOMPARE(recall_menu(*w), expected);
    }

    void a_listed_drink_moves_to_the_top() {
        ShellFixture f;
        view_drink* w = f.open_numbered(6);
        QVERIFY(w);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(recall_menu(*w),
                 QStringList({recall_entry(1, 5), recall_entry(2, 4), recall_entry(3, 3),
                              recall_entry(4, 2), recall_entry(5, 1)}));
        // Item 3 holds drink 3. Drinks 5 and 4 above it move down one place each, while 2 and 1
        // below it stay.
        w->m_drink_at(3)->trigger();
        QCOMPARE(w->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));
        QCOMPARE(recall_menu(*w),
                 QStringList({recall_entry(1, 3), recall_entry(2, 5), recall_entry(3, 4),
                              recall_entry(4, 2), recall_entry(5, 1)}));
        // The top item chosen again: nothing moves.
        w->m_drink_at(1)->trigger();
        QCOMPARE(recall_menu(*w)[0], recall_entry(1, 3));
        QCOMPARE(recall_menu(*w).size(), 5);
    }

    void names_show_literally_in_the_recall_menu() {
        ShellFixture f;
        // A single & in a menu text marks a shortcut letter, so the one in the name has to come
        // out doubled. Drink 2 has no name and still gets an item.
        view_drink* w =
            f.open({{1, QStringLiteral("Salt & Pepper"), QVariant(), QVariant(), false, {}},
                    {2, QVariant(), QVariant(), QVariant(), false, {}}},
                   {});
        QVERIFY(w);
        QCOMPARE(recall_menu(*w), QStringList({QStringLiteral("&1. Salt && Pepper| 1")}));
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(recall_menu(*w),
                 QStringList({QStringLiteral("&1. | 2"), QStringLiteral("&2. Salt && Pepper| 1")}));
        w->m_drink_at(2)->trigger();
        QCOMPARE(recall_menu(*w),
                 QStringList({QStringLiteral("&1. Salt && Pepper| 1"), QStringLiteral("&2. | 2")}));
    }
};

QTEST_MAIN(ViewDrinkRecallTest)
#include "view_drink_recall_test.moc"
