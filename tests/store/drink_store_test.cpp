// Loading, listing and the tried marks, through a view that records what it is shown, on a
// real drink file.
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/store_error.h"
#include "store_file.h"
#include "test_database.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace store;
using testing_support::bytes_of;
using testing_support::disk_full_trigger;
using testing_support::query_file;
using testing_support::RecordingView;
using testing_support::TestDrink;
using testing_support::TestLine;

// A test writes a drink file, works on it through a store and, where the file itself matters,
// closes the store before reading the rows or bytes back. A view is declared before its store
// because the store keeps using it: what a test sets on the view later is what the store reads as
// the user's input.
class DrinkStoreTest : public QObject, testing_support::StoreFile {
    Q_OBJECT

private:
    // The expression goes into the SQL as it stands, so a caller can join several columns into one
    // text. Joining with || gives null as soon as one part is null, hence the ifnull around Rating
    // in callers that expect a null. A percent sign followed by a digit in the expression would be
    // taken as a place marker by the second arg call.
    QString stored(int drink, const QString& expression) {
        const auto rows =
            query_file(path_, QStringLiteral("SELECT %1 FROM Rolodex WHERE Drink_Index = %2")
                                  .arg(expression)
                                  .arg(drink));
        // The marker makes a missing row fail the comparison with readable text, and keeps front()
        // from being called on an empty result.
        return rows.empty() ? QStringLiteral("(no row)") : rows.front().toString();
    }

private Q_SLOTS:
    // The three rows cover a full drink, a tried one whose texts are all null, and one that is not
    // tried yet still has a rating in its row.
    void shows_a_drink_with_its_texts_and_marks() {
        QVERIFY(write({{1, QStringLiteral("Gimlet"), QStringLiteral("Shake."),
                        QStringLiteral("Tart."), true, QStringLiteral("Ten")},
                       {2, QVariant(), QVariant(), QVariant(), true, QVariant()},
                       {3, QStringLiteral("Sour"), QStringLiteral("Stir."), QStringLiteral("Hm."),
                        false, QStringLiteral("left over")}},
                      {}));
        RecordingView view;
        DrinkStore store(view);
        open(store);

        store.Load_Drink(1);
        QCOMPARE(store.Current_Index, 1);
        QCOMPARE(view.name, QStringLiteral("Gimlet"));
        QCOMPARE(view.directions, QStringLiteral("Shake."));
        QCOMPARE(view.comments, QStringLiteral("Tart."));
        QVERIFY(view.tried);
        QCOMPARE(view.rating_text, QStringLiteral("Ten"));
        QVERIFY(view.rating_enabled);
        QCOMPARE(view.recall_updates, 1);

        store.Load_Drink(2);
        QCOMPARE(view.name, QString());
        // Null directions and comments arrive as a single space, while a null name arrives as an
        // empty string.
        QCOMPARE(view.directions, QStringLiteral(" "));
        QCOMPARE(view.comments, QStringLiteral(" "));
        QVERIFY(view.tried);
        QCOMPARE(view.rating_text, QString());
        QVERIFY(view.rating_enabled);

        store.Load_Drink(3);
        QVERIFY(!view.tried);
        // The row still holds "left over", but the tried mark decides: without it the rating is
        // shown empty and its box is disabled.
        QCOMPARE(view.rating_text, QString());
        QVERIFY(!view.rating_enabled);
    }

    // Qt Test finds this function by its _data suffix and runs the test below once per row. With
    // drinks 1 to 3, only the first has no previous and only the last has no next.
    void previous_and_next_follow_the_ends_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("first") << 1 << false << true;
        QTest::newRow("middle") << 2 << true << true;
        QTest::newRow("last") << 3 << true << false;
    }
    void previous_and_next_follow_the_ends() {
        QFETCH(int, index);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        QVERIFY(write_numbered(3));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        // The highest number is already known once the file is open, before a drink is loaded; the
        // state of the next button at drink 3 depends on it.
        QCOMPARE(store.Highest_Index, 3);
        store.Load_Drink(index);
        QCOMPARE(view.previous_enabled, previous);
        QCOMPARE(view.next_enabled, next);
    }

    void a_missing_number_shows_the_current_drink_again() {
        QVERIFY(write_numbered(3));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(2);
        // Leave the record sets on other rows, as a search would.
        store.database().drinks().find_first(Criterion::drink_number(3));
        store.database().ingredients().find_first(Criterion::drink_number(3));
        // Emptied so that the values checked below can only come from drink 2 being shown afresh,
        // not from what the first load left behind.
        view.name.clear();
        view.list.clear();

        store.Load_Drink(40);
        QCOMPARE(store.Current_Index, 2);
        QCOMPARE(store.shown_index(), 2);
        QCOMPARE(view.name, QStringLiteral("Drink 2"));
        QCOMPARE(view.list, QStringLiteral("2 Oz Gin 2"));
        // One update came from loading drink 2 and one from showing it again after number 40 was
        // not found.
        QCOMPARE(view.recall_updates, 2);
    }

    void neither_drink_existing_keeps_the_window() {
        QVERIFY(write_numbered(3));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        // A new drink that was never stored: its number is current, the window blanked.
        store.forget_shown_drink();
        store.Current_Index = 4;
        view.name = QStringLiteral("blank");
        // This differs from the stored mark of drink 1, so a save that still took drink 1 for the
        // one shown would change the file.
        view.tried = true;
        const QByteArray before = bytes_of(path_);

        // The file has drinks 1 to 3, so neither the wanted number 5 nor the current number 4 can
        // be read, and there is nothing to fall back to.
        store.Load_Drink(5);
        QCOMPARE(store.Current_Index, 4);
        QCOMPARE(store.shown_index(), 0);
        QCOMPARE(view.name, QStringLiteral("blank"));
        // The one line is still that of drink 1: a load that finds nothing leaves the lines
        // already read alone as well.
        QCOMPARE(store.lines.count, 1);
        store.Save_Tried_Rating();
        store.database().Close_Drink_Database();
        QCOMPARE(bytes_of(path_), before);
    }

    // Lines belong to a drink by number, not by place in the file, and keep their stored order.
    // Values are read leniently: the text "1.5" becomes 1.5, while "lots" and null both become 0.
    void reads_lines_as_stored() {
        std::vector<TestLine> lines;
        // Drink 1's lines lie between drink 2's; a quantity may be text or null.
        lines.push_back({2, 1.0, QStringLiteral("oz"), QStringLiteral("Rum")});
        lines.push_back({1, QStringLiteral("1.5"), QVariant(), QStringLiteral("Eggs")});
        lines.push_back({2, 2.0, QStringLiteral("oz"), QStringLiteral("Cola")});
        lines.push_back({1, QStringLiteral("lots"), QStringLiteral(" oz "), QStringLiteral("Gin")});
        lines.push_back({1, QVariant(), QStringLiteral("Dash"), QVariant()});
        // Thirty lines are more than a drink can hold in memory. The quantity equals the line's
        // number, so the end of the list shows which line came last.
        for (int i = 1; i <= 30; ++i)
            lines.push_back({3, i, QVariant(), QStringLiteral("Mixer %1").arg(i)});
        QVERIFY(write({{1, QStringLiteral("One"), {}, {}, false, {}},
                       {2, QStringLiteral("Two"), {}, {}, false, {}},
                       {3, QStringLiteral("Thirty"), {}, {}, false, {}},
                       {4, QStringLiteral("Dry"), {}, {}, false, {}}},
                      lines));
        RecordingView view;
        DrinkStore store(view);
        open(store);

        store.Load_Drink(1);
        QCOMPARE(store.lines.count, 3);
        QCOMPARE(store.lines.quantities[1], 1.5);
        QCOMPARE(store.lines.units[1], QString());
        QCOMPARE(store.lines.quantities[2], 0.0);
        // The spaces around the unit survive reading; tidying it is left to the list text, as the
        // scaling test below shows.
        QCOMPARE(store.lines.units[2], QStringLiteral(" oz "));
        QCOMPARE(store.lines.quantities[3], 0.0);
        QCOMPARE(store.lines.ingredients[3], QString());

        store.Load_Drink(3);
        QCOMPARE(store.lines.count, DrinkLines::kMaxLines);
        QCOMPARE(store.lines.ingredients[24], QStringLiteral("Mixer 24"));
        QCOMPARE(view.list.count(QStringLiteral("\r\n")), 23);
        QVERIFY(view.list.endsWith(QStringLiteral("\r\n24 Mixer 24")));

        // Drink 4 has no lines and follows one that filled all 24 slots, so the first and last
        // slots show that the old lines were cleared.
        store.Load_Drink(4);
        QCOMPARE(store.lines.count, 0);
        QCOMPARE(store.lines.quantities[1], 0.0);
        QCOMPARE(store.lines.ingredients[24], QString());
        QCOMPARE(view.list, QString());
    }

    // Reading is a value of its own: no view is needed, and a missing number falls back to
    // the drink of Current_Index.
    void reads_a_drink_without_a_window() {
        QVERIFY(write({{1,
                        QStringLiteral("Flip"),
                        QStringLiteral("Shake."),
                        {},
                        true,
                        QStringLiteral("Fine")},
                       {2, QStringLiteral("Nog"), {}, {}, false, QStringLiteral("left over")}},
                      {{1, 1.0, QStringLiteral("oz"), QStringLiteral("Rum")},
                       {2, 2.0, QStringLiteral("cup"), QStringLiteral("Milk")}}));
        DrinkStore store;
        open(store);
        std::optional<DrinkRecord> two = store.read_drink(2);
        QVERIFY(two);
        QCOMPARE(two->index, 2);
        QCOMPARE(*two->name, QStringLiteral("Nog"));
        QCOMPARE(*two->directions, QStringLiteral(" "));
        QCOMPARE(*two->tried, false);
        // The rule that a drink not tried has no rating is applied while reading, so it holds
        // without a view too.
        QCOMPARE(two->rating, QString());
        QCOMPARE(two->lines.count, 1);
        QCOMPARE(two->lines.ingredients[1], QStringLiteral("Milk"));

        store.Current_Index = 1;
        std::optional<DrinkRecord> fallback = store.read_drink(7);
        QVERIFY(fallback);
        QCOMPARE(fallback->index, 1);
        QCOMPARE(fallback->rating, QStringLiteral("Fine"));
        // Neither 8 nor the current number 9 is in the file, so the fallback fails as well and the
        // result is empty.
        store.Current_Index = 9;
        QVERIFY(!store.read_drink(8));
    }

    // A failed write of the marks is reported, and the drink on screen stays as it was.
    void a_failed_mark_write_stops_the_load() {
        QVERIFY(write({{1, QStringLiteral("One"), {}, {}, false, {}},
                       {2, QStringLiteral("Two"), {}, {}, false, {}}},
                      {}));
        // The trigger makes an update of Rolodex fail with SQLite's disk full message. It is
        // stored in the file, so it has to be added before the bytes are taken for the comparison.
        query_file(path_, disk_full_trigger(QStringLiteral("UPDATE ON Rolodex")));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        // Loading another drink first stores the marks of the one shown. Without a change here
        // there would be nothing to write, and the trigger would not fire.
        view.tried = true;
        view.rating_text = QStringLiteral("7");
        const QByteArray before = bytes_of(path_);
        try {
            store.Load_Drink(2);
            QFAIL("the failed write went unreported");
        } catch (const StoreError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("database or disk is full")),
                     qPrintable(error.message()));
        }
        // The marks are written before anything of drink 2 is taken over, so the error leaves
        // number, name and recall list as the first load set them.
        QCOMPARE(store.Current_Index, 1);
        QCOMPARE(view.name, QStringLiteral("One"));
        QCOMPARE(view.recall_updates, 1);
        store.database().Close_Drink_Database();
        QCOMPARE(bytes_of(path_), before);
    }

    void lists_ingredients_scaled_and_converted() {
        QVERIFY(write({{1, QStringLiteral("Flip"), {}, {}, false, {}},
                       {2, QStringLiteral("Kind"), {}, {}, false, {}}},
                      {{1, 1.0, QStringLiteral(" oz "), QStringLiteral("Gin")},
                       {1, 1.0, QStringLiteral("Cat"), QStringLiteral("Shooter")},
                       {1, 2.0, QVariant(), QStringLiteral("Eggs")},
                       {2, 1.0, QStringLiteral("Cat"), QStringLiteral("Punch")},
                       {2, 1.0, QStringLiteral("Cat"), QStringLiteral("Hot")}}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        // Set before the load, because the list is built from the servings then: 1 oz becomes 2
        // and 2 eggs become 4. The unit " oz " is trimmed and written as "Oz", and the line with
        // the unit "Cat" is left out.
        view.servings = QStringLiteral("2");

        store.Load_Drink(1);
        QCOMPARE(view.list, QStringLiteral("2 Oz Gin\r\n4 Eggs"));
        // The units are switched without loading the drink again; the list is rebuilt on request.
        // Two ounces are about 59.1 ml, shown as 59, and the eggs, having no unit, stay at 4.
        view.english = false;
        store.Show_Ingredient_List();
        QCOMPARE(view.list, QStringLiteral("59 ml Gin\r\n4 Eggs"));

        store.Load_Drink(2);
        // Lines with the unit "Cat" still count as lines of the drink; they are only missing from
        // the text, which is empty here because there are no others.
        QCOMPARE(store.lines.count, 2);
        QCOMPARE(view.list, QString());
    }

    void find_highest_index_keeps_the_position() {
        QVERIFY(write_numbered(5));
        RecordingView view;
        DrinkStore store(view);
        store.database().Open_Drink_Database(path_);
        // This has to be a reference: the test moves the store's own record set and then checks
        // that the search for the highest number left it on the same row.
        RecordSet& drinks = store.database().drinks();
        drinks.find_first(Criterion::drink_number(2));
        store.Find_Highest_Index();
        QCOMPARE(store.Highest_Index, 5);
        QCOMPARE(drinks.field(QStringLiteral("drink_index")).toInt(), 2);

        drinks.find_first(Criterion::drink_number(1));
        // Drinks 2 to 5 remain, so counting rows would give 4.
        drinks.remove();
        store.Find_Highest_Index();
        // The last row's number, not the count of rows.
        QCOMPARE(store.Highest_Index, 5);
    }

    void marks_are_stored_into_the_drink_shown() {
        QVERIFY(write_numbered(3));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        view.tried = true;
        view.rating_text = QStringLiteral("A nine");
        // A search visits other drinks before the user steps on.
        store.database().drinks().find_first(Criterion::drink_number(3));

        // Stepping on stores the marks into drink 1, the one shown, although the record set stands
        // on drink 3.
        store.Load_Drink(2);
        store.database().Close_Drink_Database();
        QCOMPARE(stored(1, QStringLiteral("\"Tried?\" || '/' || Rating")),
                 QStringLiteral("1/A nine"));
        // Drink 2, the one being loaded, and drink 3, where the record set stood, must both keep
        // their unset marks.
        QCOMPARE(stored(2, QStringLiteral("\"Tried?\" || '/' || ifnull(Rating, 'null')")),
                 QStringLiteral("0/null"));
        QCOMPARE(stored(3, QStringLiteral("\"Tried?\" || '/' || ifnull(Rating, 'null')")),
                 QStringLiteral("0/null"));
    }

    void untick_stores_not_tried_and_no_rating() {
        QVERIFY(write({{1, QStringLiteral("One"), {}, {}, true, QStringLiteral("Seven")},
                       {2, QStringLiteral("Two"), {}, {}, false, {}}},
                      {}));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(1);
        view.tried = false; // the rating box keeps its text while disabled
        store.Save_Tried_Rating();
        store.Load_Drink(2);
        store.database().Close_Drink_Database();
        // The type is checked because an unticked drink gets an empty text as its rating, not
        // null; printed alone the two would look alike.
        QCOMPARE(stored(1, QStringLiteral("\"Tried?\" || '/' || typeof(Rating) || '/' || Rating")),
                 QStringLiteral("0/text/"));
    }

    // A null rating and an empty one both count as no rating, so drinks 2 and 3 give no reason to
    // write. The walk leaves drinks that were shown and not touched, and the last call saves
    // without leaving.
    void unchanged_marks_write_nothing() {
        QVERIFY(write({{1, QStringLiteral("One"), {}, {}, true, QStringLiteral("Seven")},
                       {2, QStringLiteral("Two"), {}, {}, false, QVariant()},
                       {3, QStringLiteral("Three"), {}, {}, false, QStringLiteral("")}},
                      {}));
        // Comparing bytes is stricter than comparing rows: with a rollback journal, SQLite raises
        // a counter in the file header at a committed change, so even rewriting equal values would
        // show.
        const QByteArray before = bytes_of(path_);
        RecordingView view;
        DrinkStore store(view);
        open(store);
        for (int index : {1, 2, 3, 2, 1})
            store.Load_Drink(index);
        store.Save_Tried_Rating();
        store.database().Close_Drink_Database();
        QCOMPARE(bytes_of(path_), before);
    }

    void nothing_is_written_for_a_drink_that_is_gone() {
        QVERIFY(write_numbered(3));
        RecordingView view;
        DrinkStore store(view);
        open(store);
        store.Load_Drink(2);
        RecordSet& drinks = store.database().drinks();
        drinks.find_first(Criterion::drink_number(2));
        drinks.remove();
        // The record set now stands on a row that exists, so a save that wrote to the current row
        // without looking for drink 2 would mark drink 3.
        drinks.find_first(Criterion::drink_number(3));
        view.tried = true;
        view.rating_text = QStringLiteral("stray");

        store.Save_Tried_Rating();
        // Loading another drink is the second way marks get stored, and it must skip the missing
        // drink just as the direct save does.
        store.Load_Drink(1);
        store.database().Close_Drink_Database();
        // The numbered drinks start out not tried and with a null rating, so a single row found
        // here would be a stray write.
        QCOMPARE(query_file(path_, QStringLiteral("SELECT count(*) FROM Rolodex "
                                                  "WHERE \"Tried?\" <> 0 OR Rating IS NOT NULL")),
                 std::vector<QVariant>{0});
    }
};

// This main creates no GUI application, so the tests run without a display; the recording view
// takes the place of a window.
QTEST_GUILESS_MAIN(DrinkStoreTest)
#include "drink_store_test.moc"
