/*
 * Turns the platform's print results into text for the user, one function for each stage: finding
 * a printer, drawing the page and sending the job. An outcome without a failure gives an empty
 * text from drawing() and job(), while save_instead() has a question for every value. The
 * not_printed and not_shown functions wrap a finished reason into the whole message. The English
 * strings are also the keys of the translations, so changing one detaches it from its translated
 * text.
 */
#include "wording/print_messages.h"

namespace wording {

using platform::DrawFailure;
using platform::JobOutcome;
using platform::PrinterLookup;

QString PrintMessages::drawing(DrawFailure failure) {
    switch (failure) {
    case DrawFailure::None:
        // No failure leads to the empty text at the end, so a caller can tell it from a worded
        // one.
        break;
    case DrawFailure::NotBegun:
        return tr("The page could not be drawn.");
    case DrawFailure::PageNotStarted:
        return tr("A new page could not be started.");
    case DrawFailure::NotFinished:
        return tr("The page could not be finished.");
    }
    return {};
}

// The printer's own words are added as they came, untranslated. For NotPrinted, Stopped and
// PrinterStopped they may be absent, and a shorter sentence is then chosen, so that no colon or
// pair of brackets is left with nothing in it.
QString PrintMessages::job(const JobOutcome& outcome) {
    const QString& printer = outcome.printer;
    const QString& said = outcome.said;
    switch (outcome.kind) {
    case JobOutcome::Kind::Printed:
        break;
    case JobOutcome::Kind::Refused:
        //: %2 is the printing service's own reason, as it gave it.
        return tr("The printer %1 did not take the job: %2").arg(printer, said);
    // The reason is worded here in full, so whatever the printer said is not shown; the same goes
    // for Held.
    case JobOutcome::Kind::CutOff:
        return tr("The printer %1 did not take the job: the page was cut off on its way")
            .arg(printer);
    case JobOutcome::Kind::Untold:
        return tr("The printer %1 did not tell what became of the job: %2").arg(printer, said);
    case JobOutcome::Kind::NotPrinted:
        return said.isEmpty() ? tr("The printer %1 did not print the job.").arg(printer)
                              //: %2 is what the printer said, such as "Filter failed".
                              : tr("The printer %1 did not print the job: %2").arg(printer, said);
    case JobOutcome::Kind::Stopped:
        return said.isEmpty() ? tr("The printer %1 stopped the job.").arg(printer)
                              : tr("The printer %1 stopped the job: %2").arg(printer, said);
    case JobOutcome::Kind::Held:
        return tr("The printer %1 holds the job until it is released.").arg(printer);
    // With "Office" and "out of paper" this begins "The printer Office is stopped (out of paper)";
    // with nothing said, the brackets are dropped. Passing both values in one arg() call keeps a
    // "%2" inside a printer's name as it is.
    case JobOutcome::Kind::PrinterStopped:
        return said.isEmpty()
                   ? tr("The printer %1 is stopped; the job waits in its queue until the "
                        "printer is started again.")
                         .arg(printer)
                   //: %2 is why the printer is stopped, as the printer said it.
                   : tr("The printer %1 is stopped (%2); the job waits in its queue until the "
                        "printer is started again.")
                         .arg(printer, said);
    }
    return {};
}

// Each text states why nothing can be printed and then asks the same question, so the caller needs
// only a yes or no.
QString PrintMessages::save_instead(PrinterLookup lookup) {
    switch (lookup) {
    case PrinterLookup::NoLibrary:
        return tr("The printing library of this computer (libcups.so.2) is missing, so nothing "
                  "can be printed.\r\rSave the page as a PDF file instead?");
    case PrinterLookup::NoService:
        return tr("The printing service (CUPS) does not answer on this computer, so nothing can "
                  "be printed.\r\rSave the page as a PDF file instead?");
    case PrinterLookup::NoDefault:
        return tr("No printer is chosen as the default printer, so nothing can be printed.\r\r"
                  "Save the page as a PDF file instead?");
    // Found shares the text for no printer set up, so this function is meant to be called only
    // after a lookup that did not find one.
    case PrinterLookup::NoPrinter:
    case PrinterLookup::Found:
        break;
    }
    return tr("No printer is set up on this computer, so nothing can be printed.\r\rSave the "
              "page as a PDF file instead?");
}

QString PrintMessages::save_title() {
    return tr("Save as PDF");
}

// Qt's file dialogs take the pattern from the brackets, so it decides which files are listed, not
// just what the user reads.
QString PrintMessages::save_filter() {
    //: A file dialog's filter: the pattern in brackets stays as it is.
    return tr("PDF files (*.pdf)");
}

// The reason stands as a paragraph of its own and so has to be a full sentence, as those of
// drawing() are: "The page could not be drawn."
QString PrintMessages::not_printed(const QString& why) {
    return tr("The page was not printed.\r\r%1").arg(why);
}

QString PrintMessages::not_shown(const QString& why) {
    return tr("The page could not be shown.\r\r%1").arg(why);
}

} // namespace wording
