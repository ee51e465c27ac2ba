#include "quantities/formatting.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace quantities {

namespace {

struct Eighth {
    int up_to; // last thousandth that still takes this suffix
    std::string_view suffix;
};

// The bands are deliberately not centred on the eighths (1/4 ends at 302, not 312): each amount
// takes the suffix of the band its thousandths fall in, bounds included.
constexpr std::array<Eighth, 8> kEighths{{
    {63, ""},
    {187, " 1/8"},
    {302, " 1/4"},
    {437, " 3/8"},
    {562, " 1/2"},
    {687, " 5/8"},
    {812, " 3/4"},
    {937, " 7/8"},
}};

// Whole numbers are written from a double so that amounts past any integer type still print
// their full value instead of wrapping.
std::string whole_text(double whole) {
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole,
                                         std::chars_format::fixed, 0);
    if (ec != std::errc{}) {
        return "?";
    }
    return std::string(buffer.data(), end);
}

std::string format_english(double whole, int thousandths) {
    std::string_view suffix;
    bool matched = false;
    for (const Eighth& band : kEighths) {
        if (thousandths <= band.up_to) {
            suffix = band.suffix;
            matched = true;
            break;
        }
    }
    if (!matched) {
        whole += 1;
    }
    if (whole > 0) {
        return whole_text(whole) + std::string(suffix);
    }
    if (suffix.empty()) {
        return {};
    }
    return std::string(suffix.substr(1));
}

std::string format_metric(double whole, int thousandths) {
    if (thousandths == 0) {
        return whole_text(whole);
    }
    int tenths = (thousandths + 50) / 100;
    if (tenths == 10) {
        whole += 1;
        tenths = 0;
    }
    return whole_text(whole) + '.' + static_cast<char>('0' + tenths);
}

std::string format_non_negative(double amount, UnitSystem system) {
    const double whole = std::floor(amount);
    const double scaled = std::floor((amount - whole) * 1000 + 0.5);
    // The fraction lies in [0, 1), so this is within 0..1000; the clamp keeps the int conversion
    // defined whatever rounding does at the edges.
    const int thousandths = scaled < 0 ? 0 : scaled > 1000 ? 1000 : static_cast<int>(scaled);
    return system == UnitSystem::English ? format_english(whole, thousandths)
                                         : format_metric(whole, thousandths);
}

} // namespace

std::string Format_Quantity(double amount, UnitSystem system) {
    if (std::isnan(amount)) {
        return "?";
    }
    if (std::isinf(amount)) {
        return amount > 0 ? "inf" : "-inf";
    }
    if (amount == 0) {
        // A negative zero (a negative trace times a count, or one stored in the file) is
        // shown as the zero it is.
        amount = 0.0;
    }
    if (amount < 0) {
        // A negative trace shows as nothing (English) or a zero (Metric: "0", or "0.0" when
        // it rounds to zero tenths) rather than a minus before nothing or before a zero.
        std::string text = format_non_negative(-amount, system);
        if (text.find_first_of("123456789") == std::string::npos) {
            return text;
        }
        return '-' + text;
    }
    return format_non_negative(amount, system);
}

} // namespace quantities
