/*
 * Brings typed and stored amounts to float precision, so that a number the user merely retyped
 * does not count as a change.
 */
#include "editor/typed_quantity.h"

#include "quantities/parsing.h"

#include <cmath>
#include <limits>

namespace editor {

namespace {

constexpr double kLargestSingle = std::numeric_limits<float>::max();

// Converting a double outside float's range is undefined, so the ends are handled first.
float to_single(double amount) {
    if (std::isnan(amount))
        return std::numeric_limits<float>::quiet_NaN();
    if (amount > kLargestSingle)
        return std::numeric_limits<float>::infinity();
    if (amount < -kLargestSingle)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(amount);
}

} // namespace

double typed_quantity(const QString& text) {
    const double amount = quantities::Parse_Quantity(text.toStdString());
    // The range test comes before the cast, which is undefined beyond float's range: 1e39 gives 0,
    // while 0.1 comes back as the double nearest to float 0.1.
    if (!std::isfinite(amount) || std::fabs(amount) > kLargestSingle)
        return 0.0;
    return double(static_cast<float>(amount));
}

bool same_in_single_precision(double a, double b) {
    return to_single(a) == to_single(b);
}

} // namespace editor
