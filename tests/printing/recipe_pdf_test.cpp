// The recipe page through the real drawing code into a PDF file, read back with its word
// positions: every line there, centred lines centred, the wrapped text between its margins,
// the footer in order at the same height however long the recipe, and C059 for the type.
#include "pdf_reading.h"
#include "platform/painter_surface.h"
#include "platform/printer.h"
#include "platform/whole_file.h"
#include "printing/recipe_print.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using testing_support::PdfLine;
using testing_support::read_pdf_lines;

namespace {

// The directions have single blanks and no line ends, so their printed lines joined by one blank
// must give the same text again.
const printing::RecipeText kGinFizz{
    QStringLiteral("Gin Fizz"), QStringLiteral("2"), QStringLiteral("4 oz Gin\r\n2 tsp Sugar"),
    QStringLiteral("Shake hard with ice and strain into a tall glass. Top up with soda water, "
                   "stir once and serve at once while it still fizzes, with a long spoon."),
    QStringLiteral("Fizzy!")};

// Points from the paper's edge. The PDF printer leaves a quarter-inch border, where the
// surface's origin is; the centre rule puts a line's middle 350 twips left of the page's
// middle from there.
constexpr double kBorder = 18.0;
// 17.5 points. On a Letter page 612 points wide a centred line's middle is expected at 18 + 306 -
// 17.5 = 306.5 points from the paper's edge.
constexpr double kCentreShift = 350.0 / 20.0;

// Draws into memory first and writes the file only if drawing succeeded; true means both went
// well. `page_width` must not be null: it is set while drawing, in points, before the surface is
// checked.
bool print_pdf(const QString& path, const printing::RecipeText& recipe, double* page_width) {
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(kBorder, kBorder, kBorder, kBorder), QPageLayout::Point);
    QByteArray pdf;
    const platform::DrawFailure error = platform::render_pdf(
        recipe.name, letter,
        [&](QPdfWriter& writer) {
            platform::PainterSurface surface(writer);
            *page_width = surface.page_width() / 20.0;
            // When the surface is not usable or Print_Recipe gives up, control falls through to
            // the surface's own error, which becomes the result of render_pdf's drawing step.
            if (surface.ok() && printing::RecipePrinter(surface).Print_Recipe(recipe))
                return platform::DrawFailure::None;
            return surface.error();
        },
        &pdf);
    return error == platform::DrawFailure::None && platform::write_file_whole(path, pdf).ok();
}

// Matches the whole text and returns the first hit, or null. The pointer leads into `lines`, so it
// holds only while that vector lives unchanged.
const PdfLine* find_line(const std::vector<PdfLine>& lines, const QString& text) {
    for (const PdfLine& line : lines) {
        if (line.text == text)
            return &line;
    }
    return nullptr;
}

} // namespace

class RecipePdfTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void page_holds_every_line_in_its_place() {
        const QString path = dir_.filePath(QStringLiteral("fizz.pdf"));
        double page_width = 0;
        QVERIFY(print_pdf(path, kGinFizz, &page_width));
        // The surface reports the width of the whole paper, 8.5 inches, although its origin lies
        // inside the border. The sums below therefore add kBorder to places measured on the
        // surface.
        QCOMPARE(page_width, 612.0);
        QCOMPARE(testing_support::pdf_page_count(path), 1);
        const std::vector<PdfLine> lines = read_pdf_lines(path);

        const QStringList centred{QStringLiteral("Gin Fizz"),
                                  QStringLiteral("makes 2 servings"),
                                  QStringLiteral("4 oz Gin"),
                                  QStringLiteral("2 tsp Sugar"),
                                  QStringLiteral("This drink from the annals of Tapwright Tobi"),
                                  printing::web_line(),
                                  QStringLiteral("-- Don't Drink and Drive --")};
        // Starts above any place on the page, so the first line passes; after that each line must
        // stand lower than the one before it.
        double last_top = -1;
        for (const QString& text : centred) {
            const PdfLine* line = find_line(lines, text);
            QVERIFY2(line, qPrintable(text));
            QVERIFY2(line->y_min > last_top, qPrintable(text + QStringLiteral(" out of order")));
            last_top = line->y_min;
            const double middle = (line->x_min + line->x_max) / 2.0;
            QVERIFY2(std::abs(middle - (kBorder + page_width / 2.0 - kCentreShift)) < 1.0,
                     qPrintable(QStringLiteral("%1 centred at %2").arg(text).arg(middle)));
        }

        // The directions wrap from 600 twips to 1200 short of the right edge, over lines.
        const PdfLine* fizzy = find_line(lines, QStringLiteral("Fizzy!"));
        QVERIFY(fizzy);
        QString directions;
        // What stands strictly between the last ingredient and the comment is taken as the
        // directions. The loop above has already made sure that centred[3] is found.
        for (const PdfLine& line : lines) {
            if (line.y_min <= find_line(lines, centred[3])->y_min || line.y_min >= fizzy->y_min)
                continue;
            // 600 twips are 30 points, so lines start at 48 points from the paper's edge, and 1200
            // twips are 60, so they must end by 18 + 612 - 60 = 570.
            QVERIFY2(std::abs(line.x_min - (kBorder + 30.0)) < 1.0, qPrintable(line.text));
            QVERIFY(line.x_max <= kBorder + page_width - 60.0);
            directions += (directions.isEmpty() ? QString() : QStringLiteral(" ")) + line.text;
        }
        // Fails if wrapping loses a word, cuts one in two or changes their order.
        QCOMPARE(directions, kGinFizz.directions);
        QVERIFY(std::abs(fizzy->x_min - (kBorder + 30.0)) < 1.0);

        // The footer's lines follow each other at the bottom.
        const PdfLine* annals = find_line(lines, centred[4]);
        const PdfLine* dont = find_line(lines, centred[6]);
        // 2530 twips and three 9-point lines (about 11 points each) above the paper's foot.
        const double footer_top = kBorder + (15840 - 2530) / 20.0 - 3 * 11.0;
        QVERIFY2(std::abs(annals->y_min - footer_top) < 4.0,
                 qPrintable(QString::number(annals->y_min)));
        // The last footer line's top is two lines below the first one's, about 22 points, so 40
        // leaves room for the font but not for a gap.
        QVERIFY(dont->y_min - annals->y_min < 40.0);

        // The checks of place might still pass with another typeface; the font list of the file
        // shows which one was really used.
        const QString fonts = testing_support::run_tool(QStringLiteral("pdffonts"), {path});
        QVERIFY2(fonts.contains(QStringLiteral("C059")), qPrintable(fonts));
    }

    void footer_stands_at_the_same_height_on_every_page() {
        printing::RecipeText long_recipe = kGinFizz;
        QStringList steps;
        for (int i = 1; i <= 60; ++i)
            steps << QStringLiteral("Step %1 of the long way round.").arg(i);
        long_recipe.directions = steps.join(QStringLiteral("\r\n"));
        const QString short_path = dir_.filePath(QStringLiteral("short.pdf"));
        const QString long_path = dir_.filePath(QStringLiteral("long.pdf"));
        double page_width = 0;
        QVERIFY(print_pdf(short_path, kGinFizz, &page_width));
        QVERIFY(print_pdf(long_path, long_recipe, &page_width));
        QCOMPARE(testing_support::pdf_page_count(long_path), 2);

        const QString annals = QStringLiteral("This drink from the annals of Tapwright Tobi");
        // The list of lines is a temporary that lasts to the end of this statement, so the height
        // is copied out and no pointer is kept.
        const double short_top = find_line(read_pdf_lines(short_path), annals)->y_min;
        int footers = 0;
        QStringList printed_steps;
        const std::vector<PdfLine> lines = read_pdf_lines(long_path);
        for (const PdfLine& line : lines) {
            if (line.text == annals) {
                ++footers;
                // Compared without the 4 points of leeway used above: both files come from the
                // same drawing code, so the length of the recipe must not move the footer.
                QCOMPARE(line.y_min, short_top);
            } else if (line.text.startsWith(QStringLiteral("Step "))) {
                printed_steps << line.text;
                // The lower edge counts here, so a step may not even touch the footer's first
                // line.
                QVERIFY2(line.y_max < short_top, qPrintable(line.text));
            }
        }
        QCOMPARE(footers, 2);
        // The steps are gathered over both pages, so this also shows that none is lost or printed
        // twice at the page break.
        QCOMPARE(printed_steps, steps);
    }

private:
    // Shared by the tests, which use different file names in it, and deleted with its files when
    // the test object goes.
    QTemporaryDir dir_;
};

QTEST_MAIN(RecipePdfTest)
#include "recipe_pdf_test.moc"
