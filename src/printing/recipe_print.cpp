#include "printing/recipe_print.h"

#include "platform/painter_surface.h"
#include "platform/print_surface.h"
#include "platform/printer.h"
#include "platform/publisher.h"
#include "printing/print_job.h"
#include "quantities/number_reading.h"

#include <QPdfWriter>
#include <QRegularExpression>

namespace printing {

namespace {

const QString kFontName = QStringLiteral("Century Schoolbook");
const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kParagraphLeft = 600;
constexpr int kParagraphMargins = 1800;
constexpr int kCentreShift = 350;
constexpr int kFooterFromBottom = 2530;

const platform::SurfaceFont kFooterFont{kFontName, 9, false, true, false};

// The longest start of `word` that fits into `width`; at least one character, so that a word
// wider than the line still moves on.
qsizetype fitting_prefix(const platform::PrintSurface& surface, const QString& word, int width) {
    qsizetype low = 1;
    qsizetype high = word.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (surface.text_width(word.left(middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

QString web_line() {
    //: The printed page's footer: %1 is the web site, %2 the mail address.
    return QCoreApplication::translate("RecipePrinter",
                                       "Find more drinks at %1 and write to us at %2")
        .arg(platform::publisher::kWebSite, platform::publisher::kEmail);
}

void RecipePrinter::Print_Center(const QString& text) {
    int w = surface_.page_width() - surface_.text_width(text);
    if (w < 0)
        w = 0;
    surface_.set_current_x(w / 2 - kCentreShift);
    print_body_line(text);
}

void RecipePrinter::Print_Paragraph(const QString& text) {
    const int width = surface_.page_width() - kParagraphMargins;
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(line_end))
        wrap_line(line, width);
    print_body_line(QString());
    print_body_line(QString());
}

// One line of the text: words go on while the words up to the next blank fit; blanks are the
// only break points, and the blanks after a break are dropped.
void RecipePrinter::wrap_line(const QString& line, int width) {
    QString s = line + QLatin1Char(' ');
    qsizetype b = 0; // position (from 1) of the last accepted blank; 0 for none
    do {
        const qsizetype n = s.indexOf(QLatin1Char(' '), b) + 1;
        surface_.set_current_x(kParagraphLeft);
        if (n == 0) {
            print_body_line(s);
            s.clear();
        } else if (surface_.text_width(s.left(n - 1)) > width) {
            if (b == 0) {
                // A single word wider than the line is cut at the width.
                const qsizetype cut = fitting_prefix(surface_, s.left(n - 1), width);
                print_body_line(s.left(cut));
                s.remove(0, cut);
            } else {
                print_body_line(s.left(b - 1));
                s.remove(0, b);
                qsizetype blanks = 0;
                while (blanks < s.size() && s[blanks] == QLatin1Char(' '))
                    ++blanks;
                s.remove(0, blanks);
                b = 0;
            }
        } else {
            b = n;
        }
    } while (!s.isEmpty());
}

void RecipePrinter::print_body_line(const QString& text) {
    if (footer_top_ > 0) {
        const bool blank = text.trimmed().isEmpty();
        if (surface_.current_y() + surface_.text_height(text) > footer_top_)
            page_full_ = true;
        if (page_full_ && blank) {
            // Spacing that would reach the footer is dropped, so it starts no page of its own.
            surface_.set_current_x(0);
            return;
        }
        if (page_full_ && surface_.current_y() > 0) {
            const platform::SurfaceFont font = surface_.font();
            const int x = surface_.current_x();
            print_footer();
            surface_.new_page();
            surface_.set_font(font);
            surface_.set_current_x(x);
        }
        page_full_ = false;
    }
    surface_.print_line(text);
}

void RecipePrinter::print_footer() {
    const int reserved = footer_top_;
    footer_top_ = 0; // the footer itself never breaks
    surface_.set_font(kFooterFont);
    surface_.set_current_y(reserved);
    Print_Center(tr("This drink from the annals of Tapwright Tobi"));
    surface_.set_italic(false);
    Print_Center(web_line());
    surface_.set_font_size(11);
    surface_.set_bold(true);
    surface_.set_italic(true);
    Print_Center(tr("-- Don't Drink and Drive --"));
    footer_top_ = reserved;
}

bool RecipePrinter::Print_Recipe(const RecipeText& recipe) {
    // The footer's top, measured in its own 9-point italic, stands the same on every page.
    const platform::SurfaceFont start_font = surface_.font();
    surface_.set_font(kFooterFont);
    footer_top_ = surface_.page_height() - kFooterFromBottom -
                  3 * surface_.text_height(QStringLiteral("This "));
    surface_.set_font(start_font);

    // Each document starts in regular type: the name's font never turns italic off itself.
    surface_.set_italic(false);
    surface_.set_font_size(24);
    surface_.set_underline(true);
    surface_.set_bold(true);
    surface_.set_font_name(kFontName);
    Print_Center(recipe.name);

    surface_.set_font_size(10);
    surface_.set_bold(false);
    surface_.set_underline(false);
    surface_.set_italic(true);
    if (quantities::leading_number(recipe.servings.toStdString()) > 1)
        //: Under the drink's name; %1 is the number of servings, always more than one.
        Print_Center(tr("makes %1 servings").arg(recipe.servings));
    else
        print_body_line(QString());
    print_body_line(QString());
    print_body_line(QString());

    surface_.set_italic(false);
    surface_.set_font_size(12);
    QString list = recipe.ingredients + kLineEnd;
    while (!list.isEmpty()) {
        const qsizetype end = list.indexOf(kLineEnd);
        Print_Center(list.left(end));
        list.remove(0, end + kLineEnd.size());
    }
    print_body_line(QString());
    print_body_line(QString());

    Print_Paragraph(recipe.directions);
    Print_Paragraph(recipe.comments);

    print_footer();
    footer_top_ = 0;
    page_full_ = false;
    return surface_.end_document();
}

PageDrawing recipe_drawing(const RecipeText& recipe) {
    return [recipe](QPagedPaintDevice& device) {
        platform::PainterSurface surface(device);
        if (surface.ok() && RecipePrinter(surface).Print_Recipe(recipe))
            return platform::DrawFailure::None;
        return surface.error();
    };
}

void print_recipe(QWidget* parent, const RecipeText& recipe) {
    print_document(parent, recipe.name, recipe_drawing(recipe));
}

} // namespace printing
