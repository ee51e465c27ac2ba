/*
 * Checks how text is counted and cut by the characters a user sees instead of by QChar units. The
 * one test runs character_count on strings whose unit count differs from the count seen, then
 * feeds a table of texts and limits to cut_to_fit and compares the kept text, the cut flag and the
 * resulting length.
 */
#include "platform/characters.h"
#include "platform/field_limits.h"

#include <QString>
#include <gtest/gtest.h>

namespace platform {
namespace {

QString repeated(const QString& text, int times) {
    QString out;
    for (int k = 0; k < times; ++k)
        out += text;
    return out;
}

// The boxes count the characters a user sees, and the import cuts by the same count, after a
// whole word where there is one.
TEST(Characters, CountedAsSeenAndCutAfterAWholeWord) {
    const QString lemon = QString::fromUtf8("\U0001F34B");
    const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");
    const QString e_acute = QString::fromUtf8("e\u0301");
    EXPECT_EQ(character_count(repeated(lemon, 25)), 25);
    // Unicode segmentation joins CR and LF into one cluster, so a plain cluster count would give 3
    // here.
    EXPECT_EQ(character_count(QStringLiteral("a\r\nb")), 4); // a line break takes two
    EXPECT_EQ(character_count(e_acute), 1);

    struct Case {
        const char* what;
        QString text;
        int limit;
        QString kept;
        bool cut;
    };
    // "flag never halved" has 39 letters plus a flag, so the flag is character 40 and only the b
    // goes. In "opening mark dropped" character 16 is the bracket itself, so the cut falls back to
    // the 14 characters before it and its blank.
    const Case cases[] = {
        {"fits", QStringLiteral("ice cubes"), 40, QStringLiteral("ice cubes"), false},
        {"emoji whole", repeated(lemon, 25), 40, repeated(lemon, 25), false},
        {"emoji cut", repeated(lemon, 45), 40, repeated(lemon, 40), true},
        {"flag whole", repeated(QStringLiteral("a"), 38) + flag, 40,
         repeated(QStringLiteral("a"), 38) + flag, false},
        {"flag never halved", repeated(QStringLiteral("a"), 39) + flag + QStringLiteral("b"), 40,
         repeated(QStringLiteral("a"), 39) + flag, true},
        {"accent whole", repeated(QStringLiteral("a"), 39) + e_acute + QStringLiteral("bc"), 40,
         repeated(QStringLiteral("a"), 39) + e_acute, true},
        {"word boundary", QStringLiteral("ice cubes (omit if using frozen raspberries)"), 40,
         QStringLiteral("ice cubes (omit if using frozen"), true},
        {"opening mark dropped", QStringLiteral("Shake with ice (about 10 seconds)"), 16,
         QStringLiteral("Shake with ice"), true},
        {"word ends at limit", QStringLiteral("abcd efgh ijkl"), 9, QStringLiteral("abcd efgh"),
         true},
        {"one long word", repeated(QStringLiteral("x"), 60), 40, repeated(QStringLiteral("x"), 40),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts false, so the rows expecting true show that cut_to_fit sets it.
        bool cut = false;
        const QString kept = cut_to_fit(c.text, c.limit, &cut);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(cut, c.cut);
        EXPECT_LE(character_count(kept), c.limit);
    }
}

} // namespace
} // namespace platform
