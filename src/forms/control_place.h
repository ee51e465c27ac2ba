#pragma once
// A control's place in a window design, in twips.
#include <string_view>

namespace forms {

// Left, top, width and height in twips, relative to the client area or, for a control inside a
// container, to that container.
struct ControlPlace {
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

} // namespace forms
