#pragma once
// Print Preview: the pages Print Drink would print, drawn by the same recipe drawing on a printer
// laid out as a print would be now (the default printer's paper, or a PDF file's where there is
// none), shown in Qt's print preview widget. Its Print button is Print Drink's print: the same
// path, the same questions, the same messages.
#include "printing/recipe_print.h"

#include <QDialog>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QToolButton;

namespace printing {

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    // Draws the pages at once; error() tells why when they could not be drawn.
    explicit PrintPreview(const RecipeText& recipe, QWidget* parent = nullptr);
    ~PrintPreview() override;

    QPrintPreviewWidget* pages = nullptr;
    QToolButton* b_zoom_out = nullptr;
    QToolButton* b_zoom_in = nullptr;
    QToolButton* b_fit = nullptr;
    QToolButton* b_previous_page = nullptr;
    QToolButton* b_next_page = nullptr;
    QPushButton* b_print = nullptr;
    QPushButton* b_close = nullptr;

    platform::DrawFailure error() const { return error_; }
    int page_count() const;
    // The page shown, from 1.
    int current_page() const;
    // The printer the pages were laid out for; empty when they stand for a PDF file.
    QString printer_name() const { return printer_name_; }
    QPageLayout page_layout() const { return layout_; }
    // The device the preview draws on. It only ever draws into the preview (or a PDF file that
    // is named on it); printing goes the program's own way.
    QPrinter* printer() const { return printer_.get(); }

public Q_SLOTS:
    void zoom_in();
    void zoom_out();
    // The whole page in view, and kept so as the window is resized, until a zoom.
    void fit_page();
    // Also Page Up, Page Down, Home and End.
    void previous_page();
    void next_page();
    void first_page();
    void last_page();
    // Prints as Print Drink prints; the preview closes once the page went out.
    void print();

private:
    void draw_pages(QPrinter* printer);
    void show_page_state();

    RecipeText recipe_;
    PageDrawing drawing_;
    QPageLayout layout_;
    QString printer_name_;
    platform::DrawFailure error_ = platform::DrawFailure::None;
    std::unique_ptr<QPrinter> printer_;
};

// Opens the preview over the parent, modal to it, and returns at once; the dialog deletes itself
// when closed. Where the pages cannot be drawn the user is told and nothing opens (nullptr).
PrintPreview* open_print_preview(QWidget* parent, const RecipeText& recipe);

} // namespace printing
