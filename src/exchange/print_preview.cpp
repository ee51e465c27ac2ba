#include "exchange/print_preview.h"

#include "platform/cups_printer.h"
#include "platform/dialogs.h"
#include "platform/painter_surface.h"
#include "platform/printer.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace exchange {

namespace {

// Keeps the previewed printer as long as the dialog that draws on it.
class PrinterHolder : public QObject {
public:
    PrinterHolder(std::unique_ptr<QPrinter> printer, QObject* owner)
        : QObject(owner), printer_(std::move(printer)) {}
    QPrinter* printer() const { return printer_.get(); }
    QString last_error;

private:
    std::unique_ptr<QPrinter> printer_;
};

// Without a default printer nothing is asked here: the page is shown as its PDF would be, and
// printing from the preview offers Qt's own choice of printer or file.
std::unique_ptr<QPrinter> preview_printer(const QString& document_name) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(document_name);
        return printer;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(platform::pdf_file_layout());
    printer->setDocName(document_name);
    return printer;
}

} // namespace

QPrintPreviewDialog* open_print_preview(QWidget* parent, const printing::RecipeText& recipe) {
    auto* holder = new PrinterHolder(preview_printer(recipe.name), nullptr);
    auto* dialog = new QPrintPreviewDialog(holder->printer(), parent);
    // Made after the dialog's own parts, the printer goes after them too.
    holder->setParent(dialog);
    dialog->setObjectName(QStringLiteral("print_preview"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, holder,
                     [holder, recipe](QPrinter* printer) {
                         platform::PainterSurface surface(*printer);
                         const bool printed =
                             surface.ok() && printing::RecipePrinter(surface).Print_Recipe(recipe);
                         holder->last_error = printed ? QString() : surface.error();
                     });
    // The dialog is accepted once it printed; the last drawing was then the printed one.
    QObject::connect(dialog, &QDialog::finished, holder, [holder, parent](int result) {
        if (result == QDialog::Accepted && !holder->last_error.isEmpty())
            platform::dialogs().inform(
                parent, platform::kPrintTitle,
                QStringLiteral("The page was not printed.\r\r%1").arg(holder->last_error),
                platform::MessageIcon::Warning);
    });
    dialog->open();
    return dialog;
}

} // namespace exchange
