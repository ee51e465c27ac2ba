#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quantities {

// accepted: text is what the field must hold from now on. Rejected: the field is to be emptied
// and the user told which units there are (kOfferedUnits).
struct UnitCheck {
    bool accepted;
    std::string text;
};

UnitCheck Check_Unit(std::string_view field_text);

// The units a rejected unit's message offers, in the order it lists them, two to a line.
inline constexpr std::array<std::string_view, 8> kOfferedUnits{"oz",   "cup",   "dash", "gallon",
                                                               "pint", "quart", "tsp",  "cat"};

} // namespace quantities
