#include "exchange/line_reader.h"

#include "exchange/plain_text.h"
#include "exchange/utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace exchange {

namespace {

// Millilitres per fluid ounce in the guide's vocabulary: metric amounts are stored in ounces
// of this size, so that the Metric view multiplies them back to what the page said.
constexpr double kOunceMillilitres = 29.5;

struct UnitWord {
    std::string_view spelling; // lower case
    std::string_view stored;
    double times;   // the amount in stored units is the amount read times this
    double divided; // and divided by this
};

constexpr double kOz = kOunceMillilitres;
constexpr std::array<UnitWord, 63> kUnitWords{{
    {"fluid ounces", "oz", 1, 1},
    {"fluid ounce", "oz", 1, 1},
    {"fl. oz", "oz", 1, 1},
    {"fl oz", "oz", 1, 1},
    {"fl.oz", "oz", 1, 1},
    {"ounces", "oz", 1, 1},
    {"ounce", "oz", 1, 1},
    {"ozs", "oz", 1, 1},
    {"oz", "oz", 1, 1},
    {"millilitres", "oz", 1, kOz},
    {"milliliters", "oz", 1, kOz},
    {"millilitre", "oz", 1, kOz},
    {"milliliter", "oz", 1, kOz},
    {"mls", "oz", 1, kOz},
    {"ml", "oz", 1, kOz},
    {"centilitres", "oz", 10, kOz},
    {"centiliters", "oz", 10, kOz},
    {"centilitre", "oz", 10, kOz},
    {"centiliter", "oz", 10, kOz},
    {"cl", "oz", 10, kOz},
    {"decilitres", "oz", 100, kOz},
    {"deciliters", "oz", 100, kOz},
    {"decilitre", "oz", 100, kOz},
    {"deciliter", "oz", 100, kOz},
    {"dl", "oz", 100, kOz},
    {"litres", "oz", 1000, kOz},
    {"liters", "oz", 1000, kOz},
    {"litre", "oz", 1000, kOz},
    {"liter", "oz", 1000, kOz},
    {"ltr", "oz", 1000, kOz},
    {"l", "oz", 1000, kOz},
    {"teaspoons", "tsp", 1, 1},
    {"teaspoon", "tsp", 1, 1},
    {"tsps", "tsp", 1, 1},
    {"tsp", "tsp", 1, 1},
    {"tablespoons", "tsp", 3, 1},
    {"tablespoon", "tsp", 3, 1},
    {"tbsps", "tsp", 3, 1},
    {"tbsp", "tsp", 3, 1},
    {"tbls", "tsp", 3, 1},
    {"tbl", "tsp", 3, 1},
    {"tbs", "tsp", 3, 1},
    {"barspoons", "tsp", 1, 1},
    {"barspoon", "tsp", 1, 1},
    {"bar spoons", "tsp", 1, 1},
    {"bar spoon", "tsp", 1, 1},
    {"dashes", "dash", 1, 1},
    {"dash", "dash", 1, 1},
    {"cups", "cup", 1, 1},
    {"cup", "cup", 1, 1},
    {"pints", "pint", 1, 1},
    {"pint", "pint", 1, 1},
    {"pt", "pint", 1, 1},
    {"quarts", "quart", 1, 1},
    {"quart", "quart", 1, 1},
    {"qt", "quart", 1, 1},
    {"gallons", "gallon", 1, 1},
    {"gallon", "gallon", 1, 1},
    {"gal", "gallon", 1, 1},
    {"shots", "oz", 1.5, 1},
    {"shot", "oz", 1.5, 1},
    {"jiggers", "oz", 1.5, 1},
    {"jigger", "oz", 1.5, 1},
}};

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

constexpr char32_t kFractionSlash = 0x2044;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_letter(unsigned char c) {
    // Any byte of a multi-byte character counts: an accented or other letter begins a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

struct Number {
    double value;
    std::size_t end;
};

double to_double(const std::string& digits) {
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        return HUGE_VAL; // past a double: an amount no one measures, refused below
    return value;
}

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
    if (numerator_end == at || numerator_end >= text.size())
        return std::nullopt;
    std::size_t slash_end = numerator_end;
    if (text[numerator_end] == '/') {
        slash_end = numerator_end + 1;
    } else if (next_code_point(text, slash_end) != kFractionSlash) {
        return std::nullopt;
    }
    const std::size_t denominator_end = digits_end(text, slash_end);
    if (denominator_end == slash_end)
        return std::nullopt;
    const double numerator = to_double(std::string(text.substr(at, numerator_end - at)));
    const double denominator =
        to_double(std::string(text.substr(slash_end, denominator_end - slash_end)));
    if (denominator == 0)
        return std::nullopt;
    return Number{numerator / denominator, denominator_end};
}

// "2", "1.5", ".5", "1,5", "1,000", "1,250.5".
std::optional<Number> decimal_at(std::string_view text, std::size_t at) {
    std::string digits;
    std::size_t i = digits_end(text, at);
    digits.append(text.substr(at, i - at));
    // Thousands: a comma and exactly three digits, after some digits.
    while (!digits.empty() && i + 3 < text.size() + 1 && text[i] == ',' &&
           digits_end(text, i + 1) == i + 4) {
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
    if (digits.empty() || digits == ".")
        return std::nullopt;
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    return Number{to_double(digits), i};
}

bool whole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// One amount, without a range.
std::optional<Number> single_amount(std::string_view text, std::size_t at) {
    if (auto v = vulgar_at(text, at))
        return v;
    if (auto f = fraction_at(text, at))
        return f;
    auto d = decimal_at(text, at);
    if (!d)
        return std::nullopt;
    if (!whole(d->value) || text.find_first_of(".,", at) < d->end)
        return d;
    // A whole number may carry a fraction: "1½", "1 ½", "1 1/2", "1-1/2".
    if (auto v = vulgar_at(text, d->end))
        return Number{d->value + v->value, v->end};
    if (d->end < text.size() && (text[d->end] == ' ' || text[d->end] == '-')) {
        if (auto v = text[d->end] == ' ' ? vulgar_at(text, d->end + 1) : std::nullopt)
            return Number{d->value + v->value, v->end};
        if (auto f = fraction_at(text, d->end + 1))
            return Number{d->value + f->value, f->end};
    }
    return d;
}

bool starts_with_word(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size())
        return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (lower(text[at + k]) != word[k])
            return false;
    }
    const std::size_t after = at + word.size();
    return after == text.size() ||
           !(is_letter(static_cast<unsigned char>(text[after])) || is_digit(text[after]));
}

// The range separators: a hyphen or dash, "to", "or".
std::size_t range_separator_end(std::string_view text, std::size_t at) {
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

const UnitWord* unit_at(std::string_view text, std::size_t at, std::size_t* end) {
    const UnitWord* best = nullptr;
    for (const UnitWord& unit : kUnitWords) {
        if ((!best || unit.spelling.size() > best->spelling.size()) &&
            starts_with_word(text, at, unit.spelling))
            best = &unit;
    }
    if (best) {
        *end = at + best->spelling.size();
        if (*end < text.size() && text[*end] == '.')
            ++*end; // "oz.", "tbsp."
    }
    return best;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// List marks before a line: "- ", "* ", "• ".
std::string_view without_bullet(std::string_view text) {
    for (std::string_view mark : {std::string_view("- "), std::string_view("* "),
                                  std::string_view("\u2022 "), std::string_view("\u00b7 ")}) {
        if (text.substr(0, mark.size()) == mark)
            return trimmed(text.substr(mark.size()));
    }
    return text;
}

ReadLine text_only(std::string_view text) {
    ReadLine line;
    line.ingredient = fit_characters(text, kIngredientLimit, &line.cut);
    return line;
}

} // namespace

Amount read_amount(std::string_view text) {
    const std::optional<Number> first = single_amount(text, 0);
    if (!first)
        return {};
    std::size_t end = first->end;
    const std::size_t separator = range_separator_end(text, end);
    if (separator != std::string_view::npos) {
        std::size_t second_at = separator;
        if (second_at < text.size() && text[second_at] == ' ')
            ++second_at;
        if (const std::optional<Number> second = single_amount(text, second_at))
            end = second->end;
    }
    return {first->value, end};
}

ReadLine read_plain_line(std::string_view plain) {
    const std::string_view line = without_bullet(plain);
    const Amount amount = read_amount(line);
    if (amount.end == 0)
        return text_only(line);

    std::size_t at = amount.end;
    const bool spaced = at < line.size() && line[at] == ' ';
    if (spaced)
        ++at;
    std::size_t unit_end = 0;
    const UnitWord* unit = unit_at(line, at, &unit_end);
    // "2oz" reads, "7Up" and "2%" are names.
    if (!unit && !spaced && at < line.size())
        return text_only(line);

    ReadLine read;
    double quantity = amount.value;
    if (unit) {
        at = unit_end;
        read.unit = std::string(unit->stored);
        quantity = quantity * unit->times / unit->divided;
    }
    std::string_view rest = trimmed(line.substr(at));
    if (starts_with_word(rest, 0, "of"))
        rest = trimmed(rest.substr(2));
    if (rest.empty() || !std::isfinite(quantity))
        return text_only(line);
    read.quantity = quantity;
    read.ingredient = fit_characters(rest, kIngredientLimit, &read.cut);
    return read;
}

} // namespace exchange
