/*
 * Shows a recipe's pages in a dialog and prints them on request. The constructor does the main
 * work in order: it finds the page layout, sets up a PDF printer with it, and has the preview
 * widget draw on that printer, which leaves the result in error_ and the page count in the widget.
 * Buttons and shortcuts then go through the same slots, which move the widget and refresh the page
 * buttons. Printing does not reuse the preview's pages but draws the recipe again through
 * print_document().
 */
#include "printing/print_preview.h"

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "wording/print_messages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace printing {

namespace {

// One step in and one step out cancel each other, as the same factor is used for both.
constexpr double kZoomStep = 1.25;

// The text may be a bare sign such as "+", so the accessible name serves as the tooltip too and
// says in words what the button does.
QToolButton* tool_button(QWidget* parent, const char* name, const QString& text,
                         const QString& accessible_name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(accessible_name);
    button->setAccessibleName(accessible_name);
    button->setAutoRaise(true);
    return button;
}

QPushButton* push_button(QWidget* parent, const char* name, const QString& caption,
                         const QString& accessible_name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessible_name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // Print by accident.
    button->setAutoDefault(false);
    return button;
}

// A printer that only ever draws as a PDF, so it is laid out on exactly the paper given and
// never reaches a print queue by itself.
std::unique_ptr<QPrinter> preview_printer(const QString& document_name, const QPageLayout& layout) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(layout);
    printer->setDocName(document_name);
    return printer;
}

} // namespace

PrintPreview::PrintPreview(const RecipeText& recipe, QWidget* parent)
    : QDialog(parent), recipe_(recipe), drawing_(recipe_drawing(recipe)) {
    setObjectName(QStringLiteral("print_preview"));
    setWindowTitle(tr("Print Preview"));

    // Fills in printer_name_ as well, which stays empty when the layout is that of a PDF file.
    // Both are needed just below.
    layout_ = platform::print_page_layout(&printer_name_);
    printer_ = preview_printer(recipe_.name, layout_);

    // The widget only borrows the printer; printer_ keeps owning it and has to outlive the widget.
    pages = new QPrintPreviewWidget(printer_.get(), this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setAccessibleName(printer_name_.isEmpty()
                                 ? tr("Pages as saved in a PDF file")
                                 : tr("Pages as printed on %1").arg(printer_name_));
    // Connected before updatePreview(), which asks for the pages through this signal; otherwise
    // nothing would be drawn and error_ would stay at None.
    connect(pages, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::draw_pages);
    // Drawn now rather than when first shown, so a page that cannot be drawn is known before
    // the window opens, and the page count is there for the buttons.
    pages->updatePreview();
    pages->fitInView();

    b_zoom_out = tool_button(this, "b_zoom_out", QStringLiteral("\u2212"), tr("Zoom out"));
    b_zoom_out->setShortcut(QKeySequence::ZoomOut);
    b_zoom_in = tool_button(this, "b_zoom_in", QStringLiteral("+"), tr("Zoom in"));
    b_zoom_in->setShortcut(QKeySequence::ZoomIn);
    b_fit = tool_button(this, "b_fit", tr("Fit"), tr("Fit the page"));
    b_previous_page =
        tool_button(this, "b_previous_page", QStringLiteral("\u25C0"), tr("Previous page"));
    b_next_page = tool_button(this, "b_next_page", QStringLiteral("\u25B6"), tr("Next page"));
    b_print = push_button(this, "b_print", tr("&Print"), tr("Print"));
    b_close = push_button(this, "b_close", tr("&Close"), tr("Close"));

    auto* tools = new QHBoxLayout;
    tools->addWidget(b_zoom_out);
    tools->addWidget(b_zoom_in);
    tools->addWidget(b_fit);
    tools->addSpacing(12);
    tools->addWidget(b_previous_page);
    tools->addWidget(b_next_page);
    tools->addStretch();
    tools->addWidget(b_print);
    tools->addWidget(b_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    // The stretch of 1 gives the pages the height that the row of buttons leaves.
    layout->addWidget(pages, 1);

    // Several pages are stepped through; one page needs no steps.
    const bool several = page_count() > 1;
    b_previous_page->setVisible(several);
    b_next_page->setVisible(several);

    connect(b_zoom_out, &QToolButton::clicked, this, &PrintPreview::zoom_out);
    connect(b_zoom_in, &QToolButton::clicked, this, &PrintPreview::zoom_in);
    connect(b_fit, &QToolButton::clicked, this, &PrintPreview::fit_page);
    connect(b_previous_page, &QToolButton::clicked, this, &PrintPreview::previous_page);
    connect(b_next_page, &QToolButton::clicked, this, &PrintPreview::next_page);
    connect(b_print, &QPushButton::clicked, this, &PrintPreview::print);
    connect(b_close, &QPushButton::clicked, this, &QDialog::reject);
    // Covers page changes made by scrolling, which do not pass through the slots of this class.
    connect(pages, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::show_page_state);
    // Called once by hand, so the buttons are right before the first signal comes.
    show_page_state();

    // A page as tall as most of the screen, at the paper's proportions.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With 1000 pixels available the height is 800; without a screen it is 800 as well.
    const int height = screen ? screen->availableGeometry().height() * 4 / 5 : 800;
    const QSizeF paper = layout_.fullRect(QPageLayout::Point).size();
    // A4 is 595 by 842 points, so a height of 800 gives a width of 565, plus 40 to spare for what
    // surrounds the page: 605.
    resize(int(height * paper.width() / paper.height()) + 40, height);
    // Comes after resize(), because a window not yet shown is centred by its current size.
    platform::Centre_Window(this);
    // The page keys step through the pages from anywhere in the window, as the page buttons do.
    const auto page_key = [this](Qt::Key key, void (PrintPreview::*step)()) {
        // The dialog is the shortcut's parent and deletes it. Unlike the page buttons, these
        // shortcuts are not disabled on the first or last page.
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, step);
    };
    page_key(Qt::Key_PageDown, &PrintPreview::next_page);
    page_key(Qt::Key_PageUp, &PrintPreview::previous_page);
    page_key(Qt::Key_Home, &PrintPreview::first_page);
    page_key(Qt::Key_End, &PrintPreview::last_page);
    pages->setFocus();
}

// The preview widget draws on the printer to its end, so it goes first.
PrintPreview::~PrintPreview() {
    // Left to Qt, the widget would be deleted in the base class destructor, after printer_ is
    // already gone. Deleting it here also takes it off the dialog's list of children, so it is not
    // deleted twice.
    delete pages;
}

void PrintPreview::draw_pages(QPrinter* printer) {
    // Runs each time the widget asks for its pages, so error_ tells of the latest drawing only.
    error_ = drawing_(*printer);
}

int PrintPreview::page_count() const {
    return pages->pageCount();
}

int PrintPreview::current_page() const {
    return pages->currentPage();
}

void PrintPreview::zoom_in() {
    pages->zoomIn(kZoomStep);
}

void PrintPreview::zoom_out() {
    pages->zoomOut(kZoomStep);
}

void PrintPreview::fit_page() {
    pages->fitInView();
}

// The widget tells a page change only when the user scrolls to another page, not when it is set.
void PrintPreview::previous_page() {
    // Page Up on page 1 asks for page 0, which the widget ignores, as it does a page past the
    // last.
    pages->setCurrentPage(current_page() - 1);
    show_page_state();
}

void PrintPreview::next_page() {
    pages->setCurrentPage(current_page() + 1);
    show_page_state();
}

void PrintPreview::first_page() {
    pages->setCurrentPage(1);
    show_page_state();
}

void PrintPreview::last_page() {
    pages->setCurrentPage(page_count());
    show_page_state();
}

// On page 1 of 3 only Next is enabled, on page 2 both are, on page 3 only Previous.
void PrintPreview::show_page_state() {
    const int page = current_page();
    b_previous_page->setEnabled(page > 1);
    b_next_page->setEnabled(page < page_count());
}

void PrintPreview::print() {
    // On false, whether the job failed or the user declined to save, the preview stays open for
    // another try.
    if (print_document(this, recipe_.name, drawing_))
        accept();
}

// The dialog is built in full before it is known whether it can be shown, since the constructor
// draws the pages.
PrintPreview* open_print_preview(QWidget* parent, const RecipeText& recipe) {
    auto* dialog = new PrintPreview(recipe, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->error() != platform::DrawFailure::None) {
        // The message belongs to the parent, because the dialog itself has not been shown.
        platform::dialogs().inform(
            parent, platform::print_title(),
            wording::PrintMessages::not_shown(wording::PrintMessages::drawing(dialog->error())),
            platform::MessageIcon::Warning);
        // Deleted by hand: WA_DeleteOnClose acts only on closing, and this dialog was never
        // opened.
        delete dialog;
        return nullptr;
    }
    dialog->open();
    // The pointer is good only until the dialog closes, so a caller that keeps it should hold it
    // in a QPointer.
    return dialog;
}

} // namespace printing
