/*
 * Gives tests a CUPS server of their own, started and stopped by a script, or joins one that the
 * environment names. start_printer() makes the server on first use, points this process at its
 * socket and removes old output; a test then prints and wait_for_job() watches the queue and the
 * output file. HeldOutput puts a pipe in that file's place so that a job hangs until it is
 * released or cancelled. The choice of server is shared by the process, so it must be made before
 * anything is printed.
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cups/cups.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

const QString kScript = QStringLiteral(TAPWRIGHT_SOURCE_DIR "/scripts/private_cups.sh");

} // namespace

// A shared server is used only when no request limit is asked for, as the limit is given to the
// script at the start. A failure is kept in error_ for the caller to read.
PrivateCups::PrivateCups(const QString& request_limit) {
    const QString shared = qEnvironmentVariable("TAPWRIGHT_TEST_CUPS");
    required_ = !shared.isEmpty();
    if (!shared.isEmpty() && request_limit.isEmpty()) {
        dir_ = shared;
        shared_ = true;
        if (!QFileInfo::exists(dir_ + QStringLiteral("/cups.sock")))
            error_ =
                QStringLiteral("TAPWRIGHT_TEST_CUPS names %1, which has no cups.sock").arg(dir_);
        return;
    }
    own_parent_ = std::make_unique<QTemporaryDir>();
    // The folder itself, not one inside it: cupsd's filters run as the lp user and must be
    // able to walk into it, which the script allows only for the folder it is given.
    dir_ = own_parent_->path();
    QProcess start;
    QStringList arguments{kScript, QStringLiteral("start"), dir_};
    if (!request_limit.isEmpty())
        arguments << request_limit;
    start.start(QStringLiteral("bash"), arguments);
    // cupsd stays in the background; the script's own output ends when it has set up the printer.
    if (!start.waitForFinished(60000) || start.exitCode() != 0) {
        error_ = QStringLiteral("cupsd could not be started: %1")
                     .arg(QString::fromLocal8Bit(start.readAllStandardError()).trimmed());
        return;
    }
    // Set only after a successful start, so the destructor never stops a shared server. It runs
    // the stop script before own_parent_ removes the folder.
    own_ = true;
}

PrivateCups::~PrivateCups() {
    if (own_) {
        QProcess stop;
        stop.start(QStringLiteral("bash"), {kScript, QStringLiteral("stop"), dir_});
        stop.waitForFinished(30000);
    }
}

QString PrivateCups::job_pdf() const {
    return dir_ + QStringLiteral("/out/job.pdf");
}

void PrivateCups::clear_output() {
    QFile::remove(job_pdf());
}

// Counts the jobs of all users. The result is negative when the server cannot be asked, so the
// number passed for freeing is held at 0 or more.
int PrivateCups::active_jobs() const {
    cups_job_t* jobs = nullptr;
    const int active = cupsGetJobs(&jobs, "TESTPDF", 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(active > 0 ? active : 0, jobs);
    return active;
}

bool PrivateCups::cancel_jobs() {
    return run(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("TESTPDF")});
}

// Both conditions are needed: a file may be half written while its job is active, and a job may
// end without output. A negative count is not 0, so an unreachable server runs into the 60 second
// limit.
bool PrivateCups::wait_for_job() {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (active_jobs() == 0 && QFileInfo(job_pdf()).size() > 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The variable reaches programs started later, while cupsSetServer() changes the calling thread
// even if libcups has already settled on a server.
void PrivateCups::use() {
    const QByteArray socket = QFile::encodeName(dir_ + QStringLiteral("/cups.sock"));
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
}

void PrivateCups::use_none(const QString& socket_path) {
    const QByteArray socket = QFile::encodeName(socket_path);
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
}

bool PrivateCups::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), dir_ + QStringLiteral("/cups.sock"));
    environment.insert(QStringLiteral("PATH"),
                       environment.value(QStringLiteral("PATH")) + QStringLiteral(":/usr/sbin"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A crashed program is ruled out by its exit status, since the exit code means something only
    // after a normal end.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// With a reader present, opening the pipe for writing succeeds, but nobody empties it: once its
// small buffer is full the writer blocks and the job stays active. Opening without blocking lets
// this side go first.
HeldOutput::HeldOutput(PrivateCups& cups) : cups_(cups) {
    cups_.clear_output();
    const QByteArray path = QFile::encodeName(cups_.job_pdf());
    if (::mkfifo(path.constData(), 0600) != 0)
        return;
    reader_ = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader_ >= 0)
        ::fcntl(reader_, F_SETPIPE_SZ, 4096);
}

// Empties the pipe from the event loop, so the caller must let events run. A second call does
// nothing.
void HeldOutput::release() {
    if (reader_ < 0 || drain_)
        return;
    drain_ = std::make_unique<QSocketNotifier>(reader_, QSocketNotifier::Read);
    QObject::connect(drain_.get(), &QSocketNotifier::activated, drain_.get(), [this] {
        char buffer[4096];
        while (::read(reader_, buffer, sizeof buffer) > 0) {
        }
    });
}

// The jobs are cancelled while the reader is still open, and the pipe is removed last so that the
// next job can write a regular file.
HeldOutput::~HeldOutput() {
    drain_.reset();
    cups_.cancel_jobs();
    if (reader_ >= 0)
        ::close(reader_);
    cups_.clear_output();
}

void start_printer(std::unique_ptr<PrivateCups>& cups) {
    if (!cups)
        cups = std::make_unique<PrivateCups>();
    if (!cups->ok() && cups->may_skip())
        QSKIP(qPrintable(cups->error()));
    QVERIFY2(cups->ok(), qPrintable(cups->error()));
    cups->use();
    cups->clear_output();
}

} // namespace testing_support
