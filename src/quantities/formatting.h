#pragma once

#include "quantities/units.h"

#include <string>

namespace quantities {

// English: a whole number and the nearest eighth ("2 1/2", "3/4", "" for a trace).
// Metric: a whole number, or one decimal when there is any fraction ("59", "4.9", "3.0").
// Negative amounts get a leading "-", infinities read "inf"/"-inf" and NaN reads "?".
std::string Format_Quantity(double amount, UnitSystem system);

} // namespace quantities
