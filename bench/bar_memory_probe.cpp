// The whole program's resident memory on the drink file in the current folder, with one window
// open beside the main one: the search window with every drink listed, or My Bar. The window is
// named by PROBE_WINDOW ("search" or "bar"). Prints one line, "open VmRSS VmHWM" in KiB, then
// ends.
#include "exposed.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/view_drink.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    const char* which = std::getenv("PROBE_WINDOW");
    const shell::OtherWindow window = which && std::strcmp(which, "bar") == 0
                                          ? shell::OtherWindow::MyBar
                                          : shell::OtherWindow::Select_Screen;
    std::unique_ptr<WhenExposed> main_shown;
    std::unique_ptr<WhenExposed> other_shown;
    shell::StartupHooks hooks;
    hooks.after_shown = [&](shell::Program& program) {
        main_shown = std::make_unique<WhenExposed>(
            program.main_window(), once([&] {
                program.show_window(window);
                QWidget* other = program.window(window);
                if (!other) {
                    QCoreApplication::exit(1);
                    return;
                }
                other_shown = std::make_unique<WhenExposed>(*other, once([] {
                    std::printf("open %ld %ld\n", status_kib("VmRSS:"), status_kib("VmHWM:"));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                }));
            }));
    };
    const int status = shell::run_program(argc, argv, hooks);
    other_shown.reset();
    main_shown.reset();
    return status;
}
