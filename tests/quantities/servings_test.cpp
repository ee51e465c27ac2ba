/*
 * Covers the rules behind a box that holds the number of servings as text. More_People and
 * Less_People step the count by one, and number_people_change tidies what was typed; each returns
 * the new text, or nullopt when the box is to stay as it is. serving_count and serving_text
 * convert between the text and the number.
 */
#include "quantities/quantities.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace quantities {
namespace {

struct BoxCase {
    std::string box;
    std::optional<std::string> expected;
};

// The rule is a template parameter so that one loop serves all three functions. The expected value
// is an optional, which keeps "no change" apart from a new text.
template <typename Rule> void expect_rule(Rule rule, std::initializer_list<BoxCase> cases) {
    for (const BoxCase& c : cases) {
        SCOPED_TRACE("box \"" + c.box + "\"");
        EXPECT_EQ(rule(c.box), c.expected);
    }
}

// The limit is tested before the step: 199.5 is under 200 and so becomes 200.5. An empty box
// counts as 0 and steps to 1.
TEST(Servings, MoreStopsAt200) {
    expect_rule(More_People, {
                                 {"1", "2"},
                                 {"199", "200"},
                                 {"199.5", "200.5"},
                                 {"200", std::nullopt},
                                 {"500", std::nullopt},
                                 {"2.5", "3.5"},
                                 {"", "1"},
                                 {std::string(400, '9'), std::nullopt},
                             });
}

// Here too the test comes before the step, so 1.5 may go down to 0.5. Counts above 200 still step
// down, although More_People refuses them.
TEST(Servings, LessStopsAt1) {
    expect_rule(Less_People, {
                                 {"1", std::nullopt},
                                 {"0", std::nullopt},
                                 {"", std::nullopt},
                                 {"2", "1"},
                                 {"500", "499"},
                                 {"2.5", "1.5"},
                                 {"1.5", "0.5"},
                             });
    // A count past the largest double steps down from the largest double, not to "inf".
    const std::optional<std::string> down = Less_People(std::string(400, '9'));
    // Must stay an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->size(), 309u);
    EXPECT_EQ(down->find_first_not_of("0123456789"), std::string::npos);
    // Subtracting 1 from the largest double leaves it unchanged, so its 309 digits must read back
    // as exactly that value.
    EXPECT_EQ(serving_count(*down), std::numeric_limits<double>::max());
}

// The count is held between 1 and 999, then written in canonical form and compared with the box.
// "2.50" is within range but still rewritten as "2.5", while "2.5" already matches and gives
// nullopt.
TEST(Servings, ChangeClampsAndRewritesOnlyWhenTheTextDiffers) {
    expect_rule(number_people_change, {
                                          {"", "1"},
                                          {"0", "1"},
                                          {"abc", "1"},
                                          {"0.5", "1"},
                                          {"1000", "999"},
                                          {"1500", "999"},
                                          {std::string(400, '9'), "999"},
                                          {"2.", "2"},
                                          {"2.50", "2.5"},
                                          {" 3", "3"},
                                          {"12 people", "12"},
                                          {"1", std::nullopt},
                                          {"2.5", std::nullopt},
                                          {"999", std::nullopt},
                                      });
}

TEST(Servings, CanonicalTextHasNoPaddingZerosOrExponent) {
    const std::pair<double, std::string> cases[] = {
        {3, "3"},     {12, "12"},   {2.5, "2.5"},
        {0.1, "0.1"}, {200, "200"}, {1e20, "100000000000000000000"},
    };
    for (const auto& [n, text] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(serving_text(n), text);
    }
}

TEST(Servings, CountIsTheLeadingNumberOfTheBox) {
    EXPECT_DOUBLE_EQ(serving_count("3"), 3);
    EXPECT_DOUBLE_EQ(serving_count("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(serving_count(""), 0);
}

} // namespace
} // namespace quantities
