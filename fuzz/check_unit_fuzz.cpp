// Check_Unit's decision on any text: it accepts exactly the vocabulary (in any letter case,
// blanks counting) and the empty text, gives each word its one stored form, and accepting a
// stored form again changes nothing.
#include "fuzz_check.h"
#include "quantities/unit_check.h"

#include <array>

using fuzzing::shown;

namespace {

// Pairs a spelling to match, which must be all lower case because same_letters folds only the
// other side, with the exact form expected back.
struct Word {
    std::string_view word;
    std::string_view stored;
};

// Only "cat" is stored in a different case: "CAT" or "cat" must come back as "Cat", while "OZ"
// comes back as "oz".
constexpr std::array<Word, 8> kVocabulary{{{"oz", "oz"},
                                           {"cup", "cup"},
                                           {"dash", "dash"},
                                           {"gallon", "gallon"},
                                           {"pint", "pint"},
                                           {"quart", "quart"},
                                           {"tsp", "tsp"},
                                           {"cat", "Cat"}}};

bool same_letters(std::string_view text, std::string_view word) {
    // Blanks are not trimmed, so "oz " fails here by its length; equal sizes also keep word[i] in
    // range below.
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Folds ASCII letters only, independent of the locale; other bytes are compared as they
        // are.
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quantities::UnitCheck check = quantities::Check_Unit(text);

    // Stays empty unless a word matches, so refused text must come back with an empty text too.
    std::string_view expected;
    bool known = text.empty();
    for (const Word& w : kVocabulary) {
        if (same_letters(text, w.word)) {
            known = true;
            expected = w.stored;
        }
    }
    FUZZ_CHECK(check.accepted == known, shown(text));
    FUZZ_CHECK(check.text == expected, shown(text) + " became " + shown(check.text));
    if (check.accepted) {
        // Feeds the result back in: "CUP" gives "cup", which must be accepted and stay "cup".
        const quantities::UnitCheck again = quantities::Check_Unit(check.text);
        FUZZ_CHECK(again.accepted && again.text == check.text, shown(check.text));
    }
    return 0;
}
