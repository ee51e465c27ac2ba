/*
 * Checks the unit vocabulary through tables of cases: looking a unit up, checking what a user
 * typed, and trimming blanks. A lookup gives an optional unit with its stored spelling and its
 * millilitres, while the check gives a verdict and the text to keep. The two differ on empty text:
 * find_unit finds nothing, but Check_Unit accepts it and keeps it empty. Neither trims its input,
 * so " oz" fails both.
 */
#include "quantities/quantities.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace quantities {
namespace {

// Letter case is ignored, so "pInT" finds "pint". "cat" is found with 0 millilitres: a zero volume
// does not mean an unknown unit.
TEST(FindUnit, LooksUpByUpperCaseKey) {
    struct Case {
        std::string_view text;
        std::string_view stored;
        float millilitres;
    };
    const Case cases[] = {
        {"oz", "oz", 29.5f},           {"CUP", "cup", 236.0f},   {"Dash", "dash", 1.0f},
        {"gallon", "gallon", 3776.0f}, {"pInT", "pint", 472.0f}, {"QUART", "quart", 944.0f},
        {"tsp", "tsp", 4.9f},          {"cat", "Cat", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const auto unit = find_unit(c.text);
        // Ends the test here on a miss, because the next lines dereference the optional.
        ASSERT_TRUE(unit.has_value());
        EXPECT_EQ(unit->stored, c.stored);
        EXPECT_EQ(unit->millilitres, c.millilitres);
    }
}

TEST(FindUnit, UnknownOrPaddedTextIsNotAUnit) {
    for (std::string_view text : {"", "slice", " oz", "oz ", "ozs", "ounce"}) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(find_unit(text).has_value());
    }
}

TEST(CheckUnit, AcceptsTheVocabularyInItsStoredForm) {
    struct Case {
        std::string_view typed;
        std::string_view stored;
    };
    const Case cases[] = {
        {"oz", "oz"},     {"OZ", "oz"},         {"Oz", "oz"},     {"Cup", "cup"},
        {"DASH", "dash"}, {"Gallon", "gallon"}, {"pint", "pint"}, {"QuArT", "quart"},
        {"TSP", "tsp"},   {"cat", "Cat"},       {"CAT", "Cat"},   {"cAt", "Cat"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        const UnitCheck check = Check_Unit(c.typed);
        EXPECT_TRUE(check.accepted);
        EXPECT_EQ(check.text, c.stored);
    }
}

// A refused text is not handed back: "ozs" gives an empty text, not the typed one.
TEST(CheckUnit, RejectsEverythingElseAndEmptiesTheField) {
    for (std::string_view typed : {"ozs", "ounce", " oz", "oz.", "oz ", "slice", " ", "tsps"}) {
        SCOPED_TRACE(std::string(typed));
        const UnitCheck check = Check_Unit(typed);
        EXPECT_FALSE(check.accepted);
        EXPECT_EQ(check.text, "");
    }
}

// The message names the units as a user types them; each is taken (and stored in its own
// spelling, "Cat" for "cat").
TEST(CheckUnit, EveryOfferedUnitIsAccepted) {
    for (std::string_view offered : kOfferedUnits) {
        SCOPED_TRACE(std::string(offered));
        const UnitCheck check = Check_Unit(offered);
        EXPECT_TRUE(check.accepted);
        // Empty text is accepted too, so acceptance alone would not show that a unit was
        // recognised.
        EXPECT_FALSE(check.text.empty());
    }
}

TEST(Trim, RemovesOuterBlanksOnly) {
    EXPECT_EQ(trim("  oz \t"), "oz");
    EXPECT_EQ(trim("fl oz"), "fl oz");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim(""), "");
}

} // namespace
} // namespace quantities
