/*
 * Turns the text of one ingredient line into a quantity, unit and ingredient by moving a byte
 * offset from left to right. read_amount reads the leading number, measured_at adds the unit word,
 * and read_plain_line joins counts, sums and repeated measures before it scales the result to the
 * stored unit. The small readers share no state: each takes the text and an offset and returns the
 * offset after what it read, or says that nothing was there. A line that does not fit comes back
 * whole as its ingredient, with quantity 0. per_serving and then stored_ingredient work on the
 * finished ReadLine.
 */
#include "exchange/line_reader.h"

#include "exchange/plain_text.h"
#include "exchange/utf8.h"
#include "quantities/conversion.h"
#include "quantities/formatting.h"
#include "quantities/units.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace exchange {

namespace {

// Millilitres per fluid ounce in the guide's vocabulary: metric amounts are stored in ounces
// of this size, so that the Metric view multiplies them back to what the page said.
constexpr double kOunceMillilitres = 29.5;

// Volumes are scaled to a stored unit and can be added together; weights skip both and end up at
// the head of the ingredient.
enum class Measure { Volume, Weight };

// One spelling and how to store it: stored amount = amount read * times / divided. So 50 ml is 50
// * 1 / 29.5 = 1.695 oz, and 5 cl is 5 * 10 / 29.5, the same. Weights keep the number as read, and
// the two factors are not applied to them.
struct UnitWord {
    std::string_view spelling; // lower case, unless exact
    std::string_view stored;   // for a weight: the unit as the ingredient keeps it
    double times;              // the amount in stored units is the amount read times this
    double divided;            // and divided by this
    Measure measure = Measure::Volume;
    bool exact = false; // letter case counts: "T" is a tablespoon, "t" a teaspoon
};

constexpr double kOz = kOunceMillilitres;
constexpr Measure kWeight = Measure::Weight;
// The order of rows does not matter, because unit_at keeps the longest spelling that matches. A
// new spelling must be in lower case unless it is marked exact, since the text is lowered before
// it is compared and a capital here would not match.
constexpr std::array kUnitWords{
    UnitWord{"fluid ounces", "oz", 1, 1},
    UnitWord{"fluid ounce", "oz", 1, 1},
    UnitWord{"fl. oz", "oz", 1, 1},
    UnitWord{"fl oz", "oz", 1, 1},
    UnitWord{"fl.oz", "oz", 1, 1},
    UnitWord{"floz", "oz", 1, 1},
    UnitWord{"ounces", "oz", 1, 1},
    UnitWord{"ounce", "oz", 1, 1},
    UnitWord{"ozs", "oz", 1, 1},
    UnitWord{"oz", "oz", 1, 1},
    UnitWord{"millilitres", "oz", 1, kOz},
    UnitWord{"milliliters", "oz", 1, kOz},
    UnitWord{"millilitre", "oz", 1, kOz},
    UnitWord{"milliliter", "oz", 1, kOz},
    UnitWord{"mls", "oz", 1, kOz},
    UnitWord{"ml", "oz", 1, kOz},
    UnitWord{"centilitres", "oz", 10, kOz},
    UnitWord{"centiliters", "oz", 10, kOz},
    UnitWord{"centilitre", "oz", 10, kOz},
    UnitWord{"centiliter", "oz", 10, kOz},
    UnitWord{"cl", "oz", 10, kOz},
    UnitWord{"decilitres", "oz", 100, kOz},
    UnitWord{"deciliters", "oz", 100, kOz},
    UnitWord{"decilitre", "oz", 100, kOz},
    UnitWord{"deciliter", "oz", 100, kOz},
    UnitWord{"dl", "oz", 100, kOz},
    UnitWord{"litres", "oz", 1000, kOz},
    UnitWord{"liters", "oz", 1000, kOz},
    UnitWord{"litre", "oz", 1000, kOz},
    UnitWord{"liter", "oz", 1000, kOz},
    UnitWord{"ltr", "oz", 1000, kOz},
    UnitWord{"l", "oz", 1000, kOz},
    UnitWord{"teaspoons", "tsp", 1, 1},
    UnitWord{"teaspoon", "tsp", 1, 1},
    UnitWord{"tsps", "tsp", 1, 1},
    UnitWord{"tsp", "tsp", 1, 1},
    UnitWord{"ts", "tsp", 1, 1},
    UnitWord{"t", "tsp", 1, 1, Measure::Volume, true},
    UnitWord{"tablespoons", "tsp", 3, 1},
    UnitWord{"tablespoon", "tsp", 3, 1},
    UnitWord{"tbsps", "tsp", 3, 1},
    UnitWord{"tbsp", "tsp", 3, 1},
    UnitWord{"tbls", "tsp", 3, 1},
    UnitWord{"tbl", "tsp", 3, 1},
    UnitWord{"tbs", "tsp", 3, 1},
    UnitWord{"tb", "tsp", 3, 1},
    UnitWord{"T", "tsp", 3, 1, Measure::Volume, true},
    UnitWord{"barspoons", "tsp", 1, 1},
    UnitWord{"barspoon", "tsp", 1, 1},
    UnitWord{"bar spoons", "tsp", 1, 1},
    UnitWord{"bar spoon", "tsp", 1, 1},
    UnitWord{"dashes", "dash", 1, 1},
    UnitWord{"dash", "dash", 1, 1},
    UnitWord{"cups", "cup", 1, 1},
    UnitWord{"cup", "cup", 1, 1},
    UnitWord{"c", "cup", 1, 1},
    UnitWord{"pints", "pint", 1, 1},
    UnitWord{"pint", "pint", 1, 1},
    UnitWord{"pt", "pint", 1, 1},
    UnitWord{"quarts", "quart", 1, 1},
    UnitWord{"quart", "quart", 1, 1},
    UnitWord{"qt", "quart", 1, 1},
    UnitWord{"gallons", "gallon", 1, 1},
    UnitWord{"gallon", "gallon", 1, 1},
    UnitWord{"gal", "gallon", 1, 1},
    UnitWord{"shots", "oz", 1.5, 1},
    UnitWord{"shot", "oz", 1.5, 1},
    UnitWord{"jiggers", "oz", 1.5, 1},
    UnitWord{"jigger", "oz", 1.5, 1},
    UnitWord{"grams", "g", 1, 1, kWeight},
    UnitWord{"gram", "g", 1, 1, kWeight},
    UnitWord{"grammes", "g", 1, 1, kWeight},
    UnitWord{"gramme", "g", 1, 1, kWeight},
    UnitWord{"gr", "g", 1, 1, kWeight},
    UnitWord{"g", "g", 1, 1, kWeight},
    UnitWord{"milligrams", "mg", 1, 1, kWeight},
    UnitWord{"milligram", "mg", 1, 1, kWeight},
    UnitWord{"mg", "mg", 1, 1, kWeight},
    UnitWord{"kilograms", "kg", 1, 1, kWeight},
    UnitWord{"kilogram", "kg", 1, 1, kWeight},
    UnitWord{"kilos", "kg", 1, 1, kWeight},
    UnitWord{"kilo", "kg", 1, 1, kWeight},
    UnitWord{"kg", "kg", 1, 1, kWeight},
    UnitWord{"pounds", "lb", 1, 1, kWeight},
    UnitWord{"pound", "lb", 1, 1, kWeight},
    UnitWord{"lbs", "lb", 1, 1, kWeight},
    UnitWord{"lb", "lb", 1, 1, kWeight},
};

struct Vulgar {
    char32_t code_point;
    double value;
};

constexpr std::array<Vulgar, 18> kVulgar{{
    {0xBC, 0.25},
    {0xBD, 0.5},
    {0xBE, 0.75},
    {0x2150, 1.0 / 7},
    {0x2151, 1.0 / 9},
    {0x2152, 0.1},
    {0x2153, 1.0 / 3},
    {0x2154, 2.0 / 3},
    {0x2155, 0.2},
    {0x2156, 0.4},
    {0x2157, 0.6},
    {0x2158, 0.8},
    {0x2159, 1.0 / 6},
    {0x215A, 5.0 / 6},
    {0x215B, 0.125},
    {0x215C, 0.375},
    {0x215D, 0.625},
    {0x215E, 0.875},
}};

// The slash of typeset fractions; fraction_at accepts it as well as '/'.
constexpr char32_t kFractionSlash = 0x2044;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The parameter is unsigned because plain char may be signed, and then no byte could reach 0x80.
bool is_letter(unsigned char c) {
    // Any byte of a multi-byte character counts: an accented or other letter begins a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

// Changes ASCII letters alone, whatever the locale, so the bytes of a multi-byte character pass
// through as they are.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A number that was read; end is a byte offset into the same text the reader was given, not a
// length.
struct Number {
    double value;
    std::size_t end;
    bool unsure = false;
};

double to_double(const std::string& digits) {
    double value = 0;
    // from_chars takes '.' as the decimal mark in every locale, which is why decimal_at writes '.'
    // into the digits whichever mark the page used.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    // Infinity, and the NaN that infinity over infinity gives in fraction_at, both fail the
    // isfinite tests in read_plain_line, so such a line stays text.
    if (error == std::errc::result_out_of_range)
        return HUGE_VAL; // past a double: an amount no one measures, refused below
    return value;
}

// Returns `at` itself when no digit stands there; callers compare the two to see whether there was
// a number.
std::size_t digits_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

std::optional<Number> vulgar_at(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return std::nullopt;
    std::size_t next = at;
    const char32_t c = next_code_point(text, next);
    for (const Vulgar& v : kVulgar) {
        if (v.code_point == c)
            return Number{v.value, next};
    }
    return std::nullopt;
}

// "n/d" (or "n⁄d") with a denominator that is not 0.
std::optional<Number> fraction_at(std::string_view text, std::size_t at) {
    const std::size_t numerator_end = digits_end(text, at);
    // A number that runs to the end of the text has no slash after it, and stopping here also
    // keeps the next test inside the text.
    if (numerator_end == at || numerator_end >= text.size())
        return std::nullopt;
    std::size_t slash_end = numerator_end;
    if (text[numerator_end] == '/') {
        slash_end = numerator_end + 1;
    } else if (next_code_point(text, slash_end) != kFractionSlash) {
        return std::nullopt;
    }
    const std::size_t denominator_end = digits_end(text, slash_end);
    // The denominator must touch the slash, so "1/ 2" is no fraction.
    if (denominator_end == slash_end)
        return std::nullopt;
    const double numerator = to_double(std::string(text.substr(at, numerator_end - at)));
    const double denominator =
        to_double(std::string(text.substr(slash_end, denominator_end - slash_end)));
    if (denominator == 0)
        return std::nullopt;
    return Number{numerator / denominator, denominator_end};
}

// "2", "1.5", ".5", "1,5", "1,000", "1.000,5": which mark groups thousands and which marks the
// decimals is the page's language's; a group of exactly three digits after the only mark is
// what no reader can settle without it.
std::optional<Number> decimal_at(std::string_view text, std::size_t at, DecimalMark mark) {
    // The digits are gathered in a string without their grouping marks and with '.' for the
    // decimals, then converted once. In ".5" this first run is empty.
    std::size_t i = digits_end(text, at);
    std::string digits(text.substr(at, i - at));
    const char decimal = mark == DecimalMark::Comma ? ',' : '.';
    const char group = mark == DecimalMark::Comma ? '.' : ',';
    bool unsure = false;
    // True when exactly three digits follow the mark at `from`: "1,500" passes, while "1,50" and
    // "1,5000" do not and fall through to the decimal case.
    const auto groups_three = [&](std::size_t from) {
        return from + 1 < text.size() + 1 && digits_end(text, from + 1) == from + 4;
    };
    if (mark == DecimalMark::Unknown) {
        // Either mark before three digits, alone: "1,500" and "1.500" are unsure; read as the
        // guide's own English pages write them.
        if (!digits.empty() && i < text.size() && (text[i] == ',' || text[i] == '.') &&
            groups_three(i)) {
            // A second mark with a digit behind it settles the question: "1,000.5" is surely
            // 1000.5. Without one the value is still read but flagged: "1,500" gives 1500 and
            // "1.500" gives 1.5, both unsure.
            const std::size_t after = i + 4;
            const bool more = after < text.size() && (text[after] == ',' || text[after] == '.') &&
                              after + 1 < text.size() && is_digit(text[after + 1]);
            unsure = !more;
        }
        // Needs a digit before the mark, so that ",500" is not taken for a group.
        while (!digits.empty() && i < text.size() && text[i] == ',' && groups_three(i)) {
            digits.append(text.substr(i + 1, 3));
            i += 4;
        }
        if (i < text.size() && (text[i] == '.' || text[i] == ',') && i + 1 < text.size() &&
            is_digit(text[i + 1])) {
            const std::size_t end = digits_end(text, i + 1);
            digits += '.';
            digits.append(text.substr(i + 1, end - i - 1));
            i = end;
        }
    } else {
        // With a known language nothing is unsure: under Comma "1.000,5" drops the '.' and gives
        // 1000.5, and "1,500" is 1.5; under Point "1,500" is 1500.
        while (!digits.empty() && i < text.size() && text[i] == group && groups_three(i)) {
            digits.append(text.substr(i + 1, 3));
            i += 4;
        }
        // The grouping mark is also taken for a decimal mark when it cannot be grouping, so "1.5"
        // on a Comma page is still 1.5. A mark with no digit after it is left in the text, as in
        // "2. ".
        if (i < text.size() && (text[i] == decimal || (text[i] == group && !groups_three(i))) &&
            i + 1 < text.size() && is_digit(text[i + 1])) {
            const std::size_t end = digits_end(text, i + 1);
            digits += '.';
            digits.append(text.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    if (digits.empty() || digits == ".")
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    return Number{to_double(digits), i, unsure};
}

// The isfinite test is needed because infinity equals its own floor.
bool whole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// Matches only when no letter or digit follows, so "1 orange" does not hold the separator "or" and
// "2 tonic" holds neither "to" nor the unit "t". The start of the word is not checked; the caller
// picks the place.
bool starts_with_word(std::string_view text, std::size_t at, std::string_view word,
                      bool exact = false) {
    // The first test guards the subtraction, which is unsigned and would wrap round for an offset
    // past the end.
    if (at > text.size() || text.size() - at < word.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if ((exact ? text[at + k] : lower(text[at + k])) != word[k])
            return false;
    }
    const std::size_t after = at + word.size();
    return after == text.size() ||
           !(is_letter(static_cast<unsigned char>(text[after])) || is_digit(text[after]));
}

// One amount, without a range.
std::optional<Number> single_amount(std::string_view text, std::size_t at, DecimalMark mark) {
    // Fractions are tried before decimals, because decimal_at would take the 3 of "3/4" as a
    // finished number.
    if (auto v = vulgar_at(text, at))
        return v;
    if (auto f = fraction_at(text, at))
        return f;
    auto d = decimal_at(text, at, mark);
    if (!d)
        return std::nullopt;
    // The text is searched as well as the value: "2.0" is a whole number but was written as a
    // decimal, so no fraction may be added to it.
    if (!whole(d->value) || text.substr(at, d->end - at).find_first_of(".,") != std::string::npos)
        return d;
    // A whole number may carry a fraction: "1½", "1 ½", "1 1/2", "1-1/2", "1 and 1/3".
    if (auto v = vulgar_at(text, d->end))
        return Number{d->value + v->value, v->end};
    // For "1 and 1/3" this moves from the blank before "and" to the blank after it, so the test
    // below sees the same shape as in "1 1/3". If no fraction follows, d is returned with its own
    // end and the "and" stays in the text.
    std::size_t after = d->end;
    if (after < text.size() && text[after] == ' ' && starts_with_word(text, after + 1, "and"))
        after += 4;
    if (after < text.size() && (text[after] == ' ' || text[after] == '-')) {
        if (auto v = text[after] == ' ' ? vulgar_at(text, after + 1) : std::nullopt)
            return Number{d->value + v->value, v->end};
        // A hyphen before n/d joins it to the whole number, so "1-1/2" is 1.5 and does not reach
        // the range test in read_amount.
        if (auto f = fraction_at(text, after + 1))
            return Number{d->value + f->value, f->end};
    }
    return d;
}

// The range separators: a hyphen or dash, "to", "or".
std::size_t range_separator_end(std::string_view text, std::size_t at) {
    // Finding a separator does not make a range yet: read_amount accepts it only when a second
    // amount follows, so the "or" of "1 or so" stays in the text.
    if (at < text.size() && text[at] == ' ')
        ++at;
    if (at < text.size() && text[at] == '-')
        return at + 1;
    for (std::string_view dash : {std::string_view("\u2013"), std::string_view("\u2014")}) {
        if (text.substr(at, dash.size()) == dash)
            return at + dash.size();
    }
    for (std::string_view word : {std::string_view("to"), std::string_view("or")}) {
        if (starts_with_word(text, at, word))
            return at + word.size();
    }
    return std::string_view::npos;
}

// The longest matching spelling, or nullptr. *end is written only when a unit is found, and then
// lies after the word, its full stop and a "(s)" or "(es)".
const UnitWord* unit_at(std::string_view text, std::size_t at, std::size_t* end) {
    const UnitWord* best = nullptr;
    for (const UnitWord& unit : kUnitWords) {
        if ((!best || unit.spelling.size() > best->spelling.size()) &&
            starts_with_word(text, at, unit.spelling, unit.exact))
            best = &unit;
    }
    if (best) {
        *end = at + best->spelling.size();
        if (*end < text.size() && text[*end] == '.')
            ++*end; // "oz.", "tbsp.", "c."
        for (std::string_view plural : {std::string_view("(s)"), std::string_view("(es)")}) {
            if (text.substr(*end, plural.size()) == plural)
                *end += plural.size(); // "milliliter(s)"
        }
    }
    return best;
}

// Strips the blank character ' ' alone; tabs and other white space are kept.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::size_t skip_blank(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// List marks before a line: "- ", "* ", "• ".
std::string_view without_bullet(std::string_view text) {
    for (std::string_view mark : {std::string_view("- "), std::string_view("* "),
                                  std::string_view("\u2022 "), std::string_view("\u00b7 ")}) {
        // Takes off one mark at most, and only with its blank, so a hyphen set against a word
        // stays.
        if (text.substr(0, mark.size()) == mark)
            return trimmed(text.substr(mark.size()));
    }
    return text;
}

// An amount with its unit word, if it has one: "25ml", "1 1/2 oz", "3".
struct Measured {
    double value = 0;
    const UnitWord* unit = nullptr;
    std::size_t end = 0;
    bool spaced = false; // a blank came after the amount and no unit
    bool unsure = false;
};

// Declared ahead because measured_at needs it to tell "2x25ml" from a name such as "7Up".
std::size_t times_end(std::string_view text, std::size_t at);

std::optional<Measured> measured_at(std::string_view text, std::size_t at, DecimalMark mark) {
    // read_amount sees only the rest of the text, so its end is relative to `at` and has to be
    // added back below.
    const Amount amount = read_amount(text.substr(at), mark);
    if (amount.end == 0)
        return std::nullopt;
    Measured m;
    m.value = amount.value;
    m.unsure = amount.unsure;
    std::size_t next = at + amount.end;
    const bool spaced = next < text.size() && text[next] == ' ';
    std::size_t unit_end = 0;
    m.unit = unit_at(text, spaced ? next + 1 : next, &unit_end);
    if (m.unit) {
        m.end = unit_end;
    } else {
        // "2oz" reads, "7Up" and "2%" are names; "2x25ml" is a count.
        if (!spaced && next < text.size() && times_end(text, next) != next + 1)
            return std::nullopt;
        m.spaced = spaced;
        m.end = next;
    }
    return m;
}

// Millilitres in one of the stored unit, not in one of the word as read; 0 when the vocabulary
// does not know the unit, which read_plain_line checks before it divides.
double millilitres(const UnitWord& unit) {
    const auto info = quantities::find_unit(unit.stored);
    return info ? double(info->millilitres) : 0;
}

// "x", "×" or "times" between two amounts: "2 x 25ml gin".
std::size_t times_end(std::string_view text, std::size_t at) {
    // Gives the offset where the second amount would begin, or npos. It does not check that a
    // measure stands there; read_plain_line does.
    at = skip_blank(text, at);
    if (text.substr(at, 2) == "\u00d7")
        return skip_blank(text, at + 2);
    if (starts_with_word(text, at, "x") || starts_with_word(text, at, "times"))
        return skip_blank(text, at + (text[at] == 'x' || text[at] == 'X' ? 1 : 5));
    // "2x25ml": the x sits against the numbers
    if (at < text.size() && (text[at] == 'x' || text[at] == 'X') && at + 1 < text.size() &&
        is_digit(text[at + 1]))
        return at + 1;
    return std::string_view::npos;
}

// "+" or "plus" between two measures: "1 tbsp + 1 tsp".
std::size_t plus_end(std::string_view text, std::size_t at) {
    at = skip_blank(text, at);
    if (at < text.size() && text[at] == '+')
        return skip_blank(text, at + 1);
    if (starts_with_word(text, at, "plus") || starts_with_word(text, at, "and"))
        return skip_blank(text, at + (text[at] == 'p' || text[at] == 'P' ? 4 : 3));
    return std::string_view::npos;
}

// A second amount given as the same measure in other units, after the first is read:
// "/1fl oz", " / 1 fl oz", "(1 oz)", "(30 ml)". Its end, or `at` when there is none.
std::size_t alternative_end(std::string_view text, std::size_t at, DecimalMark mark) {
    // The second measure is skipped and its amount dropped: in "25ml/1fl oz Irish cream" the first
    // ends at 4 and this returns 11. It must have a unit of its own, and a bracket must close
    // right after it, so "(chilled)" is kept in the ingredient.
    std::size_t i = skip_blank(text, at);
    if (i < text.size() && text[i] == '/') {
        const auto other = measured_at(text, skip_blank(text, i + 1), mark);
        if (other && other->unit)
            return other->end;
    } else if (i < text.size() && (text[i] == '(' || text[i] == '[')) {
        const char close = text[i] == '(' ? ')' : ']';
        const auto other = measured_at(text, skip_blank(text, i + 1), mark);
        if (other && other->unit) {
            const std::size_t j = skip_blank(text, other->end);
            if (j < text.size() && text[j] == close)
                return j + 1;
        }
    }
    return at;
}

// The fallback for lines that give no usable amount: quantity 0, no unit, and the text whole.
ReadLine text_only(std::string_view text) {
    ReadLine line;
    line.ingredient = std::string(text);
    return line;
}

// At most two decimals, without trailing zeros: 62.5 prints as "62.50" and becomes "62.5". The '.'
// stops the loop, so 250 goes from "250.00" to "250." to "250" and keeps its own zero.
std::string number_text(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

Amount read_amount(std::string_view text, DecimalMark mark) {
    // The amount must begin at the first byte; leading blanks are not skipped.
    const std::optional<Number> first = single_amount(text, 0, mark);
    if (!first)
        return {};
    std::size_t end = first->end;
    const std::size_t separator = range_separator_end(text, end);
    if (separator != std::string_view::npos) {
        std::size_t second_at = separator;
        if (second_at < text.size() && text[second_at] == ' ')
            ++second_at;
        // The second number of a range moves the end but not the value: "2-3 oz" gives 2 with the
        // end after the 3, so that the unit is found next.
        if (const std::optional<Number> second = single_amount(text, second_at, mark))
            end = second->end;
    }
    return {first->value, end, first->unsure};
}

ReadLine read_plain_line(std::string_view plain, DecimalMark mark) {
    const std::string_view line = without_bullet(plain);
    std::optional<Measured> first = measured_at(line, 0, mark);
    if (!first)
        return text_only(line);

    // "2 x 25ml": the count times the measure.
    if (!first->unit) {
        const std::size_t factor_at = times_end(line, first->end);
        if (factor_at != std::string_view::npos) {
            // The result is in the unit of the second amount: "2 x 25ml" becomes 50 ml, later
            // 1.695 oz. Without a unit there, the count stands alone and the "x" stays in the
            // ingredient.
            if (auto each = measured_at(line, factor_at, mark); each && each->unit) {
                each->value *= first->value;
                each->unsure = each->unsure || first->unsure;
                first = each;
            }
        }
    }
    // From here to the scaling at the end, value counts the unit as it was read, not the stored
    // one.
    double value = first->value;
    std::size_t at = first->end;
    // "1 tbsp + 1 tsp": one measure in the first one's units.
    if (first->unit && first->unit->measure == Measure::Volume) {
        const std::size_t second_at = plus_end(line, at);
        if (second_at != std::string_view::npos) {
            const auto second = measured_at(line, second_at, mark);
            if (second && second->unit && second->unit->measure == Measure::Volume) {
                // Both units are brought to millilitres so that their ratio converts the second
                // amount. For "1 tbsp + 1 tsp" the ratio is 1/3, value becomes 1.333 tablespoons,
                // and the scaling by 3 below stores 4 tsp.
                const double first_ml =
                    millilitres(*first->unit) * first->unit->times / first->unit->divided;
                const double second_ml =
                    millilitres(*second->unit) * second->unit->times / second->unit->divided;
                // Without a known size for both units the ratio would mean nothing or divide by
                // zero; the second measure then stays in the ingredient.
                if (first_ml > 0 && second_ml > 0) {
                    value += second->value * second_ml / first_ml;
                    first->unsure = first->unsure || second->unsure;
                    at = second->end;
                }
            }
        }
    }
    if (first->unit)
        at = alternative_end(line, at, mark);

    std::string_view rest = trimmed(line.substr(std::min(at, line.size())));
    if (starts_with_word(rest, 0, "of"))
        rest = trimmed(rest.substr(2));
    // An amount with nothing to measure, such as "50 ml" alone, is kept as text so that no line is
    // stored without an ingredient.
    if (rest.empty() || !std::isfinite(value))
        return text_only(line);

    ReadLine read;
    read.unsure = first->unsure;
    read.ingredient = std::string(rest);
    if (first->unit && first->unit->measure == Measure::Weight) {
        // The number is not scaled, and quantity and unit stay empty; stored_ingredient puts the
        // weight back in front of the name.
        read.weight = value;
        read.weight_unit = std::string(first->unit->stored);
        return read;
    }
    double quantity = value;
    if (first->unit) {
        read.unit = std::string(first->unit->stored);
        quantity = quantity * first->unit->times / first->unit->divided;
    }
    // Tested again because a finite value can overflow when it is multiplied, by 1000 for litres
    // for example.
    if (!std::isfinite(quantity))
        return text_only(line);
    // A count without a unit, as in "3 eggs", is stored with an empty unit.
    read.quantity = quantity;
    return read;
}

ReadLine per_serving(ReadLine line, double servings) {
    // One serving or fewer, NaN and infinity leave the amounts undivided; infinity would turn them
    // all to 0. For 4 servings 250 g becomes 62.5 g.
    if (servings > 1 && std::isfinite(servings)) {
        line.quantity /= servings;
        line.weight /= servings;
    }
    // Weights and plain counts have no unit to restate, so they are finished once divided.
    if (line.quantity <= 0 || line.unit.empty())
        return line;
    const auto info = quantities::find_unit(line.unit);
    if (!info || info->millilitres <= 0)
        return line;
    // The conversion runs on copies, so a line that can be shown is returned in the unit it was
    // read in.
    double amount = line.quantity;
    std::string unit = line.unit;
    quantities::Convert_Quantity(amount, unit, quantities::UnitSystem::English);
    if (!quantities::Format_Quantity(amount, quantities::UnitSystem::English).empty())
        return line;
    // A dash is the guide's smallest unit, a millilitre: the English ladder starts there.
    line.quantity = line.quantity * double(info->millilitres);
    // The quantity is now in millilitres, one to a dash: 0.02 oz of 29.5 ml would become 0.59
    // dash. Quantity and unit must change together.
    line.unit = "dash";
    return line;
}

// Meant to run after per_serving, since the weight becomes plain text here and can no longer be
// divided.
std::string stored_ingredient(const ReadLine& line) {
    if (line.weight_unit.empty())
        return line.ingredient;
    return number_text(line.weight) + " " + line.weight_unit + " " + line.ingredient;
}

} // namespace exchange
