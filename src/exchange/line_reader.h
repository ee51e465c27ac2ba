#pragma once
// Reads one ingredient line as recipe pages write it ("1 1/2 oz gin", "50 ml Vodka", "½ cup
// sugar", "Top up with soda water") into the quantity, unit and ingredient the guide stores.
// Units become words of the guide's vocabulary, so every line passes the editor's unit check
// and lists in both unit systems; words that measure nothing stay in the ingredient. Pure C++
// on UTF-8.
#include <string>
#include <string_view>

namespace exchange {

// The editor's limits, in the characters its boxes count.
inline constexpr int kNameLimit = 50;
inline constexpr int kIngredientLimit = 40;
inline constexpr int kUnitLimit = 20;
inline constexpr int kLineLimit = 24;

struct ReadLine {
    double quantity = 0;    // for one serving, in `unit`; 0 when the line gives no amount
    std::string unit;       // "oz", "tsp", "dash", "cup", "pint", "quart", "gallon" or empty
    std::string ingredient; // at most kIngredientLimit characters
    bool cut = false;       // the ingredient was longer and lost its end
};

// An amount at the start of the text: whole ("2"), decimal ("1.5", ".5", "1,5"), mixed
// ("1 1/2", "1-1/2"), a fraction ("3/4", "½", "1½", "1 ½") or a range ("2-3", "2 to 3"),
// whose first amount counts. A comma followed by exactly three digits groups thousands.
struct Amount {
    double value = 0;
    std::size_t end = 0; // where the text after the amount begins; 0 when there is none
};
Amount read_amount(std::string_view text);

// A line that plain_line gave.
ReadLine read_plain_line(std::string_view plain);

} // namespace exchange
