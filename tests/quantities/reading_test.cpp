/*
 * Checks how typed text becomes a number. leading_number reads a plain decimal at the start of the
 * text, and Parse_Quantity also understands fractions and mixed numbers. Neither reports an error:
 * text that cannot be read gives 0.
 */
#include "quantities/quantities.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace quantities {
namespace {

struct ReadCase {
    std::string text;
    double expected;
};

// Reading stops at the first character that does not fit, so "1.2.3" gives 1.2, "1e5" gives 1, and
// a sign gives 0.
TEST(LeadingNumber, ReadsDigitsAndOnePointAfterBlanks) {
    const ReadCase cases[] = {
        {"2 oz", 2}, {"", 0},     {"abc", 0}, {"  3.5x", 3.5},     {"\t7", 7},
        {"2.", 2},   {".5", 0.5}, {".", 0},   {"1.2.3", 1.2},      {"-2", 0},
        {"+3", 0},   {"1e5", 1},  {"007", 7}, {"12 servings", 12}, {"0.000", 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leading_number(c.text), c.expected);
    }
}

TEST(LeadingNumber, VeryLongNumbersStayDefined) {
    EXPECT_TRUE(std::isinf(leading_number(std::string(400, '9'))));
    EXPECT_DOUBLE_EQ(leading_number("1" + std::string(300, '0')), 1e300);
    EXPECT_DOUBLE_EQ(leading_number("0." + std::string(400, '0') + "1"), 0.0);
    // Leading zeros must not count towards the size: 401 digits here, but the value is 4.
    EXPECT_DOUBLE_EQ(leading_number(std::string(400, '0') + "4"), 4.0);
}

// In "1/2" the 1 is a numerator and must not be added as a whole number too, which would give 1.5.
TEST(ParseQuantity, ReadsPlainFractionAndMixedNumbers) {
    const ReadCase cases[] = {
        {"1/2", 0.5}, {" 1/2", 0.5},  {"1 1/2", 1.5},  {"1/2 oz", 0.5}, {"2 3/8", 2.375},
        {"1.5", 1.5}, {"7/8", 0.875}, {"3 1/4", 3.25}, {"0/2", 0},      {"1  1/2", 1.5},
        {"2 oz", 2},  {"", 0},        {"abc", 0},      {"12", 12},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Parse_Quantity(c.text), c.expected);
    }
}

// A fraction that is refused counts as 0 but leaves the whole number standing, so "1 1/3" gives 1.
// A zero denominator is refused the same way, without a division.
TEST(ParseQuantity, OnlyProperEighthsQuartersAndHalvesCount) {
    const ReadCase cases[] = {
        {"3/16", 0}, {"5/4", 0}, {"1/1", 0}, {"1 1/3", 1}, {"2 2/2", 2},
        {"1/0", 0},  {"/2", 0},  {"1/", 0},  {"2 /4", 2},  {"x 1/2", 0.5},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(Parse_Quantity(c.text), c.expected);
    }
}

// The reading knows no sign and keeps infinity out: an amount no one measures reads as 0.
TEST(ParseQuantity, NumbersTooLongForADoubleReadAsZero) {
    // leading_number returns infinity for these 400 digits, whereas Parse_Quantity must give 0,
    // even with a valid 1/2 behind them.
    const std::string nines(400, '9');
    const ReadCase cases[] = {
        {nines, 0},           {nines + " oz", 0},       {nines + " 1/2", 0},
        {"1 1/2" + nines, 1}, {"2 " + nines + "/4", 2}, {"1" + std::string(300, '0'), 1e300},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_DOUBLE_EQ(Parse_Quantity(c.text), c.expected);
    }
}

} // namespace
} // namespace quantities
