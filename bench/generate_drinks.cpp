// Writes a large drink list in the text format of data/drinks.txt, for building databases
// of any size with make_drink_db: generate_drinks COUNT OUTPUT.txt [LINES]
// Every drink has a name like "Golden Mule 17", so a name search finds one drink in sixteen.
// Without LINES each drink gets 1 to 24 lines from twelve common ingredients, a rare one now
// and then. With LINES every drink gets exactly that many lines and a fuller bar: common
// bottles that thousands of lines share, and rare ones that only a handful of drinks use.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char* const kUnits[] = {"oz", "cup", "dash", "gallon", "pint", "quart", "tsp", "", "Cat"};
const char* const kAmounts[] = {"1", "1 1/2", "1/2", "3/4", "2", "2 3/8", "0.25", "6", "12"};
// The bar. The first twelve are the common ingredients of every drink list; in the fuller bar
// they come up in most drinks, the rest now and then.
const char* const kBar[] = {"Gin",
                            "Light rum",
                            "Vodka",
                            "Tequila",
                            "Bourbon",
                            "Orange liqueur",
                            "Lime juice",
                            "Simple syrup",
                            "Soda water",
                            "Angostura bitters",
                            "Cream",
                            "Ginger ale",
                            "Dark rum",
                            "Rye whiskey",
                            "Dry vermouth",
                            "Sweet vermouth",
                            "Campari",
                            "Lemon juice",
                            "Orange juice",
                            "Pineapple juice",
                            "Cranberry juice",
                            "Grenadine",
                            "Egg white",
                            "Mint leaves",
                            "Sugar cube",
                            "Coffee liqueur",
                            "Cola",
                            "Tonic water",
                            "Honey syrup",
                            "Coconut cream",
                            "Peach schnapps",
                            "Apricot brandy",
                            "Cherry brandy",
                            "Scotch whisky",
                            "Brandy",
                            "Absinthe",
                            "Maraschino liqueur",
                            "Grapefruit juice",
                            "Espresso",
                            "Ice"};
// Words that a search finds in few drinks, whatever the size of the list.
const char* const kRare[] = {"Saffron cordial", "Smoked pear brandy", "Yuzu kosho syrup"};
// For the fuller bar: each of these stands in only a few drinks.
const char* const kRareBar[] = {
    "Saffron tincture",    "Yuzu juice",      "Smoked sea salt",  "Black cardamom", "Pandan syrup",
    "Elderflower cordial", "Szechuan pepper", "Lavender bitters", "Tamarind paste", "Sumac syrup"};
const char* const kAdjectives[] = {"Velvet",  "Golden", "Smoky", "Midnight", "Tropical", "Frozen",
                                   "Spiced",  "Royal",  "Dirty", "Lazy",     "Bitter",   "Silver",
                                   "Crimson", "Salty",  "Wild",  "Electric"};
const char* const kNouns[] = {"Sour",  "Fizz",   "Mule",    "Punch",   "Sling",    "Cooler",
                              "Julep", "Smash",  "Flip",    "Collins", "Highball", "Martini",
                              "Daisy", "Rickey", "Cobbler", "Swizzle"};

template <typename T, std::size_t N> constexpr int count_of(T (&)[N]) {
    return int(N);
}

void write_name(std::ofstream& out, int d) {
    const int names = count_of(kAdjectives) * count_of(kNouns);
    const int n = d - 1;
    out << "drink: " << kAdjectives[n % count_of(kAdjectives)] << " "
        << kNouns[(n / count_of(kAdjectives)) % count_of(kNouns)];
    if (n >= names)
        out << " " << (n / names + 1);
    out << "\n";
}

void write_simple(std::ofstream& out, int d) {
    write_name(out, d);
    const int lines = 1 + (d * 7) % 24;
    for (int k = 0; k < lines; ++k) {
        const int pick = (d + k * 5) % 9;
        const bool rare = k == 0 && d % 997 == 0;
        out << "line: " << kAmounts[(d + k) % 9] << " | " << kUnits[pick] << " | "
            << (rare ? kRare[(d / 997) % 3] : kBar[(d * 3 + k) % 12]) << "\n";
    }
}

void write_full(std::ofstream& out, int d, int lines) {
    write_name(out, d);
    for (int k = 0; k < lines; ++k) {
        // A hidden kind line first, as the bundled drinks have.
        if (k == 0) {
            out << "line: 0 | Cat | Cocktail\n";
            continue;
        }
        std::string name;
        if (k == lines - 1 && d % 97 == 0)
            name = kRareBar[(d / 97) % count_of(kRareBar)];
        else if (k < 7)
            name = kBar[(d * 5 + k * 3) % 12];
        else
            name = kBar[12 + (d * 7 + k * 11) % (count_of(kBar) - 12)];
        out << "line: " << kAmounts[(d + k) % 8] << " | " << kUnits[(d + k * 5) % 8] << " | "
            << name << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: generate_drinks COUNT OUTPUT.txt [LINES]\n";
        return 2;
    }
    const int count = std::atoi(argv[1]);
    const int lines = argc == 4 ? std::atoi(argv[3]) : 0;
    std::ofstream out(argv[2]);
    if (count < 1 || !out || (argc == 4 && (lines < 1 || lines > 24))) {
        std::cerr << "generate_drinks: bad count, lines or output\n";
        return 2;
    }
    // A fixed pattern rather than random numbers, so every run builds the same file.
    for (int d = 1; d <= count; ++d) {
        if (lines > 0)
            write_full(out, d, lines);
        else
            write_simple(out, d);
        out << "directions: Shake number " << d << " with ice and strain into a chilled glass.\n";
        if (d % 2 == 0)
            out << "comments: Number " << d << " of the house specials.\n";
        out << "\n";
    }
    return out.good() ? 0 : 1;
}
