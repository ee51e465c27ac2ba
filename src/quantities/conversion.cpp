#include "quantities/conversion.h"

#include <cmath>
#include <limits>

namespace quantities {

namespace {

// Narrowing a double beyond the float range is undefined, so it is saturated to infinity first.
float to_single(double value) {
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        const float inf = std::numeric_limits<float>::infinity();
        return value > 0 ? inf : -inf;
    }
    return static_cast<float>(value);
}

void convert_metric(float volume, double& amount, std::string& unit) {
    if (volume < 1000.0f) {
        amount = volume;
        // Moved in whole: GCC 12 at -O3 takes a literal copied into `unit` for an overlapping
        // copy (-Wrestrict).
        unit = std::string("ml");
    } else {
        amount = volume / 1000.0f;
        unit = std::string("l");
    }
}

// The ladder climbs through the units one step at a time: a step that does not take the line
// hands it on by switching the factor to the next unit up. The comparisons are exact float
// equalities on purpose, so a pint or quart line is only caught by the half-gallon window.
void convert_english(float factor, float volume, double& amount, std::string& unit) {
    constexpr float dash = 1.0f;
    constexpr float teaspoon = 4.9f;
    constexpr float ounce = 29.5f;
    constexpr float cup = 236.0f;
    constexpr float gallon = 3776.0f;

    if (factor == dash) {
        if (volume < 10.0f) {
            amount = volume;
            unit = amount > 1 ? "Dashes" : "Dash";
        } else {
            factor = teaspoon;
        }
    }
    if (factor == teaspoon) {
        const float teaspoons = volume / factor;
        if (teaspoons < 4 * teaspoon) {
            amount = teaspoons;
            unit = "Tsp";
        } else {
            factor = ounce;
        }
    }
    if (factor == ounce) {
        if (volume < 472.0f) {
            amount = volume / ounce;
            unit = "Oz";
        } else {
            factor = cup;
        }
    }
    // Half a gallon, give or take 15 ml, reads better as a half gallon than as 8 cups or 4 pints.
    if (volume > gallon / 2 - 15 && volume < gallon / 2 + 15) {
        amount = 0.5;
        unit = "Gallon";
        factor = 0.0f;
    }
    if (factor == cup) {
        if (volume < gallon) {
            amount = volume / cup;
            unit = amount > 1 ? "Cups" : "Cup";
        } else {
            factor = gallon;
        }
    }
    if (factor == gallon) {
        amount = volume / gallon;
        unit = amount > 1 ? "Gals" : "Gal";
    }
}

} // namespace

void Convert_Quantity(double& amount, std::string& unit, UnitSystem system) {
    const auto info = find_unit(unit);
    if (!info || info->millilitres == 0.0f) {
        return;
    }
    const float factor = info->millilitres;
    const float volume = to_single(static_cast<double>(factor) * amount);

    if (system == UnitSystem::Metric) {
        convert_metric(volume, amount, unit);
    } else {
        convert_english(factor, volume, amount, unit);
    }
}

} // namespace quantities
