#include "exchange/line_reader.h"
#include "exchange/plain_text.h"
#include "line_reading.h"
#include "quantities/quantities.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange {
namespace {

using testing_support::box_length;
using testing_support::read_line;

struct LineCase {
    std::string text;
    double quantity;
    std::string unit;
    std::string ingredient;
};

void expect_line(const LineCase& c) {
    SCOPED_TRACE(c.text);
    const ReadLine read = read_line(c.text);
    EXPECT_NEAR(read.quantity, c.quantity, 1e-12);
    EXPECT_EQ(read.unit, c.unit);
    EXPECT_EQ(read.ingredient, c.ingredient);
}

constexpr double kOz = 29.5;

TEST(ReadLine, AmountsInEveryWritingFromRealRecipes) {
    const LineCase cases[] = {
        {"2 oz gin", 2, "oz", "gin"},
        {"1.5 oz Bourbon", 1.5, "oz", "Bourbon"},
        {".5 oz lime juice", 0.5, "oz", "lime juice"},
        {"1,5 cl Cointreau", 15 / kOz, "oz", "Cointreau"},
        {"1 1/2 oz light rum", 1.5, "oz", "light rum"},
        {"1-1/2 ounces tequila", 1.5, "oz", "tequila"},
        {"3/4 oz fresh lemon juice", 0.75, "oz", "fresh lemon juice"},
        {"\u00bd oz simple syrup", 0.5, "oz", "simple syrup"},
        {"1\u00bd oz rye", 1.5, "oz", "rye"},
        {"1 \u00bd oz rye", 1.5, "oz", "rye"},
        {"\u2153 cup sugar", 1.0 / 3, "cup", "sugar"},
        {"1\u20442 oz cream", 0.5, "oz", "cream"},
        {"2-3 dashes Angostura bitters", 2, "dash", "Angostura bitters"},
        {"2 to 3 dashes orange bitters", 2, "dash", "orange bitters"},
        {"1 or 2 lime wedges", 1, "", "lime wedges"},
        {"2 \u2013 3 mint sprigs", 2, "", "mint sprigs"},
        {"Top up with soda water", 0, "", "Top up with soda water"},
        {"Ice", 0, "", "Ice"},
        {"3 large eggs", 3, "", "large eggs"},
        {"1,000 ml water", 1000 / kOz, "oz", "water"},
        {"7Up to top", 0, "", "7Up to top"},
        {"2 oz", 0, "", "2 oz"},
    };
    for (const LineCase& c : cases)
        expect_line(c);
}

TEST(ReadLine, UnitsInTheirSpellingsBecomeTheGuidesWords) {
    const LineCase cases[] = {
        {"2 OZ gin", 2, "oz", "gin"},
        {"2 Oz. gin", 2, "oz", "gin"},
        {"2oz gin", 2, "oz", "gin"},
        {"2 fl oz gin", 2, "oz", "gin"},
        {"2 fl. oz gin", 2, "oz", "gin"},
        {"1 ounce gin", 1, "oz", "gin"},
        {"2 Ounces gin", 2, "oz", "gin"},
        {"50 ml Vodka", 50 / kOz, "oz", "Vodka"},
        {"50ml Vodka", 50 / kOz, "oz", "Vodka"},
        {"4 cl Campari", 40 / kOz, "oz", "Campari"},
        {"1 l orange juice", 1000 / kOz, "oz", "orange juice"},
        {"0.75 Litre wine", 750 / kOz, "oz", "wine"},
        {"2 liters soda", 2000 / kOz, "oz", "soda"},
        {"1 tsp sugar", 1, "tsp", "sugar"},
        {"2 teaspoons honey", 2, "tsp", "honey"},
        {"1 Tbsp. maple syrup", 3, "tsp", "maple syrup"},
        {"2 tablespoons cream", 6, "tsp", "cream"},
        {"1 dash bitters", 1, "dash", "bitters"},
        {"3 Dashes bitters", 3, "dash", "bitters"},
        {"2 cups of milk", 2, "cup", "milk"},
        {"1 cup ice", 1, "cup", "ice"},
        {"2 pints ale", 2, "pint", "ale"},
        {"1 quart punch", 1, "quart", "punch"},
        {"1 gallon cider", 1, "gallon", "cider"},
        {"2 gallons cider", 2, "gallon", "cider"},
        {"1 shot espresso", 1.5, "oz", "espresso"},
        {"2 shots vodka", 3, "oz", "vodka"},
        {"1 barspoon maraschino", 1, "tsp", "maraschino"},
        {"2 bar spoons absinthe", 2, "tsp", "absinthe"},
    };
    for (const LineCase& c : cases)
        expect_line(c);
}

TEST(ReadLine, WordsThatMeasureNothingStayWithTheIngredient) {
    const LineCase cases[] = {
        {"1 splash soda water", 1, "", "splash soda water"},
        {"2 drops saline", 2, "", "drops saline"},
        {"1 pinch salt", 1, "", "pinch salt"},
        {"1 slice orange", 1, "", "slice orange"},
        {"1 lime wedge", 1, "", "lime wedge"},
        {"1 sprig mint", 1, "", "sprig mint"},
        {"8 mint leaves", 8, "", "mint leaves"},
        {"2 large limes", 2, "", "large limes"},
    };
    for (const LineCase& c : cases)
        expect_line(c);
}

TEST(ReadLine, WhatIsNotAnIngredientNameStaysAndMarkupGoes) {
    const LineCase cases[] = {
        {"2 oz gin (London dry)", 2, "oz", "gin (London dry)"},
        {"1 oz lemon juice, freshly squeezed", 1, "oz", "lemon juice, freshly squeezed"},
        {"1 &frac12; oz Cura&ccedil;ao", 1.5, "oz", "Cura\u00e7ao"},
        {"2 oz <b>Gin</b> &amp; tonic", 2, "oz", "Gin & tonic"},
        {"1&nbsp;oz&nbsp;Cognac", 1, "oz", "Cognac"},
        {"<li>1 oz <a href=\"/rum\">dark rum</a></li>", 1, "oz", "dark rum"},
        {"2 oz &lt;b&gt; literally", 2, "oz", "<b> literally"},
        {"1 oz rum &#8211; aged", 1, "oz", "rum \u2013 aged"},
        {"- 2 oz gin", 2, "oz", "gin"},
        {"  2   oz\tgin  ", 2, "oz", "gin"},
    };
    for (const LineCase& c : cases)
        expect_line(c);
}

// The Metric view multiplies by the vocabulary's factor in single precision and shows one
// decimal at most: a metric amount must come back as the page wrote it.
TEST(ReadLine, MetricAmountsListInMetricAsWritten) {
    struct Shown {
        std::string text;
        std::string metric;
    };
    const Shown cases[] = {
        {"50 ml Vodka", "50 ml"},    {"7.5 ml syrup", "7.5 ml"},  {"20 ml lime", "20 ml"},
        {"4 cl gin", "40 ml"},       {"1,5 cl rum", "15 ml"},     {"333 ml beer", "333 ml"},
        {"1 l juice", "1 l"},        {"0.7 l wine", "700 ml"},    {"2.5 litres punch", "2.5 l"},
        {"1 shot vodka", "44.3 ml"}, {"1 tbsp honey", "14.7 ml"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadLine read = read_line(c.text);
        double amount = read.quantity;
        std::string unit = read.unit;
        quantities::Convert_Quantity(amount, unit, quantities::UnitSystem::Metric);
        EXPECT_EQ(quantities::Format_Quantity(amount, quantities::UnitSystem::Metric) + " " + unit,
                  c.metric);
    }
}

TEST(ReadLine, EveryUnitReadPassesTheEditorsCheck) {
    for (const char* text :
         {"2 oz a", "2 ml a", "1 l a", "1 cl a", "1 tbsp a", "1 shot a", "1 barspoon a", "1 cup a",
          "1 pint a", "1 quart a", "1 gallon a", "1 dash a", "1 tsp a", "1 slice a"}) {
        SCOPED_TRACE(text);
        const ReadLine read = read_line(text);
        const quantities::UnitCheck check = quantities::Check_Unit(read.unit);
        EXPECT_TRUE(check.accepted);
        EXPECT_EQ(check.text, read.unit);
    }
}

TEST(ReadLine, IngredientsAreCutToTheEditorsLimitInWholeCharacters) {
    const ReadLine long_one = read_line("2 oz " + std::string(60, 'x'));
    EXPECT_TRUE(long_one.cut);
    EXPECT_EQ(long_one.ingredient, std::string(40, 'x'));

    const ReadLine fits = read_line("2 oz " + std::string(40, 'y'));
    EXPECT_FALSE(fits.cut);

    // An accented letter written as e and a combining accent is one character: it is kept or
    // dropped whole. A character outside the basic plane takes two of the box's places.
    const std::string e_acute = "e\u0301";
    const ReadLine accent_kept = read_line("1 oz " + std::string(38, 'a') + e_acute + "b");
    EXPECT_TRUE(accent_kept.cut);
    EXPECT_EQ(accent_kept.ingredient, std::string(38, 'a') + e_acute);
    const ReadLine accent_dropped = read_line("1 oz " + std::string(39, 'a') + e_acute);
    EXPECT_TRUE(accent_dropped.cut);
    EXPECT_EQ(accent_dropped.ingredient, std::string(39, 'a'));

    const std::string lemon = "\U0001F34B";
    const ReadLine wide = read_line("1 oz " + std::string(39, 'a') + lemon);
    EXPECT_TRUE(wide.cut);
    EXPECT_EQ(wide.ingredient, std::string(39, 'a'));
    EXPECT_LE(box_length(wide.ingredient), kIngredientLimit);

    // A blank left at the cut goes with it.
    const ReadLine words = read_line("1 oz " + std::string(39, 'a') + " bc");
    EXPECT_EQ(words.ingredient, std::string(39, 'a'));
}

TEST(PlainText, ParagraphsBreakAtBlocksAndLineBreaks) {
    EXPECT_EQ(plain_paragraphs("<p>Shake.</p><p>Strain&nbsp;into a <em>coupe</em>.</p>"),
              "Shake.\r\nStrain into a coupe.");
    EXPECT_EQ(plain_paragraphs("Stir.\n\n  Garnish.<br/>Serve."), "Stir.\r\nGarnish.\r\nServe.");
    EXPECT_EQ(plain_line("A\nB\tC"), "A B C");
    // Bytes that are not UTF-8 become the replacement character; unknown references stay.
    EXPECT_EQ(plain_line("caf\xe9 &bogus; &#0; &#x1F34B;"), "caf\uFFFD &bogus; \uFFFD \U0001F34B");
    EXPECT_EQ(plain_line("a < b and c<d"), "a < b and c<d");
}

} // namespace
} // namespace exchange
