#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quantities {

enum class UnitSystem { English, Metric };

// millilitres is 0 for the hidden-line marker, which measures nothing.
struct UnitInfo {
    std::string_view key;
    std::string_view stored;
    float millilitres;
};

inline constexpr std::string_view kHiddenUnit = "Cat";

// The seven measuring units followed by the hidden-line marker.
std::span<const UnitInfo> unit_table();

// Looks the text up by its upper-case form; blanks are significant.
std::optional<UnitInfo> find_unit(std::string_view text);

} // namespace quantities
