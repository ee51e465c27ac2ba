#include "quantities/servings.h"

#include "quantities/number_reading.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quantities {

namespace {

constexpr double kMoreLimit = 200;
constexpr double kFewest = 1;
constexpr double kMost = 999;

} // namespace

std::string serving_text(double n) {
    // Room for the longest shortest-form double in fixed notation (about 330 characters).
    std::array<char, 400> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), n, std::chars_format::fixed);
    if (ec != std::errc{}) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

double serving_count(std::string_view box_text) {
    // A count too long for a double counts as the largest one, so that stepping it down by
    // one or scaling by it still gives a number to write back, never "inf".
    const double n = leading_number(box_text);
    return std::isinf(n) ? std::numeric_limits<double>::max() : n;
}

std::optional<std::string> More_People(std::string_view box_text) {
    const double n = serving_count(box_text);
    if (n < kMoreLimit) {
        return serving_text(n + 1);
    }
    return std::nullopt;
}

std::optional<std::string> Less_People(std::string_view box_text) {
    const double n = serving_count(box_text);
    if (n > kFewest) {
        return serving_text(n - 1);
    }
    return std::nullopt;
}

std::optional<std::string> number_people_change(std::string_view box_text) {
    double n = serving_count(box_text);
    if (n < kFewest) {
        n = kFewest;
    }
    if (n > kMost) {
        n = kMost;
    }
    // Writing back the text the box already holds would only trigger this rule again.
    std::string text = serving_text(n);
    if (text == box_text) {
        return std::nullopt;
    }
    return text;
}

} // namespace quantities
