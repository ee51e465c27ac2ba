#pragma once
// The printed recipe: one page with the drink's name, the servings line, the ingredient lines
// centred, the directions and comments wrapped between the margins, and the three-line footer.
// It is built from what the main window shows, onto any printing surface.
#include "platform/print_failure.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace platform {
class PrintSurface;
}

namespace printing {

// The texts as the main window shows them.
struct RecipeText {
    QString name;        // the drink_name caption
    QString servings;    // the Number_People text
    QString ingredients; // the Ingredients caption: lines joined by CR LF
    QString directions;  // the d_directions text
    QString comments;    // the d_Tapwright text
};

// The footer's middle line, with the publisher's web and e-mail addresses.
QString web_line();

class RecipePrinter {
    Q_DECLARE_TR_FUNCTIONS(RecipePrinter)

public:
    explicit RecipePrinter(platform::PrintSurface& surface) : surface_(surface) {}

    // One line centred on the page in the current font.
    void Print_Center(const QString& text);
    // The text word-wrapped from x 600 to 1200 short of the page's right edge, then two empty
    // lines, in the current font. Line ends in the text start new lines.
    void Print_Paragraph(const QString& text);
    // The whole recipe, footer included, then the end of the document. A body that would run
    // into the footer continues on a new page, which gets the footer too. False when the
    // surface did not take the document (its error() says why).
    bool Print_Recipe(const RecipeText& recipe);

private:
    void print_body_line(const QString& text);
    void print_footer();
    void wrap_line(const QString& line, int width);

    platform::PrintSurface& surface_;
    int footer_top_ = 0; // 0 while no footer is reserved
    bool page_full_ = false;
};

// Draws a document on a paged device (a PDF writer or a preview's printer) and ends it; returns
// what failed, None when the document is complete.
using PageDrawing = std::function<platform::DrawFailure(QPagedPaintDevice&)>;

// The recipe's drawing, the one both Print Drink and Print Preview draw: Print_Recipe on a
// painter surface over the device. It keeps its own copy of the texts.
PageDrawing recipe_drawing(const RecipeText& recipe);

// Prints the recipe on the default printer (or, with none, into a PDF file the user names),
// with the hourglass meanwhile. Failures are told to the user; nothing is thrown.
void print_recipe(QWidget* parent, const RecipeText& recipe);

} // namespace printing
