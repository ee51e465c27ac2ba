// Record sets over a real drink file: criteria match their values literally, finds move only
// on success, and edits land in the row they were started on.
#include "store/drink_database.h"
#include "store/store_error.h"
#include "test_database.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(store::Criterion)

using namespace store;
using testing_support::TestDrink;
using testing_support::TestLine;

namespace {

// Names that carry every character with a meaning in SQL text or in patterns, each beside a
// near twin that a loose match would also catch.
const std::vector<TestDrink> kAwkwardDrinks = {
    {1, QStringLiteral("Say \"When\""), {}, {}, false, {}},
    {2, QStringLiteral("Say When"), {}, {}, false, {}},
    {3, QStringLiteral("100% Agave"), {}, {}, false, {}},
    {4, QStringLiteral("1000 Agave"), {}, {}, false, {}},
    {5, QStringLiteral("Gin_Fizz"), {}, {}, false, {}},
    {6, QStringLiteral("GinXFizz"), {}, {}, false, {}},
    {7, QStringLiteral("Star*"), {}, {}, false, {}},
    {8, QStringLiteral("Stars"), {}, {}, false, {}},
    {9, QStringLiteral("Why?"), {}, {}, false, {}},
    {10, QStringLiteral("Why!"), {}, {}, false, {}},
    {11, QStringLiteral("No#1"), {}, {}, false, {}},
    {12, QStringLiteral("No 1"), {}, {}, false, {}},
    {13, QStringLiteral("[Bracket]"), {}, {}, false, {}},
    {14, QStringLiteral("Bracket"), {}, {}, false, {}},
    {15, QStringLiteral("Back\\Slash"), {}, {}, false, {}},
    {16, QStringLiteral("BackSlash"), {}, {}, false, {}},
    {17, QStringLiteral("O'Brien's"), {}, {}, false, {}},
    {18, QVariant(), {}, {}, false, {}},
};

QList<int> matching_drinks(RecordSet& rows, const Criterion& criterion) {
    QList<int> found;
    rows.find_first(criterion);
    while (!rows.no_match()) {
        found.append(rows.field(QStringLiteral("drink_index")).toInt());
        rows.find_next(criterion);
    }
    return found;
}

} // namespace

class RecordSetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;
    DrinkDatabase db_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        QFile::remove(path_);
        const std::vector<TestLine> lines = {
            {1, 1.0, QStringLiteral("oz"), QStringLiteral("50% cream")},
            {2, 2.0, QStringLiteral("oz"), QStringLiteral("500 cream")},
            {1, 1.0, QStringLiteral("Dash"), QStringLiteral("Bitters")},
        };
        QString error;
        QVERIFY2(testing_support::write_test_database(path_, kAwkwardDrinks, lines, &error),
                 qPrintable(error));
        db_.Open_Drink_Database(path_);
    }
    void cleanup() { db_.Close_Drink_Database(); }

    void criteria_match_literally_data() {
        QTest::addColumn<Criterion>("criterion");
        QTest::addColumn<QList<int>>("expected");
        const QString name = QStringLiteral("drink_name");
        QTest::newRow("equals quote")
            << Criterion::equals(name, QStringLiteral("Say \"When\"")) << QList<int>{1};
        QTest::newRow("equals ignores case")
            << Criterion::equals(QStringLiteral("DRINK_NAME"), QStringLiteral("say \"when\""))
            << QList<int>{1};
        QTest::newRow("equals percent")
            << Criterion::equals(name, QStringLiteral("100% Agave")) << QList<int>{3};
        QTest::newRow("equals underscore")
            << Criterion::equals(name, QStringLiteral("Gin_Fizz")) << QList<int>{5};
        QTest::newRow("equals star")
            << Criterion::equals(name, QStringLiteral("Star*")) << QList<int>{7};
        QTest::newRow("equals apostrophe")
            << Criterion::equals(name, QStringLiteral("O'Brien's")) << QList<int>{17};
        QTest::newRow("equals no partial")
            << Criterion::equals(name, QStringLiteral("Say")) << QList<int>{};
        QTest::newRow("contains quote")
            << Criterion::contains(name, QStringLiteral("\"W")) << QList<int>{1};
        QTest::newRow("contains percent")
            << Criterion::contains(name, QStringLiteral("%")) << QList<int>{3};
        QTest::newRow("contains underscore")
            << Criterion::contains(name, QStringLiteral("n_f")) << QList<int>{5};
        QTest::newRow("contains star")
            << Criterion::contains(name, QStringLiteral("*")) << QList<int>{7};
        QTest::newRow("contains question")
            << Criterion::contains(name, QStringLiteral("?")) << QList<int>{9};
        QTest::newRow("contains hash")
            << Criterion::contains(name, QStringLiteral("#")) << QList<int>{11};
        QTest::newRow("contains bracket")
            << Criterion::contains(name, QStringLiteral("[b")) << QList<int>{13};
        QTest::newRow("contains backslash")
            << Criterion::contains(name, QStringLiteral("k\\s")) << QList<int>{15};
        QTest::newRow("contains ignores case")
            << Criterion::contains(name, QStringLiteral("AGAVE")) << QList<int>{3, 4};
        QTest::newRow("number") << Criterion::drink_number(12) << QList<int>{12};
    }
    void criteria_match_literally() {
        QFETCH(Criterion, criterion);
        QFETCH(QList<int>, expected);
        QCOMPARE(matching_drinks(db_.drinks(), criterion), expected);
    }

    void ingredient_lines_of_a_drink_in_stored_order() {
        RecordSet& rows = db_.ingredients();
        const Criterion first = Criterion::drink_number(1);
        rows.find_first(first);
        QCOMPARE(rows.field(QStringLiteral("Ingredient")).toString(), QStringLiteral("50% cream"));
        rows.find_next(first);
        QCOMPARE(rows.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Bitters"));

        const Criterion percent =
            Criterion::contains(QStringLiteral("ingredient"), QStringLiteral("0%"));
        rows.find_first(percent);
        QVERIFY(!rows.no_match());
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 1);
        rows.find_next(percent);
        QVERIFY(rows.no_match());
    }

    void failed_find_keeps_position() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(5));
        const RecordSet::Bookmark at = rows.bookmark();

        rows.find_first(Criterion::drink_number(99));
        QVERIFY(rows.no_match());
        QCOMPARE(rows.bookmark(), at);
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(), QStringLiteral("Gin_Fizz"));

        const Criterion agave =
            Criterion::contains(QStringLiteral("drink_name"), QStringLiteral("agave"));
        rows.find_first(agave);
        rows.find_next(agave);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);
        rows.find_next(agave);
        QVERIFY(rows.no_match());
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);

        rows.find_first(Criterion::drink_number(1));
        QVERIFY(!rows.no_match());
    }

    void null_field_reads_as_null() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(18));
        QVERIFY(rows.field(QStringLiteral("drink_name")).isNull());
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.field(QStringLiteral("glass")));
    }

    void bookmark_move_last_and_count() {
        RecordSet& rows = db_.drinks();
        QCOMPARE(rows.row_count(), int(kAwkwardDrinks.size()));
        rows.find_first(Criterion::drink_number(3));
        const RecordSet::Bookmark at = rows.bookmark();
        rows.move_last();
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 18);
        rows.go_to(at);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 3);
    }

    void edit_add_and_remove_reach_the_file() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(2));
        rows.edit();
        rows.set_field(QStringLiteral("tried?"), true);
        rows.set_field(QStringLiteral("Rating"), QStringLiteral("A \"ten\"; DROP TABLE x"));
        rows.update();
        QCOMPARE(rows.field(QStringLiteral("rating")).toString(),
                 QStringLiteral("A \"ten\"; DROP TABLE x"));

        rows.add_new();
        rows.set_field(QStringLiteral("drink_index"), 19);
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("New One"));
        rows.update();
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 19);
        rows.move_last();
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(), QStringLiteral("New One"));

        rows.find_first(Criterion::drink_number(17));
        rows.remove();
        QVERIFY(!rows.has_current());
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.field(QStringLiteral("drink_name")));
        QCOMPARE(rows.row_count(), int(kAwkwardDrinks.size()));

        db_.Close_Drink_Database();
        using testing_support::query_file;
        QCOMPARE(query_file(path_, QStringLiteral("SELECT \"Tried?\" || Rating FROM Rolodex "
                                                  "WHERE Drink_Index = 2")),
                 std::vector<QVariant>{QStringLiteral("1A \"ten\"; DROP TABLE x")});
        QCOMPARE(query_file(path_, QStringLiteral("SELECT Drink_Index FROM Rolodex "
                                                  "ORDER BY rowid DESC LIMIT 1")),
                 std::vector<QVariant>{19});
        QVERIFY(query_file(path_, QStringLiteral("SELECT 1 FROM Rolodex WHERE Drink_Index = 17"))
                    .empty());
    }

    void update_without_edit_is_refused() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(1));
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.update());
        QVERIFY_THROWS_EXCEPTION(StoreError,
                                 rows.set_field(QStringLiteral("rating"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(RecordSetTest)
#include "record_set_test.moc"
