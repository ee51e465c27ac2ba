#pragma once
// What went wrong on the way from a drawn page to paper, as facts: which step failed and what
// the printer said. The words a user reads about them are wording's (print_messages.h).
#include <QString>

namespace platform {

// Drawing a document with QPainter on a PDF writer or a printer.
enum class DrawFailure {
    None,
    NotBegun,       // QPainter::begin() failed
    PageNotStarted, // a new sheet could not be started
    NotFinished,    // QPainter::end() failed, or nothing was written
};

// What became of a job handed to a CUPS printer.
struct JobOutcome {
    enum class Kind {
        Printed,        // printed, or still printing when the wait ended
        Refused,        // the printer did not take the job
        CutOff,         // the document broke off on its way, and the job was cancelled
        Untold,         // the printer did not tell what became of the job
        NotPrinted,     // cancelled, aborted, or completed with errors
        Stopped,        // the job stays stopped
        Held,           // held until it is released
        PrinterStopped, // the printer is stopped; the job waits in its queue
    };
    Kind kind = Kind::Printed;
    QString printer;
    // What CUPS or the printer said, as it said it; empty when it said nothing.
    QString said;

    bool printed() const { return kind == Kind::Printed; }
};

} // namespace platform
