/*
 * Pins the text Format_Quantity prints for an amount: a whole number with a fraction in eighths
 * for English, one decimal for Metric. Each test hands a list of amounts and expected strings to
 * expect_formats, which compares them under one unit system. The tables concentrate on the places
 * where rounding changes the text, then on large, negative and non-finite amounts.
 */
#include "quantities/quantities.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quantities {
namespace {

struct FormatCase {
    double amount;
    std::string expected;
};

// All rows fail on the same source line, so the trace names the amount. EXPECT_EQ lets the
// remaining rows run after a mismatch.
void expect_formats(UnitSystem system, std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount);
        EXPECT_EQ(Format_Quantity(c.amount, system), c.expected);
    }
}

// A fraction that rounds up to a whole carries into the number before it: 0.95 gives "1" and
// 1.9375 gives "2". A whole part of zero is left out, so 0.5 is "1/2", and an amount too small for
// an eighth prints as an empty string, not as "0".
TEST(FormatEnglish, WholeNumberAndNearestEighth) {
    expect_formats(UnitSystem::English, {
                                            {0.5, "1/2"},
                                            {2.5, "2 1/2"},
                                            {1.125, "1 1/8"},
                                            {0.3, "1/4"},
                                            {0.3125, "3/8"},
                                            {0.0625, ""},
                                            {0.064, "1/8"},
                                            {0.95, "1"},
                                            {1.9375, "2"},
                                            {0.9996, "1"},
                                            {0, ""},
                                            {12, "12"},
                                            {3, "3"},
                                            {0.75, "3/4"},
                                        });
}

// Each pair straddles one step of the table, at the thousandth where it falls.
TEST(FormatEnglish, TableBoundsAreExact) {
    // The amount is rounded to thousandths before the table is consulted: 0.0635 becomes 0.064 and
    // prints "1/8", 0.0634 becomes 0.063 and prints nothing. Most steps sit at the midpoint
    // between two eighths, such as .188 for 0.1875, but two do not: 1/8 starts at .064 although
    // 0.0625 rounds to .063, and 3/8 starts at .303, well below the midpoint 0.3125. Recomputing
    // the table from midpoints would break these rows.
    expect_formats(UnitSystem::English, {
                                            {2.063, "2"},
                                            {2.064, "2 1/8"},
                                            {2.187, "2 1/8"},
                                            {2.188, "2 1/4"},
                                            {2.302, "2 1/4"},
                                            {2.303, "2 3/8"},
                                            {2.437, "2 3/8"},
                                            {2.438, "2 1/2"},
                                            {2.562, "2 1/2"},
                                            {2.563, "2 5/8"},
                                            {2.687, "2 5/8"},
                                            {2.688, "2 3/4"},
                                            {2.812, "2 3/4"},
                                            {2.813, "2 7/8"},
                                            {2.937, "2 7/8"},
                                            {2.938, "3"},
                                            {0.0634, ""},
                                            {0.0635, "1/8"},
                                        });
}

// The decimal is dropped only when the fraction rounds to zero thousandths: 2.0004 prints "2", but
// 2.04 prints "2.0". A carry keeps its decimal, so 2.96 gives "3.0" and 0.9996 gives "1.0". Zero
// prints "0" here, where English prints nothing.
TEST(FormatMetric, OneDecimalWithCarry) {
    expect_formats(UnitSystem::Metric, {
                                           {59, "59"},
                                           {4.9, "4.9"},
                                           {1.18, "1.2"},
                                           {2.04, "2.0"},
                                           {2.0004, "2"},
                                           {2.96, "3.0"},
                                           {2.949, "2.9"},
                                           {2.95, "3.0"},
                                           {0.05, "0.1"},
                                           {0.049, "0.0"},
                                           {0.9996, "1.0"},
                                           {0, "0"},
                                           {999, "999"},
                                       });
}

// Whole parts beyond 32,767 print in full rather than wrapping.
TEST(FormatLimits, LargeWholeParts) {
    // 1e20 is exact as a double but too large for a 64-bit integer, so the whole part cannot go
    // through one.
    expect_formats(UnitSystem::English, {
                                            {32767, "32767"},
                                            {32768, "32768"},
                                            {40000.5, "40000 1/2"},
                                            {1e9, "1000000000"},
                                            {1e20, "100000000000000000000"},
                                        });
    expect_formats(UnitSystem::Metric, {
                                           {40000.5, "40000.5"},
                                           {1e9, "1000000000"},
                                       });
}

TEST(FormatLimits, NegativeAndNonFiniteAmounts) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The minus sign goes once, in front of the whole text, and is dropped when nothing is left to
    // print: -0.25 gives "-1/4", -0.01 an empty string.
    expect_formats(UnitSystem::English, {
                                            {-1.5, "-1 1/2"},
                                            {-0.25, "-1/4"},
                                            {-0.01, ""},
                                            {-0.0, ""},
                                            {-3, "-3"},
                                            {inf, "inf"},
                                            {-inf, "-inf"},
                                            {nan, "?"},
                                        });
    // The sign depends on the rounded result: -0.05 rounds to "-0.1" and keeps it, -0.04 rounds to
    // "0.0" and loses it.
    expect_formats(UnitSystem::Metric, {
                                           {-2.5, "-2.5"},
                                           {-0.0001, "0"},
                                           {-0.01875, "0.0"},
                                           {-0.0, "0"},
                                           {-0.04, "0.0"},
                                           {-0.05, "-0.1"},
                                           {-59, "-59"},
                                           {inf, "inf"},
                                           {nan, "?"},
                                       });
}

} // namespace
} // namespace quantities
