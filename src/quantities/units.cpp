/*
 * Holds the fixed unit table and searches it without regard to ASCII case; an unknown word gives
 * an empty optional.
 */
#include "quantities/units.h"

#include "quantities/text.h"

#include <array>

namespace quantities {

namespace {

// Keys must be upper case to match the folded text. conversion.cpp compares these factors for
// exact equality, so changing 4.9f here alone would stop its teaspoon step from matching.
constexpr std::array<UnitInfo, 8> kUnits{{
    {"OZ", "oz", 29.5f},
    {"CUP", "cup", 236.0f},
    {"DASH", "dash", 1.0f},
    {"GALLON", "gallon", 3776.0f},
    {"PINT", "pint", 472.0f},
    {"QUART", "quart", 944.0f},
    {"TSP", "tsp", 4.9f},
    {"CAT", kHiddenUnit, 0.0f},
}};

} // namespace

std::span<const UnitInfo> unit_table() {
    return kUnits;
}

std::optional<UnitInfo> find_unit(std::string_view text) {
    const std::string key = to_upper_ascii(text);
    for (const UnitInfo& unit : kUnits) {
        if (unit.key == key) {
            return unit;
        }
    }
    return std::nullopt;
}

} // namespace quantities
