// Writes a large drink list in the text format of data/drinks.txt, for building databases
// of any size with make_drink_db: generate_drinks COUNT OUTPUT.txt
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char* const kUnits[] = {"oz", "cup", "dash", "gallon", "pint", "quart", "tsp", "", "Cat"};
const char* const kAmounts[] = {"1", "1 1/2", "1/2", "3/4", "2", "2 3/8", "0.25", "6", "12"};
const char* const kSpirits[] = {"Gin",        "Light rum",         "Vodka",      "Tequila",
                                "Bourbon",    "Orange liqueur",    "Lime juice", "Simple syrup",
                                "Soda water", "Angostura bitters", "Cream",      "Ginger ale"};
// Words that a search finds in few drinks, whatever the size of the list.
const char* const kRare[] = {"Saffron cordial", "Smoked pear brandy", "Yuzu kosho syrup"};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_drinks COUNT OUTPUT.txt\n";
        return 2;
    }
    const int count = std::atoi(argv[1]);
    std::ofstream out(argv[2]);
    if (count < 1 || !out) {
        std::cerr << "generate_drinks: bad count or output\n";
        return 2;
    }
    // A fixed pattern rather than random numbers, so every run builds the same file.
    for (int d = 1; d <= count; ++d) {
        out << "drink: Generated Drink " << d << "\n";
        const int lines = 1 + (d * 7) % 24;
        for (int k = 0; k < lines; ++k) {
            const int pick = (d + k * 5) % 9;
            const bool rare = k == 0 && d % 997 == 0;
            out << "line: " << kAmounts[(d + k) % 9] << " | " << kUnits[pick] << " | "
                << (rare ? kRare[(d / 997) % 3] : kSpirits[(d * 3 + k) % 12]) << "\n";
        }
        out << "directions: Shake number " << d << " with ice and strain into a chilled glass.\n";
        if (d % 2 == 0)
            out << "comments: Number " << d << " of the house specials.\n";
        out << "\n";
    }
    return out.good() ? 0 : 1;
}
