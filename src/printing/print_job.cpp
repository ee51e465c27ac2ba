/*
 * Takes a document from drawing to its destination: a default printer if one is found, otherwise a
 * PDF file the user names. The choice is made first, because it decides the page layout the
 * document is drawn with. Failures in drawing, printing and saving all end as one error text, and
 * an empty text means success.
 */
#include "printing/print_job.h"

#include "platform/cups_printer.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/whole_file.h"
#include "wording/file_messages.h"
#include "wording/print_messages.h"

#include <QPageLayout>
#include <memory>

namespace printing {

bool print_document(QWidget* parent, const QString& document_name,
                    const platform::DrawDocument& draw) {
    platform::PrinterLookup lookup = platform::PrinterLookup::NoPrinter;
    std::unique_ptr<platform::CupsPrinter> printer;
    {
        // The block ends the wait cursor before a question can be asked.
        platform::WaitCursor hourglass;
        printer = platform::CupsPrinter::find_default(&lookup);
    }
    QString path;
    if (!printer) {
        // Printers without a default: we do not guess which one the user meant.
        if (!platform::dialogs().ask_yes_no(parent, platform::print_title(),
                                            wording::PrintMessages::save_instead(lookup)))
            return false;
        path = platform::dialogs().ask_save_file(parent, wording::PrintMessages::save_title(),
                                                 platform::suggested_pdf_path(document_name),
                                                 wording::PrintMessages::save_filter());
        // Without a file name the user chose not to save, so false is returned with no message.
        if (path.isEmpty())
            return false;
    }
    QString error;
    {
        platform::WaitCursor hourglass;
        QByteArray pdf;
        const platform::DrawFailure drawn = platform::render_pdf(
            document_name, printer ? printer->page_layout() : platform::pdf_file_layout(), draw,
            &pdf);
        // After a failed drawing nothing is sent or written, so no incomplete document gets out.
        if (drawn != platform::DrawFailure::None) {
            error = wording::PrintMessages::drawing(drawn);
        } else if (printer) {
            // The wording must be empty for a job that went well, since an empty error is what
            // counts as success below.
            error = wording::PrintMessages::job(printer->print_pdf(document_name, pdf));
        } else {
            const platform::FileProblem problem = platform::write_file_whole(path, pdf);
            if (!problem.ok())
                error = wording::FileMessages::not_written(problem);
        }
    }
    if (error.isEmpty())
        return true;
    // Shown after the block above, so the wait cursor is gone by then.
    platform::dialogs().inform(parent, platform::print_title(),
                               wording::PrintMessages::not_printed(error),
                               platform::MessageIcon::Warning);
    return false;
}

} // namespace printing
