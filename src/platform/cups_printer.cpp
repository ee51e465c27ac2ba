/*
 * Prints PDF data on the default printer through libcups, which is loaded at run time so that the
 * program can do without it. find_default looks up the printer and what it supports, and keeps
 * both in Handles for the later calls. page_layout turns the default paper into a layout;
 * print_pdf creates a job, sends the document in pieces and hands the job to await_job, which asks
 * the server about it until its fate is clear or the wait ends. CUPS keeps just one last error, so
 * it has to be read before the next CUPS call.
 */
#include "platform/cups_printer.h"

#include "platform/loaded_library.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>
#include <QTimer>
#include <cups/cups.h>
#include <optional>

namespace platform {

namespace {

// The border a printer leaves unprinted at least, in points.
constexpr double kLeastBorder = 18.0;
// How long a print waits for the job to leave the queue before taking it as printing.
constexpr int kJobWaitMs = 20000;
// At one question every 100 ms, a wait of 20 s comes to at most about 200 rounds, and a stopped
// job gets about 30 before it is reported.
constexpr int kPollMs = 100;
constexpr int kStoppedSettleMs = 3000;
constexpr qsizetype kChunk = qsizetype{64} * 1024;

// The part of libcups the program uses, with the header's own signatures.
struct CupsApi {
    // decltype uses only the declared type of each function and does not refer to its address, so
    // these lines need the header but no linking against libcups. load_cups fills the pointers.
    decltype(&::cupsGetNamedDest) get_named_dest;
    decltype(&::cupsGetDests2) get_dests;
    decltype(&::cupsFreeDests) free_dests;
    decltype(&::cupsLastError) last_error;
    decltype(&::cupsLastErrorString) last_error_string;
    decltype(&::cupsGetOption) get_option;
    decltype(&::cupsCopyDestInfo) copy_dest_info;
    decltype(&::cupsFreeDestInfo) free_dest_info;
    decltype(&::cupsGetDestMediaDefault) get_dest_media_default;
    decltype(&::cupsCreateDestJob) create_dest_job;
    decltype(&::cupsStartDestDocument) start_dest_document;
    decltype(&::cupsWriteRequestData) write_request_data;
    decltype(&::httpStatus) http_status;
    decltype(&::cupsFinishDestDocument) finish_dest_document;
    decltype(&::cupsCancelDestJob) cancel_dest_job;
    decltype(&::cupsDoRequest) do_request;
    decltype(&::cupsUser) user;
    decltype(&::ippNewRequest) ipp_new_request;
    decltype(&::ippAddString) ipp_add_string;
    decltype(&::ippAddStrings) ipp_add_strings;
    decltype(&::ippAddInteger) ipp_add_integer;
    decltype(&::ippFindAttribute) ipp_find_attribute;
    decltype(&::ippGetInteger) ipp_get_integer;
    decltype(&::ippGetString) ipp_get_string;
    decltype(&::ippGetCount) ipp_get_count;
    decltype(&::ippDelete) ipp_delete;
};

// Waits while the windows go on drawing: the event loop runs, but no click or key reaches a
// window meanwhile, so nothing starts in the middle of the print.
void wait_drawing(int ms) {
    // Clicks and keys held back here are not lost: Qt delivers them once an event loop runs
    // without this flag.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// All or nothing: the chain stops at the first name that cannot be resolved and the whole table is
// dropped, so code that holds a CupsApi need not test single pointers.
std::optional<CupsApi> load_cups() {
    void* library = load_library("libcups.so.2");
    if (!library)
        return std::nullopt;
    CupsApi api{};
    const bool all = resolve(library, "cupsGetNamedDest", api.get_named_dest) &&
                     resolve(library, "cupsGetDests2", api.get_dests) &&
                     resolve(library, "cupsFreeDests", api.free_dests) &&
                     resolve(library, "cupsLastError", api.last_error) &&
                     resolve(library, "cupsLastErrorString", api.last_error_string) &&
                     resolve(library, "cupsGetOption", api.get_option) &&
                     resolve(library, "cupsCopyDestInfo", api.copy_dest_info) &&
                     resolve(library, "cupsFreeDestInfo", api.free_dest_info) &&
                     resolve(library, "cupsGetDestMediaDefault", api.get_dest_media_default) &&
                     resolve(library, "cupsCreateDestJob", api.create_dest_job) &&
                     resolve(library, "cupsStartDestDocument", api.start_dest_document) &&
                     resolve(library, "cupsWriteRequestData", api.write_request_data) &&
                     resolve(library, "httpStatus", api.http_status) &&
                     resolve(library, "cupsFinishDestDocument", api.finish_dest_document) &&
                     resolve(library, "cupsCancelDestJob", api.cancel_dest_job) &&
                     resolve(library, "cupsDoRequest", api.do_request) &&
                     resolve(library, "cupsUser", api.user) &&
                     resolve(library, "ippNewRequest", api.ipp_new_request) &&
                     resolve(library, "ippAddString", api.ipp_add_string) &&
                     resolve(library, "ippAddStrings", api.ipp_add_strings) &&
                     resolve(library, "ippAddInteger", api.ipp_add_integer) &&
                     resolve(library, "ippFindAttribute", api.ipp_find_attribute) &&
                     resolve(library, "ippGetInteger", api.ipp_get_integer) &&
                     resolve(library, "ippGetString", api.ipp_get_string) &&
                     resolve(library, "ippGetCount", api.ipp_get_count) &&
                     resolve(library, "ippDelete", api.ipp_delete);
    if (!all)
        return std::nullopt;
    return api;
}

// The library is tried once, on the first call, and a failure is remembered too, so a libcups
// installed later is found only after a restart. The table lives as long as the program, which
// lets Handles and IppAnswer keep plain references to it.
const CupsApi* cups() {
    static const std::optional<CupsApi> api = load_cups();
    return api ? &*api : nullptr;
}

// IPP numbers its success codes from 0 up to this one, so an answer such as "ok, but attributes
// were ignored or substituted" does not count as a failure.
bool failed(ipp_status_t status) {
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

// Call it directly after the call that failed, since a later CUPS call replaces the text. No text
// gives an empty string, which print_pdf takes to mean that no reason is known.
QString last_error_text(const CupsApi& api) {
    const char* text = api.last_error_string();
    return text ? QString::fromUtf8(text) : QString();
}

// Raises each margin on its own to at least 18 points: a left margin of 10 becomes 18, a top
// margin of 25 stays 25. A printer that reports zero margins therefore still gets a border.
QPageLayout layout_with_border(const QPageSize& paper, QMarginsF margins_points) {
    margins_points = QMarginsF(
        qMax(margins_points.left(), kLeastBorder), qMax(margins_points.top(), kLeastBorder),
        qMax(margins_points.right(), kLeastBorder), qMax(margins_points.bottom(), kLeastBorder));
    return QPageLayout(paper, QPageLayout::Portrait, margins_points, QPageLayout::Point);
}

// Attributes of one IPP answer, freed with it.
class IppAnswer {
public:
    // Takes over the response, which may be null when the request got no answer; the getters then
    // give 0 or nothing.
    IppAnswer(const CupsApi& api, ipp_t* response) : api_(api), response_(response) {}
    ~IppAnswer() {
        if (response_)
            api_.ipp_delete(response_);
    }
    // A copy would free the same response a second time.
    IppAnswer(const IppAnswer&) = delete;
    IppAnswer& operator=(const IppAnswer&) = delete;

    bool ok() const { return response_ != nullptr; }
    // A missing attribute reads as 0, which is no valid job or printer state in IPP, where both
    // start at 3. Callers can compare the result without asking first whether the attribute came.
    int integer(const char* name) const {
        ipp_attribute_t* attribute = find(name);
        return attribute ? api_.ipp_get_integer(attribute, 0) : 0;
    }
    QStringList strings(const char* name) const {
        QStringList values;
        if (ipp_attribute_t* attribute = find(name)) {
            for (int i = 0; i < api_.ipp_get_count(attribute); ++i)
                if (const char* value = api_.ipp_get_string(attribute, i, nullptr))
                    values << QString::fromUtf8(value);
        }
        return values;
    }
    QString string(const char* name) const { return strings(name).value(0); }

private:
    // IPP_TAG_ZERO matches a value of any type, so keywords and texts are found the same way.
    ipp_attribute_t* find(const char* name) const {
        return response_ ? api_.ipp_find_attribute(response_, name, IPP_TAG_ZERO) : nullptr;
    }

    const CupsApi& api_;
    ipp_t* response_;
};

} // namespace

// Owns the printer's record and its capabilities for as long as the CupsPrinter lives. The
// connection is CUPS's shared default one and is not closed here.
struct CupsPrinter::Handles {
    const CupsApi& api;
    cups_dest_t* dest = nullptr;
    // The thread's own connection to the server of CUPS_SERVER, client.conf or the local one:
    // a connection made from the printer's URI would miss a server on a local socket.
    http_t* const http = CUPS_HTTP_DEFAULT;
    cups_dinfo_t* info = nullptr;
    static constexpr const char* kResource = "/";

    explicit Handles(const CupsApi& cups_api) : api(cups_api) {}
    ~Handles() {
        // Either pointer can still be null, because find_default drops a half-filled Handles when
        // one of its steps fails.
        if (info)
            api.free_dest_info(info);
        if (dest)
            api.free_dests(1, dest);
    }

    // Needs dest to be set. The QByteArray holds its own copy of the option's text.
    QByteArray printer_uri() const {
        return api.get_option("printer-uri-supported", dest->num_options, dest->options);
    }

    // An IPP request about this printer, sent on this job's connection.
    ipp_t* request(ipp_op_t operation) const {
        // The request goes to cupsDoRequest, which frees it, so callers must not delete it or use
        // it again. ippAddString copies its value, so the temporary from printer_uri() may end
        // with the statement.
        ipp_t* request = api.ipp_new_request(operation);
        api.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                           printer_uri().constData());
        api.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                           nullptr, api.user());
        return request;
    }
};

// Sets *why on every path, so why must not be null; a printer is returned only together with
// Found.
std::unique_ptr<CupsPrinter> CupsPrinter::find_default(PrinterLookup* why) {
    const CupsApi* api = cups();
    if (!api) {
        *why = PrinterLookup::NoLibrary;
        return nullptr;
    }
    auto handles = std::make_unique<Handles>(*api);
    // With a null name CUPS looks for the default printer.
    handles->dest = api->get_named_dest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!handles->dest) {
        // Saved before the printers are listed, because cupsGetDests2 sets the last error anew.
        // The list serves only to tell "there are printers but no default" from "there are none",
        // and is freed at once.
        const ipp_status_t lookup = api->last_error();
        cups_dest_t* dests = nullptr;
        const int count = api->get_dests(CUPS_HTTP_DEFAULT, &dests);
        const ipp_status_t listing = api->last_error();
        api->free_dests(count, dests);
        // Printers in the list settle the matter even when the first lookup reported an
        // unavailable service. Only an empty list is explained by the two saved statuses.
        if (count > 0)
            *why = PrinterLookup::NoDefault;
        else if (lookup == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                 listing == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            *why = PrinterLookup::NoService;
        else
            *why = PrinterLookup::NoPrinter;
        return nullptr;
    }
    // What the printer supports; jobs are made against it, so without it there is no printing.
    handles->info = api->copy_dest_info(handles->http, handles->dest);
    if (!handles->info) {
        *why = PrinterLookup::NoService;
        return nullptr;
    }
    *why = PrinterLookup::Found;
    return std::unique_ptr<CupsPrinter>(new CupsPrinter(std::move(handles)));
}

// name_ reads through handles_, as the parameter is already moved from, so handles_ must stay
// declared before name_ in the class.
CupsPrinter::CupsPrinter(std::unique_ptr<Handles> handles)
    : handles_(std::move(handles)), name_(QString::fromUtf8(handles_->dest->name)) {}

// Defined here, where Handles is a complete type, as unique_ptr needs to delete it.
CupsPrinter::~CupsPrinter() = default;

QPageLayout CupsPrinter::page_layout() const {
    const CupsApi& api = handles_->api;
    cups_size_t size{};
    // Without a usable default paper, the layout for PDF files stands in, so callers get a layout
    // in either case.
    if (!api.get_dest_media_default(handles_->http, handles_->dest, handles_->info,
                                    CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
        size.width <= 0 || size.length <= 0)
        return pdf_file_layout();
    // CUPS measures media in hundredths of a millimetre.
    constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;
    // A4 comes as 21000 x 29700 and becomes 210 x 297 mm. The margins go to points instead: 635
    // gives 635 x 72 / 2540 = 18, just the least border.
    const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter);
    return layout_with_border(paper, QMarginsF(size.left, size.top, size.right, size.bottom) *
                                         kPointsPerHundredthMm);
}

// Until a job exists a failure needs no cleaning up; after that, a failed sending cancels the job.
// The outcome is Refused where a reason is known and CutOff where there is none.
JobOutcome CupsPrinter::print_pdf(const QString& title, const QByteArray& pdf) {
    const CupsApi& api = handles_->api;
    const auto refused = [this](const QString& reason) {
        return JobOutcome{JobOutcome::Kind::Refused, name_, reason};
    };
    const QByteArray title_bytes = title.toUtf8();
    int job_id = 0;
    if (failed(api.create_dest_job(handles_->http, handles_->dest, handles_->info, &job_id,
                                   title_bytes.constData(), 0, nullptr)) ||
        job_id <= 0)
        return refused(last_error_text(api));

    // The last argument marks this as the job's only document, so the job is complete when the
    // document is finished. HTTP_STATUS_CONTINUE means that the server is ready for data.
    bool sent = api.start_dest_document(handles_->http, handles_->dest, handles_->info, job_id,
                                        title_bytes.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                                        1) == HTTP_STATUS_CONTINUE;
    QString reason = sent ? QString() : last_error_text(api);
    // Sends 64 KiB at a time and stops at the first piece the server does not take: 150000 bytes
    // go as 65536, 65536 and 18928.
    for (qsizetype at = 0; sent && at < pdf.size(); at += kChunk) {
        const size_t length = size_t(qMin(kChunk, pdf.size() - at));
        const http_status_t status =
            api.write_request_data(handles_->http, pdf.constData() + at, length);
        sent = status == HTTP_STATUS_CONTINUE;
        if (!sent)
            reason = QString::fromUtf8(api.http_status(status));
    }
    // The server's answer to the document comes with its end, also when the sending broke off.
    if (failed(api.finish_dest_document(handles_->http, handles_->dest, handles_->info))) {
        // The first reason is kept, as a failure to finish may be a mere consequence of it.
        if (reason.isEmpty())
            reason = last_error_text(api);
        sent = false;
    }
    if (!sent) {
        // Part of a page must never come out as if it were the page.
        api.cancel_dest_job(handles_->http, handles_->dest, job_id);
        // The reason was read before the cancelling, whose own result would have replaced CUPS's
        // last error.
        return reason.isEmpty() ? JobOutcome{JobOutcome::Kind::CutOff, name_, {}} : refused(reason);
    }
    return await_job(job_id);
}

// Asks for the job's state at once and then after each pause. A default JobOutcome stands both for
// a job that is completed and for one still on its way at the deadline.
JobOutcome CupsPrinter::await_job(int job_id) {
    const CupsApi& api = handles_->api;
    const QDeadlineTimer deadline(kJobWaitMs);
    std::optional<QDeadlineTimer> stopped_for;
    for (;;) {
        ipp_t* job_request = handles_->request(IPP_OP_GET_JOB_ATTRIBUTES);
        api.ipp_add_integer(job_request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job_id);
        static const char* const job_wanted[] = {"job-state", "job-state-reasons",
                                                 "job-printer-state-message"};
        // The 3 is the length of job_wanted and must change with it.
        api.ipp_add_strings(job_request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                            3, nullptr, job_wanted);
        // The answer belongs to this round of the loop and is freed at its end, so what is
        // returned from it is copied into strings first.
        const IppAnswer job(api, api.do_request(handles_->http, job_request, handles_->kResource));
        if (!job.ok() || failed(api.last_error()))
            return JobOutcome{JobOutcome::Kind::Untold, name_, last_error_text(api)};
        // An answer without a state gives 0, which matches no case, so the loop just asks again
        // until the deadline.
        const auto state = ipp_jstate_t(job.integer("job-state"));
        // What the printer said of the job, such as "Filter failed", where it said anything.
        const QString said = job.string("job-printer-state-message").trimmed();
        const auto not_printed = [&] {
            return JobOutcome{JobOutcome::Kind::NotPrinted, name_, said};
        };
        switch (state) {
        case IPP_JSTATE_COMPLETED:
            // A filter that fails still ends the job as completed, with errors, and nothing
            // comes out.
            if (job.strings("job-state-reasons")
                    .contains(QStringLiteral("job-completed-with-errors")))
                return not_printed();
            return {};
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            return not_printed();
        case IPP_JSTATE_STOPPED:
            // The server passes through this state on its way to ending a job it could not
            // finish; only a job that stays stopped is told as such.
            if (!stopped_for)
                stopped_for.emplace(kStoppedSettleMs);
            // A timer started in this round has not run out yet, so the job is asked about again.
            // Stopped at 5 s and still stopped at 8 s is reported; any other state seen in between
            // resets the timer below.
            if (stopped_for->hasExpired())
                return JobOutcome{JobOutcome::Kind::Stopped, name_, said};
            break;
        // A held job waits to be released, so waiting longer here would tell nothing new.
        case IPP_JSTATE_HELD:
            return JobOutcome{JobOutcome::Kind::Held, name_, {}};
        // A pending job may just be queued, or its printer may be stopped; only the printer's own
        // state tells which. If that question fails, the state reads as 0 and the waiting goes on.
        case IPP_JSTATE_PENDING: {
            ipp_t* printer_request = handles_->request(IPP_OP_GET_PRINTER_ATTRIBUTES);
            static const char* const printer_wanted[] = {"printer-state", "printer-state-message"};
            api.ipp_add_strings(printer_request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                                "requested-attributes", 2, nullptr, printer_wanted);
            const IppAnswer printer(
                api, api.do_request(handles_->http, printer_request, handles_->kResource));
            if (printer.integer("printer-state") == IPP_PSTATE_STOPPED) {
                const QString why = printer.string("printer-state-message").trimmed();
                return JobOutcome{JobOutcome::Kind::PrinterStopped, name_, why};
            }
            break;
        }
        case IPP_JSTATE_PROCESSING:
            break;
        }
        if (state != IPP_JSTATE_STOPPED)
            stopped_for.reset();
        // A job still waiting behind others, or printing, when the wait ends is on its way.
        if (deadline.hasExpired())
            return {};
        wait_drawing(kPollMs);
    }
}

// Letter where the system uses US measurements, A4 elsewhere, including the British imperial
// setting. page_layout falls back on it too.
QPageLayout pdf_file_layout() {
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return layout_with_border(QPageSize(us ? QPageSize::Letter : QPageSize::A4),
                              QMarginsF(kLeastBorder, kLeastBorder, kLeastBorder, kLeastBorder));
}

} // namespace platform
