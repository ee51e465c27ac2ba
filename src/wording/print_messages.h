#pragma once
// The words a user reads about a print that went wrong: the platform reports what failed (no
// printer, a page not drawn, what the printer did with the job); every print and the print
// preview word it here.
#include "platform/cups_printer.h"
#include "platform/print_failure.h"

#include <QCoreApplication>
#include <QString>

namespace wording {

class PrintMessages {
    Q_DECLARE_TR_FUNCTIONS(PrintMessages)

public:
    // Why a page could not be drawn.
    static QString drawing(platform::DrawFailure failure);
    // What the printer did with a job that did not come out.
    static QString job(const platform::JobOutcome& outcome);
    // The question when no printer can take the page: save it as a PDF file instead?
    static QString save_instead(platform::PrinterLookup lookup);
    // The file dialog's title and filter for that PDF file.
    static QString save_title();
    static QString save_filter();
    // The message of a print that failed, and of a preview that could not be shown.
    static QString not_printed(const QString& why);
    static QString not_shown(const QString& why);
};

} // namespace wording
