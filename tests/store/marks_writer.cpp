// A helper for the kill test: opens the drink file through the store and, drink after drink,
// changes the tried mark and rating on a view and steps on, which stores them, until it is
// killed. It says "ready" once open, "begin D G" before generation G of drink D's marks is
// stored and "done D G" after.
//
// Usage: store_marks_writer FILE FIRST_GENERATION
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
        store.Load_Drink(1);
        say("ready\n");
        for (int generation = std::atoi(argv[2]);; ++generation) {
            for (int drink = 1; drink <= drinks; ++drink) {
                // Odd generations mark the drink tried with a rating of its own; even ones
                // take the mark away, and with it the rating.
                view.tried = generation % 2 == 1;
                view.rating_text = QStringLiteral("%1.%2").arg(drink).arg(generation);
                say("begin %d %d\n", drink, generation);
                store.Load_Drink(drink % drinks + 1);
                say("done %d %d\n", drink, generation);
            }
        }
    } catch (const store::StoreError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
