/*
 * Measures text by arithmetic, without real font metrics, and keeps each drawn line with the page
 * count and font current at that moment.
 */
#include "recording_surface.h"

#include <cmath>

namespace testing_support {

RecordingSurface::RecordingSurface(int page_width, int page_height)
    : page_width_(page_width), page_height_(page_height) {}

int RecordingSurface::text_width(const QString& text) const {
    // Half of 20 twips a point: 5 characters at size 12 give 600.
    return int(std::lround(double(text.size()) * font().size * 10.0));
}

int RecordingSurface::text_height(const QString&) const {
    return int(std::lround(font().size * 24.0));
}

bool RecordingSurface::end_document() {
    ++documents_ended;
    return true;
}

void RecordingSurface::draw_line(int x, int y, const QString& text) {
    lines.push_back({pages, x, y, text, font()});
}

} // namespace testing_support
