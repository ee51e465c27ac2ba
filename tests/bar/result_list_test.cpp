// The result lists follow a tick in place: removals and insertions in runs that Qt's model
// tester checks signal by signal, with the rows in order afterwards and a selected row that
// stays selects the same row.
#include "bar/result_list.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QtTest>

using bar::ResultList;
using Rows = std::vector<ResultList::Row>;

namespace {

// Gives the items in row order, or an empty list as soon as one row's display text differs from
// its item. Every "after" in the table has entries, so that empty list fails the comparison.
QList<int> items_of(const ResultList& list) {
    QList<int> items;
    for (int r = 0; r < list.rowCount(); ++r) {
        items << list.row(r).item;
        // What a view reads is the row's own text.
        if (list.index(r).data().toString() != QString::number(list.row(r).item))
            return {};
    }
    return items;
}

} // namespace

class ResultListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void updates_in_place_data() {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("into an empty list")
            << QList<int>{} << QList<int>{} << QList<int>{2, 4} << QList<int>{2, 4};
        QTest::newRow("before, between, after")
            << QList<int>{3, 5, 7} << QList<int>{} << QList<int>{1, 4, 6, 9}
            << QList<int>{1, 3, 4, 5, 6, 7, 9};
        // The removals form three separate runs, 1 and 2, then 4, then 6, so row numbers shift
        // between them.
        QTest::newRow("runs out") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 4, 6}
                                  << QList<int>{} << QList<int>{3, 5};
        // Item 2 is in both lists and must end up in the list exactly once.
        QTest::newRow("out and in at one place")
            << QList<int>{1, 2, 3} << QList<int>{2} << QList<int>{2} << QList<int>{1, 2, 3};
        QTest::newRow("everything changes")
            << QList<int>{1, 3} << QList<int>{1, 3} << QList<int>{0, 2, 4} << QList<int>{0, 2, 4};
    }
    void updates_in_place() {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, removed);
        QFETCH(QList<int>, added);
        // Order and text depend on the item alone; the second value, ten times the item, affects
        // neither.
        ResultList list(
            [](const ResultList::Row& a, const ResultList::Row& b) { return a.item < b.item; },
            [](const ResultList::Row& r) { return QString::number(r.item); });
        // Attached before the first reset, so it follows the filling as well as the update.
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        Rows start;
        for (int i : before)
            start.push_back({i, i * 10});
        list.reset(start);
        QItemSelectionModel selection(&list);
        // The last row is the one selected, since changes ahead of it move it: in "before,
        // between, after" item 7 goes from row 2 to row 5. An empty start gives -1, which the next
        // line tests before indexing.
        const int kept = before.isEmpty() ? -1 : int(before.size() - 1);
        const bool stays = kept >= 0 && !removed.contains(before[kept]);
        if (stays)
            selection.select(list.index(kept), QItemSelectionModel::Select);

        Rows gone, come;
        for (int i : removed)
            gone.push_back({i, i * 10});
        for (int i : added)
            come.push_back({i, i * 10});
        // Created after the initial reset, so it counts only resets made by the update.
        QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
        list.update(gone, come);
        QTEST(items_of(list), "after");
        QCOMPARE(resets.count(), 0);
        if (stays) {
            // A failed comparison leaves the function here, so front() below is not reached with
            // an empty selection.
            QCOMPARE(selection.selectedIndexes().size(), 1);
            QCOMPARE(list.row(selection.selectedIndexes().front().row()).item, before[kept]);
        }
    }
};

QTEST_MAIN(ResultListTest)
#include "result_list_test.moc"
