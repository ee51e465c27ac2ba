#pragma once
// One path for every print: the document is drawn into a PDF in memory, on the paper of where it
// goes, and then handed whole either to the default printer, whose answer to that job is read,
// or, where there is none (common on Linux), to a PDF file the user names instead, written
// beside its place and put under its name only once every byte is on disk.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QPageLayout;
class QPdfWriter;
class QWidget;

namespace platform {

// The title of the program's printing messages.
QString print_title();

// Draws one document on the writer and ends it (QPainter::end()); returns the reason of a
// failure, empty when the document is complete.
using DrawDocument = std::function<QString(QPdfWriter&)>;

// Draws the document into *pdf on the given paper, at the resolution of a high-resolution
// printer. Returns the reason of a failure, empty on success.
QString render_pdf(const QString& title, const QPageLayout& layout, const DrawDocument& draw,
                   QByteArray* pdf);

// Writes the bytes as the file at `path`: through a temporary file beside it that replaces the
// file only once all of it is written and flushed, so a failure leaves nothing cut under that
// name. A device such as /dev/full is written directly. Returns the reason of a failure.
QString write_pdf_file(const QString& path, const QByteArray& pdf);

// The file name offered for saving a document as PDF, in the home folder: the document's name
// without anything the file dialog or the file system reads specially, ending in ".pdf".
QString suggested_pdf_path(const QString& document_name);

// Why QPainter::begin() failed on a PDF writer.
QString drawing_error();
// Why a document drawn on a PDF writer could not be ended (QPainter::end() failed, or nothing
// was written).
QString finishing_error();

// The paper a print started now would be drawn on: the default printer's, or a PDF file's where
// there is none. *printer_name, where given, gets the printer's name, or is emptied for a file.
QPageLayout print_page_layout(QString* printer_name = nullptr);

// One print job from start to end: finds the default printer (or, with none, offers a PDF file
// in its place), draws the document under the hourglass, hands it over, and tells the user why
// when it did not arrive. True when the document reached the printer or the file; false when it
// failed (and was told) or the user chose not to save it.
bool print_document(QWidget* parent, const QString& document_name, const DrawDocument& draw);

} // namespace platform
