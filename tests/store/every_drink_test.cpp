// The one walk over every row: each field as the record sets read it, in stored order or in
// drink order, the drinks gathered from it with their lines, and the drinks of the file found
// equal to given ones.
#include "recording_view.h"
#include "store/drink_database.h"
#include "store/drink_store.h"
#include "store/every_drink.h"
#include "store/record_set.h"
#include "store/stored_drinks.h"
#include "test_database.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

using namespace store;
using testing_support::query_file;
using testing_support::TestDrink;
using testing_support::TestLine;

namespace {

// Drinks out of number order, one number twice, odd texts where numbers belong, and lines
// under a number no drink has.
bool write_odd_file(const QString& path) {
    // Stored order is 3, 1, 2, 3, so a walk in stored order and one in drink order give different
    // results. The second row numbered 3 shows which of two rows a number stands for.
    const std::vector<TestDrink> drinks{
        {3, QStringLiteral("Third"), QStringLiteral("Stir"), {}, true, QStringLiteral("4")},
        {1, {}, {}, QStringLiteral("Note"), false, {}},
        {2, QStringLiteral("Zweite Küche"), QStringLiteral(""), QStringLiteral(""), true, {}},
        {3, QStringLiteral("Third again"), {}, {}, false, {}},
    };
    // The three lines of drink 3 stand apart, so they can't be gathered by reading neighbours. The
    // quantities cover a number, a text that is a number, a text that only starts with one, and
    // null.
    const std::vector<TestLine> lines{
        {3, 2, QStringLiteral("oz"), QStringLiteral("Gin")},
        {1, QStringLiteral("1.5"), QStringLiteral("oz"), QStringLiteral("Rum")},
        {9, 1.0, QStringLiteral("oz"), QStringLiteral("Nobody's")},
        {3, QStringLiteral("2 oz"), {}, QStringLiteral("Lime")},
        {2, {}, QStringLiteral("Cat"), {}},
        {3, 0.25, QStringLiteral("tsp"), QStringLiteral("Salt")},
    };
    // An UPDATE returns no rows, so an empty result is the expected one. The first UPDATE goes by
    // name because the number 3 is held by two rows, and "Third again" must keep its own mark.
    return testing_support::write_test_database(path, drinks, lines) &&
           // Marks a file of another program wrote as text.
           query_file(path, QStringLiteral("UPDATE Rolodex SET \"Tried?\" = 'false' WHERE "
                                           "Drink_Name = 'Third'"))
               .empty() &&
           query_file(path, QStringLiteral("UPDATE Rolodex SET \"Tried?\" = 'yes' WHERE "
                                           "Drink_Index = 1"))
               .empty();
}

// A null field becomes empty text here, so comparing strings can't tell the two apart. The test
// therefore compares is_null as well.
QString as_record_set_text(const QVariant& value) {
    return value.isNull() ? QStringLiteral("") : value.toString();
}

} // namespace

// The odd file is written once and shared by the first two tests, which only read it. The third
// test writes a file of its own in the same folder.
class EveryDrinkTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;

private Q_SLOTS:
    void initTestCase() {
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        QVERIFY(write_odd_file(path_));
    }
    // Runs after each test function, when its local databases have been destroyed. A connection
    // name still listed then means that something kept its connection.
    void cleanup() { QCOMPARE(QSqlDatabase::connectionNames(), QStringList()); }

    void reads_every_field_as_the_record_sets_do() {
        DrinkDatabase database;
        database.Open_Drink_Database(path_);
        RecordSet& drink_set = database.drinks();
        DrinkRows drinks(database);
        drink_set.find_first(Criterion::any());
        int read = 0;
        // Both walks step together: the record set decides whether there is a row, and DrinkRows
        // must have one too. A row missing from either side breaks the pairing.
        while (!drink_set.no_match()) {
            QVERIFY(drinks.next());
            ++read;
            QCOMPARE(drinks.index(), drink_set.field(kIndexField).toInt());
            for (const auto& [column, field] :
                 {std::pair{DrinkColumn::Name, kNameField},
                  std::pair{DrinkColumn::Directions, kDirectionsField},
                  std::pair{DrinkColumn::Comments, kCommentsField},
                  std::pair{DrinkColumn::Rating, kRatingField}}) {
                QCOMPARE(drinks.string(column), as_record_set_text(drink_set.field(field)));
                // Tells null from empty text, which the string comparison above lets pass as
                // equal.
                QCOMPARE(drinks.is_null(column), drink_set.field(field).isNull());
            }
            // QVariant turns the text "false" into false and other text such as "yes" into true,
            // so the marks stored as text must come out the same way from DrinkRows.
            QCOMPARE(drinks.tried(), drink_set.field(kTriedField).toBool());
            drink_set.find_next(Criterion::any());
        }
        // The loop ends with the record set, so a surplus row in DrinkRows would show only here.
        // The count of 4 proves that the loop ran and that both rows numbered 3 were read.
        QVERIFY(!drinks.next());
        QCOMPARE(read, 4);

        RecordSet& line_set = database.ingredients();
        LineRows lines(database);
        line_set.find_first(Criterion::any());
        QList<double> quantities;
        while (!line_set.no_match()) {
            QVERIFY(lines.next());
            QCOMPARE(lines.drink(), line_set.field(kIndexField).toInt());
            QCOMPARE(lines.quantity(), line_set.field(kQuantityField).toDouble());
            QCOMPARE(decoded(lines.unit()), as_record_set_text(line_set.field(kUnitField)));
            QCOMPARE(decoded(lines.ingredient()),
                     as_record_set_text(line_set.field(kIngredientField)));
            quantities.append(lines.quantity());
            line_set.find_next(Criterion::any());
        }
        QVERIFY(!lines.next());
        // A text that is a whole number reads as one; "2 oz" and null read as 0.
        QCOMPARE(quantities, QList<double>({2, 1.5, 1, 0, 0, 0.25}));
    }

    void gathers_each_drink_once_with_its_lines_in_drink_order() {
        DrinkDatabase database;
        database.Open_Drink_Database(path_);
        StoredDrinks drinks(database);
        // Four rows give three drinks, because number 3 counts once. Number 9 has a line but no
        // drink row and adds nothing.
        QCOMPARE(drinks.count(), 3);
        QStringList seen;
        // One object is filled again for each drink, so lines left over from the drink before
        // would show up in the expected texts.
        StoredDrink drink;
        while (drinks.next(drink)) {
            QStringList lines;
            for (const StoredLine& line : drink.lines)
                lines.append(
                    QStringLiteral("%1 %2 %3").arg(line.quantity).arg(line.unit, line.ingredient));
            // Name and lines go in through one arg call, so a percent sign inside a name could not
            // be taken for a place marker.
            seen.append(QStringLiteral("%1 %2 [%3]%4")
                            .arg(drink.index)
                            .arg(drink.name, lines.join(QLatin1String(", ")),
                                 drink.tried ? QStringLiteral(" tried") : QString()));
        }
        // The first stored row wins for number 3, hence "Third", and its text mark 'false' leaves
        // it untried. Drink 1 has a null name, which leaves two spaces. Drink 2 has a null
        // quantity and ingredient, which give 0 and a trailing space.
        QCOMPARE(seen, QStringList({QStringLiteral("1  [1.5 oz Rum] tried"),
                                    QStringLiteral("2 Zweite Küche [0 Cat ] tried"),
                                    QStringLiteral("3 Third [2 oz Gin, 0  Lime, 0.25 tsp Salt]")}));

        // With a number given, just that drink is gathered, again from the first of its two rows
        // and with all three of its lines.
        StoredDrinks only(database, 3);
        QCOMPARE(only.count(), 1);
        QVERIFY(only.next(drink));
        QCOMPARE(drink.name, QStringLiteral("Third"));
        QCOMPARE(drink.lines.size(), std::size_t(3));
        QVERIFY(drink.comments_null && !drink.directions_null);
        QVERIFY(!only.next(drink));
    }

    void finds_the_last_drink_equal_in_name_and_first_lines() {
        const QString path = dir_.filePath(QStringLiteral("equal.ROL"));
        std::vector<TestDrink> drinks{
            {1, QStringLiteral("Sour"), {}, {}, false, {}},
            {2, QStringLiteral("Sour"), {}, {}, false, {}},
            {3, QStringLiteral("Long"), {}, {}, false, {}},
            {4, QStringLiteral("Zero"), {}, {}, false, {}},
        };
        std::vector<TestLine> lines;
        for (const int drink : {1, 2})
            lines.push_back({drink, 1.5, QStringLiteral("oz"), QStringLiteral("Rum")});
        // Drink 3 gets 25 lines, one more than the 24 offered for it below.
        for (int k = 1; k <= 25; ++k)
            lines.push_back({3, k, QStringLiteral("oz"), QStringLiteral("Part %1").arg(k)});
        lines.push_back({4, 0.0, QStringLiteral("oz"), QStringLiteral("Air")});
        QVERIFY(testing_support::write_test_database(path, drinks, lines));

        // The offered directions are "Shake." while the stored ones are null, so a match also
        // shows that directions don't count.
        const auto offered = [](const QString& name, std::vector<NewLine> lines) {
            return NewDrink{name, QStringLiteral("Shake."), {}, false, {}, std::move(lines)};
        };
        std::vector<NewLine> long_lines;
        for (int k = 1; k <= 24; ++k)
            long_lines.push_back(
                {double(k), QStringLiteral("oz"), QStringLiteral("Part %1").arg(k)});
        const std::vector<NewDrink> asked{
            // Two drinks share it: the later one is named.
            offered(QStringLiteral("Sour"), {{1.5, QStringLiteral("oz"), QStringLiteral("Rum")}}),
            offered(QStringLiteral("sour"), {{1.5, QStringLiteral("oz"), QStringLiteral("Rum")}}),
            offered(QStringLiteral("Sour"),
                    {{1.5000000000000002, QStringLiteral("oz"), QStringLiteral("Rum")}}),
            offered(QStringLiteral("Sour"), {}),
            // The drink's first 24 lines are weighed, as the editor loads them.
            offered(QStringLiteral("Long"), long_lines),
            offered(QStringLiteral("Zero"), {{0.0, QStringLiteral("oz"), QStringLiteral("Air")}}),
            offered(QStringLiteral("Zero"), {{-0.0, QStringLiteral("oz"), QStringLiteral("Air")}}),
        };
        testing_support::RecordingView view;
        DrinkStore store(view);
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
        // A 0 means that no drink is equal. Case counts, so "sour" fails. The quantity just above
        // 1.5 is the next double and fails too, as does a drink offered without lines. Zero
        // matches drink 4, but negative zero does not, although == would call them equal.
        QCOMPARE(store.equal_drinks(asked), std::vector<int>({2, 0, 0, 0, 3, 4, 0}));
        QCOMPARE(store.equal_drinks({}), std::vector<int>());
    }
};

QTEST_MAIN(EveryDrinkTest)
#include "every_drink_test.moc"
