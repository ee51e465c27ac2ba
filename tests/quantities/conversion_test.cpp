/*
 * Runs Convert_Quantity over tables of amounts and units and checks the pair it leaves behind. The
 * call changes both arguments in place, so the parameterized body copies a row first and compares
 * the copies with the row's expected values. Rows are grouped by the unit or volume range they
 * exercise, often with one amount on each side of a limit. A separate test at the end feeds in
 * huge, infinite, negative and NaN amounts and checks sign and unit instead of a figure.
 */
#include "quantities/quantities.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace quantities {
namespace {

struct ConversionCase {
    double amount;
    std::string unit;
    UnitSystem system;
    double expected_amount;
    // Compared exactly, so case and plural count: three dashes expect "Dashes", while pints and
    // quarts keep the lower-case word they came with.
    std::string expected_unit;
};

// GoogleTest finds this operator through the namespace of ConversionCase and uses it to show a
// failing row; without it the row would be printed as raw bytes.
std::ostream& operator<<(std::ostream& out, const ConversionCase& c) {
    return out << c.amount << " " << c.unit
               << (c.system == UnitSystem::English ? " English" : " Metric");
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ListsAmountAndUnitWord) {
    const ConversionCase& c = GetParam();
    double amount = c.amount;
    std::string unit = c.unit;
    Convert_Quantity(amount, unit, c.system);
    EXPECT_EQ(unit, c.expected_unit);
    // The tolerance is relative above 1 and absolute below it: an expected 15.9958 allows about
    // 0.008, an expected 0.5 allows 0.0005. That leaves room for expected values written with four
    // decimals.
    EXPECT_NEAR(amount, c.expected_amount, 5e-4 * std::max(1.0, std::fabs(c.expected_amount)));
}

constexpr auto English = UnitSystem::English;
constexpr auto Metric = UnitSystem::Metric;

// With a dash at 1 ml, 9 dashes stay dashes and 10 become teaspoons: 10 / 4.9 = 2.0408. The rows
// for 1 and 0.5 take the singular word.
INSTANTIATE_TEST_SUITE_P(Dashes, Conversion,
                         ::testing::Values(ConversionCase{3, "dash", English, 3, "Dashes"},
                                           ConversionCase{9, "dash", English, 9, "Dashes"},
                                           ConversionCase{1, "dash", English, 1, "Dash"},
                                           ConversionCase{0.5, "dash", English, 0.5, "Dash"},
                                           ConversionCase{10, "dash", English, 2.0408, "Tsp"},
                                           ConversionCase{12, "dash", English, 2.4490, "Tsp"}));

// 19.6 tsp is 96.04 ml; only the single-precision quotient reaches the 19.6 threshold.
INSTANTIATE_TEST_SUITE_P(Teaspoons, Conversion,
                         ::testing::Values(ConversionCase{1, "tsp", English, 1, "Tsp"},
                                           ConversionCase{19, "tsp", English, 19, "Tsp"},
                                           ConversionCase{19.59, "tsp", English, 19.59, "Tsp"},
                                           ConversionCase{19.6, "tsp", English, 3.2556, "Oz"},
                                           ConversionCase{96.04, "dash", English, 3.2556, "Oz"},
                                           ConversionCase{20, "tsp", English, 3.3220, "Oz"},
                                           ConversionCase{25, "tsp", English, 4.1525, "Oz"}));

// Ounces turn into cups at 16 oz: 16 * 29.5 = 472 ml, and 472 / 236 = 2 cups. The unit given
// matters as well as the volume, since 8 oz and 1 cup are both 236 ml, yet each keeps its own
// unit. At the upper end 3775 ml is still cups and 3776 ml is exactly one gallon.
INSTANTIATE_TEST_SUITE_P(OuncesAndCups, Conversion,
                         ::testing::Values(ConversionCase{2, "oz", English, 2, "Oz"},
                                           ConversionCase{8, "oz", English, 8, "Oz"},
                                           ConversionCase{1, "cup", English, 1, "Cup"},
                                           ConversionCase{15.9, "oz", English, 15.9, "Oz"},
                                           ConversionCase{16, "oz", English, 2, "Cups"},
                                           ConversionCase{20, "oz", English, 2.5, "Cups"},
                                           ConversionCase{2, "OZ", English, 2, "Oz"},
                                           ConversionCase{3775, "dash", English, 15.9958, "Cups"},
                                           ConversionCase{3776, "dash", English, 1, "Gal"}));

// The window is open at both ends: 1873 and 1903 ml stay in cups.
INSTANTIATE_TEST_SUITE_P(
    HalfGallon, Conversion,
    ::testing::Values(ConversionCase{64, "oz", English, 0.5, "Gallon"},
                      ConversionCase{8, "cup", English, 0.5, "Gallon"},
                      ConversionCase{4, "pint", English, 0.5, "Gallon"},
                      ConversionCase{2, "quart", English, 0.5, "Gallon"},
                      ConversionCase{0.5, "gallon", English, 0.5, "Gallon"},
                      ConversionCase{1873, "dash", English, 7.9364, "Cups"},
                      ConversionCase{1874, "dash", English, 0.5, "Gallon"},
                      ConversionCase{1902, "dash", English, 0.5, "Gallon"},
                      ConversionCase{1903, "dash", English, 8.0636, "Cups"},
                      ConversionCase{1873.0 / 236, "cup", English, 7.9364, "Cups"},
                      ConversionCase{1903.0 / 236, "cup", English, 8.0636, "Cups"}));

// These units are kept even where another holds the same volume: 2 pints, 1 quart and a quarter
// gallon are all 944 ml and come out as three different units. The half-gallon window above takes
// precedence, which is why 4 pints and 2 quarts are listed there.
INSTANTIATE_TEST_SUITE_P(PintsQuartsGallons, Conversion,
                         ::testing::Values(ConversionCase{2, "pint", English, 2, "pint"},
                                           ConversionCase{3, "pint", English, 3, "pint"},
                                           ConversionCase{1, "quart", English, 1, "quart"},
                                           ConversionCase{3, "quart", English, 3, "quart"},
                                           ConversionCase{1, "gallon", English, 1, "Gal"},
                                           ConversionCase{2, "gallon", English, 2, "Gals"},
                                           ConversionCase{0.25, "gallon", English, 0.25, "Gal"}));

// In these rows the volume alone picks the unit: 999 ml stays in millilitres and 1000 ml becomes 1
// l. Three pints are 3 * 472 = 1416 ml, hence 1.416 l.
INSTANTIATE_TEST_SUITE_P(Metric, Conversion,
                         ::testing::Values(ConversionCase{2, "oz", Metric, 59, "ml"},
                                           ConversionCase{1, "tsp", Metric, 4.9, "ml"},
                                           ConversionCase{5, "cup", Metric, 1.18, "l"},
                                           ConversionCase{999, "dash", Metric, 999, "ml"},
                                           ConversionCase{1000, "dash", Metric, 1, "l"},
                                           ConversionCase{3, "pint", Metric, 1.416, "l"},
                                           ConversionCase{0.5, "gallon", Metric, 1.888, "l"}));

// Words without a volume pass through untouched in both systems, spelling included. "Cat" is in
// the unit table but with 0 millilitres, so it must take this path too; scaling by its volume
// would wipe out the amount.
INSTANTIATE_TEST_SUITE_P(OutsideTheVocabulary, Conversion,
                         ::testing::Values(ConversionCase{2, "slice", English, 2, "slice"},
                                           ConversionCase{2, "slice", Metric, 2, "slice"},
                                           ConversionCase{1.5, "", English, 1.5, ""},
                                           ConversionCase{1.5, "", Metric, 1.5, ""},
                                           ConversionCase{4, "Cat", English, 4, "Cat"},
                                           ConversionCase{4, "Cat", Metric, 4, "Cat"},
                                           ConversionCase{40000, "slice", English, 40000,
                                                          "slice"}));

TEST(ConversionLimits, NonFiniteAndHugeAmountsGiveDefinedResults) {
    struct Case {
        double amount;
        UnitSystem system;
        std::string unit;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and 1e300 land in the largest unit of each system, while minus infinity lies below
    // the litre limit and stays in ml.
    const Case cases[] = {
        {1e300, English, "Gals"}, {inf, English, "Gals"}, {1e300, Metric, "l"},
        {-inf, Metric, "ml"},     {-3, English, "Oz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        double amount = c.amount;
        std::string unit = "oz";
        Convert_Quantity(amount, unit, c.system);
        EXPECT_EQ(unit, c.unit);
        EXPECT_EQ(std::signbit(amount), std::signbit(c.amount));
    }

    double amount = std::numeric_limits<double>::quiet_NaN();
    std::string unit = "cup";
    Convert_Quantity(amount, unit, English);
    // NaN compares unequal even to itself, so EXPECT_EQ could not confirm it. It has to survive
    // the conversion for Format_Quantity to print "?".
    EXPECT_TRUE(std::isnan(amount));
    EXPECT_EQ(Format_Quantity(amount, English), "?");
}

} // namespace
} // namespace quantities
