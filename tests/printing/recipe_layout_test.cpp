// The recipe page's exact placements on a recording surface (fixed metrics: a character is half
// the font size wide, a line 1.2 times it high): the centre rule, the wrapping decisions, the
// servings line, the footer's height and the page break of a long recipe.
#include "printing/recipe_print.h"
#include "recording_surface.h"

#include <QTest>

using platform::SurfaceFont;
using printing::RecipePrinter;
using printing::RecipeText;
using testing_support::RecordedLine;
using testing_support::RecordingSurface;

Q_DECLARE_METATYPE(QStringList)

namespace {

const QString kSchoolbook = QStringLiteral("Century Schoolbook");
const SurfaceFont kName{kSchoolbook, 24, true, false, true};
const SurfaceFont kServings{kSchoolbook, 10, false, true, false};
const SurfaceFont kBody{kSchoolbook, 12, false, false, false};
const SurfaceFont kFooterItalic{kSchoolbook, 9, false, true, false};
const SurfaceFont kFooterRegular{kSchoolbook, 9, false, false, false};
const SurfaceFont kFooterLast{kSchoolbook, 11, true, true, false};

// Letter paper: 15840 - 2530 - 3 lines of 9 point (216 twips each).
constexpr int kFooterTop = 12662;

// Servings of "1" give an empty servings line, and the two ingredients are parted by "\r\n". Tests
// that vary one field copy this recipe first, so the line indexes they use count from this shape.
const RecipeText kGinFizz{QStringLiteral("Gin Fizz"), QStringLiteral("1"),
                          QStringLiteral("2 oz Gin\r\n1 tsp Sugar"), QStringLiteral("Shake hard."),
                          QStringLiteral("Fizzy!")};

QStringList texts(const std::vector<RecordedLine>& lines) {
    QStringList result;
    for (const RecordedLine& line : lines)
        result << line.text;
    return result;
}

// Picks lines by height and not by text, so a body line or a blank one that strays to the footer's
// height is returned too and upsets the callers' count of three.
std::vector<RecordedLine> footer_lines(const RecordingSurface& surface, int page) {
    std::vector<RecordedLine> footer;
    for (const RecordedLine& line : surface.lines) {
        if (line.page == page && line.y >= kFooterTop)
            footer.push_back(line);
    }
    return footer;
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row. Tests that print make their own surface, so no font or position carries over from one
// test to the next.
class RecipeLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void centre_rule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("x");
        // No text has no width, so the line starts at the shifted middle itself: 6120 - 350 =
        // 5770.
        QTest::newRow("empty") << QString() << 12240 / 2 - 350;
        QTest::newRow("even width") << QStringLiteral("abcd") << (12240 - 400) / 2 - 350;
        QTest::newRow("odd half width") << QStringLiteral("abc") << 5970 - 350;
        // 2000 characters are 200000 twips wide, so half of the room left would be far below zero.
        // It is held at 0 before the shift is taken off, which leaves -350.
        QTest::newRow("wider than the page") << QString(2000, QLatin1Char('w')) << -350;
    }
    void centre_rule() {
        QFETCH(QString, text);
        QFETCH(int, x);
        RecordingSurface surface;
        // A start away from the top shows that the line is printed at the current height, and that
        // the height then moves on by one line, from 1000 to 1240.
        surface.set_current_y(1000);
        RecipePrinter(surface).Print_Center(text);
        // QCOMPARE leaves the test when it fails, so checking the count first keeps the index
        // below in range.
        QCOMPARE(surface.lines.size(), std::size_t(1));
        QCOMPARE(surface.lines[0].x, x);
        QCOMPARE(surface.lines[0].y, 1000);
        QCOMPARE(surface.lines[0].text, text);
        // The line ends: one 10-point line down, back to the left edge.
        QCOMPARE(surface.current_y(), 1240);
        QCOMPARE(surface.current_x(), 0);
    }

    // A 2800-twip page leaves 1000 twips for the lines: ten characters of 10 point.
    void wrapping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Each row ends with two of these, the empty lines that Print_Paragraph puts after the
        // text.
        const QString none;
        QTest::newRow("fits in one line")
            << QStringLiteral("ab cd") << QStringList{QStringLiteral("ab cd "), none, none};
        // The last line of a paragraph gets a blank added at its end, so a text of one blank comes
        // out as two.
        QTest::newRow("one blank")
            << QStringLiteral(" ") << QStringList{QStringLiteral("  "), none, none};
        // The text is ten characters, 1000 twips, and still stays on one line: the blank added at
        // the end does not count against the width.
        QTest::newRow("exactly the width")
            << QStringLiteral("abcd efghi")
            << QStringList{QStringLiteral("abcd efghi "), none, none};
        // Eight letters and two of the four blanks fill the ten characters; the other two blanks
        // would open the next line and are left out.
        QTest::newRow("blanks after a break are dropped")
            << QStringLiteral("aaaaaaaa    bbb")
            << QStringList{QStringLiteral("aaaaaaaa  "), QStringLiteral("bbb "), none, none};
        // "one two" has seven characters and " three" would make it thirteen, so the line breaks
        // there. "three four" is exactly ten and stays whole. Lines broken for width get no added
        // blank.
        QTest::newRow("words fill each line")
            << QStringLiteral("one two three four five")
            << QStringList{QStringLiteral("one two"), QStringLiteral("three four"),
                           QStringLiteral("five "), none, none};
        QTest::newRow("a word wider than the line is cut at the width")
            << QStringLiteral("abcdefghijklmnopqrstuvwxy")
            << QStringList{QStringLiteral("abcdefghij"), QStringLiteral("klmnopqrst"),
                           QStringLiteral("uvwxy "), none, none};
        // The wide word does not fill up the room after "ab": it moves to a line of its own first
        // and is cut there, ten characters and then three.
        QTest::newRow("a wide word after a short one")
            << QStringLiteral("ab abcdefghijklm")
            << QStringList{QStringLiteral("ab"), QStringLiteral("abcdefghij"),
                           QStringLiteral("klm "), none, none};
        // "\r\n" counts as one line end and a lone "\n" as one too. Each piece between line ends
        // closes with the added blank, so the empty line is printed as a single blank.
        QTest::newRow("line ends start new lines, an empty line stays")
            << QStringLiteral("one\r\n\r\ntwo\nthree")
            << QStringList{QStringLiteral("one "),
                           QStringLiteral(" "),
                           QStringLiteral("two "),
                           QStringLiteral("three "),
                           none,
                           none};
        QTest::newRow("empty text") << QString() << QStringList{QStringLiteral(" "), none, none};
    }
    void wrapping() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // The margins take 600 twips on the left and 1200 on the right of the 2800. The usual
        // height leaves ample room, so no page break mixes with the wrapping.
        RecordingSurface surface(2800, 15840);
        RecipePrinter(surface).Print_Paragraph(text);
        QCOMPARE(texts(surface.lines), lines);
        for (std::size_t i = 0; i < surface.lines.size(); ++i) {
            QCOMPARE(surface.lines[i].y, int(i) * 240);
            // Every line starts at 600; the empty lines at the end are printed where x stands.
            QCOMPARE(surface.lines[i].x, i + 2 < surface.lines.size() ? 600 : 0);
        }
    }

    void short_recipe_matches_the_layout() {
        RecordingSurface surface;
        QVERIFY(RecipePrinter(surface).Print_Recipe(kGinFizz));

        // Qt compares a null string as equal to an empty one, so it does not matter which of the
        // two the printer hands over.
        const QString none;
        // Each height is the sum of the lines above: 576 for the name and three lines of 240 bring
        // the ingredients to 1296, and 12-point lines follow 288 apart. Across, "Gin Fizz" is 8
        // characters of 240 twips, so it starts at (12240 - 1920) / 2 - 350 = 4810.
        const std::vector<RecordedLine> expected{
            {1, 4810, 0, QStringLiteral("Gin Fizz"), kName},
            {1, 0, 576, none, kServings},
            {1, 0, 816, none, kServings},
            {1, 0, 1056, none, kServings},
            {1, 5290, 1296, QStringLiteral("2 oz Gin"), kBody},
            {1, 5110, 1584, QStringLiteral("1 tsp Sugar"), kBody},
            {1, 0, 1872, none, kBody},
            {1, 0, 2160, none, kBody},
            {1, 600, 2448, QStringLiteral("Shake hard. "), kBody},
            {1, 0, 2736, none, kBody},
            {1, 0, 3024, none, kBody},
            {1, 600, 3312, QStringLiteral("Fizzy! "), kBody},
            {1, 0, 3600, none, kBody},
            {1, 0, 3888, none, kBody},
            {1, 3790, kFooterTop, QStringLiteral("This drink from the annals of Tapwright Tobi"),
             kFooterItalic},
            {1, (12240 - int(printing::web_line().size()) * 90) / 2 - 350, kFooterTop + 216,
             printing::web_line(), kFooterRegular},
            {1, 4285, kFooterTop + 432, QStringLiteral("-- Don't Drink and Drive --"), kFooterLast},
        };
        QCOMPARE(surface.lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const RecordedLine& got = surface.lines[i];
            const RecordedLine& want = expected[i];
            // All fields are checked in one condition so that the message can name the line's
            // index and what was really printed there.
            QVERIFY2(got.page == want.page && got.x == want.x && got.y == want.y &&
                         got.text == want.text && got.font == want.font,
                     qPrintable(QStringLiteral("line %1: '%2' at %3,%4 size %5")
                                    .arg(i)
                                    .arg(got.text)
                                    .arg(got.x)
                                    .arg(got.y)
                                    .arg(got.font.size)));
        }
        QCOMPARE(surface.pages, 1);
        QCOMPARE(surface.documents_ended, 1);
        // The surface is left as the last line set it.
        QCOMPARE(surface.font(), kFooterLast);
    }

    // The layout test takes the expected web line from web_line() itself, so it would not notice a
    // changed text. This test pins what the line must hold.
    void web_line_names_both_addresses() {
        const QString line = printing::web_line();
        QVERIFY(line.contains(QStringLiteral("www.example.com")));
        QVERIFY(line.contains(QStringLiteral("@example.com")));
    }

    void servings_line_data() {
        QTest::addColumn<QString>("servings");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("x");
        QTest::newRow("1: an empty line") << QStringLiteral("1") << QString() << 0;
        QTest::newRow("2") << QStringLiteral("2") << QStringLiteral("makes 2 servings")
                           << (12240 - 1600) / 2 - 350;
        // The servings are passed on as text, not rounded or read as a number. "makes 2.5
        // servings" has 18 characters of 100 twips, so it starts at 5220 - 350 = 4870.
        QTest::newRow("the box text as shown")
            << QStringLiteral("2.5") << QStringLiteral("makes 2.5 servings")
            << (12240 - 1800) / 2 - 350;
    }
    void servings_line() {
        QFETCH(QString, servings);
        QFETCH(QString, line);
        QFETCH(int, x);
        RecordingSurface surface;
        RecipeText recipe = kGinFizz;
        recipe.servings = servings;
        RecipePrinter(surface).Print_Recipe(recipe);
        QCOMPARE(surface.lines[1].text, line);
        QCOMPARE(surface.lines[1].x, x);
        QCOMPARE(surface.lines[1].y, 576);
        QCOMPARE(surface.lines[1].font, kServings);
        // Either way the ingredients start at the same height.
        QCOMPARE(surface.lines[4].y, 1296);
    }

    void drink_without_lines_prints_one_empty_centred_line() {
        RecordingSurface surface;
        RecipeText recipe = kGinFizz;
        recipe.ingredients.clear();
        RecipePrinter(surface).Print_Recipe(recipe);
        QCOMPARE(surface.lines[4].text, QString());
        // An empty ingredient list still passes through the centre rule once, hence 5770 here,
        // while the plain spacing line after it stands at 0. With one line fewer than usual, the
        // directions move from index 8 to 7.
        QCOMPARE(surface.lines[4].x, 12240 / 2 - 350);
        QCOMPARE(surface.lines[4].font, kBody);
        QCOMPARE(surface.lines[5].x, 0);
        QCOMPARE(surface.lines[7].text, QStringLiteral("Shake hard. "));
    }

    void long_recipe_continues_on_a_new_page_below_the_footer_never_over_it() {
        RecordingSurface surface;
        RecipeText recipe = kGinFizz;
        QStringList steps;
        // Each step is at most 30 characters, 3600 twips, so none wraps. From 2448 down, 35 steps
        // of 288 fit above the footer and the other 25 go to the second page.
        for (int i = 1; i <= 60; ++i)
            steps << QStringLiteral("Step %1 of the long way round.").arg(i);
        recipe.directions = steps.join(QStringLiteral("\r\n"));
        QVERIFY(RecipePrinter(surface).Print_Recipe(recipe));

        QCOMPARE(surface.pages, 2);
        QCOMPARE(surface.documents_ended, 1);
        RecordingSurface short_surface;
        RecipePrinter(short_surface).Print_Recipe(kGinFizz);
        const auto short_footer = footer_lines(short_surface, 1);
        for (int page = 1; page <= 2; ++page) {
            const auto footer = footer_lines(surface, page);
            QCOMPARE(footer.size(), std::size_t(3));
            for (std::size_t i = 0; i < 3; ++i) {
                QCOMPARE(footer[i].y, short_footer[i].y);
                QCOMPARE(footer[i].text, short_footer[i].text);
                QCOMPARE(footer[i].font, short_footer[i].font);
            }
        }
        QStringList printed_steps;
        for (const RecordedLine& line : surface.lines) {
            if (line.y < kFooterTop) {
                // A line's height is 1.2 times its size at 20 twips a point, so 24 twips a point:
                // 288 for the body. Its lower edge must stay off the footer, not just its top.
                QVERIFY2(line.y + int(line.font.size * 24) <= kFooterTop, qPrintable(line.text));
            }
            // Trimming takes off the blank that the paragraph printing adds, so the lines compare
            // with the steps as written.
            if (line.text.startsWith(QStringLiteral("Step ")))
                printed_steps << line.text.trimmed();
        }
        // Nothing lost, in order, and the second page goes on at its top in the body's font.
        QCOMPARE(printed_steps, steps);
        // The search must find a line, since the loop above has already counted three footer lines
        // on page 2.
        const auto first_on_page_2 =
            std::find_if(surface.lines.begin(), surface.lines.end(),
                         [](const RecordedLine& line) { return line.page == 2; });
        QCOMPARE(first_on_page_2->y, 0);
        QCOMPARE(first_on_page_2->x, 600);
        QCOMPARE(first_on_page_2->font, kBody);
        QVERIFY(first_on_page_2->text.startsWith(QStringLiteral("Step ")));
    }

    void spacing_at_the_end_of_a_full_page_starts_no_page_data() {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("pages");
        // The directions start at 2448; 35 lines of 12 point end at 12528, above the footer.
        QTest::newRow("the page just holds the text") << 35 << 1;
        QTest::newRow("one line more") << 36 << 2;
    }
    void spacing_at_the_end_of_a_full_page_starts_no_page() {
        QFETCH(int, steps);
        QFETCH(int, pages);
        RecordingSurface surface;
        RecipeText recipe = kGinFizz;
        // With the comment left in, its text would need a second page even after 35 steps. Without
        // it only spacing follows the directions.
        recipe.comments.clear();
        recipe.directions =
            QStringList(steps, QStringLiteral("Stir.")).join(QStringLiteral("\r\n"));
        RecipePrinter(surface).Print_Recipe(recipe);
        QCOMPARE(surface.pages, pages);
        // Spacing printed at or below the footer's top would raise this count above three, so the
        // check also covers blank lines that no longer fit.
        QCOMPARE(footer_lines(surface, pages).size(), std::size_t(3));
    }

    void each_document_starts_in_regular_type() {
        // One surface for two documents: the footer leaves italic on.
        RecordingSurface surface;
        RecipePrinter printer(surface);
        printer.Print_Recipe(kGinFizz);
        // The number of lines so far is the index at which the second document's first line will
        // stand.
        const std::size_t second = surface.lines.size();
        surface.set_current_y(0);
        printer.Print_Recipe(kGinFizz);
        QCOMPARE(surface.lines[second].text, QStringLiteral("Gin Fizz"));
        QCOMPARE(surface.lines[second].font, kName);
    }
};

QTEST_MAIN(RecipeLayoutTest)
#include "recipe_layout_test.moc"
