#pragma once

#include <string>
#include <string_view>

namespace quantities {

// accepted: text is what the field must hold from now on. Rejected: the field is to be emptied
// and the user shown unit_reject_message().
struct UnitCheck {
    bool accepted;
    std::string text;
};

UnitCheck Check_Unit(std::string_view field_text);

std::string unit_reject_message();

} // namespace quantities
