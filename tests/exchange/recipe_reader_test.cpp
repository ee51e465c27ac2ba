/*
 * Gives the recipe reader JSON-LD texts, whole HTML pages and files, and checks the recipes and
 * problems it returns. A ReadResult carries both lists side by side, so a bad recipe or block can
 * be reported while the good ones are still delivered. The small helpers reduce a result to names
 * or problem kinds, which lets one comparison check content, count and order together. Amounts are
 * expected per serving and in the guide's units, since ingredient lines pass through the line
 * reader on their way into a recipe. The later tests cover microdata, encodings, size limits,
 * special files and cancelling.
 */
#include "exchange/line_reader.h"
#include "exchange/recipe_reader.h"
#include "platform/field_limits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace exchange {
namespace {

// Takes the bytes up to the terminating zero and passes no progress callback. Tests with other
// needs call read_json_ld directly.
ReadResult json(const char* text) {
    return read_json_ld(QByteArray(text));
}

// Joins the details of the problems for a failure message, so that a missing recipe also shows why
// it was refused.
std::string problems_of(const ReadResult& result) {
    std::string out;
    for (const ReadProblem& p : result.problems)
        out += p.detail.toStdString() + "; ";
    return out;
}

// Keeps the order and any duplicates, so comparing with a one-element vector also proves that
// nothing else was reported.
std::vector<Problem> kinds(const ReadResult& result) {
    std::vector<Problem> out;
    for (const ReadProblem& p : result.problems)
        out.push_back(p.kind);
    return out;
}

QStringList names(const ReadResult& result) {
    QStringList out;
    for (const Recipe& r : result.recipes)
        out << r.name;
    return out;
}

// The reader has to search the whole tree: a Recipe may sit in an array, under "@graph", or
// several objects deep. Its type may be one of a list, carry a "schema:" prefix or be a full
// address. Objects of other types met on the way, such as WebPage, are passed over without a
// problem.
TEST(RecipeReader, FindsRecipesInEveryShapeOfJsonLd) {
    struct Case {
        const char* what;
        const char* json;
        QStringList expected;
    };
    const Case cases[] = {
        {"one", R"({"@type": "Recipe", "name": "Negroni"})", {"Negroni"}},
        {"list",
         R"([{"@type": "Recipe", "name": "A"}, {"@type": "Recipe", "name": "B"}])",
         {"A", "B"}},
        {"graph",
         R"({"@context": "https://schema.org", "@graph": [{"@type": "WebPage"},
                    {"@type": "Recipe", "name": "Sazerac"}]})",
         {"Sazerac"}},
        {"type list", R"({"@type": ["Recipe", "NewsArticle"], "name": "Mojito"})", {"Mojito"}},
        {"nested",
         R"({"@type": "WebPage", "mainEntity": {"@type": "ItemList",
                    "itemListElement": [{"item": {"@type": "schema:Recipe", "name": "Gimlet"}}]}})",
         {"Gimlet"}},
        {"full type",
         R"({"@type": "https://schema.org/Recipe", "name": "Daiquiri"})",
         {"Daiquiri"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult result = json(c.json);
        EXPECT_TRUE(result.problems.empty());
        EXPECT_EQ(names(result), c.expected);
    }
}

TEST(RecipeReader, ReadsTheRecipesPropertiesIntoADrink) {
    const ReadResult result = json(R"({
        "@type": "Recipe",
        "name": "Whiskey &amp; Sour",
        "recipeIngredient": ["2 oz bourbon", "3/4 oz lemon juice", "", "1 egg white"],
        "recipeInstructions": [
            {"@type": "HowToSection", "name": "Shake", "itemListElement": [
                {"@type": "HowToStep", "text": "Dry shake everything."},
                {"@type": "HowToStep", "text": "Shake again with ice."}]},
            "Strain into a rocks glass.",
            {"@type": "HowToStep", "name": "Garnish with a cherry."}],
        "description": "<p>A classic sour.</p>",
        "recipeYield": "12 servings",
        "recipeCategory": ["Sour", "Classic"]
    })");
    // An ASSERT ends the test here if the count is wrong; with an EXPECT the next line would index
    // into an empty list.
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, "Whiskey & Sour");
    // The section's name becomes a line of its own before its steps. A step without "text" falls
    // back to its "name", which is how the cherry gets in.
    EXPECT_EQ(r.directions(), "Shake\r\nDry shake everything.\r\nShake again with ice.\r\n"
                              "Strain into a rocks glass.\r\nGarnish with a cherry.");
    EXPECT_EQ(r.description, "A classic sour.");
    EXPECT_EQ(r.yield, "12 servings");
    EXPECT_EQ(r.servings, 12);
    // Stored is set only when the text carries the program's own properties, and this one has
    // schema properties alone.
    EXPECT_FALSE(r.stored);
    // The empty ingredient is dropped, which leaves three, and the two categories follow them as
    // lines of their own: 3 + 2 = 5.
    ASSERT_EQ(r.lines.size(), 5u);
    // Amounts for twelve, stored for one.
    EXPECT_EQ(r.lines[0].quantity, 2.0 / 12);
    EXPECT_EQ(r.lines[0].unit, "oz");
    EXPECT_EQ(r.lines[0].ingredient, "bourbon");
    EXPECT_EQ(r.lines[0].source, "2 oz bourbon");
    // A twelfth of 3/4 oz is below what the English view shows in ounces: it is kept in dashes.
    EXPECT_EQ(r.lines[1].unit, "dash");
    // 0.75 / 12 is 0.0625 oz, or 1.84375 ml, and a dash counts as one millilitre, so the quantity
    // is about 1.84 dashes.
    EXPECT_DOUBLE_EQ(r.lines[1].quantity, 0.75 * 29.5 / 12);
    EXPECT_EQ(r.lines[2].ingredient, "egg white");
    // A category is stored as a line whose unit is "Cat" and whose ingredient is the category's
    // name. Such lines come after the ingredients.
    EXPECT_EQ(r.lines[3].unit, "Cat");
    EXPECT_EQ(r.lines[3].ingredient, "Sour");
    EXPECT_EQ(r.lines[4].ingredient, "Classic");
}

TEST(RecipeReader, OlderAndSimplerForms) {
    // Each property here has a looser form than in the test before: the name is wrapped in
    // "@value", "ingredients" is the older property name with one line of text per ingredient, the
    // yield is a bare number, and the categories are separated by commas.
    const ReadResult result = json(R"({"@type": "Recipe", "name": {"@value": "Punch"},
        "ingredients": "1 quart rum\n2 quarts tea", "recipeInstructions": "Mix.\nChill.",
        "recipeYield": 1, "recipeCategory": "Punch, Party"})");
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, "Punch");
    EXPECT_EQ(r.directions(), "Mix.\r\nChill.");
    EXPECT_EQ(r.servings, 1); // a yield of one divides nothing
    EXPECT_EQ(r.lines[0].quantity, 1);
    // Two ingredients split at the line break and two categories split at the comma.
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[1].quantity, 2);
    EXPECT_EQ(r.lines[1].unit, "quart");
    EXPECT_EQ(r.lines[3].ingredient, "Party");
}

// Text encoded twice reads as the page shows it, whether the lines come as a list or as one
// text: "&amp;amp;" is an ampersand, "&amp;lt;b&amp;gt;" markup.
TEST(RecipeReader, IngredientTextsAreMadePlainInEitherForm) {
    for (const char* ingredients : {R"(["1 oz Gin &amp;amp; &amp;lt;b&amp;gt;tonic"])",
                                    R"("1 oz Gin &amp;amp; &amp;lt;b&amp;gt;tonic")"}) {
        SCOPED_TRACE(ingredients);
        // The ingredients value is spliced in as raw JSON, so the same surrounding object serves
        // for both the array and the string.
        const ReadResult result =
            json((QByteArray(R"({"@type": "Recipe", "name": "G", "recipeIngredient": )") +
                  ingredients + "}")
                     .constData());
        ASSERT_EQ(result.recipes.size(), 1u);
        ASSERT_EQ(result.recipes[0].lines.size(), 1u);
        EXPECT_EQ(result.recipes[0].lines[0].ingredient, "Gin & tonic");
        // The source line is made plain as well, not only the ingredient taken from it.
        EXPECT_EQ(result.recipes[0].lines[0].source, "1 oz Gin & tonic");
    }
}

TEST(RecipeReader, TheProgramsOwnPropertiesWinInBothForms) {
    // A property may be written with the short prefix or with the full address that the context
    // gives for it. Both must lead to the same stored values.
    for (const char* prefix : {"tapwright:", "https://example.org/tapwright/"}) {
        SCOPED_TRACE(prefix);
        // The single arg() call replaces each "%1" with the prefix. Being a raw string, it leaves
        // "\r\n" as a JSON escape, which the JSON parser turns into the line break.
        const QString text = QString::fromLatin1(R"({"@context": ["https://schema.org",
                {"tapwright": "https://example.org/tapwright/"}],
              "@type": "Recipe", "name": "Old Fashioned",
              "recipeIngredient": ["2 oz Bourbon"], "description": "Schema text",
              "recipeCategory": ["Classic"],
              "recipeInstructions": [{"@type": "HowToStep", "text": "Schema steps"}],
              "%1lines": [{"quantity": 1.6949152542372881, "unit": "oz", "ingredient": "Bourbon"},
                          {"quantity": 0, "unit": "Cat", "ingredient": "Classic"},
                          {"quantity": 2, "unit": "slice", "ingredient": "Orange"}],
              "%1directions": "Stir.\r\nStrain.", "%1comments": " ",
              "%1tried": true, "%1rating": "9"})")
                                 .arg(QLatin1String(prefix));
        const ReadResult result = read_json_ld(text.toUtf8());
        ASSERT_EQ(result.recipes.size(), 1u);
        const Recipe& r = result.recipes[0];
        // The schema ingredient and category are not added to the program's own three lines;
        // otherwise Bourbon and Classic would appear twice.
        ASSERT_EQ(r.lines.size(), 3u);
        // The number is 50 / 29.5, that is 50 ml in ounces. It is compared exactly, because a
        // stored amount must come back without being rounded, divided or converted again.
        EXPECT_EQ(r.lines[0].quantity, 1.6949152542372881);
        EXPECT_EQ(r.lines[1].unit, "Cat");
        // Stored units outside the vocabulary come back as they were stored.
        EXPECT_EQ(r.lines[2].unit, "slice");
        ASSERT_TRUE(r.stored);
        EXPECT_EQ(r.stored->directions, "Stir.\r\nStrain.");
        // A comment of one blank survives, so stored texts are not trimmed in the way page text
        // is. The rating is kept as text, too.
        EXPECT_EQ(r.stored->comments, " ");
        EXPECT_EQ(r.stored->tried, true);
        EXPECT_EQ(r.stored->rating, "9");
    }
}

TEST(RecipeReader, PagesGiveEveryJsonLdBlockAndTellTheBrokenOne) {
    // Only real script elements of the right type count. The tag inside a JavaScript string and
    // the one inside an HTML comment must not be found. The type is matched without regard to
    // case, with or without quotes, and with a charset parameter after it. A CDATA wrapper is
    // removed before parsing.
    const QByteArray page = R"(<!DOCTYPE html><html><head>
        <script type="text/javascript">var x = "<script type='application/ld+json'>";</script>
        <!-- <script type="application/ld+json">{"@type": "Recipe", "name": "Commented"}</script> -->
        <SCRIPT TYPE="Application/LD+JSON; charset=utf-8">{"@type": "Recipe", "name": "First"}</SCRIPT>
        <script type=application/ld+json>{"@type": "Recipe", "name": </script>
        <script id="x" type='application/ld+json'>
          //<![CDATA[
        </script>
        <script type="application/ld+json"><![CDATA[{"@type": "Recipe", "name": "Second"}]]></script>
        </head><body><p>Second &amp; more</p></body></html>)";
    const ReadResult result = read_page(page);
    // The broken block does not stop the reading: "Second" comes after it in the page and is still
    // found.
    EXPECT_EQ(names(result), QStringList({"First", "Second"}));
    // The broken block held a recipe; the empty one lost nothing.
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].kind, Problem::NotJson);
    // Blocks are counted from one: "First" is block 1 and the broken one is block 2. The script in
    // the string and the one in the comment take no number.
    EXPECT_EQ(result.problems[0].block, 2);
}

TEST(RecipeReader, BadInputIsAProblemAndNoRecipe) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool page;
        Problem expected;
    };
    // NoRecipe means that the JSON was readable but held no recipe, NoJsonLd that the page had no
    // such block at all. The byte E9 is "é" in Latin-1, but in UTF-8 it needs continuation bytes,
    // which the quote after it is not. The deep nesting must be reported as a problem and not
    // exhaust the stack.
    const Case cases[] = {
        {"not JSON", "Just some notes about gin", false, Problem::NotJson},
        {"empty", "", false, Problem::NotJson},
        {"no Recipe", R"({"@type": "Person", "name": "Tobi"})", false, Problem::NoRecipe},
        {"page without JSON-LD", "<html><body>2 oz gin</body></html>", true, Problem::NoJsonLd},
        {"page without Recipe", R"(<script type="application/ld+json">{"@type": "Organization"}
            </script>)",
         true, Problem::NoRecipe},
        {"invalid UTF-8", "{\"@type\": \"Recipe\", \"name\": \"Caf\xe9\"}", false,
         Problem::NotUtf8},
        {"nested 100,000 deep", QByteArray(100000, '[') + QByteArray(100000, ']'), false,
         Problem::TooDeep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag chooses the entry point, since the same bytes mean different things to the two:
        // bare text is broken JSON, but a page without JSON-LD.
        const ReadResult result = c.page ? read_page(c.bytes) : read_json_ld(c.bytes);
        EXPECT_TRUE(result.recipes.empty());
        EXPECT_EQ(kinds(result), std::vector<Problem>{c.expected});
    }
}

TEST(RecipeReader, ARecipeWhoseNameOrLinesAreOfTheWrongKindIsLeftOutAndNamed) {
    // The program's own properties are checked strictly: a quantity must be a number, so "2" in
    // quotes is refused, and the lines must be an array. In the last row the empty array is
    // acceptable and the text "yes" for "tried" is what causes the refusal.
    const char* wrong[] = {
        R"({"@type": "Recipe", "name": "W", "recipeIngredient": 3})",
        R"({"@type": "Recipe", "name": "W", "recipeIngredient": {"a": "b"}})",
        R"({"@type": "Recipe", "name": "W", "tapwright:lines": {"quantity": 1}})",
        R"({"@type": "Recipe", "name": "W", "tapwright:lines": [{"quantity": "2", "unit": "oz",
            "ingredient": "gin"}]})",
        R"({"@type": "Recipe", "name": "W", "tapwright:lines": [], "tapwright:tried": "yes"})",
    };
    for (const char* recipe : wrong) {
        SCOPED_TRACE(recipe);
        // The wrong recipe stands first, so the test also shows that the reader goes on to the
        // next one after a refusal.
        const QByteArray list =
            QByteArray("[") + recipe + R"(, {"@type": "Recipe", "name": "Good"}])";
        const ReadResult result = read_json_ld(list);
        EXPECT_EQ(names(result), QStringList({"Good"}));
        ASSERT_EQ(kinds(result), std::vector<Problem>{Problem::WrongType});
        EXPECT_FALSE(result.problems[0].detail.isEmpty());
        EXPECT_EQ(result.problems[0].recipe, "W");
        // Positions count from one among the recipes, as the third recipe in the part below
        // confirms.
        EXPECT_EQ(result.problems[0].position, 1);
    }
    // A name that is no text names no recipe: the position does.
    const ReadResult nameless = read_json_ld(R"([{"@type": "Recipe", "name": "A"},
        {"@type": "Recipe", "name": "B"}, {"@type": "Recipe", "name": {"first": "C"}}])");
    EXPECT_EQ(names(nameless), QStringList({"A", "B"}));
    ASSERT_EQ(kinds(nameless), std::vector<Problem>{Problem::WrongType});
    EXPECT_EQ(nameless.problems[0].detail, "name");
    EXPECT_EQ(nameless.problems[0].recipe, "");
    EXPECT_EQ(nameless.problems[0].position, 3);
}

// Optional properties of another kind than expected are taken as far as they can be read.
TEST(RecipeReader, OddOptionalPropertiesAreReadAsFarAsTheyCanBe) {
    // Numbers are taken as text where text is expected, so 42 is the name. Values without a
    // readable text, such as false, null or the object {"x": 1}, are skipped and cause no problem.
    const ReadResult result = json(R"({"@type": "Recipe", "name": 42,
        "recipeYield": {"@type": "QuantitativeValue", "value": 4, "unitText": "servings"},
        "description": false, "recipeCategory": 21,
        "recipeIngredient": ["4 oz gin", {"x": 1}, 8, null],
        "recipeInstructions": [true, "Stir."]})");
    ASSERT_EQ(result.recipes.size(), 1u);
    EXPECT_TRUE(result.problems.empty());
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, "42");
    EXPECT_EQ(r.servings, 4);
    EXPECT_EQ(r.description, "");
    // "4 oz gin" and 8 survive from the ingredients and the category adds one, which makes three.
    // The yield's value of 4 divides the gin: 4 oz / 4 = 1.
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].quantity, 1);
    EXPECT_EQ(r.lines[1].ingredient, "8"); // a number alone is no amount of anything
    EXPECT_EQ(r.lines[2].unit, "Cat");
    EXPECT_EQ(r.lines[2].ingredient, "21");
    EXPECT_EQ(r.directions(), "Stir.");
}

// Which yields count servings, and what the amounts become.
TEST(RecipeReader, AYieldOfServingsDividesTheAmounts) {
    struct Case {
        const char* yield;
        double servings;
        const char* text;
    };
    // A range takes its lower number and a list its first entry. A bare number counts as servings,
    // but a number followed by another word, as in "1 loaf" or "2 litres", does not and gives 0.
    // The yield's text is kept in either case.
    const Case cases[] = {
        {R"("Serves 8")", 8, "Serves 8"},
        {R"("8 servings")", 8, "8 servings"},
        {R"(8)", 8, "8"},
        {R"(["8", "8 servings"])", 8, "8"},
        {R"("Makes 4 drinks")", 4, "Makes 4 drinks"},
        {R"("4-6 portions")", 4, "4-6 portions"},
        {R"("1 loaf")", 0, "1 loaf"},
        {R"("2 litres")", 0, "2 litres"},
        {R"("1")", 1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yield);
        const ReadResult result = json((QByteArray(R"({"@type": "Recipe", "name": "L",
            "recipeIngredient": ["8 1/2 cups water"], "recipeYield": )") +
                                        c.yield + "}")
                                           .constData());
        ASSERT_EQ(result.recipes.size(), 1u);
        const Recipe& r = result.recipes[0];
        EXPECT_EQ(r.servings, c.servings);
        EXPECT_EQ(r.yield, c.text);
        // Only a count above one divides. 8.5 cups for 8 servings becomes 1.0625, while 0 (no
        // count of servings) and 1 leave 8.5 as it was.
        EXPECT_DOUBLE_EQ(r.lines[0].quantity, c.servings > 1 ? 8.5 / c.servings : 8.5);
    }
}

// Steps hold text, and a step is split only where the page splits it.
TEST(RecipeReader, StepsAsThePageSplitsThem) {
    struct Case {
        const char* instructions;
        QStringList steps;
    };
    // In an array the entries are the steps, so a line break inside one is just a blank; in a
    // single text the line break separates steps. Markup such as <br> splits in both forms. What
    // is left between or after the splits without a word in it, like the commas or a lone ".",
    // makes no step.
    const Case cases[] = {
        {R"("<p>Muddle.</p>, <p>Shake.</p>, <p>Strain.</p>")", {"Muddle.", "Shake.", "Strain."}},
        {R"(["Shake with ice\nuntil cold.", "Strain."])",
         {"Shake with ice until cold.", "Strain."}},
        {R"([{"@type": "HowToStep", "text": "Shake<br>hard."}, {"@type": "HowToStep", "text": "."}])",
         {"Shake", "hard."}},
        {R"("Stir.\nStrain.")", {"Stir.", "Strain."}},
        {R"("&lt;p&gt;Stir.&lt;/p&gt;&lt;p&gt;Serve.&lt;/p&gt;")", {"Stir.", "Serve."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instructions);
        const ReadResult result =
            json((QByteArray(R"({"@type": "Recipe", "name": "S", "recipeInstructions": )") +
                  c.instructions + "}")
                     .constData());
        ASSERT_EQ(result.recipes.size(), 1u);
        EXPECT_EQ(result.recipes[0].steps, c.steps);
    }
}

// JSON-LD as sites write it, and what is told of what is not.
TEST(RecipeReader, JsonLdAsSitesWriteIt) {
    // The blocks contain things strict JSON forbids: CDATA marks behind "//", a block comment,
    // trailing commas, an HTML comment around the object and a raw line break within a string. The
    // reader has to accept these and still return both recipes.
    const QByteArray page = R"(<html><head>
        <script type="application/ld+json">
        // <![CDATA[
        {"@type": "Recipe", "name": "Wrapped", /* a comment */ "recipeIngredient": ["1 oz gin",],}
        // ]]>
        </script>
        <script type="application/ld+json"></script>
        <script type="application/ld+json"><!-- {"@type": "Recipe", "name": "Old",
          "description": "Line one
        line two"} --></script>
        <script type="application/ld+json">{"@type": "BreadcrumbList", "broken": </script>
        </head></html>)";
    const ReadResult result = read_page(page);
    EXPECT_EQ(names(result), QStringList({"Wrapped", "Old"}));
    // An empty block is not reported either. Compare the page test above, where a block that broke
    // off inside a Recipe was a problem.
    EXPECT_TRUE(result.problems.empty()); // the broken block held no recipe
    ASSERT_EQ(result.recipes.size(), 2u);
    EXPECT_EQ(result.recipes[0].lines.size(), 1u);
    EXPECT_EQ(result.recipes[1].description, "Line one\r\nline two");

    // A lone scalar is valid JSON, so the answer is NoRecipe and not NotJson.
    for (const char* scalar : {"null", R"("just a text")", "42"}) {
        SCOPED_TRACE(scalar);
        EXPECT_EQ(kinds(json(scalar)), std::vector<Problem>{Problem::NoRecipe});
    }
}

// A page that gives its recipe as microdata, and the page's language for its decimal commas.
TEST(RecipeReader, MicrodataRecipesAreRead) {
    // The values come from different places: the yield from a content attribute, the others from
    // the text of their element. The author is an item of its own, so its "name" must not replace
    // the recipe's.
    const QByteArray page = R"(<!DOCTYPE html><html lang="de"><body>
        <div itemscope itemtype="https://schema.org/Recipe">
          <h1 itemprop="name">K&uuml;mmel Sour</h1>
          <meta itemprop="recipeYield" content="2">
          <span itemprop="description">Ein <b>Klassiker</b>.</span>
          <ul>
            <li itemprop="recipeIngredient">1,5 cl K&uuml;mmel</li>
            <li itemprop="recipeIngredient">1.000 ml Wasser</li>
            <li itemprop="ingredients">Eis</li>
          </ul>
          <div itemprop="recipeInstructions"><ol><li>Sch&uuml;tteln.</li><li>Abseihen.</li></ol></div>
          <span itemprop="recipeCategory">Sour</span>
          <div itemprop="author" itemscope itemtype="https://schema.org/Person">
            <span itemprop="name">Someone</span></div>
        </div></body></html>)";
    const ReadResult result = read_page(page);
    ASSERT_EQ(result.recipes.size(), 1u) << problems_of(result);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, QString::fromUtf8("K\u00fcmmel Sour"));
    EXPECT_EQ(r.servings, 2);
    EXPECT_EQ(r.description, "Ein Klassiker.");
    // The two recipeIngredient items and the category make three lines. "Eis", given under the
    // older name "ingredients", adds none beside them.
    ASSERT_EQ(r.lines.size(), 3u);
    // The page's language is German, so "1,5" is a decimal and "1.000" is a thousand: 15 ml and
    // 1000 ml, each turned into ounces and halved for the two servings.
    EXPECT_DOUBLE_EQ(r.lines[0].quantity, 15 / 29.5 / 2);
    EXPECT_FALSE(r.lines[0].unsure);
    EXPECT_DOUBLE_EQ(r.lines[1].quantity, 1000 / 29.5 / 2);
    EXPECT_EQ(r.lines[2].unit, "Cat");
    // Each list item inside the instructions becomes a step, although the property is on the
    // element around the list.
    EXPECT_EQ(r.steps, QStringList({QString::fromUtf8("Sch\u00fctteln."), "Abseihen."}));

    // Where nothing tells the language, "1.000" is unsure.
    QByteArray unknown = page;
    // Taking out only the lang attribute leaves the same page without a hint about its decimal
    // mark.
    unknown.replace(R"( lang="de")", "");
    const ReadResult unsure = read_page(unknown);
    ASSERT_EQ(unsure.recipes.size(), 1u);
    EXPECT_TRUE(unsure.recipes[0].lines[1].unsure);
}

// A page saved as UTF-16 reads as any other.
TEST(RecipeReader, PagesInUtf16AreRead) {
    const QString page = QString::fromUtf8(R"(<html><head><meta charset="utf-16">
        <script type="application/ld+json">{"@type": "Recipe", "name": "Caipirinha",
        "recipeIngredient": ["2 oz cacha\u00e7a"]}</script></head></html>)");
    // FF FE is the byte order mark of little-endian UTF-16. The second variant has no mark, so the
    // reader must recognise the encoding from the bytes themselves.
    QByteArray little("\xFF\xFE");
    // The size is given in bytes, two for each UTF-16 unit. Without an explicit length the copy
    // would end at the first zero byte, which is the second half of the first character.
    little.append(reinterpret_cast<const char*>(page.utf16()), page.size() * 2);
    QByteArray no_mark(reinterpret_cast<const char*>(page.utf16()), page.size() * 2);
    for (const QByteArray& bytes : {little, no_mark}) {
        const ReadResult result = read_page(bytes);
        EXPECT_EQ(names(result), QStringList({"Caipirinha"}));
        ASSERT_EQ(result.recipes.size(), 1u);
        EXPECT_EQ(result.recipes[0].lines[0].ingredient, QString::fromUtf8("cacha\u00e7a"));
    }
}

TEST(RecipeReader, LongRecipesAreCutToTheEditorsLimits) {
    QByteArray lines;
    // Numbering the ingredients from 0 to 499 lets the checks below tell exactly where the list
    // was cut.
    for (int k = 0; k < 500; ++k)
        lines += (k ? "," : "") + QByteArray("\"1 oz gin ") + QByteArray::number(k) + "\"";
    const QByteArray name = QByteArray(10000, 'N');
    const ReadResult result =
        read_json_ld("{\"@type\": \"Recipe\", \"name\": \"" + name + "\", \"recipeIngredient\": [" +
                     lines + "], \"recipeCategory\": \"Shot\"}");
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, QString(platform::kNameLimit, QLatin1Char('N')));
    EXPECT_TRUE(r.name_cut);
    // The cut name is marked and the full one is kept beside it, so nothing of the 10,000 letters
    // is lost to the caller.
    EXPECT_EQ(r.whole_name, QString::fromLatin1(name));
    EXPECT_EQ(int(r.lines.size()), platform::kLineLimit);
    // There are 501 lines, 500 ingredients and one category. Those beyond the limit are handed
    // back in order in left_out, not silently dropped.
    EXPECT_EQ(int(r.left_out.size()), 500 + 1 - platform::kLineLimit);
    // The numbering starts at 0, so "gin 24" is the twenty-fifth line: "gin 0" to "gin 23" fill
    // the 24 places, and the category, being last, is left out too.
    EXPECT_EQ(r.left_out.front(), "1 oz gin 24");
    EXPECT_EQ(r.left_out.back(), "Shot");
    EXPECT_EQ(r.lines.back().ingredient, "gin 23");
}

TEST(RecipeReader, FilesAreRefusedAboveTheLimitBeforeReadingAndReadByKind) {
    QTemporaryDir dir;
    // The QFile closes when the lambda returns, so the bytes are on disk before the path is used.
    // An ASSERT could not stand here, because it returns without a value.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString big = write(QStringLiteral("big.json"), "[");
    // One byte above the limit is the smallest size that must be refused.
    ASSERT_TRUE(QFile::resize(big, kMaxImportBytes + 1)); // sparse: nothing to read
    bool asked = false;
    // The callback assigns and returns true, so it would let the reading go on; the flag shows
    // whether it was called at all.
    const ReadResult refused = read_recipe_file(big, [&](int, int) { return asked = true; });
    EXPECT_EQ(kinds(refused), std::vector<Problem>{Problem::TooLarge});
    EXPECT_FALSE(asked);

    const QByteArray block =
        R"(<script type="application/ld+json">{"@type": "Recipe", "name": "P"}</script>)";
    // The ending is matched without regard to case, and a name without one is read as a page here,
    // since its content is a script block.
    for (const QString& name :
         {QStringLiteral("saved.HTML"), QStringLiteral("saved.htm"), QStringLiteral("saved")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(names(read_recipe_file(write(name, block))), QStringList({"P"}));
    }
    EXPECT_EQ(names(read_recipe_file(
                  write(QStringLiteral("r.jsonld"), R"({"@type": "Recipe", "name": "J"})"))),
              QStringList({"J"}));
    EXPECT_EQ(kinds(read_recipe_file(dir.filePath(QStringLiteral("missing.json")))),
              std::vector<Problem>{Problem::Unreadable});
}

// A FIFO would block the read until someone writes into it; a folder has no bytes to read.
TEST(RecipeReader, OnlyARegularFileIsRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.json"));
    // No process opens the FIFO for writing, so a reader that simply opened it would make this
    // test hang, not fail. The kind of file has to be determined first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const auto& [path, kind] : {std::pair{fifo, platform::FileProblem::Kind::NotRegular},
                                     std::pair{folder, platform::FileProblem::Kind::Folder}}) {
        const ReadResult result = read_recipe_file(path);
        ASSERT_EQ(kinds(result), std::vector<Problem>{Problem::Unreadable});
        // Both paths give the same problem kind, Unreadable; the file detail is what distinguishes
        // a folder from something that is not a regular file.
        EXPECT_EQ(result.problems[0].file.kind, kind);
    }
}

TEST(RecipeReader, CancellingTheReadingGivesNoRecipe) {
    QByteArray list = "[";
    for (int k = 0; k < 200; ++k)
        list += (k ? "," : "") + QByteArray(R"({"@type": "Recipe", "name": "R"})");
    list += "]";
    int calls = 0;
    // The callback returns true to go on. With ++calls < 2 the first call continues and the second
    // one cancels, so the reading stops with most of the 200 recipes still ahead.
    const ReadResult result = read_json_ld(list, [&](int, int total) {
        EXPECT_EQ(total, 200);
        return ++calls < 2;
    });
    // Recipes read before the cancellation are discarded as well: the caller gets either the whole
    // reading or none of it, with Cancelled as the single problem.
    EXPECT_TRUE(result.recipes.empty());
    EXPECT_EQ(kinds(result), std::vector<Problem>{Problem::Cancelled});
}

} // namespace
} // namespace exchange
