// The writer program of the drink kill test: saves every drink in turn, each in its next
// version (drink_versions.h), until it is killed (kill_writer.h).
//
// Usage: store_drinks_writer FILE FIRST_GENERATION
#include "drink_versions.h"
#include "kill_writer.h"

int main(int argc, char** argv) {
    return testing_support::run_kill_writer(
        argc, argv, [](store::DrinkStore&) {},
        [](store::DrinkStore& store, testing_support::RecordingView&, int drink, int generation) {
            store.Save_Drink(testing_support::drink_version(drink, generation));
        });
}
