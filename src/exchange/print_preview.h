#pragma once
// Print Preview: the pages Print Drink would print, drawn by the very same recipe code on the
// preview's printer, in Qt's print preview, from which the user can print them. The preview
// stands for the default printer, or, where none is set up, for a PDF page.
#include "printing/recipe_print.h"

class QPrintPreviewDialog;
class QWidget;

namespace exchange {

// Opens the preview over the parent, modal to it, and returns at once; the dialog deletes
// itself when closed. A page that fails to print from it is told as Print Drink tells it.
QPrintPreviewDialog* open_print_preview(QWidget* parent, const printing::RecipeText& recipe);

} // namespace exchange
