// The search window's listing on a real drink file: the first one with the shown drink selected,
// where the list's view starts, Start Over, and drinks renamed, added or numbered past 16 bits.
#include "search_fixture.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>

using forms::SearchMode;
using namespace testing_support;

// Drives the search window over a drink file written for the test and checks what its list holds,
// which entry is selected and which drink that entry stands for. A test writes drinks and
// ingredient lines, opens the window, works its controls and compares the list with the file.
// Names reach ingredient results from the last full listing, made at the first opening or by Start
// Over, while an entry also carries its drink's number, which stays good when the name changes.
// The file must be written before the window is opened, and the shown drink's name set between the
// two if it is to decide the first selection.
class SelectScreenListingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The third argument of write is the number of the drink shown in the main window. Drink 7 is
    // Tequila Sunrise, last of the seven in sorted order, so row 6 must be selected.
    void first_opening_lists_every_drink() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 7));
        QVERIFY(!f.w().isVisible());
        QVERIFY(f.open());

        QCOMPARE(f.entries(), kAllSorted);
        QCOMPARE(f.count_text(), caption_for(7, QStringLiteral("<All>")));
        QVERIFY(f.w().Search_What[2]->isChecked());
        QVERIFY(f.w().Criterion->hasFocus());
        QVERIFY(f.w().Criterion->text().isEmpty());
        QVERIFY(f.w().Select_Drink->isVisible());
        // The drink shown in the main window is the selected entry.
        QCOMPARE(f.w().Select_Drink->selected_row(), 6);

        // Centred on the screen.
        const QRect screen = f.w().screen()->geometry();
        const QRect frame = f.w().frameGeometry();
        // Before the first showing the frame's width is not known yet: a few pixels' leeway.
        QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 4);
    }

    // The rows count from 0 in kAllSorted, and -1 stands for no selection. Two drinks are called
    // Gin Fizz, at rows 1 and 2, and the first of them is expected.
    void shown_drink_selected_without_regard_to_case_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("row");
        QTest::newRow("exact") << QStringLiteral("Secret Sour") << 5;
        QTest::newRow("other case") << QStringLiteral("MARGARITA") << 3;
        QTest::newRow("accented capitals") << QStringLiteral("CRÈME DE MENTHE FRAPPÉ") << 0;
        QTest::newRow("first of two") << kGinFizz << 1;
        QTest::newRow("none") << QStringLiteral("Mojito") << -1;
        QTest::newRow("a prefix is no match") << QStringLiteral("Gin") << -1;
    }

    // The name is put into the view after the file is written and before the window opens, because
    // the first listing looks for its selection by that name. "MARGARITA" thus finds the entry
    // "margarita" at row 3.
    void shown_drink_selected_without_regard_to_case() {
        QFETCH(QString, shown);
        QFETCH(int, row);
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        f.view().name = shown;
        QVERIFY(f.open());
        QCOMPARE(f.w().Select_Drink->selected_row(), row);
    }

    // The list's view starts at its first entry whatever the list it replaced showed: fifty
    // drinks, more than the list has room for, the shown one last, the view scrolled to the end.
    void results_start_at_the_top_data() {
        // A mode of -1 is this table's own mark for Start Over, not a search mode. The count of 30
        // comes from the gin lines, which go to drinks 21 to 50.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("count");
        QTest::newRow("ingredients") << int(SearchMode::Ingredients) << QStringLiteral("gin") << 30;
        QTest::newRow("on hand") << int(SearchMode::IngredientsOnHand) << QStringLiteral("water")
                                 << 50;
        QTest::newRow("names") << int(SearchMode::DrinkNames) << QStringLiteral("drink") << 50;
        // Start Over without the shown drink in the list: nothing to scroll to.
        QTest::newRow("start over") << -1 << QString() << 50;
    }

    void results_start_at_the_top() {
        QFETCH(int, mode);
        QFETCH(QString, word);
        QFETCH(int, count);
        std::vector<TestDrink> drinks;
        std::vector<TestLine> lines;
        for (int d = 1; d <= 50; ++d) {
            // The number is padded to two digits so that name order equals number order: "Drink
            // 01" to "Drink 50". Unpadded, "Drink 9" would sort after "Drink 50", and drink 50
            // would not be at row 49.
            drinks.push_back(
                {d, QStringLiteral("Drink %1").arg(d, 2, 10, QLatin1Char('0')), {}, {}, false, {}});
            lines.push_back({d, 1.0, QStringLiteral("oz"), QStringLiteral("Water")});
            if (d > 20)
                lines.push_back({d, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")});
        }
        SearchFixture f;
        QVERIFY(f.write(drinks, lines, 50));
        QVERIFY(f.open());
        platform::SortedListBox* list = f.w().Select_Drink;
        QCOMPARE(list->selected_row(), 49);
        list->scrollToBottom();
        // The view has to be away from the top before the search, or the final check for 0 would
        // prove nothing. QTRY_VERIFY keeps handling events until the scroll bar has its range.
        QTRY_VERIFY(list->verticalScrollBar()->value() > 0);

        if (mode < 0) {
            // With "Drink 50" still shown, Start Over would select row 49 again. A name that is
            // not in the file leaves it no entry to select.
            f.view().name = QStringLiteral("Mojito");
            f.click(f.w().Search_Data);
        } else {
            f.choose_mode(SearchMode(mode));
            f.search_for(word);
        }
        QCOMPARE(f.entries().size(), count);
        QCOMPARE(list->selected_row(), -1);
        QApplication::processEvents();
        // Even the shortest result, 30 entries, must overflow the view. If it fitted, the scroll
        // bar would stand at 0 wherever the list had been before.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        // Asks which entry is really drawn in the top corner, a check that does not rely on the
        // scroll bar's value.
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
    }

    // Changes the file while the window is open, to tell apart results that use the names of the
    // last listing from those that read the names afresh.
    void drinks_changed_since_the_listing() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());

        f.rename(2, QStringLiteral("Lime Margarita"));
        store::RecordSet& drinks = f.store().database().drinks();
        // A record is added in three steps: add_new starts it, set_field fills it and update
        // stores it. The drink and its ingredient line belong together through the equal
        // drink_index, 8.
        drinks.add_new();
        drinks.set_field(QStringLiteral("drink_index"), 8);
        drinks.set_field(QStringLiteral("drink_name"), QStringLiteral("Lime Rickey"));
        drinks.update();
        store::RecordSet& lines = f.store().database().ingredients();
        lines.add_new();
        lines.set_field(QStringLiteral("drink_index"), 8);
        lines.set_field(QStringLiteral("ingredient"), QStringLiteral("Lime juice"));
        lines.update();
        f.store().Find_Highest_Index();

        // Ingredient results carry the names of the last listing: none yet for drink 8.
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("lime"));
        // The missing name is an empty string and sorts first. Drink 2 still appears as
        // "margarita" although the file already calls it "Lime Margarita".
        QCOMPARE(f.entries(), QStringList({QString(), kGinFizz, QStringLiteral("margarita")}));
        // Name results carry the names as they are now.
        f.choose_mode(SearchMode::DrinkNames);
        f.search_for(QStringLiteral("lime"));
        // Gin Fizz drops out here, since it has lime among its ingredients but not in its name.
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Lime Margarita"), QStringLiteral("Lime Rickey")}));

        // Start Over lists the new names.
        f.click(f.w().Search_Data);
        QCOMPARE(f.entries().size(), 8);
        QVERIFY(f.entries().contains(QStringLiteral("Lime Rickey")));

        // An entry without a name (a drink added since the listing) still shows its own drink.
        f.choose_mode(SearchMode::Ingredients);
        // Drink 9 comes after the Start Over listing, so its name is unknown to the list as drink
        // 8's was before.
        drinks.add_new();
        drinks.set_field(QStringLiteral("drink_index"), 9);
        drinks.set_field(QStringLiteral("drink_name"), QStringLiteral("Lime Soda"));
        drinks.update();
        lines.add_new();
        lines.set_field(QStringLiteral("drink_index"), 9);
        lines.set_field(QStringLiteral("ingredient"), QStringLiteral("Lime cordial"));
        lines.update();
        f.search_for(QStringLiteral("cordial"));
        QCOMPARE(f.entries(), QStringList({QString()}));
        // The entry's text is empty, so the drink can be found only through the number the entry
        // carries.
        f.w().Select_Drink->select_row(0);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 9);
        QCOMPARE(f.view().name, QStringLiteral("Lime Soda"));
    }

    // The numbers are picked to go wrong if cut to 16 bits: 32768 would turn negative as a signed
    // value, and 65537 would become 1, which is the number of another drink in the file.
    void drink_numbers_past_sixteen_bits() {
        // Numbers above 32,767: the list, the narrowing and Select Drink keep them whole.
        const std::vector<TestDrink> drinks = {
            {1, QStringLiteral("Small Sour"), {}, {}, false, {}},
            {32768, QStringLiteral("Wide Sour"), {}, {}, false, {}},
            {65537, QStringLiteral("Wider Sour"), {}, {}, false, {}},
            {100000, kGinFizz, {}, {}, false, {}},
            {100001, kGinFizz, {}, {}, false, {}},
        };
        const std::vector<TestLine> lines = {
            {1, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")},
            {32768, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")},
            {32768, 1.0, QStringLiteral("oz"), QStringLiteral("Rye")},
            {65537, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")},
            {65537, 1.0, QStringLiteral("oz"), QStringLiteral("Rye")},
            {100000, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")},
            {100001, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")},
        };
        SearchFixture f;
        QVERIFY(f.write(drinks, lines, 65537));
        QVERIFY(f.open());
        QCOMPARE(f.entries(),
                 QStringList({kGinFizz, kGinFizz, QStringLiteral("Small Sour"),
                              QStringLiteral("Wide Sour"), QStringLiteral("Wider Sour")}));
        QCOMPARE(f.w().Select_Drink->selected_row(), 4);
        // Both entries read "Gin Fizz", so their numbers are the one way to tell them apart.
        QCOMPARE(f.w().Select_Drink->entry_number(0), 100000);
        QCOMPARE(f.w().Select_Drink->entry_number(1), 100001);

        f.search_for(QStringLiteral("lemon"));
        // "lemon" finds drinks 1, 32768 and 65537, and "rye" narrows them to the last two. Were
        // 65537 kept as 1, it would be lost here, because drink 1 has no rye.
        f.search_for(QStringLiteral("rye"));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({32768, 65537}));
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Wide Sour"), QStringLiteral("Wider Sour")}));
        f.w().Select_Drink->select_row(0);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 32768);
        QCOMPARE(f.view().name, QStringLiteral("Wide Sour"));

        // Renamed since the listing: the entry's own number, past 65,535, is the drink shown.
        QVERIFY(f.open());
        f.rename(100001, QStringLiteral("Sloe Gin Fizz"));
        f.rename(100000, QStringLiteral("Old Gin Fizz"));
        // Start Over reads the two new names, so the gin search below can list and sort by them.
        f.click(f.w().Search_Data);
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("gin"));
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Old Gin Fizz"), QStringLiteral("Sloe Gin Fizz")}));
        // The entry at row 1 now reads "Sloe Gin Fizz", a name no longer in the file. Looking the
        // drink up by its text would fail, while its number 100001 still leads to it.
        f.rename(100001, QStringLiteral("Gin Fizz Royale"));
        f.w().Select_Drink->select_row(1);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 100001);
        QCOMPARE(f.view().name, QStringLiteral("Gin Fizz Royale"));
    }

    // Leaves a mode, a word and results behind, then checks that Start Over clears them and
    // returns to the on-hand mode. Drink 2, margarita, is the shown one and is selected again at
    // row 3.
    void start_over_lists_everything_again() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 2));
        QVERIFY(f.open());
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("gin"));
        f.click(f.w().Search_Data);
        QCOMPARE(f.entries(), kAllSorted);
        QCOMPARE(f.count_text(), caption_for(7, QStringLiteral("<All>")));
        QVERIFY(f.w().engine().Selections_Text().isEmpty());
        QVERIFY(f.w().engine().Previous_Results().isEmpty());
        QVERIFY(f.w().Search_What[2]->isChecked());
        QCOMPARE(f.w().Select_Drink->selected_row(), 3);
        QVERIFY(f.w().Criterion->hasFocus());
    }
};

// Supplies main, which creates the application object and runs the private slots as tests. The moc
// file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(SelectScreenListingTest)
#include "select_screen_listing_test.moc"
