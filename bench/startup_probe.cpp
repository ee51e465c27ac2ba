// The whole program's start-up, ending as soon as the first drink is on screen: the real
// title window, database opening and first load, then a clean exit.
#include "shell/startup.h"
#include "shell/view_drink.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
    return shell::run_program(argc, argv, [](shell::view_drink& window) {
        // Quit once the shown window has been painted.
        QTimer::singleShot(0, &window, [] { QCoreApplication::exit(0); });
    });
}
