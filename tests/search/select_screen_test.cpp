// The search window driven through its controls on a real drink file: the first listing, the
// three modes and their words, the typed flag, the gauge, Start Over, Cancel and Select Drink.
#include "paint_counter.h"
#include "platform/dialogs.h"
#include "scripted_dialogs.h"
#include "search_fixture.h"
#include "store/criterion.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

using forms::SearchMode;
using namespace testing_support;

namespace {

// Works the search window as a user would, from the first listing through searching to choosing a
// drink, and checks the window, the store and the main window's view against each other. The
// constants here form a small drink file whose rows were picked for their clashes: equal names,
// mixed case, accents and special characters. A test writes a file through its own fixture and
// then opens the window, so no state passes from one test to the next. Choosing an entry first
// stores the marks of the drink shown so far and then moves to the new one, and a failure on that
// path leaves the window open on the old drink.
const QString kGinFizz = QStringLiteral("Gin Fizz");

// Drinks 1 and 6 share a name, so a test that mixes up names and numbers shows itself. Drink 2
// starts with a small letter to catch sorting by letter case. Tests rely on these numbers, so a
// new drink belongs at the end and also changes the counts of 7.
const std::vector<TestDrink> kDrinks = {
    {1, kGinFizz, {}, {}, false, {}},
    {2, QStringLiteral("margarita"), {}, {}, false, {}},
    {3, QStringLiteral("Crème de Menthe Frappé"), {}, {}, false, {}},
    {4, QStringLiteral("Secret Sour"), {}, {}, false, {}},
    {5, QStringLiteral("Odd \"Quote\" Punch"), {}, {}, false, {}},
    {6, kGinFizz, {}, {}, true, QStringLiteral("9")},
    {7, QStringLiteral("Tequila Sunrise"), {}, {}, false, {}},
};

// A line holds the drink's number, an amount, a unit and an ingredient. The expected results
// follow from these rows: "gin" is in drinks 1, 4 and 6, "lime" in 1 and 2, "tequila" in 2 and 7.
// Drink 1 has both Gin and Sloe gin, which would list it twice if lines were counted instead of
// drinks.
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("oz"), QStringLiteral("Lime juice")},
    {1, 1.0, QStringLiteral("oz"), QStringLiteral("Sloe gin")},
    {2, 2.0, QStringLiteral("oz"), QStringLiteral("Tequila")},
    {2, 1.0, QStringLiteral("oz"), QStringLiteral("Lime juice")},
    {3, 1.0, QStringLiteral("oz"), QStringLiteral("Crème de menthe")},
    {4, 1.0, QStringLiteral("Cat"), QStringLiteral("Gin")},
    {4, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Rum \"151\"")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("100% juice")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Sugar_syrup")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Star* anise")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Why? water")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("No#1 bitters")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("[Special] mix")},
    {5, 1.0, QStringLiteral("oz"), QStringLiteral("Back\\slash")},
    {6, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {6, 4.0, QStringLiteral("oz"), QStringLiteral("Soda water")},
    {7, 2.0, QStringLiteral("oz"), QStringLiteral("Tequila")},
    {7, 0.5, QStringLiteral("oz"), QStringLiteral("Grenadine")},
};

// The order ignores letter case: "margarita" stands between Gin Fizz and Odd "Quote" Punch, where
// a comparison by character code would put it last. The row numbers used in the tests are
// positions in this list, starting at 0.
const QStringList kAllSorted = {
    QStringLiteral("Crème de Menthe Frappé"),
    kGinFizz,
    kGinFizz,
    QStringLiteral("margarita"),
    QStringLiteral("Odd \"Quote\" Punch"),
    QStringLiteral("Secret Sour"),
    QStringLiteral("Tequila Sunrise"),
};

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in "_data" supplies the rows for
// the slot with the same name before the ending.
class SelectScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Drink 7 is given to write as the one shown in the main window. It is Tequila Sunrise, the
    // last entry, so the selection is expected at row 6.
    void first_opening_lists_every_drink() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 7));
        QVERIFY(!f.w().isVisible());
        QVERIFY(f.open());

        QCOMPARE(f.entries(), kAllSorted);
        QCOMPARE(f.count_text(), caption_for(7, QStringLiteral("<All>")));
        // Index 2 is the button for ingredients on hand, the mode the window starts in.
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

    // Row -1 means that nothing is selected. "Gin" is the start of "Gin Fizz" but must not select
    // it, so the whole name is compared.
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
    // Setting the view's name alone is enough to move the selection, which shows that the entry is
    // looked up by name and not by the current drink number.
    void shown_drink_selected_without_regard_to_case() {
        QFETCH(QString, shown);
        QFETCH(int, row);
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        f.view().name = shown;
        QVERIFY(f.open());
        QCOMPARE(f.w().Select_Drink->selected_row(), row);
    }

    // Checks the plain ingredient mode: a drink comes up once however many of its lines match, and
    // a second word starts a new search.
    void ingredient_search_lists_each_drink_once() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("GIN"));

        // Drink 1 has two matching lines; drink 4 matches through its hidden "Cat" line.
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz, QStringLiteral("Secret Sour")}));
        QCOMPARE(f.count_text(), caption_for(3, QStringLiteral("gin")));
        // Previous_Results holds drink numbers, so the two entries with the same text count as two
        // drinks.
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 4, 6}));
        QVERIFY(f.w().Criterion->text().isEmpty());
        QVERIFY(!f.w().typed());
        QVERIFY(f.w().Select_Drink->isVisible());
        // A search result comes up with no entry selected, unlike the full listing, which selects
        // the shown drink.
        QCOMPARE(f.w().Select_Drink->selected_row(), -1);

        // A new word in "Ingredients" replaces the words.
        f.search_for(QStringLiteral("lime"));
        // margarita has lime but no gin. Its presence proves that this search was not limited to
        // the drinks found before.
        QCOMPARE(f.entries(), QStringList({kGinFizz, QStringLiteral("margarita")}));
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("lime")));
    }

    // In this mode a word is applied to the drinks that the words before it left over. Drinks 1
    // and 2 have lime, 2 and 7 have tequila, so drink 2 remains.
    void ingredients_on_hand_narrow_word_by_word() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        QVERIFY(f.w().Search_What[2]->isChecked());

        f.search_for(QStringLiteral("Lime"));
        QCOMPARE(f.entries(), QStringList({kGinFizz, QStringLiteral("margarita")}));
        f.search_for(QStringLiteral("tequila"));
        QCOMPARE(f.entries(), QStringList({QStringLiteral("margarita")}));
        QCOMPARE(f.count_text(), caption_for(1, QStringLiteral("lime, tequila")));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({2}));

        // A word already searched is not listed twice.
        f.search_for(QStringLiteral("LIME"));
        // The word is compared without regard to case before it is added to the caption. The
        // search itself leaves margarita in place because it does have lime.
        QCOMPARE(f.count_text(), caption_for(1, QStringLiteral("lime, tequila")));

        // Nothing found: the list empties and the next word is not narrowed.
        f.search_for(QStringLiteral("absinthe"));
        QCOMPARE(f.entries(), QStringList());
        QCOMPARE(f.count_text(), caption_for(0, QStringLiteral("lime, tequila, absinthe")));
        // An empty set stands for "nothing to narrow by". That is why the search for gin below
        // finds three drinks instead of none, while the words before it stay in the caption.
        QVERIFY(f.w().engine().Previous_Results().isEmpty());
        f.search_for(QStringLiteral("gin"));
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz, QStringLiteral("Secret Sour")}));
        QCOMPARE(f.count_text(), caption_for(3, QStringLiteral("lime, tequila, absinthe, gin")));
    }

    // Moves from an ingredient search to a name search and back to show which of them keeps the
    // earlier words and results.
    void drink_name_search() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.search_for(QStringLiteral("lime"));
        f.choose_mode(SearchMode::DrinkNames);
        f.search_for(QStringLiteral("FIZZ"));
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz}));
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("fizz")));
        // The earlier "lime" result was drinks 1 and 2. Drink 6 is found all the same, so a name
        // search looks through the whole file.
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 6}));

        // The next word on hand narrows what the name found, as the caption's words say:
        // margarita has lime too, but not "fizz" in its name.
        f.choose_mode(SearchMode::IngredientsOnHand);
        f.search_for(QStringLiteral("lime"));
        QCOMPARE(f.entries(), QStringList({kGinFizz}));
        QCOMPARE(f.count_text(), caption_for(1, QStringLiteral("fizz, lime")));
        // Of drinks 1 and 6, only drink 1 has a line with lime.
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1}));
    }

    // The list's view starts at its first entry whatever the list it replaced showed: fifty
    // drinks, more than the list has room for, the shown one last, the view scrolled to the end.
    void results_start_at_the_top_data() {
        // The mode column holds the enum as an int, with -1 set aside for Start Over. Gin is in
        // drinks 21 to 50, hence 30, while water and the word "drink" fit all 50.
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
    // Scrolls a long list to its end, replaces its contents by a search or by Start Over, and
    // checks that the new contents are shown from the first entry.
    void results_start_at_the_top() {
        QFETCH(int, mode);
        QFETCH(QString, word);
        QFETCH(int, count);
        std::vector<TestDrink> drinks;
        std::vector<TestLine> lines;
        for (int d = 1; d <= 50; ++d) {
            // arg(d, 2, 10, '0') writes the number in base 10, two digits wide, filled with zeros.
            // Names then sort in number order, which puts drink 50 at row 49.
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
        // Waits until the view has really scrolled. Without this the check for the top at the end
        // could pass on a list that had not moved.
        QTRY_VERIFY(list->verticalScrollBar()->value() > 0);

        if (mode < 0) {
            // Start Over selects the shown drink if it is listed, which would bring row 49 back.
            // The name is changed to one that is not in the file to prevent that.
            f.view().name = QStringLiteral("Mojito");
            f.click(f.w().Search_Data);
        } else {
            f.choose_mode(SearchMode(mode));
            f.search_for(word);
        }
        QCOMPARE(f.entries().size(), count);
        QCOMPARE(list->selected_row(), -1);
        // Lets pending layout and scrolling take place first, so that the scroll bar is read in
        // its settled state.
        QApplication::processEvents();
        // Makes sure that the list is longer than its view. For a list that fits, the value 0 on
        // the next line would say nothing.
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->indexAt(QPoint(2, 2)).row(), 0);
    }

    // The odd characters sit in the lines of drink 5, for example "0%" in "100% juice" and "k\s"
    // in "Back\slash". As wildcards, "%" or "*" would fit other drinks too, so a result of drink 5
    // alone shows that they are plain text.
    void words_match_their_characters_literally_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("expected");
        const int ingredients = int(SearchMode::Ingredients);
        const int names = int(SearchMode::DrinkNames);
        const QStringList odd{QStringLiteral("Odd \"Quote\" Punch")};
        QTest::newRow("quote") << ingredients << QStringLiteral("\"151\"") << odd;
        QTest::newRow("percent") << ingredients << QStringLiteral("0%") << odd;
        QTest::newRow("underscore") << ingredients << QStringLiteral("r_s") << odd;
        QTest::newRow("star") << ingredients << QStringLiteral("*") << odd;
        QTest::newRow("question mark") << ingredients << QStringLiteral("?") << odd;
        QTest::newRow("hash") << ingredients << QStringLiteral("#1") << odd;
        QTest::newRow("bracket") << ingredients << QStringLiteral("[s") << odd;
        QTest::newRow("backslash") << ingredients << QStringLiteral("k\\s") << odd;
        QTest::newRow("percent alone finds no other") << ingredients << QStringLiteral("%") << odd;
        QTest::newRow("accented capitals") << ingredients << QStringLiteral("CRÈME")
                                           << QStringList{QStringLiteral("Crème de Menthe Frappé")};
        QTest::newRow("quote in a name") << names << QStringLiteral("\"quote\"") << odd;
        QTest::newRow("accented name") << names << QStringLiteral("FRAPPÉ")
                                       << QStringList{QStringLiteral("Crème de Menthe Frappé")};
        // A name such as "Gin Fizz" begins with G and ends in z, so this row would find something
        // if the star stood for other characters.
        QTest::newRow("a star is no wildcard") << names << QStringLiteral("G*z") << QStringList{};
    }
    // Each row opens a fresh window, so no earlier result narrows the search.
    void words_match_their_characters_literally() {
        QFETCH(int, mode);
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        // Collects message boxes instead of letting them wait for a user. Being declared first, it
        // is destroyed last and is still in place while the fixture is taken down.
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.choose_mode(SearchMode(mode));
        f.search_for(word);
        QCOMPARE(f.entries(), expected);
        QCOMPARE(f.count_text(), caption_for(int(expected.size()), word.toLower()));
        // A quote or bracket that broke a query could otherwise pass as an empty result. The test
        // also asks that no message was shown.
        QVERIFY(dialogs->shown.empty());
    }

    // Edits the file behind the open window and checks which searches notice. Ingredient results
    // take their names from the last full listing, name results from the file.
    void drinks_changed_since_the_listing() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());

        store::RecordSet& drinks = f.store().database().drinks();
        // To change a stored drink, the record set is first moved to it, then opened with edit,
        // filled and written by update. The order matters, because set_field works on the record
        // that edit or add_new has opened.
        drinks.find_first(store::Criterion::drink_number(2));
        drinks.edit();
        drinks.set_field(QStringLiteral("drink_name"), QStringLiteral("Lime Margarita"));
        drinks.update();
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
        // Drink 8 is found through its ingredient line although the listing did not know it. Its
        // empty text sorts ahead of the other names, and drink 2 keeps its old name here.
        QCOMPARE(f.entries(), QStringList({QString(), kGinFizz, QStringLiteral("margarita")}));
        // Name results carry the names as they are now.
        f.choose_mode(SearchMode::DrinkNames);
        f.search_for(QStringLiteral("lime"));
        // Both names come from the file as it stands, including the drink that had no name in the
        // search before.
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Lime Margarita"), QStringLiteral("Lime Rickey")}));

        // Start Over lists the new names.
        f.click(f.w().Search_Data);
        // The seven drinks written at the start and drink 8 make eight.
        QCOMPARE(f.entries().size(), 8);
        QVERIFY(f.entries().contains(QStringLiteral("Lime Rickey")));

        // An entry without a name (a drink added since the listing) still shows its own drink.
        f.choose_mode(SearchMode::Ingredients);
        // The listing by Start Over has taken in drink 8 but not drink 9, which is added only now,
        // so the nameless entry comes up again.
        drinks.add_new();
        drinks.set_field(QStringLiteral("drink_index"), 9);
        drinks.set_field(QStringLiteral("drink_name"), QStringLiteral("Lime Soda"));
        drinks.update();
        lines.add_new();
        lines.set_field(QStringLiteral("drink_index"), 9);
        lines.set_field(QStringLiteral("ingredient"), QStringLiteral("Lime cordial"));
        lines.update();
        // "cordial" is in one line of the file, the one just added, so the list has a single entry
        // to choose.
        f.search_for(QStringLiteral("cordial"));
        QCOMPARE(f.entries(), QStringList({QString()}));
        // Choosing goes by the entry's number. A search by its text, an empty string, could not
        // lead to drink 9.
        f.w().Select_Drink->select_row(0);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 9);
        QCOMPARE(f.view().name, QStringLiteral("Lime Soda"));
    }

    // Takes drink numbers through listing, narrowing, selecting and choosing, with values that
    // change if cut to 16 bits. 32768 would become -32768 as a signed number, and 65537 would
    // become 1, the number of Small Sour.
    void drink_numbers_past_sixteen_bits() {
        // Numbers above 32,767: the list, the narrowing and Select Drink keep them whole.
        const std::vector<TestDrink> drinks = {
            {1, QStringLiteral("Small Sour"), {}, {}, false, {}},
            {32768, QStringLiteral("Wide Sour"), {}, {}, false, {}},
            {65537, QStringLiteral("Wider Sour"), {}, {}, false, {}},
            {100000, kGinFizz, {}, {}, false, {}},
            {100001, kGinFizz, {}, {}, false, {}},
        };
        // Drinks 1, 32768 and 65537 share lemon juice, but drink 1 has no rye. The second word
        // therefore separates drink 65537 from the drink it would be confused with.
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
        // Equal names are told apart by their numbers, and the lower number comes first.
        QCOMPARE(f.w().Select_Drink->entry_number(0), 100000);
        QCOMPARE(f.w().Select_Drink->entry_number(1), 100001);

        f.search_for(QStringLiteral("lemon"));
        // The on-hand mode is set from the start, so this narrows the lemon result. Comparing
        // numbers cut to 16 bits would drop 65537 or mix it up with 1.
        f.search_for(QStringLiteral("rye"));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({32768, 65537}));
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Wide Sour"), QStringLiteral("Wider Sour")}));
        // Choosing Wide Sour hides the window, which is why it is opened again further down.
        f.w().Select_Drink->select_row(0);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 32768);
        QCOMPARE(f.view().name, QStringLiteral("Wide Sour"));

        // Renamed since the listing: the entry's own number, past 65,535, is the drink shown.
        QVERIFY(f.open());
        store::RecordSet& rows = f.store().database().drinks();
        // The drinks are found by their own numbers, since both are still called Gin Fizz and a
        // name could not say which is meant.
        rows.find_first(store::Criterion::drink_number(100001));
        rows.edit();
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("Sloe Gin Fizz"));
        rows.update();
        rows.find_first(store::Criterion::drink_number(100000));
        rows.edit();
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("Old Gin Fizz"));
        rows.update();
        // Without this new listing the gin search would still show both drinks under their old
        // name.
        f.click(f.w().Search_Data);
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("gin"));
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("Old Gin Fizz"), QStringLiteral("Sloe Gin Fizz")}));
        // This second renaming comes after the results are listed. The entry keeps the text "Sloe
        // Gin Fizz", and the number 100001 is what connects it to the drink now called Gin Fizz
        // Royale.
        rows.find_first(store::Criterion::drink_number(100001));
        rows.edit();
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("Gin Fizz Royale"));
        rows.update();
        f.w().Select_Drink->select_row(1);
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 100001);
        QCOMPARE(f.view().name, QStringLiteral("Gin Fizz Royale"));
    }

    // Blanks alone are not a word: the full listing stays, while the box is emptied and the typed
    // flag cleared.
    void enter_in_a_blank_box_runs_no_search() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        // Counting model resets catches a search that lists the same entries again, which
        // comparing the entries would miss. The spy starts after opening so that the first listing
        // is left out.
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        f.search_for(QStringLiteral("   "));
        QCOMPARE(listings.count(), 0);
        QCOMPARE(f.entries(), kAllSorted);
        QVERIFY(f.w().Criterion->text().isEmpty());
        QVERIFY(!f.w().typed());
    }

    // Covers the ways out of the box: a click elsewhere, Tab after typing, and Tab with nothing
    // typed.
    void leaving_the_box_searches_once() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);

        QTest::keyClicks(f.w().Criterion, QStringLiteral("tequila"));
        // Key presses set the typed flag, and this flag separates a word still to be searched from
        // a box left untouched.
        QVERIFY(f.w().typed());
        f.click(f.w().Search);
        // One action gives one listing, although the click also moves the focus.
        QCOMPARE(listings.count(), 1);
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("margarita"), QStringLiteral("Tequila Sunrise")}));
        // The focus returns to the emptied box, ready for the next word.
        QVERIFY(f.w().Criterion->hasFocus());
        QVERIFY(f.w().Criterion->text().isEmpty());

        // Leaving with Tab searches too; leaving without typing does not.
        QTest::keyClicks(f.w().Criterion, QStringLiteral("lime"));
        QTest::keyClick(f.w().Criterion, Qt::Key_Tab);
        QCOMPARE(listings.count(), 2);
        // Tequila Sunrise has no lime and falls out, because the second word narrows the first
        // result.
        QCOMPARE(f.entries(), QStringList({QStringLiteral("margarita")}));
        // The box gets the focus back with no new typing, so leaving it again must not add a
        // listing.
        f.w().Criterion->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.w().Criterion, Qt::Key_Tab);
        QCOMPARE(listings.count(), 2);
    }

    // A click on a mode button with a word waiting causes two searches. The on-hand search runs
    // first as the box loses the focus, and the click then searches the same word by drink name.
    void a_mode_button_searches_the_word_in_that_mode() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        QTest::keyClicks(f.w().Criterion, QStringLiteral("fizz"));
        // Leaving the box searches in the old mode, the click once more in the new one.
        f.choose_mode(SearchMode::DrinkNames);
        QCOMPARE(listings.count(), 2);
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz}));
        // The caption holds "fizz" once, since the name search replaces the words of the search
        // before it.
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("fizz")));
        QVERIFY(f.w().Criterion->hasFocus());
        QVERIFY(f.w().Criterion->text().isEmpty());

        // With an empty box a mode button only changes the mode.
        f.choose_mode(SearchMode::Ingredients);
        // The box is empty after the search, so there is no word to run and the count stays at 2.
        QCOMPARE(listings.count(), 2);
        QVERIFY(f.w().Search_What[0]->isChecked());
    }

    // Checks the gauge and the repaints by exact numbers, so a change in how steps are counted
    // shows up here first.
    void gauge_grows_and_repaints_every_fifteen_steps() {
        // Twenty drinks, one of them with 40 lines of gin: the gauge's range for an ingredient
        // search is 61 / 8, rounded to 8, and the search takes 41 steps.
        std::vector<TestDrink> drinks;
        std::vector<TestLine> lines;
        for (int d = 1; d <= 20; ++d) {
            drinks.push_back({d, QStringLiteral("Drink %1").arg(d), {}, {}, false, {}});
            lines.push_back({d, 1.0, QStringLiteral("oz"), QStringLiteral("Water")});
        }
        // Drink 3 gets 40 gin lines and drink 5 one more, which makes 41 steps for "gin". With the
        // 20 lines of water the file has 61 lines.
        for (int k = 0; k < 40; ++k)
            lines.push_back({3, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")});
        lines.push_back({5, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")});

        SearchFixture f;
        QVERIFY(f.write(drinks, lines));
        f.w().Search_What[2]->setChecked(true);
        // The counter is attached before the window opens and is set to zero later, just before
        // the search that is measured.
        PaintCounter whole_window(f.w().Search);
        QVERIFY(f.open());
        // Twenty steps of the listing: a repaint at the 16th, five steps counted since.
        QCOMPARE(f.w().PctDone->value(), 20);
        QCOMPARE(f.w().PctDone->maximum(), 20);
        // The figures fit a counter that goes back to 1 when it reaches 16. That happens at step
        // 16, and steps 17 to 20 bring it to 5.
        QCOMPARE(f.w().engine().repaint_counter(), 5);
        // Paint events still waiting from the opening are dealt with now, so that they do not
        // count towards the search.
        QApplication::processEvents();

        whole_window.paints = 0;
        f.w().Criterion->setText(QStringLiteral("gin"));
        // The search is started directly, without key presses or a change of focus, so that a
        // single search lies between setting the count to zero and reading it.
        f.w().engine().Run_Search();
        // At its maximum of 8 the gauge grows by one with each of the further 33 steps.
        QCOMPARE(f.w().PctDone->value(), 41);
        // The maximum moves along with the value: 8 steps fill the gauge and the other 33 take
        // both to 41.
        QCOMPARE(f.w().PctDone->maximum(), 41);
        // The counter carried its 5 over: repaints at the 11th, 26th and 41st step.
        QCOMPARE(whole_window.paints, 3);
        // Starting from 5, the counter reaches 16 at step 11 and goes back to 1. Another 15 steps
        // take it to step 26 and again to step 41, the last one, which leaves it at 1.
        QCOMPARE(f.w().engine().repaint_counter(), 1);
        QCOMPARE(f.entries(), QStringList({QStringLiteral("Drink 3"), QStringLiteral("Drink 5")}));

        // A name search that finds nothing leaves the gauge full at the drinks' count.
        f.choose_mode(SearchMode::DrinkNames);
        f.w().Criterion->setText(QStringLiteral("nothing like it"));
        f.w().engine().Run_Search();
        // A name search goes through drinks and not lines, so the range is 20 and not the gauge's
        // earlier 41.
        QCOMPARE(f.w().PctDone->maximum(), 20);
        QCOMPARE(f.w().PctDone->value(), 20);
    }

    // The hidden list, the panel and the wait cursor exist only while a search is running. They
    // are therefore looked at from inside it and checked after it has ended.
    void the_list_gives_way_to_the_search_panel_while_searching() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        bool list_hidden = false;
        bool panel_shown = false;
        bool hourglass = false;
        // The connection is made after the opening, so the first listing does not touch the flags.
        // The lambda runs within the search each time the gauge changes, and the local flags it
        // refers to outlive the search.
        QObject::connect(f.w().PctDone, &platform::Gauge::changed, &f.w(), [&] {
            // Looks at the first step alone. If the gauge never reported 1, the flags would stay
            // false and the test would fail.
            if (f.w().PctDone->value() == 1) {
                list_hidden = !f.w().Select_Drink->isVisible();
                panel_shown = f.w().Search_Panel->isVisible() && f.w().PctDone->isVisible();
                // overrideCursor returns a null pointer when no cursor is set, so it is tested
                // before its shape is read.
                hourglass = QApplication::overrideCursor() &&
                            QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            }
        });
        f.search_for(QStringLiteral("gin"));
        QVERIFY(list_hidden);
        QVERIFY(panel_shown);
        QVERIFY(hourglass);
        // No override cursor is left over, so setting and restoring it were balanced.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(f.w().Select_Drink->isVisible());
        QCOMPARE(f.w().Search_Panel->caption(),
                 QStringLiteral("     Searching Database...      Please Wait"));
    }

    // Start Over must undo a search completely: the entries, the caption, the words, the result
    // used for narrowing and the mode.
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
        // Drink 2 is the shown one. Its name, margarita, is at row 3 of the full list, and the
        // selection returns there although the gin result did not contain it.
        QCOMPARE(f.w().Select_Drink->selected_row(), 3);
        QVERIFY(f.w().Criterion->hasFocus());
    }

    // Cancel hides the window without destroying it, so opening it again brings back the old state
    // without reading the file into a new listing.
    void cancel_hides_and_reopening_lists_nothing_again() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.search_for(QStringLiteral("lime"));
        // The box is empty at this point, so the button changes the mode and leaves the lime
        // result as it is. This gives a mode other than the starting one to look for after
        // reopening.
        f.choose_mode(SearchMode::DrinkNames);
        const QStringList listed = f.entries();
        const QString caption = f.count_text();

        // A QPointer becomes null when its object is deleted, which makes it a test that the
        // window survived Cancel.
        QPointer<search::Select_Screen> window(&f.w());
        f.click(f.w().Cancel_Button);
        QVERIFY(!f.w().isVisible());
        QVERIFY(window);

        // Set up between hiding and reopening, the spy would record a listing made by the second
        // opening.
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        QVERIFY(f.open());
        QCOMPARE(listings.count(), 0);
        QCOMPARE(f.entries(), listed);
        QCOMPARE(f.count_text(), caption);
        QVERIFY(f.w().Search_What[1]->isChecked());
        // The stored text keeps the separator in front of its first word, while the caption shows
        // the words without it.
        QCOMPARE(f.w().engine().Selections_Text(), QStringLiteral(", lime"));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 2}));
        QVERIFY(f.w().Criterion->hasFocus());
    }

    // Choosing a drink stores the marks of the drink being left before the new one is shown. Both
    // halves are checked, the second by reading the file itself.
    void select_drink_shows_the_chosen_drink() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        // The user ticks the shown drink in the main window before choosing another.
        f.view().tried = true;
        f.view().rating_text = QStringLiteral("7");
        // The row is looked up by name, so the test does not depend on the position of the entry.
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Tequila Sunrise")));
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 7);
        QCOMPARE(f.view().name, QStringLiteral("Tequila Sunrise"));
        QVERIFY(!f.w().isVisible());

        // The file is closed before it is read by a separate query, so the result comes from what
        // was stored and not from the open store.
        f.store().database().Close_Drink_Database();
        // The tick and the rating are joined into one value: 1 for ticked, a slash and the rating
        // 7. The column name needs its quotes because of the question mark. Drink 1 is asked for,
        // the one shown before the choice.
        QCOMPARE(query_file(f.path(), QStringLiteral("SELECT \"Tried?\" || '/' || Rating FROM "
                                                     "Rolodex WHERE Drink_Index = 1")),
                 std::vector<QVariant>{QStringLiteral("1/7")});
    }

    // Names equal but for letter case, or equal outright, are entries of their own drinks.
    void each_entry_shows_its_own_drink_data() {
        // The rows are those of three names that compare as equal when case is ignored, and row n
        // belongs to drink n + 1.
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("other case") << 1;
        QTest::newRow("same name") << 2;
    }
    // Chooses an entry with the mouse and checks that its own drink appears, though its neighbours
    // have the same name.
    void each_entry_shows_its_own_drink() {
        QFETCH(int, row);
        // The directions differ from drink to drink. They show which Gin Fizz was loaded where the
        // name cannot.
        const std::vector<TestDrink> drinks = {
            {1, kGinFizz, QStringLiteral("Shake 1"), {}, false, {}},
            {2, QStringLiteral("GIN FIZZ"), QStringLiteral("Shake 2"), {}, false, {}},
            {3, kGinFizz, QStringLiteral("Shake 3"), {}, false, {}},
            {4, QStringLiteral("Tom Collins"), {}, {}, false, {}},
        };
        SearchFixture f;
        // Drink 4 is the one shown at first, so that choosing any of the three others is a real
        // change.
        QVERIFY(f.write(drinks, {}, 4));
        QVERIFY(f.open());
        QCOMPARE(f.w().Select_Drink->entry_number(row), row + 1);
        // visualRect gives the entry's place in the coordinates of the viewport, which is why the
        // mouse events below go to the viewport and not to the list.
        const QRect place =
            f.w().Select_Drink->visualRect(f.w().Select_Drink->model()->index(row, 0));
        QTest::mouseClick(f.w().Select_Drink->viewport(), Qt::LeftButton, {}, place.center());
        // The double click chooses the entry without the Select button, and the hidden window at
        // the end confirms it.
        QTest::mouseDClick(f.w().Select_Drink->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(f.store().Current_Index, row + 1);
        QCOMPARE(f.view().name, drinks[std::size_t(row)].name.toString());
        QCOMPARE(f.view().directions, QStringLiteral("Shake %1").arg(row + 1));
        QVERIFY(!f.w().isVisible());
    }

    // Looks at two unusual choices: no entry at all, and an entry whose text is no longer the
    // drink's name.
    void select_drink_without_a_found_name_or_an_entry() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 1));
        QVERIFY(f.open());

        // Nothing selected: nothing happens.
        f.w().Select_Drink->select_row(-1);
        f.click(f.w().Select_Button);
        // With no selection the button neither closes the window nor changes the current drink.
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.store().Current_Index, 1);

        // Renamed since the listing: the entry's own drink is shown.
        store::RecordSet& drinks = f.store().database().drinks();
        // The new name goes to the file only. The list still shows "Secret Sour", which is the
        // text the selection below looks for.
        drinks.find_first(store::Criterion::drink_number(4));
        drinks.edit();
        drinks.set_field(QStringLiteral("drink_name"), QStringLiteral("Not So Secret Sour"));
        drinks.update();
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Secret Sour")));
        f.click(f.w().Select_Button);
        QCOMPARE(f.store().Current_Index, 4);
        // The view shows the name from the file, so the drink was read again by its number and not
        // taken from the list.
        QCOMPARE(f.view().name, QStringLiteral("Not So Secret Sour"));
    }

    // The marks of the old drink are stored before the new one is shown. If that fails, the move
    // must not take place, or the user's tick would be lost unseen.
    void marks_that_cannot_be_stored_keep_the_window_open() {
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        // The fourth argument is SQL that is run on the file. The trigger stops an UPDATE of
        // Rolodex with an error text, so storing fails while reading and listing still work.
        QVERIFY(f.write(kDrinks, kLines, 2,
                        QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON Rolodex BEGIN "
                                       "SELECT RAISE(ABORT, 'database or disk is full'); END")));
        QVERIFY(f.open());
        // Gives the store something to write for drink 2. The failure comes from this change.
        f.view().tried = true;
        f.w().Select_Drink->select_row(f.entries().indexOf(QStringLiteral("Tequila Sunrise")));
        f.click(f.w().Select_Button);

        QCOMPARE(dialogs->shown.size(), std::size_t(1));
        // The message passes on the text raised by the database, so the user learns the reason.
        QVERIFY(dialogs->shown[0].text.contains(QStringLiteral("disk is full")));
        QVERIFY(f.w().isVisible());
        // Number and view both still belong to margarita, so the failed choice left no half-made
        // change between them.
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.view().name, QStringLiteral("margarita"));
    }

    // Closes the database under an open window, then tries to choose a drink and to search. Both
    // must end with a message and a window that can still be used.
    void a_store_failure_is_told_and_the_window_stays() {
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines, 1));
        QVERIFY(f.open());
        f.store().database().Close_Drink_Database();

        // Row 3 is margarita, a drink other than the shown drink 1, so the choice needs the closed
        // database.
        f.w().Select_Drink->select_row(3);
        f.click(f.w().Select_Button);
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.store().Current_Index, 1);
        QCOMPARE(dialogs->shown.size(), std::size_t(1));
        QCOMPARE(dialogs->shown[0].icon, platform::MessageIcon::Critical);
        QVERIFY(dialogs->shown[0].text.contains(QStringLiteral("not open")));

        // A search that fails gives the list back and ends there.
        f.search_for(QStringLiteral("gin"));
        // The size counts the message from the failed choice too, so the search added exactly one.
        QCOMPARE(dialogs->shown.size(), std::size_t(2));
        // A search hides the list and sets the wait cursor when it starts. Both must be put back
        // when it breaks off, or the window would stay blocked behind its search panel.
        QVERIFY(f.w().Select_Drink->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }
};

// Provides main with an application object, which the widgets need before they can be created. The
// moc output follows because the class is defined in this file and not in a header.
QTEST_MAIN(SelectScreenTest)
#include "select_screen_test.moc"
