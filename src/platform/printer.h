#pragma once
// Finding where a print job goes: the default printer, or, where none is set up (common on
// Linux), a PDF file the user names instead. Also how a finished job tells whether the printer
// took it.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {

// The title of the program's printing messages.
inline const QString kPrintTitle = QStringLiteral("Print");

// The default printer, at its high resolution. With no printer the user is told so and
// offered to save a PDF file instead; nullptr when there is neither (or the user declined).
std::unique_ptr<QPrinter> open_default_printer(QWidget* parent, const QString& document_name);

// A printer that writes a PDF file, through the same drawing code as a real printer, with a
// quarter-inch border like a real one.
std::unique_ptr<QPrinter> pdf_printer(const QString& path, const QString& document_name);

// Why QPainter::begin() on this printer failed.
QString printer_open_error(const QPrinter& printer);
// After QPainter::end(): why the printer did not take the job, or empty when it did.
QString print_job_error(const QPrinter& printer);

// One print job from start to end: opens the default printer (or the PDF file offered in its
// place), runs `print` on it under the hourglass, and tells the user why when it fails. `print`
// returns the reason of a failure, empty when the job was taken.
void print_document(QWidget* parent, const QString& document_name,
                    const std::function<QString(QPrinter&)>& print);

} // namespace platform
