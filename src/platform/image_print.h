#pragma once
// Printing a picture as one page: scaled to fit the printable area with its aspect kept.
#include <QString>

class QImage;
class QPrinter;

namespace platform {

// Prints the image on one page and ends the document. False, with the reason in *error, when
// the printer could not be opened or did not take the job.
bool print_image(QPrinter& printer, const QImage& image, QString* error);

} // namespace platform
