#pragma once
// What every print needs: the document drawn into a PDF in memory, on the paper of where it
// goes (printing/print_job.h hands it to the printer or to a PDF file), and the name offered
// for such a file.
#include "platform/print_failure.h"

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

// Draws one document on the writer and ends it (QPainter::end()); returns what failed, None
// when the document is complete.
using DrawDocument = std::function<DrawFailure(QPdfWriter&)>;

// Draws the document into *pdf on the given paper, at the resolution of a high-resolution
// printer. Returns what failed, None on success.
DrawFailure render_pdf(const QString& title, const QPageLayout& layout, const DrawDocument& draw,
                       QByteArray* pdf);

// The file name offered for saving a document as PDF, in the home folder: the document's name
// without anything the file dialog or the file system reads specially, ending in ".pdf".
QString suggested_pdf_path(const QString& document_name);

// The paper a print started now would be drawn on: the default printer's, or a PDF file's where
// there is none. *printer_name, where given, gets the printer's name, or is emptied for a file.
QPageLayout print_page_layout(QString* printer_name = nullptr);

} // namespace platform
