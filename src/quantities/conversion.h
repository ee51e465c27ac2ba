#pragma once

#include "quantities/units.h"

#include <string>

namespace quantities {

// Turns a scaled amount in a recipe unit into the amount and unit word to list. Units outside
// the seven measuring units (the hidden marker, no unit, any other word) are left untouched.
// The unit is expected without surrounding blanks.
void Convert_Quantity(double& amount, std::string& unit, UnitSystem system);

} // namespace quantities
