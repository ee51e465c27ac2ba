#pragma once
// The frame of the kill tests' writer programs: opens the drink file named on the command line
// through the store and, from the generation given on, stores every drink in turn until it is
// killed. It says "ready" once open, "begin D G" before generation G of drink D is stored and
// "done D G" after; a store error goes to standard error.
//
// Usage: WRITER FILE FIRST_GENERATION
#include "recording_view.h"
#include "store/drink_store.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

inline void say(const char* format, int a = 0, int b = 0) {
    std::printf(format, a, b);
    std::fflush(stdout);
}

// prepare(store) runs once the file is open; store_one(store, view, drink, generation) stores
// one generation of one drink.
template <class Prepare, class StoreOne>
int run_kill_writer(int argc, char** argv, Prepare prepare, StoreOne store_one) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    RecordingView view;
    store::DrinkStore store(view);
    try {
        store.database().Open_Drink_Database(QString::fromLocal8Bit(argv[1]));
        store.Find_Highest_Index();
        const int drinks = store.Highest_Index;
        prepare(store);
        say("ready\n");
        for (int generation = std::atoi(argv[2]);; ++generation) {
            for (int drink = 1; drink <= drinks; ++drink) {
                say("begin %d %d\n", drink, generation);
                store_one(store, view, drink, generation);
                say("done %d %d\n", drink, generation);
            }
        }
    } catch (const store::StoreError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}

} // namespace testing_support
