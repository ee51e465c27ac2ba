// Leaving the search window: Cancel keeps what it listed, Select Drink hands the chosen entry's
// drink to the main window, and a failure to store or load keeps the window open.
#include "platform/dialogs.h"
#include "scripted_dialogs.h"
#include "search_fixture.h"

#include <QApplication>
#include <QPointer>

using forms::SearchMode;
using namespace testing_support;

// The tests each build their own SearchFixture, with its own temporary file, store and window, so
// a rename or a closed database in one cannot reach another.
class SelectScreenChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Searches, then changes the mode, so that the reopened window has a list, a caption, a mode
    // and a search state to keep.
    void cancel_hides_and_reopening_lists_nothing_again() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.search_for(QStringLiteral("lime"));
        f.choose_mode(SearchMode::DrinkNames);
        const QStringList listed = f.entries();
        const QString caption = f.count_text();

        // Cancel must hide the window, not delete it; the guarded pointer would be null after a
        // deletion.
        QPointer<search::Select_Screen> window(&f.w());
        f.click(f.w().Cancel_Button);
        QVERIFY(!f.w().isVisible());
        QVERIFY(window);

        // Placed after the cancel, so it counts model resets during the reopening alone.
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        QVERIFY(f.open());
        QCOMPARE(listings.count(), 0);
        QCOMPARE(f.entries(), listed);
        QCOMPARE(f.count_text(), caption);
        QVERIFY(f.w().Search_What[1]->isChecked());
        QCOMPARE(f.w().engine().Selections_Text(), QStringLiteral(", lime"));
        // Drinks 1 and 2 are the ones in kLines with "Lime juice".
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 2}));
        QVERIFY(f.w().Criterion->hasFocus());
    }

    // Choosing a drink first stores the marks made on the one shown, here drink 1, and then loads
    // the chosen one.
    void select_drink_shows_the_chosen_drink() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        // The user ticks the shown drink in the main window before choosing another.
        f.view().tried = true;
        f.view().rating_text = QStringLiteral("7");
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Tequila Sunrise")));
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 7);
        QCOMPARE(f.view().name, QStringLiteral("Tequila Sunrise"));
        QVERIFY(!f.w().isVisible());

        // The row is read from the file after the store has closed it, so it shows what was
        // stored, not what is in memory. Drink 1 starts unticked and unrated, so "1/7" can come
        // just from the marks set above.
        f.store().database().Close_Drink_Database();
        QCOMPARE(query_file(f.path(), QStringLiteral("SELECT \"Tried?\" || '/' || Rating FROM "
                                                     "Rolodex WHERE Drink_Index = 1")),
                 std::vector<QVariant>{QStringLiteral("1/7")});
    }

    // Names equal but for letter case, or equal outright, are entries of their own drinks.
    void each_entry_shows_its_own_drink_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("other case") << 1;
        QTest::newRow("same name") << 2;
    }

    // Drink 4 is shown at first, so each row has to change the current drink. Rows 0 and 2 have
    // the same name, and the directions, "Shake 1" against "Shake 3", tell which one was loaded.
    void each_entry_shows_its_own_drink() {
        QFETCH(int, row);
        const std::vector<TestDrink> drinks = {
            {1, kGinFizz, QStringLiteral("Shake 1"), {}, false, {}},
            {2, QStringLiteral("GIN FIZZ"), QStringLiteral("Shake 2"), {}, false, {}},
            {3, kGinFizz, QStringLiteral("Shake 3"), {}, false, {}},
            {4, QStringLiteral("Tom Collins"), {}, {}, false, {}},
        };
        SearchFixture f;
        QVERIFY(f.write(drinks, {}, 4));
        QVERIFY(f.open());
        QCOMPARE(f.w().Select_Drink->entry_number(row), row + 1);
        const QRect place =
            f.w().Select_Drink->visualRect(f.w().Select_Drink->model()->index(row, 0));
        // The click selects the row and the double click chooses it, without the Select button.
        QTest::mouseClick(f.w().Select_Drink->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(f.w().Select_Drink->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(f.store().Current_Index, row + 1);
        QCOMPARE(f.view().name, drinks[std::size_t(row)].name.toString());
        QCOMPARE(f.view().directions, QStringLiteral("Shake %1").arg(row + 1));
        QVERIFY(!f.w().isVisible());
    }

    // The choice goes by the entry's drink number, not by looking up its name, so a name that has
    // gone from the file still leads to its drink.
    void select_drink_without_a_found_name_or_an_entry() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 1));
        QVERIFY(f.open());

        // Nothing selected: nothing happens.
        f.w().Select_Drink->select_row(-1);
        f.click(f.w().Select_Button);
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.store().Current_Index, 1);

        // Renamed since the listing: the entry's own drink is shown.
        f.rename(4, QStringLiteral("Not So Secret Sour"));
        // The list was filled before the rename and still holds the old name, so that is the one
        // to look for.
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Secret Sour")));
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 4);
        QCOMPARE(f.view().name, QStringLiteral("Not So Secret Sour"));
    }

    // The trigger makes updates of Rolodex fail as on a full disk. Since the marks are stored
    // before the chosen drink is loaded, the failure must leave drink 2 current, in the store and
    // in the view.
    void marks_that_cannot_be_stored_keep_the_window_open() {
        // Declared before the fixture, so it is destroyed after it and still answers dialogs while
        // the window goes away.
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        QVERIFY(
            f.write(kDrinks, kLines, 2, disk_full_trigger(QStringLiteral("UPDATE ON Rolodex"))));
        QVERIFY(f.open());
        f.view().tried = true;
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Tequila Sunrise")));
        f.click(f.w().Select_Button);

        QCOMPARE(dialogs->shown.size(), std::size_t(1));
        QVERIFY(dialogs->shown[0].text.contains(QStringLiteral("disk is full")));
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.view().name, QStringLiteral("margarita"));
    }

    void a_store_failure_is_told_and_the_window_stays() {
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 1));
        QVERIFY(f.open());
        // Closing the database under the open window makes the next use of the store fail.
        f.store().database().Close_Drink_Database();

        // Row 3 of the sorted list is margarita, drink 2, so an index still at 1 shows that
        // nothing was loaded.
        f.w().Select_Drink->select_row(3);
        f.click(f.w().Select_Button);
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.store().Current_Index, 1);
        QCOMPARE(dialogs->shown.size(), std::size_t(1));
        QCOMPARE(dialogs->shown[0].icon, platform::MessageIcon::Critical);
        QVERIFY(dialogs->shown[0].text.contains(QStringLiteral("not open")));

        // A search that fails gives the list back and ends there.
        f.search_for(QStringLiteral("gin"));
        // The count runs over the whole test: one message for the choice and one for the search.
        QCOMPARE(dialogs->shown.size(), std::size_t(2));
        QVERIFY(f.w().Select_Drink->isVisible());
        // A wait cursor left behind by the failed search would still be set here.
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(SelectScreenChoiceTest)
#include "select_screen_choice_test.moc"
