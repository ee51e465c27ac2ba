#include "quantities/unit_check.h"

#include "quantities/units.h"

namespace quantities {

UnitCheck Check_Unit(std::string_view field_text) {
    // Blanks are deliberately kept: " oz" is not a unit word, so the user sees the list instead.
    if (field_text.empty()) {
        return {true, std::string()};
    }
    if (const auto unit = find_unit(field_text)) {
        return {true, std::string(unit->stored)};
    }
    return {false, std::string()};
}

} // namespace quantities
