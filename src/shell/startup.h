#pragma once
// Start-up: the title window, the main window on drink 1, then the event loop.
#include <functional>

namespace shell {

class view_drink;

// Runs the program and returns its exit status: 0 after the exit command, 1 when the drink
// database could not be opened in either place.
int run_program(int& argc, char** argv);
// The same, calling after_shown once right after the main window is shown (start-up timing).
int run_program(int& argc, char** argv, std::function<void(view_drink&)> after_shown);

} // namespace shell
