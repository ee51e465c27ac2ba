/*
 * Feeds single recipe lines and HTML fragments to the reader and compares the results with tables
 * of expected values. In the line tests read_line splits a text into quantity, unit and
 * ingredient, and expect_line checks the three parts against a LineCase. Volumes written in metric
 * units are expected in ounces, so their expected values are millilitres divided by kOz. The
 * listing tests go one step further and pass the read line through the quantities functions, as
 * the main window does. The PlainText tests at the end check the markup and character reference
 * handling on its own.
 */
#include "exchange/line_reader.h"
#include "exchange/plain_text.h"
#include "line_reading.h"
#include "quantities/quantities.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange {
namespace {

using testing_support::read_line;

// One written line and the parts it must be read into. A quantity of 0 with an empty unit stands
// for a line in which no usable amount was found; the ingredient then holds the text that is left.
struct LineCase {
    std::string text;
    double quantity;
    std::string unit;
    std::string ingredient;
};

// Which ingredient text a case names: the one read, or the one stored, where an amount in a
// unit the guide lacks goes back at its head.
enum class Ingredient { AsRead, AsStored };

// SCOPED_TRACE adds the line's text to a failure message, which is needed because the tables run
// in loops and the failing line number would be the same for each row.
void expect_line(const LineCase& c, Ingredient ingredient = Ingredient::AsRead) {
    SCOPED_TRACE(c.text);
    const ReadLine read = read_line(c.text);
    // Metric amounts are divided by 29.5 and thirds have no exact binary form, so the quantity is
    // compared with a tiny tolerance while unit and ingredient must match exactly.
    EXPECT_NEAR(read.quantity, c.quantity, 1e-12);
    EXPECT_EQ(read.unit, c.unit);
    // For "250g pork mince" the quantity is 0 and the unit empty; only stored_ingredient brings
    // the weight back, as "250 g pork mince". A row with such a weight therefore has to be checked
    // with AsStored.
    EXPECT_EQ(ingredient == Ingredient::AsRead ? read.ingredient : stored_ingredient(read),
              c.ingredient);
}

// The amount as the main window lists it in the given system.
std::string listed(const ReadLine& line, quantities::UnitSystem system) {
    // Convert_Quantity changes the amount and the unit in place, so it works on copies. The caller
    // can list the same line in both systems, one after the other, without the first conversion
    // affecting the second.
    double amount = line.quantity;
    std::string unit = line.unit;
    quantities::Convert_Quantity(amount, unit, system);
    // The unit is appended after the conversion, so it is the converted one: 1.5 "oz" in the
    // Metric system gives "44.3 ml".
    return quantities::Format_Quantity(amount, system) + " " + unit;
}

// Millilitres in one ounce as the reader counts them. 1,5 cl is 15 ml, hence 15 / 29.5, about
// 0.508 oz. A change of the reader's factor has to be made here too, or the metric rows fail.
constexpr double kOz = 29.5;

// A range gives its lower number, so "2-3 dashes" is 2. A comma before three digits groups
// thousands, as in "1,000 ml", but before one digit it is a decimal mark, as in "1,5 cl". An
// amount needs something to measure: "2 oz" alone stays whole as the ingredient with quantity 0,
// and the 7 of "7Up" is part of a word.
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

// The count is still read as the quantity, but the unit stays empty and the measuring word remains
// at the head of the ingredient. "1 splash soda water" loses no word this way.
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

// Remarks in brackets or after a comma are kept as part of the ingredient. References are decoded
// and tags removed even when the tags were themselves encoded: "&lt;b&gt;Gin" first turns into a
// tag and then into plain "Gin". A list dash at the start and repeated blanks go, while a dash
// inside the text stays.
TEST(ReadLine, WhatIsNotAnIngredientNameStaysAndMarkupGoes) {
    const LineCase cases[] = {
        {"2 oz gin (London dry)", 2, "oz", "gin (London dry)"},
        {"1 oz lemon juice, freshly squeezed", 1, "oz", "lemon juice, freshly squeezed"},
        {"1 &frac12; oz Cura&ccedil;ao", 1.5, "oz", "Cura\u00e7ao"},
        {"2 oz <b>Gin</b> &amp; tonic", 2, "oz", "Gin & tonic"},
        {"1&nbsp;oz&nbsp;Cognac", 1, "oz", "Cognac"},
        {"<li>1 oz <a href=\"/rum\">dark rum</a></li>", 1, "oz", "dark rum"},
        {"2 oz &lt;b&gt;Gin&lt;/b&gt; &amp;amp; tonic", 2, "oz", "Gin & tonic"},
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
    // These rows go from metric to ounces and back. 333 ml is stored as about 11.288 oz and must
    // still show as 333 ml. The view changes its unit at a litre: 0.7 l lists as 700 ml, 2.5
    // litres as 2.5 l. A shot is 1.5 * 29.5 = 44.25 ml, shown with one decimal as 44.3.
    const Shown cases[] = {
        {"50 ml Vodka", "50 ml"},    {"7.5 ml syrup", "7.5 ml"},  {"20 ml lime", "20 ml"},
        {"4 cl gin", "40 ml"},       {"1,5 cl rum", "15 ml"},     {"333 ml beer", "333 ml"},
        {"1 l juice", "1 l"},        {"0.7 l wine", "700 ml"},    {"2.5 litres punch", "2.5 l"},
        {"1 shot vodka", "44.3 ml"}, {"1 tbsp honey", "14.7 ml"},
    };
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(listed(read_line(c.text), quantities::UnitSystem::Metric), c.metric);
    }
}

// The check must accept the unit and also return it unchanged, so a line that was read is not
// respelled when it passes through the editor. "1 slice a" covers the empty unit, which has to be
// accepted as well.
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

// As a person reads them: the whole amount, the sum, the count of measures, one of two
// measures given as alternatives, and the usual abbreviations.
TEST(ReadLine, AmountsAsAPersonReadsThem) {
    // Sums are added in a common unit: 1 tbsp + 1 tsp is 3 + 1 = 4 tsp. "2 x 25ml" multiplies to
    // 50 ml. Of two alternatives the first wins, so "25ml/1fl oz" is 25 / 29.5 oz and not 1. A
    // bracket is dropped only if it holds a measure, which "(London dry)" does not. Case matters
    // for the single letters: T is 3 tsp, t is 1 tsp. The "and" of "gin and tonics" joins no
    // amounts.
    const LineCase cases[] = {
        {"1 and 1/3 cup milk", 1 + 1.0 / 3, "cup", "milk"},
        {"1 tbsp + 1 tsp honey", 4, "tsp", "honey"},
        {"1 tablespoon plus 1 teaspoon sugar", 4, "tsp", "sugar"},
        {"1 oz + 1/2 oz rum", 1.5, "oz", "rum"},
        {"2 x 25ml gin", 50 / kOz, "oz", "gin"},
        {"2x25 ml gin", 50 / kOz, "oz", "gin"},
        {"2 \u00d7 1 oz rum", 2, "oz", "rum"},
        {"25ml/1fl oz Irish cream liqueur", 25 / kOz, "oz", "Irish cream liqueur"},
        {"25 ml / 1 fl oz Irish cream", 25 / kOz, "oz", "Irish cream"},
        {"1 oz (30 ml) gin", 1, "oz", "gin"},
        {"30 ml (1 oz) gin", 30 / kOz, "oz", "gin"},
        {"1 oz (London dry) gin", 1, "oz", "(London dry) gin"},
        {"3/4 c. sugar", 0.75, "cup", "sugar"},
        {"2 C water", 2, "cup", "water"},
        {"1 T honey", 3, "tsp", "honey"},
        {"1 t salt", 1, "tsp", "salt"},
        {"1 Tbs cream", 3, "tsp", "cream"},
        {"1 Tbsp. cream", 3, "tsp", "cream"},
        {"2 fl. oz. rum", 2, "oz", "rum"},
        {"25 milliliter(s) vodka", 25 / kOz, "oz", "vodka"},
        {"2 centiliter gin", 20 / kOz, "oz", "gin"},
        {"1 liter(s) soda", 1000 / kOz, "oz", "soda"},
        // Weights are no unit of the guide: the amount stays at the head of the ingredient.
        {"250g pork mince", 0, "", "250 g pork mince"},
        {"1.5 kg ice", 0, "", "1.5 kg ice"},
        {"2 lbs strawberries", 0, "", "2 lb strawberries"},
        {"100 grams sugar", 0, "", "100 g sugar"},
        {"2 gin and tonics", 2, "", "gin and tonics"},
    };
    // The rows with a unit of the guide go through stored_ingredient too, which must then add
    // nothing in front of the ingredient.
    for (const LineCase& c : cases)
        expect_line(c, Ingredient::AsStored);
}

// The page's language decides what "," and "." mean; where it does not tell, an amount that
// reads either way is marked unsure.
TEST(ReadLine, DecimalMarksByThePagesLanguage) {
    struct Case {
        std::string text;
        DecimalMark mark;
        double millilitres;
        bool unsure;
    };
    // With a comma language "1.500" is 1500, with an unknown one it is 1.5 and unsure. "1,5" is a
    // decimal even under Point, because one digit cannot be a thousands group. "1,500.5" is sure
    // without a language, since its two different marks settle each other's meaning.
    const Case cases[] = {
        {"1,5 cl rum", DecimalMark::Comma, 15, false},
        {"1.500 ml water", DecimalMark::Comma, 1500, false},
        {"1.000,5 ml water", DecimalMark::Comma, 1000.5, false},
        {"1,500 ml water", DecimalMark::Point, 1500, false},
        {"1.5 cl rum", DecimalMark::Point, 15, false},
        {"1,5 cl rum", DecimalMark::Point, 15, false},
        {"1,5 cl rum", DecimalMark::Unknown, 15, false},
        {"1.500 ml water", DecimalMark::Unknown, 1.5, true},
        {"1,500 ml water", DecimalMark::Unknown, 1500, true},
        {"1,500.5 ml water", DecimalMark::Unknown, 1500.5, false},
        {"50 ml gin", DecimalMark::Unknown, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadLine read = read_line(c.text, c.mark);
        // The quantity is in ounces, so it is turned back into millilitres for comparison. This
        // works only as long as the rows use metric volumes. The tolerance is wider than in
        // expect_line because the values reach 1500.
        EXPECT_NEAR(read.quantity * kOz, c.millilitres, 1e-9);
        EXPECT_EQ(read.unsure, c.unsure);
    }
}

// The guide stores one serving: a recipe's amounts are divided by its servings, and an amount
// too small for the English ladder is restated so that both views show an amount.
TEST(ReadLine, PerServingAndAmountsTooSmallForTheLadder) {
    // 8 1/2 cups for 8 servings is 1.0625 cup each. The weight below is divided as well, although
    // its quantity reads as 0: 250 g for 4 becomes 62.5 g in the stored ingredient.
    const ReadLine water = per_serving(read_line("8 1/2 cups water"), 8);
    EXPECT_NEAR(water.quantity, 8.5 / 8, 1e-12);
    EXPECT_EQ(water.unit, "cup");
    EXPECT_EQ(stored_ingredient(per_serving(read_line("250g pork mince"), 4)), "62.5 g pork mince");

    struct Case {
        std::string text;
        double servings;
        std::string english;
        std::string metric;
    };
    // The dash stands in for about a millilitre: 3/4 ml is only 0.025 oz, so it lists as 3/4 Dash.
    // 2 ml is 0.068 oz and is still shown in ounces, as 1/8 Oz. A teaspoon for 8 stays in
    // teaspoons, as 1/8 Tsp.
    const Case cases[] = {
        {"3/4 ml egg white", 1, "3/4 Dash", "0.8 ml"}, {"1 ml bitters", 1, "1 Dash", "1 ml"},
        {"1/16 tsp salt", 1, "3/8 Dash", "0.3 ml"},    {"2 ml absinthe", 1, "1/8 Oz", "2 ml"},
        {"1 tsp syrup", 8, "1/8 Tsp", "0.6 ml"},       {"50 ml gin", 1, "1 3/4 Oz", "50 ml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ReadLine read = per_serving(read_line(c.text), c.servings);
        EXPECT_EQ(listed(read, quantities::UnitSystem::English), c.english);
        EXPECT_EQ(listed(read, quantities::UnitSystem::Metric), c.metric);
    }
}

// The three functions differ in what a line break in the source means: plain_paragraphs starts a
// new paragraph at it, plain_line and plain_blocks turn it into a blank, and plain_blocks breaks
// only at block markup. Paragraphs are joined with "\r\n", and empty ones leave no blank line.
TEST(PlainText, ParagraphsBreakAtBlocksAndLineBreaks) {
    EXPECT_EQ(plain_paragraphs("<p>Shake.</p><p>Strain&nbsp;into a <em>coupe</em>.</p>"),
              "Shake.\r\nStrain into a coupe.");
    EXPECT_EQ(plain_paragraphs("Stir.\n\n  Garnish.<br/>Serve."), "Stir.\r\nGarnish.\r\nServe.");
    EXPECT_EQ(plain_line("A\nB\tC"), "A B C");
    // Bytes that are not UTF-8 become the replacement character; unknown references stay.
    EXPECT_EQ(plain_line("caf\xe9 &bogus; &#0; &#x1F34B;"), "caf\uFFFD &bogus; \uFFFD \U0001F34B");
    // A "<" that opens no complete tag is ordinary text and must not swallow what follows it.
    EXPECT_EQ(plain_line("a < b and c<d"), "a < b and c<d");
    // A step split only where its markup splits it.
    EXPECT_EQ(plain_blocks("Shake well\nand strain.<p>Serve.</p>"),
              "Shake well and strain.\r\nServe.");
}

// Every name of HTML's table, numeric references as browsers read them, and text encoded twice
// read as the page shows it.
TEST(PlainText, EveryCharacterReferenceIsDecoded) {
    // Some references work without their semicolon, as "&eacute" does, while "AT&T" stays as it
    // is. Numbers 128 to 159 are taken as Windows-1252 characters, so "&#150;" is an en dash.
    // Numbers beyond Unicode and surrogates become U+FFFD. One name may give two code points, as
    // "&NotEqualTilde;" does.
    const std::pair<std::string, std::string> cases[] = {
        {"K&uuml;mmel Sour", "K\u00fcmmel Sour"},
        {"Pegue o lim&atilde;o&hellip; a&ccedil;&uacute;car",
         "Pegue o lim\u00e3o\u2026 a\u00e7\u00facar"},
        {"&Scaron;ljivovica &scaron;", "\u0160ljivovica \u0161"},
        {"&NotEqualTilde; &bigstar; &Zopf;", "\u2242\u0338 \u2605 \u2124"},
        {"&apos;a&apos; &dollar;5 &percnt;", "'a' $5 %"},
        {"caf&eacute &copy 2020", "caf\u00e9 \u00a9 2020"},
        {"&#233;&#xE9;&#XE9 &#150; &#128;", "\u00e9\u00e9\u00e9 \u2013 \u20ac"},
        {"&#1114112; &#xD800;", "\uFFFD \uFFFD"},
        {"Lim&amp;atilde;o &amp;amp; gelo", "Lim\u00e3o & gelo"},
        {"&lt;p&gt;Mix.&lt;/p&gt;", "Mix."},
        {"R&amp;B &AMP; AT&T", "R&B & AT&T"},
    };
    for (const auto& [html, text] : cases) {
        SCOPED_TRACE(html);
        EXPECT_EQ(plain_line(html), text);
    }
    // Encoded tags must still split paragraphs, so the markup is interpreted after the references
    // have been decoded.
    EXPECT_EQ(plain_paragraphs("&lt;p&gt;Shake.&lt;/p&gt;&lt;p&gt;Strain.&lt;/p&gt;"),
              "Shake.\r\nStrain.");
}

} // namespace
} // namespace exchange
