#include "platform/printer.h"

#include "platform/cups_printer.h"
#include "platform/desktop.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>

namespace platform {

QString print_title() {
    return QCoreApplication::translate("platform", "Print");
}

namespace {

// Dots per inch of the drawing, that of a high-resolution printer.
constexpr int kResolution = 1200;
// Long enough for any drink's name, well short of a file system's limit of 255 bytes.
constexpr qsizetype kLongestName = 100;

// Covers tabs, line breaks and invisible marks such as the zero-width joiner, which would not show
// in a file name.
bool read_specially(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString suggested_pdf_path(const QString& document_name) {
    QString name;
    name.reserve(document_name.size());
    for (const QChar c : document_name) {
        if (c == QLatin1Char('"'))
            name += QLatin1Char('\''); // the file dialog reads quoted text as a list of names
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            name += QLatin1Char('-');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || read_specially(c))
            name += QLatin1Char(' '); // the file dialog takes * and ? as a filter
        else
            name += c;
    }
    name = name.simplified();
    // A leading dot hides the file; a leading tilde is read as someone's home folder.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('~')))
        name = name.mid(1).trimmed();
    if (name.size() > kLongestName) {
        name.truncate(kLongestName);
        if (name.back().isHighSurrogate())
            name.chop(1);
        name = name.trimmed();
    }
    if (name.isEmpty())
        name = QStringLiteral("print");
    return QDir::home().filePath(name + QStringLiteral(".pdf"));
}

DrawFailure render_pdf(const QString& title, const QPageLayout& layout, const DrawDocument& draw,
                       QByteArray* pdf) {
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    DrawFailure error = DrawFailure::None;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setTitle(title);
        writer.setPageLayout(layout);
        error = draw(writer);
    }
    if (error == DrawFailure::None && pdf->isEmpty())
        error = DrawFailure::NotFinished;
    return error;
}

QPageLayout print_page_layout(QString* printer_name) {
    PrinterLookup lookup = PrinterLookup::NoPrinter;
    WaitCursor hourglass;
    const std::unique_ptr<CupsPrinter> printer = CupsPrinter::find_default(&lookup);
    if (printer_name)
        *printer_name = printer ? printer->name() : QString();
    // The reason in lookup is not needed here: whenever no printer is found, the paper is that of
    // a PDF file, the same choice print_document makes.
    return printer ? printer->page_layout() : pdf_file_layout();
}

} // namespace platform
