#pragma once
// Printing a picture as one page: scaled to fit the printable area with its aspect kept.
#include "platform/print_failure.h"

#include <QString>

class QImage;
class QPdfWriter;

namespace platform {

// Draws the image on one page and ends the document; returns what failed, None when the page
// is drawn.
DrawFailure print_image(QPdfWriter& writer, const QImage& image);

} // namespace platform
