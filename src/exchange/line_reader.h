#pragma once
// Reads one ingredient line as recipe pages write it ("1 1/2 oz gin", "50 ml Vodka", "½ cup
// sugar", "1 tbsp + 1 tsp honey", "25ml/1fl oz Irish cream", "Top up with soda water") into the
// quantity, unit and ingredient the guide stores. Units become words of the guide's
// vocabulary, so every line passes the editor's unit check and lists in both unit systems;
// words that measure nothing stay in the ingredient. Facts only, whole: fitting the ingredient
// to the editor's box is the caller's. Pure C++ on UTF-8.
#include <string>
#include <string_view>

namespace exchange {

// How the page writes its numbers: which of ',' and '.' marks the decimals. Its language tells;
// when nothing tells, a ',' or '.' before exactly three digits is unsure.
enum class DecimalMark { Unknown, Point, Comma };

struct ReadLine {
    double quantity = 0;    // for the whole recipe, in `unit`; 0 when the line gives no amount
    std::string unit;       // "oz", "tsp", "dash", "cup", "pint", "quart", "gallon" or empty
    std::string ingredient; // the rest of the line, whole
    // A weight ("250g pork mince"): the guide has no unit for it, so the amount stays at the
    // head of the ingredient, as written, with no quantity. weight_unit is the unit as written.
    double weight = 0;
    std::string weight_unit;
    // The amount had a ',' or '.' that the page's language did not settle ("1,500 ml").
    bool unsure = false;
};

// An amount at the start of the text: whole ("2"), decimal ("1.5", ".5", "1,5"), mixed
// ("1 1/2", "1-1/2", "1 and 1/3"), a fraction ("3/4", "½", "1½", "1 ½") or a range ("2-3",
// "2 to 3"), whose first amount counts.
struct Amount {
    double value = 0;
    std::size_t end = 0; // where the text after the amount begins; 0 when there is none
    bool unsure = false;
};
Amount read_amount(std::string_view text, DecimalMark mark = DecimalMark::Unknown);

// A line that plain_line gave.
ReadLine read_plain_line(std::string_view plain, DecimalMark mark = DecimalMark::Unknown);

// The line for one of `servings` servings: the quantity (or the weight) divided, and an amount
// too small for the English ladder to show restated in dashes, so both views list it.
ReadLine per_serving(ReadLine line, double servings);

// The ingredient as stored: a weight at its head ("62.5 g pork mince").
std::string stored_ingredient(const ReadLine& line);

} // namespace exchange
