#include "platform/printer.h"

#include "platform/cups_printer.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace platform {

QString print_title() {
    return QCoreApplication::translate("platform", "Print");
}

namespace {

// Dots per inch of the drawing, that of a high-resolution printer.
constexpr int kResolution = 1200;
// Long enough for any drink's name, well short of a file system's limit of 255 bytes.
constexpr qsizetype kLongestName = 100;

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

QString not_written(const QString& path, const QString& reason) {
    return QStringLiteral("The file %1 could not be written. %2")
        .arg(QDir::toNativeSeparators(path), reason)
        .trimmed();
}

// For what is not a regular file (a device, a pipe): no file can stand beside it to be renamed.
QString write_directly(const QString& path, const QByteArray& pdf) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return not_written(path, file.errorString());
    if (file.write(pdf) != pdf.size() || !file.flush())
        return not_written(path, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return not_written(path, file.errorString());
    return {};
}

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

QString suggested_pdf_path(const QString& document_name) {
    QString name;
    name.reserve(document_name.size());
    for (const QChar c : document_name) {
        if (c == QLatin1Char('"'))
            name += QLatin1Char('\''); // the file dialog reads quoted text as a list of names
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            name += QLatin1Char('-');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?'))
            name += QLatin1Char(' '); // the file dialog takes these as a filter
        else if (read_specially(c))
            name += QLatin1Char(' ');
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

QString render_pdf(const QString& title, const QPageLayout& layout, const DrawDocument& draw,
                   QByteArray* pdf) {
    pdf->clear();
    QBuffer buffer(pdf);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setTitle(title);
        writer.setPageLayout(layout);
        error = draw(writer);
    }
    if (error.isEmpty() && pdf->isEmpty())
        error = finishing_error();
    return error;
}

QString write_pdf_file(const QString& path, const QByteArray& pdf) {
    const QFileInfo target(path);
    if (target.isDir())
        return not_written(path, QStringLiteral("It is a folder."));
    if (target.exists() && !target.isFile())
        return write_directly(path, pdf);
    // Through a link, the file it points to is replaced, not the link.
    const QString final_path = target.isSymLink() && !target.canonicalFilePath().isEmpty()
                                   ? target.canonicalFilePath()
                                   : target.absoluteFilePath();
    // Not QSaveFile: in Qt 6.4 a QSaveFile whose writing failed removes the file it was to
    // replace. A file of our own beside the target, made anew, is renamed over it at the end.
    QFile part;
    for (int attempt = 0; attempt < 10 && !part.isOpen(); ++attempt) {
        part.setFileName(QStringLiteral("%1.%2.part")
                             .arg(final_path)
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            part.error() != QFileDevice::OpenError)
            break;
    }
    if (!part.isOpen())
        return not_written(path, part.errorString());
    const auto give_up = [&part, &path](const QString& reason) {
        part.close();
        part.remove();
        return not_written(path, reason);
    };
    if (part.write(pdf) != pdf.size() || !part.flush())
        return give_up(part.errorString());
    if (::fsync(part.handle()) != 0)
        return give_up(QString::fromLocal8Bit(std::strerror(errno)));
    part.close();
    if (part.error() != QFileDevice::NoError)
        return give_up(part.errorString());
    if (QFileInfo(part.fileName()).size() != pdf.size())
        return give_up(QString());
    if (target.exists())
        part.setPermissions(QFile::permissions(final_path));
    if (::rename(QFile::encodeName(part.fileName()).constData(),
                 QFile::encodeName(final_path).constData()) != 0)
        return give_up(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

QString drawing_error() {
    return QStringLiteral("The page could not be drawn.");
}

QString finishing_error() {
    return QStringLiteral("The page could not be finished.");
}

QPageLayout print_page_layout(QString* printer_name) {
    PrinterLookup lookup = PrinterLookup::NoPrinter;
    WaitCursor hourglass;
    const std::unique_ptr<CupsPrinter> printer = CupsPrinter::find_default(&lookup);
    if (printer_name)
        *printer_name = printer ? printer->name() : QString();
    return printer ? printer->page_layout() : pdf_file_layout();
}

bool print_document(QWidget* parent, const QString& document_name, const DrawDocument& draw) {
    PrinterLookup lookup = PrinterLookup::NoPrinter;
    std::unique_ptr<CupsPrinter> printer;
    {
        WaitCursor hourglass;
        printer = CupsPrinter::find_default(&lookup);
    }
    QString path;
    if (!printer) {
        // Printers without a default: we do not guess which one the user meant.
        if (!dialogs().ask_yes_no(parent, print_title(),
                                  lookup_failure(lookup) +
                                      QStringLiteral(", so nothing can be printed.\r\rSave the "
                                                     "page as a PDF file instead?")))
            return false;
        path = dialogs().ask_save_file(parent, QStringLiteral("Save as PDF"),
                                       suggested_pdf_path(document_name),
                                       QStringLiteral("PDF files (*.pdf)"));
        if (path.isEmpty())
            return false;
    }
    QString error;
    {
        WaitCursor hourglass;
        QByteArray pdf;
        error = render_pdf(document_name, printer ? printer->page_layout() : pdf_file_layout(),
                           draw, &pdf);
        if (error.isEmpty())
            error = printer ? printer->print_pdf(document_name, pdf) : write_pdf_file(path, pdf);
    }
    if (error.isEmpty())
        return true;
    dialogs().inform(parent, print_title(),
                     QStringLiteral("The page was not printed.\r\r%1").arg(error),
                     MessageIcon::Warning);
    return false;
}

} // namespace platform
