// The whole program's resident memory on the drink file in the current folder: once drink 1 is
// on screen, and again once the search window is up with every drink listed. Prints two lines,
//   shown VmRSS VmHWM
//   listed VmRSS VmHWM
// in KiB, then ends.
#include "exposed.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/view_drink.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <memory>

namespace {

void report(const char* moment) {
    std::printf("%s %ld %ld\n", moment, status_kib("VmRSS:"), status_kib("VmHWM:"));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<WhenExposed> main_shown;
    std::unique_ptr<WhenExposed> list_shown;
    shell::StartupHooks hooks;
    hooks.after_shown = [&](shell::Program& program) {
        main_shown = std::make_unique<WhenExposed>(
            program.main_window(), once([&] {
                report("shown");
                program.show_window(shell::OtherWindow::Select_Screen);
                QWidget* search = program.window(shell::OtherWindow::Select_Screen);
                if (!search) {
                    QCoreApplication::exit(1);
                    return;
                }
                list_shown = std::make_unique<WhenExposed>(*search, once([] {
                    report("listed");
                    QCoreApplication::exit(0);
                }));
            }));
    };
    const int status = shell::run_program(argc, argv, hooks);
    list_shown.reset();
    main_shown.reset();
    return status;
}
