// The writer program of the drink kill test: opens the drink file through the store and saves
// every drink in turn, each in its next version (drink_versions.h), until it is killed. It says
// "ready" once open, "begin D G" before generation G of drink D is saved and "done D G" after.
//
// Usage: store_drinks_writer FILE FIRST_GENERATION
#include "drink_versions.h"
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void say(const char* format, int a = 0, int b = 0) {
    std::printf(format, a, b);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    testing_support::RecordingView view;
    store::DrinkStore store(view);
    try {
        store.database().Open_Drink_Database(QString::fromLocal8Bit(argv[1]));
        store.Find_Highest_Index();
        const int drinks = store.Highest_Index;
        say("ready\n");
        for (int generation = std::atoi(argv[2]);; ++generation) {
            for (int drink = 1; drink <= drinks; ++drink) {
                const store::DrinkEdit edit = testing_support::drink_version(drink, generation);
                say("begin %d %d\n", drink, generation);
                store.Save_Drink(edit);
                say("done %d %d\n", drink, generation);
            }
        }
    } catch (const store::StoreError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
