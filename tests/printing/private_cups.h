#pragma once
// A real default printer for tests: the private CUPS server of scripts/private_cups.sh, whose
// one printer writes each job to a PDF file. scripts/test.sh starts one for the whole run and
// names its folder in TAPWRIGHT_TEST_CUPS; without it the fixture starts its own and stops it
// when done. Tests that share the server take the "cups" resource lock in CTest.
#include <QSocketNotifier>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testing_support {

class PrivateCups {
public:
    // With a request limit (such as "4k") the fixture always starts a server of its own, which
    // breaks off any longer request: a job larger than that reaches it cut.
    explicit PrivateCups(const QString& request_limit = QString());
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // False, with the reason, when no server could be had.
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // Whether the failure is this machine's (cupsd cannot start here), not the run's.
    bool may_skip() const { return !required_; }

    // The file the printer writes; removed by clear_output().
    QString job_pdf() const;
    void clear_output();
    // Waits until the printer has no job left and the file is there. False on timeout.
    bool wait_for_job();

    // Makes this process print through the server (libcups and Qt read it from here on).
    void use();
    // Points this process at a server that does not exist: no printer at all.
    static void use_none(const QString& socket_path);

    // Jobs still in the printer's queue; cancel_jobs() removes them.
    int active_jobs() const;
    bool cancel_jobs();

    // Runs a CUPS command (cupsreject, cupsaccept, ...) against the server.
    bool run(const QString& program, const QStringList& arguments);

private:
    QString dir_;
    std::unique_ptr<QTemporaryDir> own_parent_;
    bool own_ = false;
    bool shared_ = false;
    bool required_ = false; // the run provides a server, so cupsd works here
    QString error_;
};

// While alive, the printer's file is a FIFO that nobody drains, its pipe a page of memory: a job
// stays printing once its first few kilobytes are written, until the jobs are cancelled. The
// server opens the printer's file itself, so it is held open for reading from the start.
class HeldOutput {
public:
    explicit HeldOutput(PrivateCups& cups);
    // Cancels the jobs, which lets the server go on, and removes the FIFO.
    ~HeldOutput();
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    bool ok() const { return reader_ >= 0; }
    // From now on the FIFO is drained as the event loop runs, so the job comes to its end.
    void release();

private:
    PrivateCups& cups_;
    int reader_ = -1;
    std::unique_ptr<QSocketNotifier> drain_;
};

// A test program's printer server, started on the first call and kept in `cups`, made this
// process's server with its output cleared. Skips the running test where this machine cannot run
// a server, and fails it where the run provides one that does not answer.
void start_printer(std::unique_ptr<PrivateCups>& cups);

} // namespace testing_support
