#pragma once
// The default printer as CUPS knows it, reached through libcups itself: the program hands it
// the finished PDF as one job and reads the answer to that job. libcups is loaded at the first
// print, not at start-up, so a run that never prints loads none of it (nor the TLS and Kerberos
// libraries it needs).
#include "platform/print_failure.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <memory>

namespace platform {

// What looking for the default printer found.
enum class PrinterLookup {
    Found,
    NoLibrary, // libcups.so.2 is not installed
    NoService, // no CUPS server answers
    NoPrinter, // the server knows no printer
    NoDefault, // printers, but none is the default
};

class CupsPrinter {
public:
    // The default destination as every CUPS program finds it (LPDEST or PRINTER, the user's
    // lpoptions, then the server's default); nullptr, with the reason in *why, when none.
    static std::unique_ptr<CupsPrinter> find_default(PrinterLookup* why);
    ~CupsPrinter();
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;

    QString name() const { return name_; }
    // The printer's default paper, with the border it cannot print on (at least a quarter inch).
    QPageLayout page_layout() const;

    // Sends the PDF as one job and waits for its outcome: printed when the job was printed, or
    // is still printing when the wait ends; otherwise why the page did not come out.
    JobOutcome print_pdf(const QString& title, const QByteArray& pdf);

private:
    struct Handles;
    explicit CupsPrinter(std::unique_ptr<Handles> handles);
    // The job's state as the server tells it, until it leaves the queue or the wait ends.
    JobOutcome await_job(int job_id);

    std::unique_ptr<Handles> handles_;
    QString name_;
};

// The paper of a PDF file: Letter where the locale measures in US units, A4 elsewhere, with the
// quarter-inch border a printer leaves, so the page looks as it would on paper.
QPageLayout pdf_file_layout();

} // namespace platform
