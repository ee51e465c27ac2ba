#pragma once
// Start-up: the title window, the program object on the drink file, the main window on
// drink 1, then the event loop.
#include <functional>

namespace shell {

class Program;

// Points where a test or a timing probe looks in on start-up.
struct StartupHooks {
    // Right before the drink file is opened, while the title window is up.
    std::function<void()> before_open;
    // Once, right after the main window is shown.
    std::function<void(Program&)> after_shown;
};

// Runs the program and returns its exit status: 0 after the exit command, 1 when the drink
// database could not be opened in either place.
int run_program(int& argc, char** argv, const StartupHooks& hooks = {});

} // namespace shell
