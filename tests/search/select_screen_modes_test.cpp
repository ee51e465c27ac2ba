// The search window's three modes on a real drink file: what each finds, how the words narrow,
// the characters of a word taken literally, and what runs a search (Enter, leaving the box, a
// mode button) and what does not.
#include "scripted_dialogs.h"
#include "search_fixture.h"

using forms::SearchMode;
using namespace testing_support;

// Types words into the search window and checks the drinks found, the caption and the set of drink
// numbers kept for the next search. The mode decides how a word meets the earlier ones: an
// ingredient search and a name search start afresh, while an on-hand search keeps just those
// drinks of the previous result that also match the new word. An empty previous result does not
// narrow. The later tests count resets of the list's model, which shows how many listings an
// action caused and not merely what the last one left.
class SelectScreenModesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The search word is in capitals and the caption shows it in small letters, so matching and
    // display both set letter case aside.
    void ingredient_search_lists_each_drink_once() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.choose_mode(SearchMode::Ingredients);
        f.search_for(QStringLiteral("GIN"));

        // Drink 1 has two matching lines; drink 4 matches through its hidden "Cat" line.
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz, QStringLiteral("Secret Sour")}));
        QCOMPARE(f.count_text(), caption_for(3, QStringLiteral("gin")));
        // The result is kept as drink numbers, in which the two drinks called Gin Fizz, 1 and 6,
        // stay separate.
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 4, 6}));
        QVERIFY(f.w().Criterion->text().isEmpty());
        QVERIFY(!f.w().typed());
        QVERIFY(f.w().Select_Drink->isVisible());
        QCOMPARE(f.w().Select_Drink->selected_row(), -1);

        // A new word in "Ingredients" replaces the words.
        f.search_for(QStringLiteral("lime"));
        // Narrowed by the gin result, this would list one Gin Fizz alone. margarita, which has no
        // gin, shows that the earlier result was dropped.
        QCOMPARE(f.entries(), QStringList({kGinFizz, QStringLiteral("margarita")}));
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("lime")));
    }

    // Follows one chain of words in the on-hand mode. "lime" gives drinks 1 and 2, "tequila" alone
    // would give 2 and 7, and the two together leave 2.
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
        // The repeated word is recognised although it was typed in capitals. The count stays at 1,
        // since margarita does contain lime.
        QCOMPARE(f.count_text(), caption_for(1, QStringLiteral("lime, tequila")));

        // Nothing found: the list empties and the next word is not narrowed.
        f.search_for(QStringLiteral("absinthe"));
        QCOMPARE(f.entries(), QStringList());
        QCOMPARE(f.count_text(), caption_for(0, QStringLiteral("lime, tequila, absinthe")));
        QVERIFY(f.w().engine().Previous_Results().isEmpty());
        // The words go on piling up in the caption, but the search for gin finds its full three
        // drinks. The caption therefore lists words that the drinks shown need not contain.
        f.search_for(QStringLiteral("gin"));
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz, QStringLiteral("Secret Sour")}));
        QCOMPARE(f.count_text(), caption_for(3, QStringLiteral("lime, tequila, absinthe, gin")));
    }

    void drink_name_search() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        // This leaves a word and a result behind, so that the name search can be seen to drop
        // both: the caption below reads "fizz" alone, and drink 6, which has no lime, is found.
        f.search_for(QStringLiteral("lime"));
        f.choose_mode(SearchMode::DrinkNames);
        f.search_for(QStringLiteral("FIZZ"));
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz}));
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("fizz")));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1, 6}));

        // The next word on hand narrows what the name found, as the caption's words say:
        // margarita has lime too, but not "fizz" in its name.
        f.choose_mode(SearchMode::IngredientsOnHand);
        // The name search found drinks 1 and 6 and lime is in 1 and 2, so drink 1 is left.
        f.search_for(QStringLiteral("lime"));
        QCOMPARE(f.entries(), QStringList({kGinFizz}));
        QCOMPARE(f.count_text(), caption_for(1, QStringLiteral("fizz, lime")));
        QCOMPARE(f.w().engine().Previous_Results(), QSet<int>({1}));
    }

    // Has a row for each character that a query or a pattern could take as special. The drink "Odd
    // "Quote" Punch" holds these characters in its ingredients, and a lone "%" must find it and no
    // other.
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
        // Read as a pattern, "G*z" would fit "Gin Fizz". Taken literally it fits no name, so the
        // expected list is empty.
        QTest::newRow("a star is no wildcard") << names << QStringLiteral("G*z") << QStringList{};
    }

    void words_match_their_characters_literally() {
        QFETCH(int, mode);
        QFETCH(QString, word);
        QFETCH(QStringList, expected);
        // Stands in for the message boxes while the search runs. It is declared before the fixture
        // and so outlives it, and the empty record at the end shows that no word led to a message.
        ScopedScriptedDialogs dialogs;
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        f.choose_mode(SearchMode(mode));
        f.search_for(word);
        QCOMPARE(f.entries(), expected);
        // The caption is expected in small letters for accented words too: "CRÈME" becomes
        // "crème".
        QCOMPARE(f.count_text(), caption_for(int(expected.size()), word.toLower()));
        QVERIFY(dialogs->shown.empty());
    }

    void enter_in_a_blank_box_runs_no_search() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        // The spy is set up after the window has opened, so the first listing is not in its count.
        // A reset of the model is taken as the sign of a new listing.
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        f.search_for(QStringLiteral("   "));
        QCOMPARE(listings.count(), 0);
        QCOMPARE(f.entries(), kAllSorted);
        // The blanks are removed and the typed flag is cleared, although no search took place.
        QVERIFY(f.w().Criterion->text().isEmpty());
        QVERIFY(!f.w().typed());
    }

    void leaving_the_box_searches_once() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);

        // Real key presses are needed here, because the test depends on the typed flag being set
        // by typing.
        QTest::keyClicks(f.w().Criterion, QStringLiteral("tequila"));
        QVERIFY(f.w().typed());
        f.click(f.w().Search);
        // The click also takes the focus from the box. The exact count shows that the word is
        // searched once and not a second time.
        QCOMPARE(listings.count(), 1);
        QCOMPARE(f.entries(),
                 QStringList({QStringLiteral("margarita"), QStringLiteral("Tequila Sunrise")}));
        QVERIFY(f.w().Criterion->hasFocus());
        QVERIFY(f.w().Criterion->text().isEmpty());

        // Leaving with Tab searches too; leaving without typing does not.
        QTest::keyClicks(f.w().Criterion, QStringLiteral("lime"));
        QTest::keyClick(f.w().Criterion, Qt::Key_Tab);
        QCOMPARE(listings.count(), 2);
        // The on-hand mode is still set, so "lime" narrows the two tequila drinks to margarita.
        QCOMPARE(f.entries(), QStringList({QStringLiteral("margarita")}));
        // Puts the focus in the box without any typing, so the Tab that follows leaves it with the
        // typed flag clear, and the count stays at 2.
        f.w().Criterion->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.w().Criterion, Qt::Key_Tab);
        QCOMPARE(listings.count(), 2);
    }

    void a_mode_button_searches_the_word_in_that_mode() {
        SearchFixture f;
        QVERIFY(f.write(kDrinks, kLines));
        QVERIFY(f.open());
        QSignalSpy listings(f.w().Select_Drink->model(), &QAbstractItemModel::modelReset);
        // The word is typed without Enter, so it is still waiting in the box when the mode button
        // is clicked.
        QTest::keyClicks(f.w().Criterion, QStringLiteral("fizz"));
        // Leaving the box searches in the old mode, the click once more in the new one.
        f.choose_mode(SearchMode::DrinkNames);
        QCOMPARE(listings.count(), 2);
        // No ingredient contains "fizz", so these two entries can come only from the second
        // search, the one by name.
        QCOMPARE(f.entries(), QStringList({kGinFizz, kGinFizz}));
        QCOMPARE(f.count_text(), caption_for(2, QStringLiteral("fizz")));
        QVERIFY(f.w().Criterion->hasFocus());
        QVERIFY(f.w().Criterion->text().isEmpty());

        // With an empty box a mode button only changes the mode.
        f.choose_mode(SearchMode::Ingredients);
        QCOMPARE(listings.count(), 2);
        // The mode has changed to index 0, Ingredients, without a third listing.
        QVERIFY(f.w().Search_What[0]->isChecked());
    }
};

// Generates the program's main and runs the private slots as tests. A slot whose name ends in
// "_data" is not run as a test but fills the table for the slot it is named after.
QTEST_MAIN(SelectScreenModesTest)
#include "select_screen_modes_test.moc"
