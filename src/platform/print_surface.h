#pragma once
// The printer as a text surface in twips: page size, current position, font settings, text
// measurement, printing a line and ending the document. Printing code talks only to this; the
// painter form draws into the PDF that goes to the printer or to a file, the recording form
// keeps exact positions for tests.
#include "platform/print_failure.h"

#include <QString>

namespace platform {

// Font settings of the surface; the name is the design name ("Century Schoolbook"), mapped
// to a Linux family where the text is drawn.
struct SurfaceFont {
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const SurfaceFont&) const = default;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The physical paper size, in twips.
    virtual int page_width() const = 0;
    virtual int page_height() const = 0;

    int current_x() const { return x_; }
    int current_y() const { return y_; }
    void set_current_x(int x) { x_ = x; }
    void set_current_y(int y) { y_ = y; }

    const SurfaceFont& font() const { return font_; }
    void set_font(const SurfaceFont& font) { font_ = font; }
    void set_font_name(const QString& name) { font_.name = name; }
    void set_font_size(double points) { font_.size = points; }
    void set_bold(bool on) { font_.bold = on; }
    void set_italic(bool on) { font_.italic = on; }
    void set_underline(bool on) { font_.underline = on; }

    // Width and height that the text would take in the current font, in twips.
    virtual int text_width(const QString& text) const = 0;
    virtual int text_height(const QString& text) const = 0;

    // Prints the text at the current position and ends the line: y moves down by one line of
    // the current font, x goes back to 0. Without text, an empty line.
    void print_line(const QString& text = QString());
    // Starts a new sheet; the position goes to its top left.
    void new_page();
    // Hands the document to the printer. False, with what failed in error(), when it failed.
    virtual bool end_document() = 0;
    virtual DrawFailure error() const { return DrawFailure::None; }

protected:
    // Called for every printed line, empty ones too.
    virtual void draw_line(int x, int y, const QString& text) = 0;
    virtual void start_page() = 0;

private:
    int x_ = 0;
    int y_ = 0;
    SurfaceFont font_;
};

} // namespace platform
