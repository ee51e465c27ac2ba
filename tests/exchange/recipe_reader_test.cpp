#include "exchange/line_reader.h"
#include "exchange/recipe_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace exchange {
namespace {

ReadResult json(const char* text) {
    return read_json_ld(QByteArray(text));
}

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
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, "Whiskey & Sour");
    EXPECT_EQ(r.directions, "Shake\r\nDry shake everything.\r\nShake again with ice.\r\n"
                            "Strain into a rocks glass.\r\nGarnish with a cherry.");
    EXPECT_EQ(r.comments, "A classic sour.\r\nServes 12");
    EXPECT_FALSE(r.tried);
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0].quantity, 2);
    EXPECT_EQ(r.lines[0].unit, "oz");
    EXPECT_EQ(r.lines[0].ingredient, "bourbon");
    EXPECT_EQ(r.lines[0].source, "2 oz bourbon");
    EXPECT_EQ(r.lines[1].quantity, 0.75);
    EXPECT_EQ(r.lines[2].ingredient, "egg white");
    EXPECT_EQ(r.lines[3].unit, "Cat");
    EXPECT_EQ(r.lines[3].ingredient, "Sour");
    EXPECT_EQ(r.lines[4].ingredient, "Classic");
}

TEST(RecipeReader, OlderAndSimplerForms) {
    const ReadResult result = json(R"({"@type": "Recipe", "name": {"@value": "Punch"},
        "ingredients": "1 quart rum\n2 quarts tea", "recipeInstructions": "Mix.\nChill.",
        "recipeYield": 1, "recipeCategory": "Punch, Party"})");
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, "Punch");
    EXPECT_EQ(r.directions, "Mix.\r\nChill.");
    EXPECT_EQ(r.comments, ""); // a yield of one says nothing
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[1].quantity, 2);
    EXPECT_EQ(r.lines[1].unit, "quart");
    EXPECT_EQ(r.lines[3].ingredient, "Party");
}

// A reference is decoded once, whether the lines come as a list or as one text: a page that
// writes "&amp;lt;" means the four characters "&lt;".
TEST(RecipeReader, IngredientTextsAreMadePlainOnceInEitherForm) {
    for (const char* ingredients : {R"(["1 oz Gin &amp;amp; &amp;lt;b&amp;gt;tonic"])",
                                    R"("1 oz Gin &amp;amp; &amp;lt;b&amp;gt;tonic")"}) {
        SCOPED_TRACE(ingredients);
        const ReadResult result =
            json((QByteArray(R"({"@type": "Recipe", "name": "G", "recipeIngredient": )") +
                  ingredients + "}")
                     .constData());
        ASSERT_EQ(result.recipes.size(), 1u);
        ASSERT_EQ(result.recipes[0].lines.size(), 1u);
        EXPECT_EQ(result.recipes[0].lines[0].ingredient, "Gin &amp; &lt;b&gt;tonic");
        EXPECT_EQ(result.recipes[0].lines[0].source, "1 oz Gin &amp; &lt;b&gt;tonic");
    }
}

TEST(RecipeReader, TheProgramsOwnPropertiesWinInBothForms) {
    for (const char* prefix : {"tapwright:", "https://example.org/tapwright/"}) {
        SCOPED_TRACE(prefix);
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
        ASSERT_EQ(r.lines.size(), 3u);
        EXPECT_EQ(r.lines[0].quantity, 1.6949152542372881);
        EXPECT_EQ(r.lines[1].unit, "Cat");
        // Stored units outside the vocabulary come back as they were stored.
        EXPECT_EQ(r.lines[2].unit, "slice");
        EXPECT_EQ(r.directions, "Stir.\r\nStrain.");
        EXPECT_EQ(r.comments, " ");
        EXPECT_TRUE(r.tried);
        EXPECT_EQ(r.rating, "9");
    }
}

TEST(RecipeReader, PagesGiveEveryJsonLdBlockAndTellTheBrokenOne) {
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
    EXPECT_EQ(names(result), QStringList({"First", "Second"}));
    ASSERT_EQ(result.problems.size(), 2u);
    EXPECT_EQ(result.problems[0].kind, Problem::NotJson);
    EXPECT_EQ(result.problems[0].block, 2);
    EXPECT_EQ(result.problems[1].block, 3);
}

TEST(RecipeReader, BadInputIsAProblemAndNoRecipe) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool page;
        Problem expected;
    };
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
        const ReadResult result = c.page ? read_page(c.bytes) : read_json_ld(c.bytes);
        EXPECT_TRUE(result.recipes.empty());
        EXPECT_EQ(kinds(result), std::vector<Problem>{c.expected});
    }
}

TEST(RecipeReader, ARecipeWithAPropertyOfTheWrongTypeIsLeftOutAndNamed) {
    const char* wrong[] = {
        R"({"@type": "Recipe", "name": 42})",
        R"({"@type": "Recipe", "name": "W", "recipeIngredient": 3})",
        R"({"@type": "Recipe", "name": "W", "recipeIngredient": ["1 oz gin", {"x": 1}]})",
        R"({"@type": "Recipe", "name": "W", "recipeInstructions": [true]})",
        R"({"@type": "Recipe", "name": "W", "description": {"a": "b"}})",
        R"({"@type": "Recipe", "name": "W", "tapwright:lines": {"quantity": 1}})",
        R"({"@type": "Recipe", "name": "W", "tapwright:lines": [{"quantity": "2", "unit": "oz",
            "ingredient": "gin"}]})",
        R"({"@type": "Recipe", "name": "W", "tapwright:tried": "yes"})",
    };
    for (const char* recipe : wrong) {
        SCOPED_TRACE(recipe);
        const QByteArray list =
            QByteArray("[") + recipe + R"(, {"@type": "Recipe", "name": "Good"}])";
        const ReadResult result = read_json_ld(list);
        EXPECT_EQ(names(result), QStringList({"Good"}));
        ASSERT_EQ(kinds(result), std::vector<Problem>{Problem::WrongType});
        EXPECT_FALSE(result.problems[0].detail.isEmpty());
    }
}

TEST(RecipeReader, LongRecipesAreCutToTheEditorsLimits) {
    QByteArray lines;
    for (int k = 0; k < 500; ++k)
        lines += (k ? "," : "") + QByteArray("\"1 oz gin ") + QByteArray::number(k) + "\"";
    const QByteArray name = QByteArray(10000, 'N');
    const ReadResult result =
        read_json_ld("{\"@type\": \"Recipe\", \"name\": \"" + name + "\", \"recipeIngredient\": [" +
                     lines + "], \"recipeCategory\": \"Shot\"}");
    ASSERT_EQ(result.recipes.size(), 1u);
    const Recipe& r = result.recipes[0];
    EXPECT_EQ(r.name, QString(kNameLimit, QLatin1Char('N')));
    EXPECT_TRUE(r.name_cut);
    EXPECT_EQ(int(r.lines.size()), kLineLimit);
    EXPECT_EQ(r.lines_left_out, 500 + 1 - kLineLimit);
    EXPECT_EQ(r.lines.back().ingredient, "gin 23");
}

TEST(RecipeReader, FilesAreRefusedAboveTheLimitBeforeReadingAndReadByKind) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString big = write(QStringLiteral("big.json"), "[");
    ASSERT_TRUE(QFile::resize(big, 200LL * 1024 * 1024)); // sparse: nothing to read
    bool asked = false;
    const ReadResult refused = read_recipe_file(big, [&](int, int) { return asked = true; });
    EXPECT_EQ(kinds(refused), std::vector<Problem>{Problem::TooLarge});
    EXPECT_FALSE(asked);

    const QByteArray block =
        R"(<script type="application/ld+json">{"@type": "Recipe", "name": "P"}</script>)";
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
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const auto& [path, kind] : {std::pair{fifo, platform::FileProblem::Kind::NotRegular},
                                     std::pair{folder, platform::FileProblem::Kind::Folder}}) {
        const ReadResult result = read_recipe_file(path);
        ASSERT_EQ(kinds(result), std::vector<Problem>{Problem::Unreadable});
        EXPECT_EQ(result.problems[0].file.kind, kind);
    }
}

TEST(RecipeReader, CancellingTheReadingGivesNoRecipe) {
    QByteArray list = "[";
    for (int k = 0; k < 200; ++k)
        list += (k ? "," : "") + QByteArray(R"({"@type": "Recipe", "name": "R"})");
    list += "]";
    int calls = 0;
    const ReadResult result = read_json_ld(list, [&](int, int total) {
        EXPECT_EQ(total, 200);
        return ++calls < 2;
    });
    EXPECT_TRUE(result.recipes.empty());
    EXPECT_EQ(kinds(result), std::vector<Problem>{Problem::Cancelled});
}

} // namespace
} // namespace exchange
