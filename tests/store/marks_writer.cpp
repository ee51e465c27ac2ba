// The writer program of the kill test: drink after drink, changes the tried mark and rating on
// a view and steps on, which stores them, until it is killed (kill_writer.h).
//
// Usage: store_marks_writer FILE FIRST_GENERATION
#include "kill_writer.h"

int main(int argc, char** argv) {
    return testing_support::run_kill_writer(
        argc, argv, [](store::DrinkStore& store) { store.Load_Drink(1); },
        [](store::DrinkStore& store, testing_support::RecordingView& view, int drink,
           int generation) {
            // Odd generations mark the drink tried with a rating of its own; even ones take
            // the mark away, and with it the rating.
            view.tried = generation % 2 == 1;
            view.rating_text = QStringLiteral("%1.%2").arg(drink).arg(generation);
            store.Load_Drink(drink % store.Highest_Index + 1);
        });
}
