// Convert_Quantity with Format_Quantity, in both unit systems, on any amount and unit text.
// A conversion keeps the volume and lands in the words of its system; a formatted amount
// follows the grammar of its system and stays within its rounding of the amount.
#include "fuzz_check.h"
#include "quantities/conversion.h"
#include "quantities/formatting.h"
#include "quantities/units.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using fuzzing::number_text;
using fuzzing::shown;
using fuzzing::whole_number;
using quantities::UnitSystem;

namespace {

constexpr std::array<std::string_view, 7> kEighths{"1/8", "1/4", "3/8", "1/2", "5/8", "3/4", "7/8"};

int eighths_of(std::string_view text) {
    for (std::size_t i = 0; i < kEighths.size(); ++i) {
        if (text == kEighths[i])
            return int(i) + 1;
    }
    return 0;
}

// English: empty, W, W F or F, where W is a whole number above 0 and F an eighth; returns the
// value it stands for, or nothing when the text is not in that grammar.
std::optional<double> english_value(std::string_view text) {
    if (text.empty())
        return 0.0;
    const std::size_t blank = text.find(' ');
    const std::string_view whole = text.substr(0, blank);
    if (blank == std::string_view::npos) {
        if (const int e = eighths_of(text))
            return e / 8.0;
        if (whole_number(text, false))
            return std::strtod(std::string(text).c_str(), nullptr);
        return std::nullopt;
    }
    const int e = eighths_of(text.substr(blank + 1));
    if (!whole_number(whole, false) || e == 0)
        return std::nullopt;
    return std::strtod(std::string(whole).c_str(), nullptr) + e / 8.0;
}

// Metric: W or W.D, where W may be 0.
std::optional<double> metric_value(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    if (!whole_number(whole, true))
        return std::nullopt;
    if (point != std::string_view::npos) {
        const std::string_view tenth = text.substr(point + 1);
        if (tenth.size() != 1 || tenth[0] < '0' || tenth[0] > '9')
            return std::nullopt;
    }
    return std::strtod(std::string(text).c_str(), nullptr);
}

void check_format(double amount, UnitSystem system) {
    const std::string text = quantities::Format_Quantity(amount, system);
    const std::string what = number_text(amount) + " shown as " + shown(text);
    if (std::isnan(amount)) {
        FUZZ_CHECK(text == "?", what);
        return;
    }
    if (std::isinf(amount)) {
        FUZZ_CHECK(text == (amount > 0 ? "inf" : "-inf"), what);
        return;
    }
    std::string_view body = text;
    const bool minus = !body.empty() && body[0] == '-';
    if (minus)
        body.remove_prefix(1);
    FUZZ_CHECK(!minus || amount < 0, what);
    const std::optional<double> value =
        system == UnitSystem::English ? english_value(body) : metric_value(body);
    FUZZ_CHECK(value.has_value(), what);
    // A minus sign never stands before nothing or before a zero.
    FUZZ_CHECK(!minus || *value > 0, what);
    const double shown_value = minus ? -*value : *value;
    // The widest English band is 3/8's, from 0.303 to 0.437 (0.072 below it); metric rounds to
    // the nearest tenth. Half a thousandth more for the rounding to thousandths.
    // Far from zero the shown digits read back only to the nearest double, a few units in the
    // last place of the amount away.
    const double tolerance = (system == UnitSystem::English ? 0.0730 : 0.0505) +
                             4 * std::numeric_limits<double>::epsilon() * std::fabs(amount);
    if (std::fabs(amount) < 1e12)
        FUZZ_CHECK(std::fabs(shown_value - amount) <= tolerance, what);
    else
        FUZZ_CHECK(std::fabs(shown_value - amount) <= std::fabs(amount) * 1e-15 + 1, what);
}

// The millilitres of a listed word: the table holds Dash, Tsp, Oz, Cup and Gallon (in any letter
// case); the plurals and the metric words are not in it.
double millilitres_of(std::string_view unit) {
    if (const auto info = quantities::find_unit(unit))
        return info->millilitres;
    if (unit == "ml" || unit == "Dashes")
        return 1;
    if (unit == "l")
        return 1000;
    if (unit == "Cups")
        return 236;
    if (unit == "Gal" || unit == "Gals")
        return 3776;
    return 0;
}

bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void check_conversion(double amount, std::string_view unit_text, UnitSystem system) {
    double converted = amount;
    std::string unit(unit_text);
    quantities::Convert_Quantity(converted, unit, system);
    const std::string what = number_text(amount) + " " + shown(unit_text) + " became " +
                             number_text(converted) + " " + shown(unit) +
                             (system == UnitSystem::English ? " (English)" : " (metric)");

    const auto info = quantities::find_unit(unit_text);
    if (!info || info->millilitres == 0.0f) {
        FUZZ_CHECK(unit == unit_text && same_bits(converted, amount), what);
        return;
    }
    const double volume = double(info->millilitres) * amount;
    const bool english = system == UnitSystem::English;
    const std::string_view in_unit = info->stored;
    const bool listed_as_entered = english && (in_unit == "pint" || in_unit == "quart");
    static constexpr std::array<std::string_view, 9> kEnglishWords{
        "Dash", "Dashes", "Tsp", "Oz", "Cup", "Cups", "Gallon", "Gal", "Gals"};
    bool known_word = false;
    if (english) {
        for (std::string_view w : kEnglishWords)
            known_word = known_word || unit == w;
    } else {
        known_word = unit == "ml" || unit == "l";
    }
    if (!known_word) {
        // Only pints and quarts outside the half-gallon window keep their words.
        FUZZ_CHECK(listed_as_entered && unit == unit_text && same_bits(converted, amount), what);
        return;
    }
    if (std::isnan(volume) || std::fabs(volume) > 3e38)
        return;

    if (unit == "Dashes" || unit == "Cups" || unit == "Gals")
        FUZZ_CHECK(converted > 1, what);
    if (unit == "Dash" || unit == "Cup" || unit == "Gal")
        FUZZ_CHECK(!(converted > 1), what);
    if (unit == "ml")
        FUZZ_CHECK(converted < 1000, what);
    if (unit == "l")
        FUZZ_CHECK(converted >= 1, what);
    if (unit == "Gallon") {
        FUZZ_CHECK(converted == 0.5 && std::fabs(volume - 1888) < 15.01, what);
        return;
    }
    // Single precision carries the volume: a few units in the last float place, and nothing
    // finer than the smallest float.
    const double listed_volume = converted * millilitres_of(unit);
    FUZZ_CHECK(std::fabs(listed_volume - volume) <= std::fabs(volume) * 1e-6 + 1e-37, what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input in(data, size);
    const std::uint8_t flags = in.byte();
    double amount;
    if (flags & 2) {
        amount = in.raw_double();
    } else {
        // Recipe-sized amounts in thousandths, scaled by a serving count, where the ladder and
        // the bands are dense.
        amount = double(in.number(200000)) / 1000.0 * double(1 + in.byte() % 200);
    }
    const UnitSystem system = (flags & 1) ? UnitSystem::Metric : UnitSystem::English;
    std::string_view unit = in.rest();

    check_format(amount, UnitSystem::English);
    check_format(amount, UnitSystem::Metric);
    check_conversion(amount, unit, system);

    double converted = amount;
    std::string converted_unit(unit);
    quantities::Convert_Quantity(converted, converted_unit, system);
    check_format(converted, system);
    return 0;
}
