#pragma once

#include "quantities/conversion.h"
#include "quantities/formatting.h"
#include "quantities/number_reading.h"
#include "quantities/parsing.h"
#include "quantities/servings.h"
#include "quantities/text.h"
#include "quantities/unit_check.h"
#include "quantities/units.h"
