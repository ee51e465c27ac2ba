// The whole start-up as the program runs it, twice in one process: a first start that copies
// the bundled database and ends through the exit command, and a start on two unusable files
// that ends with the message and status 1 before any window but the title is shown. A running
// program survives a write past the file-size limit.
#include "forms/splash_form.h"
#include "platform/panel3d.h"
#include "platform/whole_file.h"
#include "scripted_dialogs.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/view_drink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <sys/resource.h>

using testing_support::ScopedScriptedDialogs;

namespace {

// Failed checks are counted here instead of stopping the run, so later checks still report on
// stderr, and main turns the count into the exit status. Each scenario sets up a fresh Places,
// scripted message boxes and start-up hooks, then hands control to shell::run_program until the
// program ends. What the hooks see comes back through captured locals, checked after that call
// returns. The environment and the current directory belong to the process, so both scenarios
// share them and run one after the other.
int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what);
    }
}

// Must exist before run_program is called, since the program finds its files through these two
// settings. Nothing is put back on destruction; the next Places overwrites both.
struct Places {
    QTemporaryDir cwd;
    QTemporaryDir data_home;
    Places() {
        QDir::setCurrent(cwd.path());
        qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    }
    // Only builds the path, such as /tmp/x/pourbook/TPW77.ROL for a data home of /tmp/x; the
    // folder itself may not exist yet.
    QString second_file() const { return data_home.filePath(QStringLiteral("pourbook/TPW77.ROL")); }
};

void first_start_runs_until_exit(int& argc, char** argv) {
    Places places;
    ScopedScriptedDialogs boxes;
    boxes->answers = {true};
    bool shown = false;
    // The title window must be up, and painted, before the file is opened.
    bool splash_painted = false;
    shell::StartupHooks hooks;
    hooks.before_open = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<forms::Splash*>(top))
                splash_painted = splash->isVisible() && splash->painted();
        }
    };
    hooks.after_shown = [&](shell::Program& program) {
        shell::view_drink& window = program.main_window();
        shown = true;
        check(window.isVisible(), "the main window is shown");
        bool splash_left = false;
        for (QWidget* top : QApplication::topLevelWidgets())
            splash_left = splash_left || qobject_cast<forms::Splash*>(top) != nullptr;
        check(!splash_left, "the title window is gone once the main window shows");
        check(window.store().Current_Index == 1, "drink 1 is shown");
        check(!window.drink_name->caption().isEmpty(), "drink 1 has its name");
        check(QFile::exists(places.second_file()), "the bundled database was copied");
        // The program's pictures are drawn by the program itself, none through Qt's icon
        // engines, so start-up loads no icon-engine plugin.
        QFile maps(QStringLiteral("/proc/self/maps"));
        const QByteArray mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        check(!mapped.isEmpty() && !mapped.contains("/iconengines/"),
              "no icon-engine plugin was loaded");
        // Printing loads libcups at the first print only, and an import libxml2 at the first
        // web page.
        check(!mapped.contains("libcups"), "libcups was not loaded");
        check(!mapped.contains("libxml2"), "libxml2 was not loaded");
        // Past a file-size limit a write fails and is told; it does not end the program.
        {
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit limited = saved;
            limited.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limited);
            const platform::FileProblem problem = platform::write_file_whole(
                places.cwd.filePath(QStringLiteral("limited.txt")), QByteArray(4096, 'x'));
            setrlimit(RLIMIT_FSIZE, &saved);
            check(problem.error_number == EFBIG, "a write past the file-size limit is told");
        }
        QTimer::singleShot(0, &window, [&window] { window.Exit_Program(); });
    };
    const int status = shell::run_program(argc, argv, hooks);
    check(splash_painted, "the title window was painted before the file was opened");
    check(shown, "the hook ran");
    check(status == 0, "status 0 after the exit command");
    check(boxes->shown.size() == 1 &&
              boxes->shown[0].text == QStringLiteral("Exit Tapwright Tobi?"),
          "only the exit question was asked");
}

void unusable_files_end_with_the_message(int& argc, char** argv) {
    Places places;
    // QFile creates files but not folders, so the second folder has to be made first.
    QDir().mkpath(places.data_home.filePath(QStringLiteral("pourbook")));
    for (const QString& path :
         {places.cwd.filePath(QStringLiteral("TPW77.ROL")), places.second_file()}) {
        // The destructor closes the file at the end of each pass, so the text is on disk before
        // the program starts.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not a database");
    }
    ScopedScriptedDialogs boxes;
    bool shown = false;
    shell::StartupHooks hooks;
    hooks.after_shown = [&](shell::Program&) { shown = true; };
    const int status = shell::run_program(argc, argv, hooks);
    check(status == 1, "status 1 when neither file opens");
    check(!shown, "the main window is never shown");
    check(boxes->shown.size() == 1, "one message");
    // A failed check does not return, so the box is read only when there is one.
    if (boxes->shown.size() == 1) {
        const auto& box = boxes->shown[0];
        check(box.title == QStringLiteral("Tapwright Tobi's Drink Guide"), "message title");
        check(
            box.text.startsWith(QStringLiteral("The drink database TPW77.ROL could not be opened")),
            "message says what failed");
        check(box.text.contains(places.data_home.filePath(QStringLiteral("pourbook"))),
              "message names the second folder");
        check(box.text.contains(QStringLiteral("file is not a database")),
              "message carries the engine text");
        check(box.icon == platform::MessageIcon::Critical, "critical icon");
    }
    QFile second(places.second_file());
    // Comparing the whole content shows that the bundled database was not copied over it.
    check(second.open(QIODevice::ReadOnly) && second.readAll() == "not a database",
          "the unusable file is left as it was");
}

} // namespace

int main(int argc, char** argv) {
    first_start_runs_until_exit(argc, argv);
    unusable_files_end_with_the_message(argc, argv);
    std::printf("%s\n",
                failures == 0 ? "run_program: all checks passed" : "run_program: checks failed");
    return failures == 0 ? 0 : 1;
}
