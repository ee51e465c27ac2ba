#pragma once
// One path for every print: the document is drawn into a PDF in memory, on the paper of where it
// goes, and then handed whole either to the default printer, whose answer to that job is read,
// or, where there is none (common on Linux), to a PDF file the user names instead, written
// whole (platform/whole_file.h).
#include "platform/printer.h"

#include <QString>

class QWidget;

namespace printing {

// One print job from start to end: finds the default printer (or, with none, offers a PDF file
// in its place), draws the document under the hourglass, hands it over, and tells the user why
// when it did not arrive. True when the document reached the printer or the file; false when it
// failed (and was told) or the user chose not to save it.
bool print_document(QWidget* parent, const QString& document_name,
                    const platform::DrawDocument& draw);

} // namespace printing
