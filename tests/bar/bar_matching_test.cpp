// The matching of the bar, on tables of small drinks: how ingredient texts become entries, and
// the three lists after a row of ticks. A tick works incrementally, so every table is also
// checked against a matching built afresh with the same bottles, and the changes each tick
// reports are checked to turn the lists before it into the lists after it.
#include "bar/bar_matching.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <vector>

using bar::BarMatching;

namespace {

// One row of a recipe. The unit matters to the matching only in that "Cat" hides the line.
struct Line {
    QString unit;
    QString ingredient;
};
// The position in the vector is the order in which the drink is added, which may differ from the
// order of the index.
struct Drink {
    int index;
    QString name;
    std::vector<Line> lines;
};

Line oz(const QString& ingredient) {
    return {QStringLiteral("oz"), ingredient};
}

// Adds every drink before the first line, because a line names its drink by index and a line of an
// unknown drink is ignored. finish() comes last, and the lists are read after it.
BarMatching build(const std::vector<Drink>& drinks) {
    BarMatching m;
    for (const Drink& d : drinks)
        m.add_drink(d.index, d.name);
    for (const Drink& d : drinks)
        for (const Line& l : d.lines)
            m.add_line(d.index, l.unit, l.ingredient);
    m.finish();
    return m;
}

// Entry numbers run from 0 to entry_count() - 1 in display order, so the texts come out as a list
// would show them.
QStringList entries(const BarMatching& m) {
    QStringList texts;
    for (int e = 0; e < m.entry_count(); ++e)
        texts << m.entry_text(e);
    return texts;
}

// The numbers in can_make() are the matching's own, not the index given to add_drink();
// drink_name() and drink_index() translate them.
QStringList made(const BarMatching& m) {
    QStringList texts;
    for (int d : m.can_make())
        texts << m.drink_name(d);
    return texts;
}

// One text per drink that lacks a single requirement, such as "Gimlet (needs lime juice)", so that
// expected lists can be written as plain strings.
QStringList shorts(const BarMatching& m) {
    QStringList texts;
    for (const BarMatching::Short& s : m.one_short())
        texts << QStringLiteral("%1 (needs %2)")
                     .arg(m.drink_name(s.drink), m.requirement_text(s.requirement));
    return texts;
}

// The number after the plus sign is how many drinks the bottle would complete: "lime juice (+2)".
QStringList buys(const BarMatching& m) {
    QStringList texts;
    for (const BarMatching::Buy& b : m.buy_next())
        texts << QStringLiteral("%1 (+%2)").arg(m.entry_text(b.entry)).arg(b.drinks);
    return texts;
}

// A name without an entry gives false, so a misspelt bottle in a test fails its QVERIFY and never
// reaches set_on_hand() as -1.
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
    // Removals come before additions and take out one equal row each. A removal is therefore
    // always looked up among the rows of the old list and cannot match one just added.
    for (const T& r : removed) {
        const auto at = std::find(rows.begin(), rows.end(), r);
        if (at == rows.end())
            return {}; // a removal of a row that was not there
        rows.erase(at);
    }
    rows.insert(rows.end(), added.begin(), added.end());
    // The additions were put at the end, so sorting by the list's own order brings them to their
    // places before the comparison with the real list.
    std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

// Compares the texts and not the numbers, so a difference shows in the same terms as the lists a
// user would read.
bool same_lists(const BarMatching& a, const BarMatching& b) {
    return made(a) == made(b) && shorts(a) == shorts(b) && buys(a) == buys(b);
}

// A few bottles that the drinks below share, spelled in several ways.
std::vector<Drink> mixed_drinks() {
    // "Bourbon or rye whiskey" is one requirement that either bottle meets. The spaces around "
    // Bourbon " and the double space in "lime  juice" do not count, so "lime juice" has two uses,
    // in Gin Fizz and Cuba Libre, against one each for "Lime Juice" and "Lime juice". The
    // Daiquiri's last line has the unit "Cat" and is hidden.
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

class BarMatchingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void alternatives_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("or") << "Bourbon or rye whiskey" << QStringList{"Bourbon", "rye whiskey"};
        QTest::newRow("OR, blanks") << "  Gin  OR   Vodka " << QStringList{"Gin", "Vodka"};
        // "Orange" begins with the letters and "sorbet" holds them; only "or" as a word of its own
        // separates.
        QTest::newRow("or inside words")
            << "Orange juice or Lemon sorbet" << QStringList{"Orange juice", "Lemon sorbet"};
        QTest::newRow("three") << "Rum or gin or vodka" << QStringList{"Rum", "gin", "vodka"};
        // The empty pieces before and after the name are dropped.
        QTest::newRow("or at the ends") << "or Brandy or" << QStringList{"Brandy"};
        // Here dropping the empty pieces would leave nothing, so the text itself stands as the
        // name.
        QTest::newRow("or alone") << "or" << QStringList{"or"};
        QTest::newRow("blank") << "  \t " << QStringList{};
    }
    void alternatives() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(bar::alternatives(text), expected);
    }

    void entries_group_spellings() {
        const BarMatching m = build(mixed_drinks());
        // Once each, case-blind; a hidden line is no entry, and "lime juice" shows as the
        // spelling two lines use over those used once.
        QCOMPARE(entries(m),
                 QStringList({"Angostura bitters", "Bourbon", "Cola", "Gin", "Light rum",
                              "lime juice", "rye whiskey", "Soda water", "Sugar"}));
        // A lookup ignores case and the width of blanks in the same way as the grouping does, so
        // both calls give the same entry.
        QCOMPARE(m.find_entry(QStringLiteral("LIME   JUICE")),
                 m.find_entry(QStringLiteral("lime juice")));
        // The text occurs only on a hidden line, and -1 says that there is no such entry.
        QCOMPARE(m.find_entry(QStringLiteral("Cocktail")), -1);
        // "Gin" and "gin" are used once each: the first in the drinks' order wins, also when its
        // row comes later in the table.
        BarMatching later;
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
        // Only a drink with a single requirement is one short of an empty bar. Old Fashioned still
        // lacks three, so Bourbon counts for one drink, not two.
        QTest::newRow("nothing on hand")
            << QStringList{} << QStringList{} << QStringList{"bourbon neat (needs Bourbon)"}
            << QStringList{"Bourbon (+1)"};
        // Rye whiskey meets the first requirement of Old Fashioned and Sugar another, which leaves
        // the bitters. It does not help bourbon neat, which asks for Bourbon alone. The two
        // purchases complete one drink each, so their names decide the order.
        QTest::newRow("either alternative")
            << QStringList{"rye whiskey", "Sugar"} << QStringList{}
            << QStringList{"bourbon neat (needs Bourbon)",
                           "Old Fashioned (needs Angostura bitters)"}
            << QStringList{"Angostura bitters (+1)", "Bourbon (+1)"};
        // Lime juice would complete Daiquiri and Gimlet. Gin Fizz also lacks soda water and Cuba
        // Libre lacks cola, so these two are two short and appear in no list.
        QTest::newRow("most drinks first, then by name")
            << QStringList{"Gin", "Light rum", "Sugar", "Bourbon"} << QStringList{"bourbon neat"}
            << QStringList{"Daiquiri (needs lime juice)", "Gimlet (needs lime juice)",
                           "Old Fashioned (needs Angostura bitters)"}
            << QStringList{"lime juice (+2)", "Angostura bitters (+1)"};
        // Eight of the nine entries are ticked. Rye whiskey is left out, yet it is no suggestion,
        // because Bourbon already meets the one requirement that names it.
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
        // The bottles are ticked one at a time, so the lists compared below are the result of
        // several incremental steps.
        for (const QString& name : ticked)
            QVERIFY2(tick(m, name), qPrintable(name));
        QTEST(made(m), "made");
        QTEST(shorts(m), "shorts");
        QTEST(buys(m), "buys");
    }

    // A drink without requirements lacks nothing, so a plain count of missing bottles would put it
    // among those that can be made. The first three drinks must stay out of every list.
    void drinks_that_list_nothing_are_nowhere() {
        BarMatching m = build({
            {1, QStringLiteral("Only hidden"), {{QStringLiteral("Cat"), QStringLiteral("Gin")}}},
            {2, QStringLiteral("Empty"), {}},
            {3, QStringLiteral("Blank lines"), {oz(QString()), oz(QStringLiteral("   "))}},
            // "CAT" is a unit like any other: only "Cat" hides a line.
            {4, QStringLiteral("Shouted"), {{QStringLiteral("CAT"), QStringLiteral("Rum")}}},
        });
        // Gin appears on a hidden line alone and makes no entry, while the unit "CAT" hides
        // nothing.
        QCOMPARE(entries(m), QStringList{"Rum"});
        QVERIFY(tick(m, QStringLiteral("Rum")));
        QCOMPARE(made(m), QStringList{"Shouted"});
        // Taking the bottle away again must move the drink back from one list to the other.
        QVERIFY(tick(m, QStringLiteral("Rum"), false));
        QCOMPARE(shorts(m), QStringList{"Shouted (needs Rum)"});
    }

    void a_bottle_listed_twice_is_one_bottle() {
        BarMatching m = build({{1,
                                QStringLiteral("Double gin"),
                                {oz(QStringLiteral("Gin")), oz(QStringLiteral("gin")),
                                 oz(QStringLiteral("Tonic water"))}}});
        // After the tonic water two lines are still unmet, but both ask for the same bottle. The
        // drink is one short, and Gin counts it once.
        QVERIFY(tick(m, QStringLiteral("Tonic water")));
        QCOMPARE(shorts(m), QStringList{"Double gin (needs Gin)"});
        QCOMPARE(buys(m), QStringList{"Gin (+1)"});
    }

    void drinks_of_equal_names_and_odd_rows() {
        BarMatching m;
        // The names differ only in case, and drink 2 is added ahead of drink 1.
        m.add_drink(2, QStringLiteral("Sour"));
        m.add_drink(1, QStringLiteral("sour"));
        // A second row for an index already added is ignored: its name shows up in no list below.
        m.add_drink(1, QStringLiteral("Second row of drink 1"));
        m.add_line(1, QStringLiteral("oz"), QStringLiteral("Rum"));
        m.add_line(2, QStringLiteral("oz"), QStringLiteral("Rum"));
        // No drink has the index 7, so the line gives no entry either.
        m.add_line(7, QStringLiteral("oz"), QStringLiteral("Line of no drink"));
        m.finish();
        QCOMPARE(entries(m), QStringList{"Rum"});
        QVERIFY(tick(m, QStringLiteral("rum")));
        QCOMPARE(made(m), QStringList({"Sour", "sour"}));
        // The first row is drink 2, so equal names are not ordered by ascending index.
        QCOMPARE(m.drink_index(m.can_make().front()), 2);
    }

    void a_long_ingredient_text() {
        const QString word = QString(10000, QLatin1Char('x'));
        // 4998 + 4 + 4998 characters make 10000 again, now with the separator in the middle. With
        // the other line that gives three entries, and the two ticks below meet both requirements.
        const QString either = QString(4998, QLatin1Char('y')) + QStringLiteral(" or ") +
                               QString(4998, QLatin1Char('z'));
        BarMatching m = build({{1, QStringLiteral("Long"), {oz(word), oz(either)}}});
        QCOMPARE(m.entry_count(), 3);
        QVERIFY(tick(m, word));
        QVERIFY(tick(m, QString(4998, QLatin1Char('z'))));
        QCOMPARE(made(m), QStringList{"Long"});
    }

    // Random bars over random drinks: after every tick or untick, the lists equal those of a
    // matching built afresh with the same bottles on hand, and the reported changes turn the
    // lists before into the lists after.
    void ticks_agree_with_a_fresh_matching() {
        // The fixed seed gives the same drinks and ticks on each run, so a failure named by round
        // and step can be repeated.
        QRandomGenerator random(77);
        const QStringList bottles{"Gin", "Rum", "Vodka", "Lime", "Sugar", "Mint", "Soda", "Cola"};
        for (int round = 0; round < 40; ++round) {
            std::vector<Drink> drinks;
            const int count = 1 + random.bounded(12);
            for (int d = 1; d <= count; ++d) {
                // There are six possible names for up to 12 drinks, so equal names are common and
                // the order among them is tested too.
                Drink drink{d, QStringLiteral("Drink %1").arg(random.bounded(6)), {}};
                // From 0 to 4 lines, which includes drinks that list nothing.
                const int lines = random.bounded(5);
                for (int k = 0; k < lines; ++k) {
                    QString text = bottles[random.bounded(bottles.size())];
                    // About one line in four offers a choice. The second bottle may equal the
                    // first, as in "Gin or Gin", which must still count as one bottle.
                    if (random.bounded(4) == 0)
                        text += QStringLiteral(" or ") + bottles[random.bounded(bottles.size())];
                    const bool hidden = random.bounded(8) == 0;
                    // Upper case changes the separator as well as the names, so " OR " and mixed
                    // spellings of one bottle both occur.
                    drink.lines.push_back({hidden ? QStringLiteral("Cat") : QStringLiteral("oz"),
                                           random.bounded(2) ? text.toUpper() : text});
                }
                drinks.push_back(drink);
            }
            BarMatching m = build(drinks);
            QStringList on_hand;
            // When every line of a round is hidden, or no drink has lines, there is no entry to
            // pick and the round ends at once.
            for (int step = 0; step < 30 && m.entry_count() > 0; ++step) {
                const int entry = random.bounded(m.entry_count());
                const bool on = !m.on_hand(entry);
                // These must be copies, which plain auto makes even of a returned reference,
                // because set_on_hand() changes the lists they are compared with.
                const auto made_before = m.can_make();
                const auto shorts_before = m.one_short();
                const auto buys_before = m.buy_next();
                const BarMatching::Changes c = m.set_on_hand(entry, on);
                // The bottles are remembered by text so that they can be looked up by name in the
                // other matching.
                if (on)
                    on_hand << m.entry_text(entry);
                else
                    on_hand.removeAll(m.entry_text(entry));

                // The fresh matching gets ticks only and never an untick. An untick that leaves
                // something behind in m therefore shows up as a difference.
                BarMatching fresh = build(drinks);
                for (const QString& name : on_hand)
                    QVERIFY(tick(fresh, name));
                QVERIFY2(same_lists(m, fresh),
                         qPrintable(QStringLiteral("round %1 step %2").arg(round).arg(step)));
                // can_make() is ordered by the matching's own drink numbers, so comparing plain
                // integers restores its order.
                QCOMPARE(applied(made_before, c.made_removed, c.made_added, std::less<int>()),
                         m.can_make());
                QCOMPARE(applied(shorts_before, c.short_removed, c.short_added,
                                 BarMatching::short_before),
                         m.one_short());
                // applied() knows no changed rows, only removed and added ones. A bottle whose
                // count drops from 2 to 1 has to be reported as the old row removed and the new
                // one added.
                QCOMPARE(applied(buys_before, c.buy_removed, c.buy_added, BarMatching::buy_before),
                         m.buy_next());
                // applied() sorts what it is given and would hide additions in the wrong order, so
                // the order of the reported rows is checked here.
                QVERIFY(std::is_sorted(c.made_added.begin(), c.made_added.end()));
                QVERIFY(std::is_sorted(c.buy_added.begin(), c.buy_added.end(),
                                       BarMatching::buy_before));
            }
        }
    }

    void a_second_tick_changes_nothing() {
        BarMatching m = build(mixed_drinks());
        // The first tick has something to report: bourbon neat moves from the drinks that are one
        // short to those that can be made.
        QVERIFY(!m.set_on_hand(m.find_entry(QStringLiteral("Bourbon")), true).empty());
        // Setting a bottle to the state it already has must report no change and count nothing
        // twice.
        QVERIFY(m.set_on_hand(m.find_entry(QStringLiteral("Bourbon")), true).empty());
        QCOMPARE(made(m), QStringList{"bourbon neat"});
    }
};

QTEST_MAIN(BarMatchingTest)
#include "bar_matching_test.moc"
