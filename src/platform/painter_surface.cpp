/*
 * Draws text, measured and placed in twips, through one QPainter that stays open on the writer
 * from construction to end_document(). The page size and twip scale are read once, at the start.
 * Measuring and drawing share one cached font. Failures are kept in error_, and while the painter
 * is inactive, drawing and page starts do nothing.
 */
#include "platform/painter_surface.h"

#include "platform/fonts.h"
#include "platform/printer.h"

#include <QPagedPaintDevice>
#include <cmath>

namespace platform {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

} // namespace

QFont surface_qfont(const SurfaceFont& font) {
    QFont qfont = design_font(font.name, font.size, font.bold, font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

PainterSurface::PainterSurface(QPagedPaintDevice& writer) : writer_(writer) {
    const QRectF paper = writer_.pageLayout().fullRect(QPageLayout::Point);
    page_width_ = int(std::lround(paper.width() * kTwipsPerPoint));
    page_height_ = int(std::lround(paper.height() * kTwipsPerPoint));
    // A PDF writer's and a printer's logical resolution is their resolution.
    device_per_twip_ = writer_.logicalDpiX() / kTwipsPerInch;
    if (!painter_.begin(&writer_))
        error_ = DrawFailure::NotBegun;
}

// A document left unfinished reports no success, so what it drew is never handed on.
PainterSurface::~PainterSurface() = default;

const QFontMetricsF& PainterSurface::metrics() const {
    if (measured_font_ != font()) {
        measured_font_ = font();
        qfont_ = surface_qfont(font());
        // Measured against the writer, so sizes come in its units and callers divide by
        // device_per_twip_: at 720 units an inch, a width of 100 is 200 twips.
        metrics_.emplace(qfont_, &writer_);
    }
    return *metrics_;
}

int PainterSurface::text_width(const QString& text) const {
    return int(std::lround(metrics().horizontalAdvance(text) / device_per_twip_));
}

int PainterSurface::text_height(const QString&) const {
    return int(std::lround(metrics().height() / device_per_twip_));
}

void PainterSurface::draw_line(int x, int y, const QString& text) {
    if (text.isEmpty() || !painter_.isActive())
        return;
    // drawText() places the baseline while y is the line's top, hence the ascent. metrics() must
    // run before setFont(), since it refreshes qfont_.
    const double ascent = metrics().ascent();
    painter_.setFont(qfont_);
    painter_.drawText(QPointF(to_device(x), to_device(y) + ascent), text);
}

void PainterSurface::start_page() {
    if (painter_.isActive() && !writer_.newPage())
        error_ = DrawFailure::PageNotStarted;
}

bool PainterSurface::end_document() {
    if (!painter_.isActive())
        return false;
    // The painter is ended even after an earlier failure, which stays the one reported.
    if (!painter_.end() && error_ == DrawFailure::None)
        error_ = DrawFailure::NotFinished;
    return error_ == DrawFailure::None;
}

} // namespace platform
