#include "printing/print_job.h"

#include "platform/cups_printer.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/whole_file.h"
#include "wording/file_messages.h"

#include <QPageLayout>
#include <memory>

namespace printing {

namespace {

using platform::PrinterLookup;

QString lookup_failure(PrinterLookup lookup) {
    switch (lookup) {
    case PrinterLookup::NoLibrary:
        return QStringLiteral("The printing library of this computer (libcups.so.2) is missing");
    case PrinterLookup::NoService:
        return QStringLiteral("The printing service (CUPS) does not answer on this computer");
    case PrinterLookup::NoDefault:
        return QStringLiteral("No printer is chosen as the default printer");
    case PrinterLookup::NoPrinter:
    case PrinterLookup::Found:
        break;
    }
    return QStringLiteral("No printer is set up on this computer");
}

} // namespace

bool print_document(QWidget* parent, const QString& document_name,
                    const platform::DrawDocument& draw) {
    PrinterLookup lookup = PrinterLookup::NoPrinter;
    std::unique_ptr<platform::CupsPrinter> printer;
    {
        platform::WaitCursor hourglass;
        printer = platform::CupsPrinter::find_default(&lookup);
    }
    QString path;
    if (!printer) {
        // Printers without a default: we do not guess which one the user meant.
        if (!platform::dialogs().ask_yes_no(
                parent, platform::print_title(),
                lookup_failure(lookup) + QStringLiteral(", so nothing can be printed.\r\rSave the "
                                                        "page as a PDF file instead?")))
            return false;
        path = platform::dialogs().ask_save_file(parent, QStringLiteral("Save as PDF"),
                                                 platform::suggested_pdf_path(document_name),
                                                 QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty())
            return false;
    }
    QString error;
    {
        platform::WaitCursor hourglass;
        QByteArray pdf;
        error = platform::render_pdf(document_name,
                                     printer ? printer->page_layout() : platform::pdf_file_layout(),
                                     draw, &pdf);
        if (error.isEmpty() && printer) {
            error = printer->print_pdf(document_name, pdf);
        } else if (error.isEmpty()) {
            const platform::FileProblem problem = platform::write_file_whole(path, pdf);
            if (!problem.ok())
                error = wording::FileMessages::not_written(problem);
        }
    }
    if (error.isEmpty())
        return true;
    platform::dialogs().inform(parent, platform::print_title(),
                               QStringLiteral("The page was not printed.\r\r%1").arg(error),
                               platform::MessageIcon::Warning);
    return false;
}

} // namespace printing
