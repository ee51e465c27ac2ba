#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quantities {

// The shortest decimal that reads back as n, with no exponent: "3", "12", "2.5".
std::string serving_text(double n);

// Each returns the new box text, or nullopt when the box is to stay as it is.
std::optional<std::string> More_People(std::string_view box_text);
std::optional<std::string> Less_People(std::string_view box_text);
std::optional<std::string> number_people_change(std::string_view box_text);

// The count a box text stands for: what amounts are multiplied by. Always finite.
double serving_count(std::string_view box_text);

} // namespace quantities
