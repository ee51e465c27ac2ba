#pragma once
// A printing surface that keeps every printed line with its place and font, for tests that
// need exact positions. It measures with fixed metrics: each character is half the font size
// wide, a line is 1.2 times the font size high.
#include "platform/print_surface.h"

#include <vector>

namespace testing_support {

struct RecordedLine {
    int page;
    int x;
    int y;
    QString text;
    platform::SurfaceFont font;
};

class RecordingSurface final : public platform::PrintSurface {
public:
    // US Letter by default.
    explicit RecordingSurface(int page_width = 12240, int page_height = 15840);

    int page_width() const override { return page_width_; }
    int page_height() const override { return page_height_; }
    int text_width(const QString& text) const override;
    int text_height(const QString& text) const override;
    bool end_document() override;

    // Every print_line in order, empty lines included.
    std::vector<RecordedLine> lines;
    int pages = 1;
    int documents_ended = 0;

protected:
    void draw_line(int x, int y, const QString& text) override;
    void start_page() override { ++pages; }

private:
    int page_width_;
    int page_height_;
};

} // namespace testing_support
