// The bundled knowledge on the bundled drinks: it reads without a problem, it places every
// ingredient the drinks list, and a bartender's answers come out of it (a Daiquiri of light rum
// and lime with the house syrup, a Margarita without its wedge).
#include "bar/bar_matching.h"
#include "bar/ingredient_knowledge.h"
#include "store/drink_database.h"
#include "store/every_drink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using bar::BarMatching;

namespace {

// A file that cannot be opened gives an empty text here rather than a failure; the entry count
// checked in initTestCase is there to notice it.
QString knowledge_text() {
    QFile file(QStringLiteral(KNOWLEDGE_FILE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every drink and line of the bundled file, as My Bar reads them.
struct BundledDrinks {
    std::vector<std::pair<int, QString>> drinks;
    std::vector<std::tuple<int, QString, QString>> lines;
};

BundledDrinks read_bundled() {
    // Declared before the database, so the folder and the copy in it are removed after the
    // database is gone.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("TPW77.ROL"));
    QFile::copy(QStringLiteral(BUNDLED_DB), copy);
    // QFile::copy takes the source's permissions along, so a read-only bundled file would
    // otherwise leave a read-only copy.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    BundledDrinks read;
    {
        store::DrinkDatabase database;
        database.Open_Drink_Database(copy);
        // The first callback gets a drink's index and name, the second the drink's index with the
        // raw unit and ingredient. The raw texts come as views, so they are decoded into strings
        // of their own before they are kept beyond the callback.
        store::read_every_drink(
            database,
            {[&](int index, const QString& name) { read.drinks.emplace_back(index, name); },
             [&](int drink, std::string_view unit, std::string_view ingredient) {
                 read.lines.emplace_back(drink, store::decoded(unit), store::decoded(ingredient));
             }});
        database.Close_Drink_Database();
    }
    return read;
}

} // namespace

class BundledKnowledgeTest : public QObject {
    Q_OBJECT

    bar::IngredientKnowledge knowledge_;
    BundledDrinks bundled_;

    // Builds a new matching for each call, so ticks of one check do not leak into the next. The
    // order matters: drinks, then their lines, then finish(), and the entries are looked up after
    // that. The result keeps a pointer to knowledge_, which has to outlive it.
    BarMatching matching(const QStringList& ticked) {
        BarMatching m(&knowledge_);
        for (const auto& [index, name] : bundled_.drinks)
            m.add_drink(index, name);
        for (const auto& [drink, unit, ingredient] : bundled_.lines)
            m.add_line(drink, unit, ingredient);
        m.finish();
        for (const QString& name : ticked) {
            // A name without an entry is a warning, not a failure: the bottle stays unticked and
            // the caller's own check has to show it.
            const int entry = m.find_entry(name);
            if (entry < 0)
                qWarning() << "no entry" << name;
            else
                m.set_on_hand(entry, true);
        }
        return m;
    }

    // Texts for the drinks that can be made, with what is left out in brackets. A drink that lacks
    // nothing is its bare name, so finding exactly "Daiquiri" also says that nothing was left out
    // of it.
    static QStringList made(const BarMatching& m) {
        QStringList texts;
        for (int d : m.can_make()) {
            const QStringList without = m.without(d);
            texts << (without.isEmpty() ? m.drink_name(d)
                                        : QStringLiteral("%1 (without %2)")
                                              .arg(m.drink_name(d), without.join(u", ")));
        }
        return texts;
    }

private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them when it fails. The two lower bounds
    // keep the later loops from passing on empty knowledge or an empty drink list.
    void initTestCase() {
        QStringList problems;
        knowledge_.read(knowledge_text(), &problems);
        QCOMPARE(problems, QStringList());
        QVERIFY(knowledge_.entry_count() > 200);
        bundled_ = read_bundled();
        QVERIFY(bundled_.drinks.size() > 200);
    }

    void every_bundled_ingredient_is_placed() {
        QStringList unplaced;
        for (const auto& [drink, unit, ingredient] : bundled_.lines) {
            // Such a line holds the drink's category, not something to pour, so the knowledge need
            // not place it.
            if (unit == QLatin1String("Cat"))
                continue;
            // One text can name several bottles, as "Bourbon or rye whiskey" does, and each of
            // them needs an entry; a negative index means there is none. The names are collected
            // so that a failure lists them together.
            for (const auto& alternative : knowledge_.meaning(ingredient).alternatives)
                if (alternative.known < 0)
                    unplaced << ingredient;
        }
        unplaced.removeDuplicates();
        QCOMPARE(unplaced, QStringList());
    }

    void done_on_the_bundled_drinks() {
        const QStringList pantry{"Water", "Ice", "Sugar", "Salt"};
        // Simple syrup is made of Sugar and Water.
        QVERIFY(made(matching(pantry + QStringList{"Light rum", "Fresh lime juice"}))
                    .contains(QStringLiteral("Daiquiri")));
        // The wedge is a garnish, the coarse salt is pantry.
        QVERIFY(made(matching(pantry + QStringList{"Tequila", "Orange liqueur", "Lime juice"}))
                    .contains(QStringLiteral("Margarita (without Lime wedge)")));
        QVERIFY(made(matching(pantry + QStringList{"Light rum", "Cola"}))
                    .contains(QStringLiteral("Rum & Coke")));
        QVERIFY(made(matching(pantry + QStringList{"Bourbon", "Aromatic bitters"}))
                    .contains(
                        QStringLiteral("Old Fashioned (without Orange peel, Maraschino cherry)")));
        // Egg white ticked makes the White Lady whole.
        QVERIFY(made(matching(pantry +
                              QStringList{"Gin", "Orange liqueur", "Lemon juice", "Egg white"}))
                    .contains(QStringLiteral("White Lady")));
    }

    void no_garnish_or_optional_line_is_bought() {
        // With the most common bottles on hand, so that many drinks are short of one.
        const BarMatching m =
            matching({"Water", "Ice", "Sugar", "Salt", "Gin", "Vodka", "Light rum", "Bourbon",
                      "Tequila", "Lime juice", "Lemon juice"});
        // Without this the loop below would pass on an empty list.
        QVERIFY(!m.buy_next().empty());
        for (const BarMatching::Buy& buy : m.buy_next())
            QVERIFY2(m.entry_role(buy.entry) != bar::Role::Garnish,
                     qPrintable(m.entry_text(buy.entry)));
        QStringList needs;
        for (const BarMatching::Short& s : m.one_short())
            needs << m.requirement_text(s.first);
        // Neither may be what keeps a drink one short: such a line can be left out, so it is not
        // counted as missing.
        QVERIFY(!needs.contains(QStringLiteral("Egg white")));
        QVERIFY(!needs.contains(QStringLiteral("Lime wedge")));
        // The Salty Dog's alternatives as the drink lists them.
        const BarMatching none = matching({"Water", "Ice", "Sugar", "Salt", "Grapefruit juice"});
        // With no spirit on hand, either of two bottles would complete the drink. That is one
        // requirement, so it counts as one short and its text names both.
        QStringList shorts;
        for (const BarMatching::Short& s : none.one_short())
            shorts << QStringLiteral("%1 (needs %2)")
                          .arg(none.drink_name(s.drink), none.requirement_text(s.first));
        QVERIFY2(shorts.contains(QStringLiteral("Salty Dog (needs Gin or Vodka)")),
                 qPrintable(shorts.join(u'|')));
    }
};

QTEST_MAIN(BundledKnowledgeTest)
#include "bundled_knowledge_test.moc"
