#pragma once
// The printing surface drawn with QPainter into a PDF, which then goes to the default printer
// or to a PDF file alike. Twips map onto the writer's resolution. As on the printers
// the layout was made for, the page size is the paper's while the origin is the corner of the
// printable area: the centre rule's 350 twips to the left make up for that quarter-inch border.
#include "platform/print_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>

class QPagedPaintDevice;

namespace platform {

class PainterSurface final : public PrintSurface {
public:
    // Starts the document on the writer (a PDF writer, or a print preview's printer); check
    // ok() before printing.
    explicit PainterSurface(QPagedPaintDevice& writer);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    bool ok() const { return error_ == DrawFailure::None; }
    DrawFailure error() const override { return error_; }

    int page_width() const override { return page_width_; }
    int page_height() const override { return page_height_; }
    int text_width(const QString& text) const override;
    int text_height(const QString& text) const override;
    bool end_document() override;

protected:
    void draw_line(int x, int y, const QString& text) override;
    void start_page() override;

private:
    // The metrics of the current font, made again only when the font changed: breaking a
    // paragraph into lines measures it word by word.
    const QFontMetricsF& metrics() const;
    double to_device(int twips) const { return twips * device_per_twip_; }

    QPagedPaintDevice& writer_;
    QPainter painter_;
    double device_per_twip_ = 1;
    int page_width_ = 0;
    int page_height_ = 0;
    DrawFailure error_ = DrawFailure::None;
    mutable std::optional<SurfaceFont> measured_font_;
    mutable QFont qfont_;
    mutable std::optional<QFontMetricsF> metrics_;
};

// The QFont that a surface font draws with on Linux.
QFont surface_qfont(const SurfaceFont& font);

} // namespace platform
