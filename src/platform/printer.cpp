#include "platform/printer.h"

#include "platform/desktop.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <dlfcn.h>

namespace platform {

namespace {

QString suggested_pdf_path(const QString& document_name) {
    QString name = document_name.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("print");
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

// The answer CUPS gave the last job, from the libcups that Qt's print plugin loaded to send it.
// Linking libcups ourselves would load it, and the TLS and Kerberos libraries it needs, at every
// start for a lookup made only after printing; a process that never loaded it sent no job.
struct CupsAnswer {
    ipp_status_t status = IPP_STATUS_OK;
    QString message;
};

CupsAnswer last_cups_answer() {
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return {};
    using LastError = ipp_status_t (*)();
    using LastErrorString = const char* (*)();
    const auto last_error = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const auto last_string = reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    CupsAnswer answer;
    if (last_error)
        answer.status = last_error();
    if (last_string)
        if (const char* text = last_string())
            answer.message = QString::fromLocal8Bit(text);
    dlclose(cups);
    return answer;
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
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return {};
    const CupsAnswer answer = last_cups_answer();
    if (answer.status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QStringLiteral("The printer %1 did not take the job: %2")
            .arg(printer.printerName(), answer.message);
    return {};
}

void print_document(QWidget* parent, const QString& document_name,
                    const std::function<QString(QPrinter&)>& print) {
    std::unique_ptr<QPrinter> printer = open_default_printer(parent, document_name);
    if (!printer)
        return;
    QString error;
    {
        WaitCursor hourglass;
        error = print(*printer);
    }
    if (!error.isEmpty())
        dialogs().inform(parent, kPrintTitle,
                         QStringLiteral("The page was not printed.\r\r%1").arg(error),
                         MessageIcon::Warning);
}

} // namespace platform
