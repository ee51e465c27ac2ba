#pragma once
// Printing a picture as one page: scaled to fit the printable area with its aspect kept.
#include <QString>

class QImage;
class QPdfWriter;

namespace platform {

// Draws the image on one page and ends the document. False, with the reason in *error, when
// the page could not be drawn.
bool print_image(QPdfWriter& writer, const QImage& image, QString* error);

} // namespace platform
