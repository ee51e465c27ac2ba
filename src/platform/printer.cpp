#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace platform {

namespace {

QString suggested_pdf_path(const QString& document_name) {
    QString name = document_name.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("print");
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

} // namespace

std::unique_ptr<QPrinter> open_default_printer(QWidget* parent, const QString& document_name) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setDocName(document_name);
        return printer;
    }
    // Printers without a default: we do not guess which one the user meant.
    const QString missing = QPrinterInfo::availablePrinterNames().isEmpty()
                                ? QStringLiteral("No printer is set up on this computer")
                                : QStringLiteral("No printer is chosen as the default printer");
    if (!dialogs().ask_yes_no(
            parent, kPrintTitle,
            missing + QStringLiteral(", so nothing can be printed.\r\rSave the page as a PDF "
                                     "file instead?")))
        return nullptr;
    const QString path = dialogs().ask_save_file(parent, QStringLiteral("Save as PDF"),
                                                 suggested_pdf_path(document_name),
                                                 QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return nullptr;
    return pdf_printer(path, document_name);
}

std::unique_ptr<QPrinter> pdf_printer(const QString& path, const QString& document_name) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    // The border a printer leaves unprinted, so the page looks as it would on paper.
    printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    printer->setDocName(document_name);
    return printer;
}

QString printer_open_error(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("The file %1 could not be written.")
            .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return QStringLiteral("The printer %1 could not be opened.").arg(printer.printerName());
}

QString print_job_error(const QPrinter& printer) {
    if (printer.printerState() == QPrinter::Error)
        return printer_open_error(printer);
    // Qt hands the job to CUPS without looking at the answer; libcups keeps it for us.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QStringLiteral("The printer %1 did not take the job: %2")
            .arg(printer.printerName(), QString::fromLocal8Bit(cupsLastErrorString()));
    return {};
}

void tell_print_failure(QWidget* parent, const QString& reason) {
    dialogs().inform(parent, kPrintTitle,
                     QStringLiteral("The page was not printed.\r\r%1").arg(reason),
                     MessageIcon::Warning);
}

} // namespace platform
