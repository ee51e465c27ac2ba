// The whole program's start-up, ending as soon as the first drink is on screen: the real
// title window, database opening and first load, then a clean exit.
#include "exposed.h"
#include "shell/program.h"
#include "shell/startup.h"

#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<QuitWhenExposed> quit;
    shell::StartupHooks hooks;
    hooks.after_shown = [&quit](shell::Program& program) {
        quit = std::make_unique<QuitWhenExposed>(program.main_window());
    };
    const int status = shell::run_program(argc, argv, hooks);
    quit.reset();
    return status;
}
