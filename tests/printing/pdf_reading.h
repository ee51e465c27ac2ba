#pragma once
// Reads printed PDF files back the way a person would check them: the words with their boxes
// (pdftotext -bbox), the page count and the pictures (poppler-utils).
#include <QString>
#include <QStringList>
#include <vector>

namespace testing_support {

struct PdfWord {
    int page;                          // from 1
    double x_min, y_min, x_max, y_max; // points from the top left of the page
    QString text;
};

struct PdfText {
    std::vector<double> page_widths; // points
    std::vector<PdfWord> words;
};

// Runs a program to its end; its standard output, or empty with *ok false when it failed.
QString run_tool(const QString& program, const QStringList& arguments, bool* ok = nullptr);

PdfText read_pdf_words(const QString& path);

// Words of one page grouped into lines (words whose tops are within a point of each other),
// top to bottom, each line's words left to right.
struct PdfLine {
    int page;
    double x_min, y_min, x_max, y_max;
    QString text; // words joined by one blank
};
std::vector<PdfLine> read_pdf_lines(const QString& path);

int pdf_page_count(const QString& path);

struct PdfImage {
    int page, width, height;
};
std::vector<PdfImage> pdf_images(const QString& path);

} // namespace testing_support
