#pragma once
// Paints a window into a device that records every picture (pixmap or image) drawn, with the
// area it covers in device pixels and the pixels it was drawn from, so that a test at a high
// device pixel ratio can tell a crisp picture from a stretched one.
#include <QSize>
#include <QSizeF>
#include <QString>
#include <vector>

class QWidget;

namespace testing_support {

struct DrawnPicture {
    QString control;    // the object name of the control the picture lies on
    QSizeF covered;     // device pixels
    QSize drawn_from;   // pixels of the source
    qreal source_ratio; // the source's own device pixel ratio

    // Fewer source pixels than covered device pixels: stretched, so blurred.
    bool stretched() const {
        return drawn_from.width() + 1 < covered.width() ||
               drawn_from.height() + 1 < covered.height();
    }
};

// Paints the window and its controls at the window's device pixel ratio and lists the
// pictures drawn.
std::vector<DrawnPicture> pictures_drawn(QWidget* window);

} // namespace testing_support
