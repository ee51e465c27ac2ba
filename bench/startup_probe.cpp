// The whole program's start-up, ending as soon as the first drink is on screen: the real
// title window, database opening and first load, then a clean exit.
#include "shell/program.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
    shell::StartupHooks hooks;
    hooks.after_shown = [](shell::Program& program) {
        // Quit once the shown window has been painted.
        QTimer::singleShot(0, &program, [] { QCoreApplication::exit(0); });
    };
    return shell::run_program(argc, argv, hooks);
}
