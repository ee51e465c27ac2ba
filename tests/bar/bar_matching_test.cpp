// The matching of the bar, on tables of small drinks: how ingredient texts become entries through
// the ingredient knowledge, and the lists after a row of ticks. A tick works incrementally, so
// random bars are also checked against a matching built afresh with the same bottles, and the
// changes each tick reports are checked to turn the lists before it into the lists after it.
#include "bar/bar_matching.h"
#include "bar/ingredient_knowledge.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

using bar::BarMatching;

namespace {

// One ingredient row as add_line takes it. The unit is plain text too, and "Cat" is the one value
// the tests below give a special effect: it hides the line.
struct Line {
    QString unit;
    QString ingredient;
};
// The index is the caller's own number for a drink, not its place in the table; the matching's
// lists hold places of their own, which drink_index turns back into this number.
struct Drink {
    int index;
    QString name;
    std::vector<Line> lines;
};

// Any unit but "Cat" would do here; the point is a line that counts as an ingredient.
Line oz(const QString& ingredient) {
    return {QStringLiteral("oz"), ingredient};
}

// Goes through the three steps a matching needs: drinks, lines, finish. Without a knowledge the
// texts are matched only by their own spelling. Callers that pass one keep it in a local declared
// before the matching, so it outlives the matching.
BarMatching build(const std::vector<Drink>& drinks,
                  const bar::IngredientKnowledge* knowledge = nullptr) {
    BarMatching m(knowledge);
    for (const Drink& d : drinks)
        m.add_drink(d.index, d.name);
    // A second pass, so that each drink is known before a line refers to it: a line whose index
    // belongs to no drink is dropped, as drinks_of_equal_names_and_odd_rows shows.
    for (const Drink& d : drinks)
        for (const Line& l : d.lines)
            m.add_line(d.index, l.unit, l.ingredient);
    // The lists are read only after this call; ticks come later still and update them in place.
    m.finish();
    return m;
}

// Keeps the order of the entry numbers, so a comparison with the result checks grouping and
// sorting as well as the texts.
QStringList entries(const BarMatching& m) {
    QStringList texts;
    for (int e = 0; e < m.entry_count(); ++e)
        texts << m.entry_text(e);
    return texts;
}

// The numbers in can_make are the matching's own drink numbers, which drink_name takes; they are
// not the indexes given to add_drink. The order is kept, so tests check it too.
QStringList made(const BarMatching& m) {
    QStringList texts;
    for (int d : m.can_make())
        texts << m.drink_name(d);
    return texts;
}

// The missing part is a requirement, not an entry: one requirement can offer several bottles, and
// its text then reads "Gin or Vodka".
QStringList shorts(const BarMatching& m) {
    QStringList texts;
    for (const BarMatching::Short& s : m.one_short())
        texts << QStringLiteral("%1 (needs %2)")
                     .arg(m.drink_name(s.drink), m.requirement_text(s.first));
    return texts;
}

// Here both requirements of a Short are filled; shorts reads the first one only.
QStringList twos(const BarMatching& m) {
    QStringList texts;
    for (const BarMatching::Short& s : m.two_short())
        texts << QStringLiteral("%1 (needs %2 and %3)")
                     .arg(m.drink_name(s.drink), m.requirement_text(s.first),
                          m.requirement_text(s.second));
    return texts;
}

// Like made, but names what a makeable drink goes without, such as "Daiquiri (without Lime
// wedge)". Garnishes and optional lines hold no drink back, so this text is the only place where
// their absence shows.
QStringList made_without(const BarMatching& m) {
    QStringList texts;
    for (int d : m.can_make()) {
        const QStringList without = m.without(d);
        texts << (without.isEmpty()
                      ? m.drink_name(d)
                      : QStringLiteral("%1 (without %2)")
                            .arg(m.drink_name(d), without.join(QStringLiteral(", "))));
    }
    return texts;
}

// A small knowledge: kinds two deep, house mixes of mixes, a garnish, pantry staples and the
// words that name no other bottle.
const char* const kKnowledge = R"(
skip fresh
skip cold
optional (optional)
optional if desired
[spirits]
bottle Rum
bottle Light rum < Rum
= White rum
bottle Whiskey
bottle Bourbon < Whiskey
bottle Scotch whisky < Whiskey
bottle Blended Scotch whisky < Scotch whisky
bottle Japanese whisky < Whiskey
bottle Blended whisky < Whiskey
bottle Gin
bottle Vodka
[liqueurs]
bottle Orange liqueur
bottle Crème de cacao
[juices]
bottle Lime juice
[syrups]
mix Simple syrup: Sugar + Water
mix Sour mix: Simple syrup + Lime juice
[dairy]
bottle Cream
[garnishes]
garnish Lime wedge
= Lime, cut in wedges
garnish Maraschino cherry
[pantry]
pantry Sugar
= Sugar cube
pantry Water
)";

// A line of the text above that is not understood only warns here; the tests that rely on it would
// then fail on their expected lists. A new line in kKnowledge should therefore run without a
// warning.
bar::IngredientKnowledge knowledge() {
    bar::IngredientKnowledge k;
    QStringList problems;
    k.read(QString::fromUtf8(kKnowledge), &problems);
    if (!problems.isEmpty())
        qWarning() << problems;
    return k;
}

// The number is how many drinks the bottle would complete, as in "lime juice (+2)".
QStringList buys(const BarMatching& m) {
    QStringList texts;
    for (const BarMatching::Buy& b : m.buy_next())
        texts << QStringLiteral("%1 (+%2)").arg(m.entry_text(b.entry)).arg(b.drinks);
    return texts;
}

// Looks the bottle up by name, in any spelling find_entry accepts. An unknown name returns false
// before set_on_hand could get -1, so callers wrap this in QVERIFY to catch a misspelled row.
bool tick(BarMatching& m, const QString& name, bool on = true) {
    const int entry = m.find_entry(name);
    if (entry < 0)
        return false;
    m.set_on_hand(entry, on);
    return true;
}

// The lists before a tick, with the changes it reports worked in, give the lists after it.
template <typename T, typename Before>
std::vector<T> applied(std::vector<T> rows, const std::vector<T>& removed,
                       const std::vector<T>& added, Before before) {
    // Removals come first and take out one equal row each. With rows {1, 4}, removed {4} and added
    // {2}, the rows go from {1} to {1, 2}.
    for (const T& r : removed) {
        const auto at = std::find(rows.begin(), rows.end(), r);
        if (at == rows.end())
            return {}; // a removal of a row that was not there
        rows.erase(at);
    }
    // Added rows go to the end and the sort puts them in place, so the result can be compared row
    // by row with the list the matching holds after the change.
    rows.insert(rows.end(), added.begin(), added.end());
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Compares the texts of three lists only. What a drink goes without and the drinks two short are
// not covered; the random test compares those separately.
bool same_lists(const BarMatching& a, const BarMatching& b) {
    return made(a) == made(b) && shorts(a) == shorts(b) && buys(a) == buys(b);
}

// A few bottles that the drinks below share, spelled in several ways.
std::vector<Drink> mixed_drinks() {
    // Used without a knowledge, so the spellings meet by case and blanks alone: "lime juice",
    // "Lime Juice", "lime  juice" and "Lime juice" are one entry, and "  Bourbon " is the Bourbon
    // of the Old Fashioned. The "Cat" line of the Daiquiri must not count as an ingredient.
    return {
        {1,
         QStringLiteral("Old Fashioned"),
         {oz(QStringLiteral("Bourbon or rye whiskey")), oz(QStringLiteral("Sugar")),
          oz(QStringLiteral("Angostura bitters"))}},
        {2,
         QStringLiteral("Gin Fizz"),
         {oz(QStringLiteral("Gin")), oz(QStringLiteral("lime juice")),
          oz(QStringLiteral("Soda water"))}},
        {3,
         QStringLiteral("Gimlet"),
         {oz(QStringLiteral("gin")), oz(QStringLiteral("Lime Juice"))}},
        {4, QStringLiteral("bourbon neat"), {oz(QStringLiteral("  Bourbon "))}},
        {5,
         QStringLiteral("Cuba Libre"),
         {oz(QStringLiteral("Light rum")), oz(QStringLiteral("Cola")),
          oz(QStringLiteral("lime  juice"))}},
        {6,
         QStringLiteral("Daiquiri"),
         {oz(QStringLiteral("Light rum")),
          oz(QStringLiteral("Lime juice")),
          oz(QStringLiteral("Sugar")),
          {QStringLiteral("Cat"), QStringLiteral("Cocktail")}}},
    };
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Each test or row builds its own matching, so no tick
// carries over.
class BarMatchingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // How a line's text reads: each alternative as the knowledge's entry ("=" before it) or as
    // a text of its own, and whether the line is optional.
    void line_meanings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("optional");
        // Bourbon is an entry of the small knowledge and rye whiskey is not, so one line mixes
        // both kinds of alternative.
        QTest::newRow("or") << "Bourbon or rye whiskey" << QStringList{"=Bourbon", "rye whiskey"}
                            << false;
        QTest::newRow("OR, blanks")
            << "  Gin  OR   Vodka " << QStringList{"=Gin", "=Vodka"} << false;
        QTest::newRow("comma before or")
            << "Gin, or vodka" << QStringList{"=Gin", "=Vodka"} << false;
        // "Orange" and "sorbet" both hold the letters "or"; only the word standing alone may split
        // the text.
        QTest::newRow("or inside words") << "Orange juice or Lemon sorbet"
                                         << QStringList{"Orange juice", "Lemon sorbet"} << false;
        QTest::newRow("three") << "Rum or gin or vodka" << QStringList{"=Rum", "=Gin", "=Vodka"}
                               << false;
        // A separator with nothing on one side adds no empty alternative.
        QTest::newRow("or at the ends") << "or Brandy or" << QStringList{"Brandy"} << false;
        // With no other word in the line, "or" is kept as the text itself, so the line still has
        // one alternative.
        QTest::newRow("or alone") << "or" << QStringList{"or"} << false;
        // No alternative at all: such a line asks for nothing, which is what makes the drink
        // "Blank lines" further down list nothing.
        QTest::newRow("blank") << "  \t " << QStringList{} << false;
        // "Japanese" alone is no entry, but with the last word of the final alternative it becomes
        // "Japanese whisky", which the knowledge has.
        QTest::newRow("whole names") << "Japanese or blended whisky"
                                     << QStringList{"=Japanese whisky", "=Blended whisky"} << false;
        // The counterpart of the row before: "Light beer" is no entry, so "Light" stays as written
        // and nothing is put together from a guess.
        QTest::newRow("no whole name known")
            << "Light or dark beer" << QStringList{"Light", "dark beer"} << false;
        // "skip fresh" in the knowledge takes the word away before the lookup.
        QTest::newRow("skip words") << "Fresh lime juice" << QStringList{"=Lime juice"} << false;
        // The unaccented "CREME" must find the entry "Crème de cacao", and the doubled blank must
        // not matter.
        QTest::newRow("case, blanks, accents")
            << "  CREME  de cacao" << QStringList{"=Crème de cacao"} << false;
        // Covers an irregular ending, "cherries" to "cherry", not just an added s.
        QTest::newRow("plural") << "Maraschino cherries" << QStringList{"=Maraschino cherry"}
                                << false;
        // The whole text has to be tried before anything after a comma is cut off: cut first,
        // "Lime" would remain, which is no entry here.
        QTest::newRow("spelling with a comma")
            << "Lime, cut in wedges" << QStringList{"=Lime wedge"} << false;
        // Two rules together: "cold" is a skip word, and the part after the comma is dropped once
        // the whole text finds nothing.
        QTest::newRow("after a comma") << "Cold cream, whipped" << QStringList{"=Cream"} << false;
        QTest::newRow("pantry form") << "Sugar cube" << QStringList{"=Sugar"} << false;
        // The mark leaves the text and sets the flag, also for an ingredient that the knowledge
        // does not have.
        QTest::newRow("optional") << "Egg white (optional)" << QStringList{"Egg white"} << true;
        QTest::newRow("if desired") << "Rum, if desired" << QStringList{"=Rum"} << true;
        // The mark in the knowledge is "(optional)" with its brackets, so a word that begins alike
        // keeps the line required and the text whole.
        QTest::newRow("optional inside a word")
            << "Optionalist liqueur" << QStringList{"Optionalist liqueur"} << false;
    }
    void line_meanings() {
        QFETCH(QString, text);
        const bar::IngredientKnowledge k = knowledge();
        const bar::IngredientKnowledge::LineMeaning meaning = k.meaning(text);
        QStringList read;
        // A known of zero or more is an entry number of the knowledge, and the entry's own name is
        // compared rather than the spelling used in the line. A negative one means no entry was
        // found, and the text stands for itself.
        for (const auto& a : meaning.alternatives)
            read << (a.known >= 0 ? QStringLiteral("=") + k.entry(a.known).name : a.text);
        QTEST(read, "expected");
        QTEST(meaning.optional, "optional");
    }

    // Reads two texts into one knowledge: the first full of mistakes, the second a clean addition.
    void a_file_says_what_it_does_not_understand() {
        bar::IngredientKnowledge k;
        QStringList problems;
        k.read(QStringLiteral("= Orphan\n[nowhere]\nbottle Gin < Juniper\nbottle Rum\n"
                              "frobnicate\nbottle Vodka\n= Rum\nmix Punch Rum\n# a comment\n"),
               &problems);
        QCOMPARE(problems.size(), 6);
        for (int line : {1, 2, 3, 5, 7, 8})
            QVERIFY2(problems.filter(QStringLiteral("line %1:").arg(line)).size() == 1,
                     qPrintable(problems.join(u'|')));
        // What it did understand stands.
        QCOMPARE(k.find(QStringLiteral("gin")), 0);
        // Entries are numbered in the order they are read. Gin keeps number 0 although the kind on
        // its line was refused, so a mistake costs only the part that was not understood.
        QCOMPARE(k.find(QStringLiteral("Rum")), 1);
        // A second file adds to the first: a spelling, a kind, a substitute.
        k.read(QStringLiteral("bottle Genever < Gin\n= Jenever\nCointreau < Orange liqueur\n"),
               &problems);
        // The same list was passed again and read appends to it, so a count still at 6 means that
        // the second text raised no problem.
        QCOMPARE(problems.size(), 6);
        // The 0 is Gin from the first text: entry numbers stay valid across reads, and a later
        // text can name an earlier entry as its kind.
        QCOMPARE(k.entry(k.find(QStringLiteral("jenever"))).kinds, std::vector<int>{0});
        // A line with "<" and no leading keyword is a substitute. Its names are kept as texts, so
        // Orange liqueur need not be an entry of this knowledge.
        QCOMPARE(k.substitutes().size(), std::size_t(1));
        QCOMPARE(k.substitutes().front().counts_as, QStringLiteral("Orange liqueur"));
    }

    // Kinds, house mixes, garnishes and optional lines, pantry forms, two bottles short and the
    // order of "Buy next", on one set of drinks.
    void knowledge_of_bartending_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("shorts");
        QTest::addColumn<QStringList>("twos");
        QTest::addColumn<QStringList>("buys");
        // Sugar and Water make Simple syrup, so Whiskey Sour lacks Whiskey alone. Blended Scotch
        // whisky stands at +1 for the Blended Highball, although it would also serve as the
        // Whiskey of Whiskey Sour: a purchase counts only for drinks whose missing requirement
        // names it.
        QTest::newRow("the pantry")
            << QStringList{"Sugar", "Water"} << QStringList{}
            << QStringList{"Blended Highball (needs Blended Scotch whisky)", "Rum Cola (needs Rum)",
                           "Whiskey Sour (needs Whiskey)"}
            << QStringList{"Daiquiri (needs Light rum and Lime juice)",
                           "Gimlet (needs Gin or Vodka and Lime juice)",
                           "Rum Sour (needs Rum and Sour mix)",
                           "Scotch Sour (needs Scotch whisky and Sour mix)"}
            // Rum brings a two-short drink to one short, so it comes first of the equals.
            << QStringList{"Rum (+1)", "Blended Scotch whisky (+1)", "Whiskey (+1)"};
        // Rum satisfies Rum Cola, yet the Daiquiri still asks for Light rum. Sour mix leads the
        // equals at +1 because it also brings Scotch Sour from two short to one.
        QTest::newRow("a kind stands for its kind, not the other way")
            << QStringList{"Rum", "Sugar", "Water"} << QStringList{"Rum Cola"}
            << QStringList{"Blended Highball (needs Blended Scotch whisky)",
                           "Rum Sour (needs Sour mix)", "Whiskey Sour (needs Whiskey)"}
            << QStringList{"Daiquiri (needs Light rum and Lime juice)",
                           "Gimlet (needs Gin or Vodka and Lime juice)",
                           "Scotch Sour (needs Scotch whisky and Sour mix)"}
            << QStringList{"Sour mix (+1)", "Blended Scotch whisky (+1)", "Whiskey (+1)"};
        // Blended Scotch whisky serves as Scotch whisky and, one level further, as Whiskey. Sugar
        // and Water give Simple syrup, which with Lime juice gives Sour mix, so neither mix is
        // ticked. Gin and Vodka each get +1, since either one completes the Gimlet.
        QTest::newRow("kinds nest; a mix of a mix")
            << QStringList{"Light rum", "Blended Scotch whisky", "Sugar", "Water", "Lime juice"}
            << QStringList{"Blended Highball",
                           "Daiquiri (without Lime wedge)",
                           "Rum Cola",
                           "Rum Sour",
                           "Scotch Sour (without Lime wedge, Maraschino cherry)",
                           "Whiskey Sour"}
            << QStringList{"Gimlet (needs Gin or Vodka)"} << QStringList{}
            << QStringList{"Gin (+1)", "Vodka (+1)"};
        // Sugar is optional in Rum Cola, so its absence is only noted there, but without it
        // neither Simple syrup nor Sour mix can be made. Buy next offers the mixes the recipes
        // name, not the missing Sugar. The two mixes come first because each also brings a
        // two-short drink to one short.
        QTest::newRow("garnishes ticked; no sugar")
            << QStringList{"Light rum", "Lime juice", "Lime wedge", "Maraschino cherry", "Water"}
            << QStringList{"Rum Cola (without Sugar)"}
            << QStringList{"Blended Highball (needs Blended Scotch whisky)",
                           "Daiquiri (needs Simple syrup)", "Gimlet (needs Gin or Vodka)",
                           "Rum Sour (needs Sour mix)"}
            << QStringList{"Scotch Sour (needs Scotch whisky and Sour mix)",
                           "Whiskey Sour (needs Whiskey and Simple syrup)"}
            << QStringList{"Simple syrup (+1)", "Sour mix (+1)", "Blended Scotch whisky (+1)",
                           "Gin (+1)", "Vodka (+1)"};
    }
    void knowledge_of_bartending() {
        const bar::IngredientKnowledge k = knowledge();
        // The lines are spelled as recipes spell them, "White rum", "Fresh lime juice", "Cold
        // water", so the knowledge has to resolve them first. "Garnish only" has no required line
        // and is expected in none of the lists, even in the row that ticks Lime wedge.
        BarMatching m = build(
            {
                {1,
                 QStringLiteral("Daiquiri"),
                 {oz(QStringLiteral("White rum")), oz(QStringLiteral("Fresh lime juice")),
                  oz(QStringLiteral("Simple syrup")), oz(QStringLiteral("Lime wedge"))}},
                {2,
                 QStringLiteral("Rum Cola"),
                 {oz(QStringLiteral("Rum")), oz(QStringLiteral("Sugar cube, if desired"))}},
                {3,
                 QStringLiteral("Rum Sour"),
                 {oz(QStringLiteral("Rum")), oz(QStringLiteral("Sour mix"))}},
                {4,
                 QStringLiteral("Scotch Sour"),
                 {oz(QStringLiteral("Scotch whisky")), oz(QStringLiteral("Sour mix")),
                  oz(QStringLiteral("Lime wedge")), oz(QStringLiteral("Maraschino cherry"))}},
                {5,
                 QStringLiteral("Whiskey Sour"),
                 {oz(QStringLiteral("Whiskey")), oz(QStringLiteral("Simple syrup")),
                  oz(QStringLiteral("Cold water"))}},
                {6,
                 QStringLiteral("Gimlet"),
                 {oz(QStringLiteral("Gin or Vodka")), oz(QStringLiteral("Lime juice"))}},
                {7, QStringLiteral("Garnish only"), {oz(QStringLiteral("Lime wedge"))}},
                {8,
                 QStringLiteral("Blended Highball"),
                 {oz(QStringLiteral("Blended Scotch whisky")), oz(QStringLiteral("Water"))}},
            },
            &k);
        QFETCH(QStringList, ticked);
        // A name that finds no entry fails here with the name as the message, instead of showing
        // up later as a puzzling difference in the lists.
        for (const QString& name : ticked)
            QVERIFY2(tick(m, name), qPrintable(name));
        QTEST(made_without(m), "made");
        QTEST(shorts(m), "shorts");
        QTEST(twos(m), "twos");
        QTEST(buys(m), "buys");
    }

    // Entries follow the order of the groups in the knowledge and are sorted by name within a
    // group.
    void entries_are_grouped_and_collated() {
        const bar::IngredientKnowledge k = knowledge();
        // Sorting by name follows the default locale, so it is fixed here: under English rules
        // "ábsinthe" sorts as an a and comes before "Zest". The C locale is set again at the end
        // for the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const BarMatching m =
            build({{1,
                    QStringLiteral("Mix"),
                    {oz(QStringLiteral("Cream")), oz(QStringLiteral("Zest of yuzu")),
                     oz(QStringLiteral("Crème de cacao")), oz(QStringLiteral("Gin")),
                     oz(QStringLiteral("Orange liqueur")), oz(QStringLiteral("ábsinthe blanche")),
                     oz(QStringLiteral("Simple syrup"))}}},
                  &k);
        // Sugar and Water are in the list although no line names them, because the Simple syrup
        // can be made from them. The two texts unknown to the knowledge come last.
        QCOMPARE(entries(m),
                 QStringList({"Gin", "Crème de cacao", "Orange liqueur", "Simple syrup", "Cream",
                              "Sugar", "Water", "ábsinthe blanche", "Zest of yuzu"}));
        QCOMPARE(m.entry_group(0), bar::Group::Spirits);
        // The lookup goes through the knowledge's spellings, so "sugar cube" leads to the entry
        // Sugar and its pantry role.
        QCOMPARE(m.entry_role(m.find_entry(QStringLiteral("sugar cube"))), bar::Role::Pantry);
        QCOMPARE(m.entry_group(m.find_entry(QStringLiteral("Zest of yuzu"))), bar::Group::Other);
        QLocale::setDefault(QLocale::c());
    }

    // Neither Tequila nor Cointreau is in the knowledge. A substitute links two entries of the
    // matching, wherever they came from.
    void substitutes_count_and_uncount() {
        const bar::IngredientKnowledge k = knowledge();
        BarMatching m =
            build({{1,
                    QStringLiteral("Margarita"),
                    {oz(QStringLiteral("Tequila")), oz(QStringLiteral("Orange liqueur"))}},
                   {2, QStringLiteral("Cointreau neat"), {oz(QStringLiteral("Cointreau"))}}},
                  &k);
        const int cointreau = m.find_entry(QStringLiteral("Cointreau"));
        const int orange = m.find_entry(QStringLiteral("Orange liqueur"));
        QVERIFY(tick(m, QStringLiteral("Tequila")));
        QVERIFY(tick(m, QStringLiteral("Cointreau")));
        // Until the substitute is said, Cointreau is a bottle of its own and does nothing for the
        // Margarita.
        QCOMPARE(made(m), QStringList{"Cointreau neat"});
        // The direction matters: the first entry, when on hand, counts as the second. Only the
        // Margarita is new, so the change reports a single drink.
        const BarMatching::Changes c = m.set_counts_as(cointreau, orange, true);
        QCOMPARE(c.made_added.size(), std::size_t(1));
        QCOMPARE(made(m), QStringList({"Cointreau neat", "Margarita"}));
        // Available and on hand are two things: Orange liqueur is covered by the Cointreau, but
        // its own tick stays off.
        QVERIFY(m.available(orange));
        QVERIFY(!m.on_hand(orange));
        // Saying it again is no change and has to report none.
        QVERIFY(m.set_counts_as(cointreau, orange, true).empty());
        // Unsaying takes the Margarita back to one short, while the Cointreau itself stays ticked.
        m.set_counts_as(cointreau, orange, false);
        QCOMPARE(made(m), QStringList{"Cointreau neat"});
        QCOMPARE(shorts(m), QStringList{"Margarita (needs Orange liqueur)"});
    }

    void entries_group_spellings() {
        const BarMatching m = build(mixed_drinks());
        // Once each, case-blind; a hidden line is no entry, and "lime juice" shows as the
        // spelling two lines use over those used once.
        QCOMPARE(entries(m),
                 QStringList({"Angostura bitters", "Bourbon", "Cola", "Gin", "Light rum",
                              "lime juice", "rye whiskey", "Soda water", "Sugar"}));
        // A lookup evens out case and blanks just as the building of the entries does.
        QCOMPARE(m.find_entry(QStringLiteral("LIME   JUICE")),
                 m.find_entry(QStringLiteral("lime juice")));
        QCOMPARE(m.find_entry(QStringLiteral("Cocktail")), -1);
        // "Gin" and "gin" are used once each: the first in the drinks' order wins, also when its
        // row comes later in the table.
        BarMatching later;
        // The line of drink 2 is added before that of drink 1, so taking the first line seen would
        // show "gin". The expected "Gin" comes from drink 1.
        later.add_drink(1, QStringLiteral("A"));
        later.add_drink(2, QStringLiteral("B"));
        later.add_line(2, QStringLiteral("oz"), QStringLiteral("gin"));
        later.add_line(1, QStringLiteral("oz"), QStringLiteral("Gin"));
        later.finish();
        QCOMPARE(entries(later), QStringList{"Gin"});
    }

    void lists_after_ticks_data() {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("shorts");
        QTest::addColumn<QStringList>("buys");
        // Only a drink with a single requirement can be one short of an empty bar.
        QTest::newRow("nothing on hand")
            << QStringList{} << QStringList{} << QStringList{"bourbon neat (needs Bourbon)"}
            << QStringList{"Bourbon (+1)"};
        // Rye whiskey fills the first line of the Old Fashioned but is no Bourbon for "bourbon
        // neat". Both purchases complete one drink, so the name decides their order.
        QTest::newRow("either alternative")
            << QStringList{"rye whiskey", "Sugar"} << QStringList{}
            << QStringList{"bourbon neat (needs Bourbon)",
                           "Old Fashioned (needs Angostura bitters)"}
            << QStringList{"Angostura bitters (+1)", "Bourbon (+1)"};
        // Lime juice completes the Daiquiri and the Gimlet, hence +2. The Gin Fizz and the Cuba
        // Libre also want it but lack a second bottle each, so they are not counted.
        QTest::newRow("most drinks first, then by name")
            << QStringList{"Gin", "Light rum", "Sugar", "Bourbon"} << QStringList{"bourbon neat"}
            << QStringList{"Daiquiri (needs lime juice)", "Gimlet (needs lime juice)",
                           "Old Fashioned (needs Angostura bitters)"}
            << QStringList{"lime juice (+2)", "Angostura bitters (+1)"};
        // Rye whiskey is left out on purpose: with Bourbon ticked the other alternative is not
        // needed. The lower-case "bourbon neat" comes first because sorting ignores case.
        QTest::newRow("everything")
            << QStringList{"Gin",  "Light rum",  "Sugar",      "Bourbon",
                           "Cola", "lime juice", "Soda water", "Angostura bitters"}
            << QStringList{"bourbon neat", "Cuba Libre", "Daiquiri",
                           "Gimlet",       "Gin Fizz",   "Old Fashioned"}
            << QStringList{} << QStringList{};
    }
    void lists_after_ticks() {
        QFETCH(QStringList, ticked);
        BarMatching m = build(mixed_drinks());
        for (const QString& name : ticked)
            QVERIFY2(tick(m, name), qPrintable(name));
        QTEST(made(m), "made");
        QTEST(shorts(m), "shorts");
        QTEST(buys(m), "buys");
    }

    void drinks_that_list_nothing_are_nowhere() {
        // Three ways for a drink to have no requirement: a hidden line, no lines, blank lines.
        // Nothing would be missing from such drinks, so without a rule of their own they would
        // count as makeable from an empty bar.
        BarMatching m = build({
            {1, QStringLiteral("Only hidden"), {{QStringLiteral("Cat"), QStringLiteral("Gin")}}},
            {2, QStringLiteral("Empty"), {}},
            {3, QStringLiteral("Blank lines"), {oz(QString()), oz(QStringLiteral("   "))}},
            // "CAT" is a unit like any other: only "Cat" hides a line.
            {4, QStringLiteral("Shouted"), {{QStringLiteral("CAT"), QStringLiteral("Rum")}}},
        });
        QCOMPARE(entries(m), QStringList{"Rum"});
        QVERIFY(tick(m, QStringLiteral("Rum")));
        QCOMPARE(made(m), QStringList{"Shouted"});
        // Unticking has to undo the tick: the drink leaves the makeable list and is one short
        // again.
        QVERIFY(tick(m, QStringLiteral("Rum"), false));
        QCOMPARE(shorts(m), QStringList{"Shouted (needs Rum)"});
    }

    // If the two gin lines counted apart, the drink would be two short and missing from this list,
    // or the purchase would count it twice.
    void a_bottle_listed_twice_is_one_bottle() {
        BarMatching m = build({{1,
                                QStringLiteral("Double gin"),
                                {oz(QStringLiteral("Gin")), oz(QStringLiteral("gin")),
                                 oz(QStringLiteral("Tonic water"))}}});
        QVERIFY(tick(m, QStringLiteral("Tonic water")));
        QCOMPARE(shorts(m), QStringList{"Double gin (needs Gin)"});
        QCOMPARE(buys(m), QStringList{"Gin (+1)"});
    }

    // Rows out of order, a repeated index and a line of an unknown drink, as a table might hold
    // them.
    void drinks_of_equal_names_and_odd_rows() {
        BarMatching m;
        m.add_drink(2, QStringLiteral("Sour"));
        m.add_drink(1, QStringLiteral("sour"));
        // The first row of an index wins: the drink is still called "sour" in the list below, and
        // this name appears nowhere.
        m.add_drink(1, QStringLiteral("Second row of drink 1"));
        m.add_line(1, QStringLiteral("oz"), QStringLiteral("Rum"));
        m.add_line(2, QStringLiteral("oz"), QStringLiteral("Rum"));
        m.add_line(7, QStringLiteral("oz"), QStringLiteral("Line of no drink"));
        m.finish();
        QCOMPARE(entries(m), QStringList{"Rum"});
        QVERIFY(tick(m, QStringLiteral("rum")));
        // The names are equal but for case, so the order in which the drinks were added decides.
        QCOMPARE(made(m), QStringList({"Sour", "sour"}));
        // The list holds the matching's own numbers; drink_index gives back the index 2 that was
        // passed to add_drink.
        QCOMPARE(m.drink_index(m.can_make().front()), 2);
    }

    void a_long_ingredient_text() {
        const QString word = QString(10000, QLatin1Char('x'));
        // Two halves of 4998 characters and the 4 of " or " make 10000, the same length as the
        // single word above.
        const QString either = QString(4998, QLatin1Char('y')) + QStringLiteral(" or ") +
                               QString(4998, QLatin1Char('z'));
        BarMatching m = build({{1, QStringLiteral("Long"), {oz(word), oz(either)}}});
        // The x text, the y half and the z half: the long line must still be split at its "or", so
        // ticking the z half below is enough for it.
        QCOMPARE(m.entry_count(), 3);
        QVERIFY(tick(m, word));
        QVERIFY(tick(m, QString(4998, QLatin1Char('z'))));
        QCOMPARE(made(m), QStringList{"Long"});
    }

    // Random bars over random drinks: after every tick or untick, the lists equal those of a
    // matching built afresh with the same bottles on hand, and the reported changes turn the
    // lists before into the lists after.
    void ticks_agree_with_a_fresh_matching() {
        // The fixed seed gives the same bars in each run, so the round and step in a failure
        // message lead back to the same case.
        QRandomGenerator random(77);
        // Chosen to reach each rule of the knowledge: a kind, mixes and their parts, a garnish,
        // pantry staples and an optional line, next to texts it does not have, such as Mint and
        // Cola.
        const QStringList bottles{"Gin",       "Rum",          "Vodka",    "Lime juice",
                                  "Sugar",     "Mint",         "Soda",     "Cola",
                                  "Light rum", "Simple syrup", "Sour mix", "Lime wedge",
                                  "Water",     "Bourbon",      "Whiskey",  "Egg white (optional)"};
        const bar::IngredientKnowledge k = knowledge();
        for (int round = 0; round < 60; ++round) {
            std::vector<Drink> drinks;
            const int count = 1 + random.bounded(12);
            for (int d = 1; d <= count; ++d) {
                // Six names for up to twelve drinks, so that equal names come up and their order
                // is tested too.
                Drink drink{d, QStringLiteral("Drink %1").arg(random.bounded(6)), {}};
                // From 0 to 4 lines, so some drinks list nothing.
                const int lines = random.bounded(5);
                // Inside this loop k counts lines and hides the knowledge of the same name; build
                // gets the knowledge again once the loop is over.
                for (int k = 0; k < lines; ++k) {
                    QString text = bottles[random.bounded(bottles.size())];
                    // One line in four offers a second bottle, which may be the same one again.
                    if (random.bounded(4) == 0)
                        text += QStringLiteral(" or ") + bottles[random.bounded(bottles.size())];
                    // One line in eight is hidden, and half of the texts are in capitals, so that
                    // case has to be ignored throughout.
                    const bool hidden = random.bounded(8) == 0;
                    drink.lines.push_back({hidden ? QStringLiteral("Cat") : QStringLiteral("oz"),
                                           random.bounded(2) ? text.toUpper() : text});
                }
                drinks.push_back(drink);
            }
            BarMatching m = build(drinks, &k);
            // The state of the bar is noted by name, apart from the matching, so that it can be
            // replayed on a fresh one.
            QStringList on_hand;
            std::vector<std::pair<QString, QString>> substitutes;
            // buy_before is a member because the order of purchases depends on the matching. The
            // lambda is called only after the change, so it sorts by the new state, as buy_next
            // does by then.
            const auto by_buy = [&m](const BarMatching::Buy& a, const BarMatching::Buy& b) {
                return m.buy_before(a, b);
            };
            // A substitute needs two different entries; with a single one, the bound of the random
            // offset below would be 0.
            for (int step = 0; step < 30 && m.entry_count() > 1; ++step) {
                const int entry = random.bounded(m.entry_count());
                const bool on = !m.on_hand(entry);
                // Plain auto copies the lists, so the change below cannot alter what was there
                // before it.
                const auto made_before = m.can_make();
                const auto shorts_before = m.one_short();
                const auto twos_before = m.two_short();
                const auto buys_before = m.buy_next();
                // The texts of makeable drinks are kept by drink number, to notice a drink that
                // stays in the list but is without something else afterwards.
                std::map<int, QStringList> texts_before;
                for (int d : made_before)
                    texts_before[d] = m.without(d);
                BarMatching::Changes c;
                // About one step in five concerns a substitute, the others turn a tick around.
                // Nothing prevents two entries from counting as each other, so circles are tested
                // as well.
                if (random.bounded(5) == 0) {
                    // A substitute said or unsaid.
                    const int other =
                        (entry + 1 + random.bounded(m.entry_count() - 1)) % m.entry_count();
                    // Holds the names in the order "counts as": the reverse pair is a different
                    // substitute.
                    const std::pair names(m.entry_text(entry), m.entry_text(other));
                    const bool said = std::find(substitutes.begin(), substitutes.end(), names) !=
                                      substitutes.end();
                    c = m.set_counts_as(entry, other, !said);
                    // Keeps the noted pairs in step with the matching, as the on_hand list is for
                    // ticks.
                    if (said)
                        std::erase(substitutes, names);
                    else
                        substitutes.push_back(names);
                } else {
                    c = m.set_on_hand(entry, on);
                    if (on)
                        on_hand << m.entry_text(entry);
                    else
                        on_hand.removeAll(m.entry_text(entry));
                }

                // The fresh matching gets the ticks first and the substitutes after them, while m
                // got them mixed over many steps. Equal lists thus also show that the order of the
                // steps leaves no trace.
                BarMatching fresh = build(drinks, &k);
                for (const QString& name : on_hand)
                    QVERIFY(tick(fresh, name));
                for (const auto& [a, b] : substitutes)
                    fresh.set_counts_as(fresh.find_entry(a), fresh.find_entry(b), true);
                // Compared here because same_lists looks at the names of makeable drinks only, not
                // at what they go without.
                QCOMPARE(made_without(m), made_without(fresh));
                QCOMPARE(twos(m), twos(fresh));
                // A drink that stays makeable but reads anew is told.
                for (int d : m.can_make()) {
                    // A drink that was not makeable before is skipped: it is reported as added,
                    // and only one in both lists needs a made_changed.
                    const auto before = texts_before.find(d);
                    if (before != texts_before.end() && before->second != m.without(d))
                        QVERIFY(std::find(c.made_changed.begin(), c.made_changed.end(), d) !=
                                c.made_changed.end());
                }
                QVERIFY2(same_lists(m, fresh),
                         qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
                // The drink numbers in can_make ascend, so plain comparison of the numbers
                // restores the order of that list.
                QCOMPARE(applied(made_before, c.made_removed, c.made_added, std::less<int>()),
                         m.can_make());
                // A missing, surplus or repeated row in the reported changes would leave this
                // result different from the real list.
                QCOMPARE(applied(shorts_before, c.short_removed, c.short_added,
                                 BarMatching::short_before),
                         m.one_short());
                QCOMPARE(
                    applied(twos_before, c.two_removed, c.two_added, BarMatching::short_before),
                    m.two_short());
                QCOMPARE(applied(buys_before, c.buy_removed, c.buy_added, by_buy), m.buy_next());
                // The added rows have to arrive in the order of their list, which applied alone
                // would not notice because it sorts.
                QVERIFY(std::is_sorted(c.made_added.begin(), c.made_added.end()));
                QVERIFY(std::is_sorted(c.buy_added.begin(), c.buy_added.end(), by_buy));
            }
        }
    }

    void a_second_tick_changes_nothing() {
        BarMatching m = build(mixed_drinks());
        // The first tick makes "bourbon neat" and so has something to report; the same call again
        // finds the entry already on and leaves all lists alone.
        QVERIFY(!m.set_on_hand(m.find_entry(QStringLiteral("Bourbon")), true).empty());
        QVERIFY(m.set_on_hand(m.find_entry(QStringLiteral("Bourbon")), true).empty());
        QCOMPARE(made(m), QStringList{"bourbon neat"});
    }
};

// The class with Q_OBJECT stands in this .cpp file, so its generated moc code has to be included
// below, after the class.
QTEST_MAIN(BarMatchingTest)
#include "bar_matching_test.moc"
