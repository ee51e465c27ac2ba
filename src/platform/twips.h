#pragma once
// Layouts are kept in twips, the unit the window designs were drawn in; 15 twips make one
// device-independent pixel and Qt's high-DPI scaling does the rest.
#include <QRect>
#include <QSize>

namespace platform {

constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t) {
    return (t + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
constexpr QSize twips_size(int width, int height) {
    return QSize(twips(width), twips(height));
}

} // namespace platform
