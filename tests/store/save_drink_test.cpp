// Saving an edited or new drink into a real drink file, then reading the file back: which rows
// are overwritten, deleted and appended, and that a failure part way leaves the file as it was.
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "store_file.h"
#include "test_database.h"

#include <QTemporaryDir>
#include <QtTest>
#include <limits>

using namespace store;
using testing_support::query_file;
using testing_support::RecordingView;
using testing_support::TestDrink;
using testing_support::TestLine;

namespace {

// One line of an edited drink as a test writes it; its place in the list decides which slot of
// DrinkEdit it fills.
struct Line {
    double quantity;
    QString unit;
    QString ingredient;
};

// Builds an edit that Save_Drink will act on: changed is set because an edit without it is
// ignored. Slots after the last given line keep their defaults, and that blank ingredient is where
// the saved lines end. The list must not be longer than DrinkEdit::kMaxLines.
DrinkEdit edit_of(int target, const QString& name, const std::vector<Line>& lines) {
    DrinkEdit edit;
    edit.target = target;
    edit.changed = true;
    edit.name = name;
    edit.directions = QStringLiteral("Shake.");
    edit.comments = QStringLiteral("Good.");
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // The slots count from 1 while the vector counts from 0, so lines[0] goes to slot 1 and
        // slot 0 is left alone.
        edit.quantities[k + 1] = lines[k].quantity;
        edit.units[k + 1] = lines[k].unit;
        edit.ingredients[k + 1] = lines[k].ingredient;
    }
    return edit;
}

// What the main window shows while a new drink is made.
const NewDrinkPlaceholders kPlaceholders{
    QStringLiteral("Drink Name"), QStringLiteral("Ingredients"), QStringLiteral("Directions")};

// Quantity and unit are the same for every row made here, so a row is told from its neighbours by
// its ingredient text.
TestLine line(int drink, const char* ingredient) {
    return {drink, 1.0, QStringLiteral("oz"), QString::fromUtf8(ingredient)};
}

} // namespace

// Each test slot follows one order: write() creates the drink file, a DrinkStore opens it and is
// exercised against a RecordingView that stands in for the window. Where the file is checked after
// a save, the store is closed first and the rows are read through query_file, so the result comes
// from the file and not from the store's own state.
class SaveDrinkTest : public QObject, testing_support::StoreFile {
    Q_OBJECT

private:
    // Drinks numbered 1 to count. Only drink 2 is tried and has a rating, '9'; the others have a
    // NULL rating. A save of drink 2 that dropped its marks would therefore show, and so would one
    // that gave marks to a neighbour.
    std::vector<TestDrink> drinks(int count) {
        std::vector<TestDrink> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({i, QStringLiteral("Drink %1").arg(i), QStringLiteral("Stir"),
                            QStringLiteral("Say"), i == 2, i == 2 ? QVariant("9") : QVariant()});
        return rows;
    }
    void close(DrinkStore& store) { store.database().Close_Drink_Database(); }

    // Every ingredient row as "rowid:drink:quantity:unit:ingredient", in stored order.
    QStringList line_rows() {
        // The rowid tells an overwritten row from one that was deleted and inserted again. quote()
        // keeps types apart: 0.5 is a number, '' an empty text and NULL no value. Without it a
        // single NULL would turn the whole joined text into NULL.
        QStringList rows;
        for (const QVariant& v :
             query_file(path_, QStringLiteral("SELECT rowid || ':' || Drink_Index || ':' || "
                                              "quote(Quantity) || ':' || quote(Unit) || ':' || "
                                              "quote(Ingredient) FROM Ingredients ORDER BY rowid")))
            rows << v.toString();
        return rows;
    }
    // As line_rows(), for the drinks themselves. "Tried?" needs double quotes in the SQL because
    // of its question mark, hence the escapes.
    QStringList drink_rows() {
        QStringList rows;
        for (const QVariant& v : query_file(
                 path_, QStringLiteral("SELECT rowid || ':' || Drink_Index || ':' || "
                                       "quote(Drink_Name) || ':' || quote(Instructions) || ':' || "
                                       "quote(Tapwright) || ':' || \"Tried?\" || ':' || "
                                       "quote(Rating) FROM Rolodex ORDER BY rowid")))
            rows << v.toString();
        return rows;
    }
    QStringList ingredients_of(int drink) {
        QStringList names;
        for (const QVariant& v : query_file(
                 path_, QStringLiteral("SELECT Ingredient FROM Ingredients WHERE Drink_Index = "
                                       "%1 ORDER BY rowid")
                            .arg(drink)))
            names << v.toString();
        return names;
    }
    // The trigger becomes part of the drink file, so the store meets it on its own connection.
    // Call it after write(), which makes the tables it refers to.
    void add_trigger(const QString& sql) { query_file(path_, sql); }

private Q_SLOTS:
    // The drink's rows are scattered among the others': overwriting follows their stored order,
    // the surplus goes, new ones go to the end, and no other drink's row is touched.
    void lines_overwrite_delete_and_append_in_stored_order_data() {
        // Qt Test runs this slot first and then the test of the same name once per row. Drink 2
        // owns rowids 2, 4, 6, 7 and 9 of ten. Three new lines take 2, 4 and 6, and rows 7 and 9
        // go; seven take all five and then 11 and 12, after the last row of drink 3.
        QTest::addColumn<int>("new_count");
        QTest::addColumn<QStringList>("expected"); // drink 2's rows, as line_rows() gives them
        QTest::newRow("five to three")
            << 3 << QStringList{"2:2:1.0:'oz':'N1'", "4:2:2.0:'oz':'N2'", "6:2:3.0:'oz':'N3'"};
        QTest::newRow("five to five")
            << 5
            << QStringList{"2:2:1.0:'oz':'N1'", "4:2:2.0:'oz':'N2'", "6:2:3.0:'oz':'N3'",
                           "7:2:4.0:'oz':'N4'", "9:2:5.0:'oz':'N5'"};
        QTest::newRow("five to seven")
            << 7 << QStringList{"2:2:1.0:'oz':'N1'", "4:2:2.0:'oz':'N2'", "6:2:3.0:'oz':'N3'",
                                "7:2:4.0:'oz':'N4'", "9:2:5.0:'oz':'N5'", "11:2:6.0:'oz':'N6'",
                                "12:2:7.0:'oz':'N7'"};
        QTest::newRow("five to none") << 0 << QStringList{};
    }
    void lines_overwrite_delete_and_append_in_stored_order() {
        QFETCH(int, new_count);
        QFETCH(QStringList, expected);
        QVERIFY(write(drinks(3),
                      {line(1, "a"), line(2, "b1"), line(3, "c"), line(2, "b2"), line(1, "a2"),
                       line(2, "b3"), line(2, "b4"), line(3, "c2"), line(2, "b5"), line(3, "c3")}));
        // The pattern starts at the rowid and skips past its colon, so the 1 or 3 is matched
        // against the drink number and not against a rowid such as 3.
        const QStringList others_before = line_rows().filter(QRegularExpression("^\\d+:[13]:"));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        std::vector<Line> lines;
        // Quantities run 1, 2, 3 and so on while the old rows all hold 1.0, so from the second
        // line on a quantity left unwritten would show too.
        for (int k = 1; k <= new_count; ++k)
            lines.push_back({double(k), QStringLiteral("oz"), QStringLiteral("N%1").arg(k)});
        QCOMPARE(store.Save_Drink(edit_of(2, QStringLiteral("Two"), lines)), 2);
        close(store);

        const QStringList after = line_rows();
        QCOMPARE(after.filter(QRegularExpression("^\\d+:2:")), expected);
        QCOMPARE(after.filter(QRegularExpression("^\\d+:[13]:")), others_before);
        // Editing an existing drink must not move the highest number, however many lines were
        // appended.
        QCOMPARE(store.Highest_Index, 3);
    }

    void a_blank_ingredient_ends_the_saved_lines() {
        QVERIFY(write(drinks(1), {line(1, "old")}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        // The third ingredient is only spaces, which counts as blank. It ends the lines even
        // though the fourth has text, so two are saved and "Lost" is not.
        DrinkEdit edit = edit_of(
            1, QStringLiteral("One"),
            {{1, "oz", "Gin"}, {2, "dash", "Bitters"}, {3, "tsp", "   "}, {4, "oz", "Lost"}});
        QCOMPARE(edit.new_line_count(), 2);
        store.Save_Drink(edit);
        close(store);
        QCOMPARE(ingredients_of(1), QStringList({"Gin", "Bitters"}));

        // With every slot filled there is no blank to stop at, so the count has to end at the last
        // slot by itself.
        DrinkEdit full;
        for (int k = 1; k <= DrinkEdit::kMaxLines; ++k)
            full.ingredients[std::size_t(k)] = QStringLiteral("x");
        QCOMPARE(full.new_line_count(), 24);
    }

    void texts_are_stored_as_typed_and_the_marks_kept() {
        QVERIFY(write(drinks(3), {line(2, "b")}));
        const QStringList before = drink_rows();
        RecordingView view;
        DrinkStore store(view);
        open(store);
        // Both kinds of quote, wildcard characters and a bracket: text pasted into an SQL
        // statement or used as a pattern would break or change here. The size check below guards
        // the literal itself, so that the name is known to be 50 characters long.
        const QString name =
            QStringLiteral("\"Tom\" & 'Jerry' \"\"x%_*?#[ 123456789012345678901234");
        QCOMPARE(name.size(), 50);
        DrinkEdit edit = edit_of(2, name, {{0.5, "", "Lime"}});
        edit.directions = QStringLiteral("Line one\r\nLine two");
        // A null QString, not just an empty one. It must arrive as '' and not as NULL, as the
        // expected row shows.
        edit.comments = QString();
        store.Save_Drink(edit);
        close(store);
        const QStringList after = drink_rows();
        QCOMPARE(after[0], before[0]);
        QCOMPARE(after[2], before[2]);
        // quote() doubles the single quotes, so ''Jerry'' here means 'Jerry' in the file. The
        // closing 1 and '9' are the marks of drink 2, which the edit does not carry and the save
        // must leave alone.
        QCOMPARE(after[1],
                 QStringLiteral("2:2:'\"Tom\" & ''Jerry'' \"\"x%_*?#[ "
                                "123456789012345678901234':'Line one\r\nLine two':'':1:'9'"));
        QCOMPARE(line_rows(), QStringList({"1:2:0.5:'':'Lime'"}));

        // clear() leaves null strings again, now for the name and directions. The same store is
        // reopened and the same edit saved a second time.
        edit.name.clear();
        edit.directions.clear();
        open(store);
        store.Save_Drink(edit);
        close(store);
        QCOMPARE(drink_rows()[1], QStringLiteral("2:2:'':'':'':1:'9'"));
    }

    void a_new_drink_is_appended_with_the_next_number() {
        QVERIFY(write(drinks(3), {line(1, "a")}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(3);
        store.begin_new_drink(kPlaceholders);
        // Starting a new drink only reserves a number on screen: Saved_Index remembers drink 3 to
        // return to, Current_Index becomes 4, and Highest_Index stays 3 until Save_Drink has
        // stored the drink.
        QCOMPARE(store.Saved_Index, 3);
        QCOMPARE(store.Current_Index, 4);
        QCOMPARE(store.Highest_Index, 3);
        QCOMPARE(store.Save_Drink(edit_of(4, QStringLiteral("Four"), {{2, "oz", "Rum"}})), 4);
        QCOMPARE(store.Highest_Index, 4);
        store.show_drink(4);
        QCOMPARE(store.Current_Index, 4);
        QCOMPARE(view.name, QStringLiteral("Four"));
        QVERIFY(view.previous_enabled);
        QVERIFY(!view.next_enabled);
        close(store);
        // A drink made in the editor starts untried with a NULL rating.
        QCOMPARE(drink_rows().last(), QStringLiteral("4:4:'Four':'Shake.':'Good.':0:NULL"));
        QCOMPARE(line_rows().last(), QStringLiteral("2:4:2.0:'oz':'Rum'"));
    }

    // Numbers past 32,767 (and past 65,535) are stored and found as they are, in the edit of
    // an existing drink and in a new drink after the highest.
    void drink_numbers_past_sixteen_bits_are_saved() {
        std::vector<TestDrink> rows;
        // In a signed 16-bit number 40000 would turn into -25536, and 70000 would be cut to 4464
        // in either kind of 16-bit number. Both sizes of overflow are thus covered.
        for (int n : {1, 40000, 70000})
            rows.push_back({n, QStringLiteral("Drink %1").arg(n), QStringLiteral("Stir"),
                            QStringLiteral("Say"), false, QVariant()});
        QVERIFY(write(rows, {line(40000, "old a"), line(70000, "z"), line(40000, "old b")}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        QCOMPARE(store.Highest_Index, 70000);

        // Drink 40000 has two rows with one of drink 70000 between them, so three lines mean two
        // overwrites and one append.
        QCOMPARE(store.Save_Drink(edit_of(40000, QStringLiteral("Forty"),
                                          {{1, "oz", "Gin"}, {2, "oz", "Tonic"}, {3, "", "Ice"}})),
                 40000);
        store.Load_Drink(70000);
        store.begin_new_drink(kPlaceholders);
        QCOMPARE(store.Current_Index, 70001);
        QCOMPARE(store.Save_Drink(edit_of(70001, QStringLiteral("Seventy"), {{2, "oz", "Rum"}})),
                 70001);
        QCOMPARE(store.Highest_Index, 70001);
        store.show_drink(70001);
        QCOMPARE(store.Current_Index, 70001);
        QCOMPARE(view.name, QStringLiteral("Seventy"));
        store.show_drink(40000);
        QCOMPARE(view.name, QStringLiteral("Forty"));
        close(store);

        QCOMPARE(ingredients_of(40000), QStringList({"Gin", "Tonic", "Ice"}));
        QCOMPARE(ingredients_of(70000), QStringList({"z"}));
        QCOMPARE(ingredients_of(70001), QStringList({"Rum"}));
        const QStringList drinks_after = drink_rows();
        QCOMPARE(drinks_after.size(), 4);
        // The leading 2 is the rowid: the edited drink kept its place. The new one below is the
        // fourth row.
        QVERIFY2(drinks_after[1].startsWith(QStringLiteral("2:40000:'Forty':")),
                 qPrintable(drinks_after[1]));
        QVERIFY2(drinks_after[3].startsWith(QStringLiteral("4:70001:'Seventy':")),
                 qPrintable(drinks_after[3]));
    }

    // The last number a drink can have has no successor: a new drink or appended drinks after
    // it are refused before anything is written (the marks on screen included), where
    // Highest_Index + 1 would have stored -2147483648. Comparing with every drink sizes
    // nothing by the numbers.
    void the_last_possible_number_has_no_successor() {
        constexpr int kLast = std::numeric_limits<int>::max();
        std::vector<TestDrink> rows = drinks(1);
        // Next to last leaves exactly one free number, 2147483647, so one append can succeed and
        // the following one cannot.
        rows.push_back({kLast - 1, QStringLiteral("Next to last"), QStringLiteral("Stir"),
                        QStringLiteral("Say"), false, QVariant()});
        QVERIFY(write(rows, {line(kLast - 1, "a")}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        QCOMPARE(store.Highest_Index, kLast - 1);
        // The second of these would need 2147483648, which an int cannot hold. The first would
        // still fit, but the batch is refused whole, so Highest_Index has not moved afterwards.
        std::vector<NewDrink> two(2);
        two[0].name = QStringLiteral("A");
        two[1].name = QStringLiteral("B");
        try {
            store.append_drinks(two);
            QFAIL("two drinks were numbered after the next to last number");
        } catch (const StoreError& error) {
            QCOMPARE(error.kind(), StoreError::Kind::NoNumberLeft);
            QCOMPARE(error.drink(), kLast - 1);
        }
        QCOMPARE(store.Highest_Index, kLast - 1);
        QCOMPARE(store.append_drinks({two[0]}), kLast);
        QCOMPARE(store.Highest_Index, kLast);

        // One answer for each drink asked about: the number of the stored drink equal to it, or 0
        // if there is none. "A" was just stored as the last number; "B" was refused.
        QCOMPARE(store.equal_drinks({two[0], two[1]}), std::vector<int>({kLast, 0}));

        store.Load_Drink(kLast - 1);
        view.tried = true; // a mark on screen that a refused new drink must not store
        try {
            store.begin_new_drink(kPlaceholders);
            QFAIL("a new drink was numbered after the last possible number");
        } catch (const StoreError& error) {
            QCOMPARE(error.kind(), StoreError::Kind::NoNumberLeft);
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, store.append_drinks({two[1]}));
        QCOMPARE(store.Current_Index, kLast - 1);
        QCOMPARE(store.Highest_Index, kLast);
        close(store);
        // Row 2 still has 0 for tried, so the mark set on screen was not written. The appended
        // drink has an empty text as its rating, unlike the NULL of a drink saved from the editor.
        QCOMPARE(drink_rows(), QStringList({"1:1:'Drink 1':'Stir':'Say':0:NULL",
                                            "2:2147483646:'Next to last':'Stir':'Say':0:NULL",
                                            "3:2147483647:'A':'':'':0:''"}));
    }

    void unchanged_writes_nothing() {
        QVERIFY(write(drinks(3), {line(1, "a"), line(3, "c")}));
        // The whole file is compared byte by byte, so a change outside the two tables counts too.
        // QVERIFY cannot be used in a lambda that returns a value, so a failed open gives an empty
        // array, which then fails the comparison at the end.
        const QByteArray before = [&] {
            QFile f(path_);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(3);
        DrinkEdit edit = edit_of(3, QStringLiteral("Changed?"), {{9, "oz", "Not saved"}});
        edit.changed = false;
        QCOMPARE(store.Save_Drink(edit), 3);

        // A new drink left untouched: the drink shown before comes back.
        store.begin_new_drink(kPlaceholders);
        // The target is now 4, the number reserved for the new drink, yet the save returns 3, the
        // drink that was shown before.
        edit.target = store.Current_Index;
        QCOMPARE(store.Save_Drink(edit), 3);
        QCOMPARE(store.Highest_Index, 3);
        close(store);
        QFile f(path_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Rows past the 24th were never loaded into the editor; they stay.
    void rows_past_the_24th_are_kept() {
        std::vector<TestLine> lines;
        // Two rows more than the editor has slots. Saving one line overwrites L1 and deletes L2 to
        // L24, the rows the editor could have held, while L25 and L26 remain.
        for (int k = 1; k <= 26; ++k)
            lines.push_back({1, double(k), QStringLiteral("oz"), QStringLiteral("L%1").arg(k)});
        QVERIFY(write(drinks(1), lines));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Save_Drink(edit_of(1, QStringLiteral("One"), {{1, "oz", "Only"}}));
        close(store);
        QCOMPARE(ingredients_of(1), QStringList({"Only", "L25", "L26"}));
    }

    // The engine refuses a write part way: nothing of the save stays, the message is the
    // engine's, and the numbers are as before.
    void a_failure_part_way_leaves_the_file_as_it_was_data() {
        // Drink 2 has four rows and the edit five lines, so only "Poison" needs an insert there.
        // For the new drink all five lines are inserts, and the trigger lets the first four pass,
        // so there is already something to undo when the fifth is refused.
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("existing drink, appending a line")
            << 2
            << "CREATE TRIGGER refuse BEFORE INSERT ON Ingredients WHEN NEW.Ingredient = "
               "'Poison' BEGIN SELECT RAISE(ABORT, 'the disk is full'); END";
        QTest::newRow("existing drink, deleting a line")
            << 2
            << "CREATE TRIGGER refuse BEFORE DELETE ON Ingredients BEGIN SELECT "
               "RAISE(ABORT, 'the disk is full'); END";
        QTest::newRow("new drink, its lines")
            << 4
            << "CREATE TRIGGER refuse BEFORE INSERT ON Ingredients WHEN NEW.Ingredient = "
               "'Poison' BEGIN SELECT RAISE(ABORT, 'the disk is full'); END";
    }
    void a_failure_part_way_leaves_the_file_as_it_was() {
        QFETCH(int, target);
        QFETCH(QString, trigger);
        QVERIFY(write(drinks(3), {line(2, "b1"), line(2, "b2"), line(2, "b3"), line(2, "b4")}));
        add_trigger(trigger);
        const QStringList drinks_before = drink_rows();
        const QStringList lines_before = line_rows();
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(2);
        // Number 4 is only valid as a target once the store has begun a new drink after drink 3.
        if (target == 4)
            store.begin_new_drink(kPlaceholders);
        const DrinkEdit edit = edit_of(target, QStringLiteral("Renamed"),
                                       {{1, "oz", "New 1"},
                                        {1, "oz", "New 2"},
                                        {1, "oz", "New 3"},
                                        {1, "oz", "New 4"},
                                        {1, "oz", "Poison"}});
        DrinkEdit shorter = edit;
        // Blanking the third ingredient ends the lines at two, so two of the four stored rows are
        // surplus and the save has to delete, which sets off the DELETE trigger.
        shorter.ingredients[3].clear();
        try {
            store.Save_Drink(trigger.contains("DELETE") ? shorter : edit);
            QFAIL("the save went through");
        } catch (const StoreError& error) {
            QVERIFY2(error.message().contains("the disk is full"), qPrintable(error.message()));
        }
        // For the new drink this matters most: number 4 must not count as used when its save was
        // undone.
        QCOMPARE(store.Highest_Index, 3);
        close(store);
        QCOMPARE(drink_rows(), drinks_before);
        QCOMPARE(line_rows(), lines_before);
    }

    void a_new_drink_first_stores_the_marks_on_screen() {
        QVERIFY(write(drinks(3), {line(1, "a")}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        // Set straight on the view, as if the user had ticked and typed. Nothing is in the file
        // until begin_new_drink reads the marks back and stores them for drink 1, which started
        // untried and unrated.
        view.tried = true;
        view.rating_text = QStringLiteral("Great");
        store.begin_new_drink(kPlaceholders);
        QCOMPARE(view.name, QStringLiteral("Drink Name"));
        QCOMPARE(view.list, QStringLiteral("Ingredients"));
        QCOMPARE(view.directions, QStringLiteral("Directions"));
        QCOMPARE(view.comments, QString());
        // The placeholders are only shown in the view; the store's own lines are emptied, and a
        // shown index of 0 means no stored drink is on screen.
        QCOMPARE(store.lines.count, 0);
        QCOMPARE(store.lines.ingredients[1], QString());
        QCOMPARE(store.shown_index(), 0);
        close(store);
        QCOMPARE(drink_rows()[0], QStringLiteral("1:1:'Drink 1':'Stir':'Say':1:'Great'"));
    }

    void a_failure_to_store_the_marks_blanks_nothing() {
        QVERIFY(write(drinks(3), {line(1, "a")}));
        // Storing the marks is an UPDATE of the drink's row, so this trigger stops begin_new_drink
        // at its first step.
        add_trigger("CREATE TRIGGER refuse BEFORE UPDATE ON Rolodex BEGIN SELECT "
                    "RAISE(ABORT, 'read-only medium'); END");
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        view.tried = true;
        QVERIFY_THROWS_EXCEPTION(StoreError, store.begin_new_drink(kPlaceholders));
        // The marks have to be stored before the screen is cleared. In the other order the user
        // would face a blank form with the marks lost; here drink 1, its line and its numbers are
        // all still in place.
        QCOMPARE(view.name, QStringLiteral("Drink 1"));
        QCOMPARE(view.list, QStringLiteral("1 Oz a"));
        QCOMPARE(store.Current_Index, 1);
        QCOMPARE(store.Saved_Index, 0);
        QCOMPARE(store.lines.count, 1);
        QCOMPARE(store.shown_index(), 1);
    }
};

// The view is a recording object and not a window, so the tests run without a GUI application. The
// .moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SaveDrinkTest)
#include "save_drink_test.moc"
