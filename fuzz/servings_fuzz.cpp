// The serving rules on any box text: the change rule always lands within 1 to 999 on a text
// it then leaves alone (else the box would rewrite itself for ever), More and Less move by
// exactly one within their limits, and a count's text reads back as the same count.
#include "fuzz_check.h"
#include "quantities/servings.h"

#include <cmath>

using fuzzing::number_text;
using fuzzing::shown;
using namespace quantities;

namespace {

// Digits, then optionally a point and digits that do not end in 0.
bool canonical(std::string_view text) {
    const std::size_t point = text.find('.');
    if (!fuzzing::whole_number(text.substr(0, point), true))
        return false;
    if (point == std::string_view::npos)
        return true;
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || fraction.back() == '0')
        return false;
    for (char c : fraction) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

void check_box_text(std::string_view text) {
    const double n = serving_count(text);
    FUZZ_CHECK(!std::isnan(n) && n >= 0, shown(text));

    const auto changed = number_people_change(text);
    const std::string settled = changed ? *changed : std::string(text);
    const double count = serving_count(settled);
    FUZZ_CHECK(count >= 1 && count <= 999, shown(text) + " settled on " + shown(settled));
    FUZZ_CHECK(!number_people_change(settled), shown(text) + " settled on " + shown(settled));
    if (changed)
        FUZZ_CHECK(canonical(*changed), shown(text) + " became " + shown(*changed));

    const auto more = More_People(text);
    FUZZ_CHECK(more.has_value() == (n < 200), shown(text));
    if (more)
        FUZZ_CHECK(serving_count(*more) == n + 1 && canonical(*more),
                   shown(text) + " went up to " + shown(*more));
    const auto less = Less_People(text);
    FUZZ_CHECK(less.has_value() == (n > 1), shown(text));
    if (less)
        FUZZ_CHECK(serving_count(*less) == n - 1 && canonical(*less),
                   shown(text) + " went down to " + shown(*less));
}

void check_count(double n) {
    // Counts are read from digits, so they are never negative, not even a negative zero.
    if (!std::isfinite(n) || std::signbit(n))
        return;
    const std::string text = serving_text(n);
    FUZZ_CHECK(canonical(text), number_text(n) + " written " + shown(text));
    FUZZ_CHECK(serving_count(text) == n, number_text(n) + " written " + shown(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check_box_text(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzzing::Input in(data, size);
    check_count(in.raw_double());
    return 0;
}
