#pragma once
// Every drink at once: the number and name of each drink row, then every ingredient row, each
// table read in one pass in its stored order. For a window that weighs all the drinks together
// rather than one at a time; it keeps what it needs of each row, so nothing is held here.
#include "store/drink_database.h"

#include <QString>
#include <functional>
#include <string_view>

namespace store {

struct EveryDrinkReader {
    // A null name reads as empty text.
    std::function<void(int index, const QString& name)> drink;
    // The unit and ingredient as the file holds them, UTF-8, valid only during the call: a
    // hundred thousand drinks repeat a few hundred texts, which the reader need not decode
    // again each time. A null value reads as empty text.
    std::function<void(int drink, std::string_view unit, std::string_view ingredient)> line;
};

// Throws StoreError with the engine's text when a table cannot be read.
void read_every_drink(DrinkDatabase& database, const EveryDrinkReader& reader);

} // namespace store
