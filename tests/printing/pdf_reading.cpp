/*
 * Runs the poppler command line tools on a PDF and turns their printed output into words, lines, a
 * page count and picture sizes that a test can compare. All the readers get that output through
 * run_tool, which waits for the program to end; the lines are then built from the words. A tool
 * that fails leaves an empty text, so a reader answers with nothing found or zero instead of an
 * error. No state is kept between calls.
 */
#include "pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace testing_support {

QString run_tool(const QString& program, const QStringList& arguments, bool* ok) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to a minute. A program that cannot be started, or is still running by then, counts
    // as failed.
    const bool finished = process.waitForFinished(60000);
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    const bool success =
        finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (ok)
        *ok = success;
    return success ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

PdfText read_pdf_words(const QString& path) {
    PdfText result;
    const QString xhtml =
        run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QXmlStreamReader xml(xhtml);
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            // Pages are numbered by counting their start tags, so a word belongs to the page
            // opened last and the first page is 1.
            ++page;
            result.page_widths.push_back(attributes.value(QLatin1String("width")).toDouble());
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word{page,
                         attributes.value(QLatin1String("xMin")).toDouble(),
                         attributes.value(QLatin1String("yMin")).toDouble(),
                         attributes.value(QLatin1String("xMax")).toDouble(),
                         attributes.value(QLatin1String("yMax")).toDouble(),
                         {}};
            // Ligatures (the "fi" of "fizz") read back as their letters.
            word.text = xml.readElementText().normalized(QString::NormalizationForm_KC);
            result.words.push_back(word);
        }
    }
    return result;
}

std::vector<PdfLine> read_pdf_lines(const QString& path) {
    PdfText text = read_pdf_words(path);
    std::stable_sort(text.words.begin(), text.words.end(), [](const auto& a, const auto& b) {
        if (a.page != b.page)
            return a.page < b.page;
        if (std::abs(a.y_min - b.y_min) > 1.0)
            return a.y_min < b.y_min;
        return a.x_min < b.x_min;
    });
    std::vector<PdfLine> lines;
    for (const PdfWord& word : text.words) {
        // The top compared is that of the line's first word and does not move as words join: with
        // a first top of 100.0, a word at 100.8 joins and one at 101.2 starts a new line.
        if (!lines.empty() && lines.back().page == word.page &&
            std::abs(lines.back().y_min - word.y_min) <= 1.0) {
            PdfLine& line = lines.back();
            line.text += QLatin1Char(' ') + word.text;
            line.x_max = std::max(line.x_max, word.x_max);
            line.y_max = std::max(line.y_max, word.y_max);
        } else {
            lines.push_back({word.page, word.x_min, word.y_min, word.x_max, word.y_max, word.text});
        }
    }
    return lines;
}

int pdf_page_count(const QString& path) {
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    // The multiline option lets ^ match at the start of any line, since other entries may come
    // before the page count.
    const auto match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::vector<PdfImage> pdf_images(const QString& path) {
    std::vector<PdfImage> images;
    const QStringList rows = run_tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Two heading rows, then: page num type width height ...; soft masks are not pictures.
    for (qsizetype i = 2; i < rows.size(); ++i) {
        // The columns are padded with runs of blanks; simplified() makes each run one blank, so
        // that the cells can be picked by number.
        const QStringList cells = rows[i].simplified().split(QLatin1Char(' '));
        // Width and height are cells 3 and 4, so a shorter row is passed over.
        if (cells.size() > 4 && cells[2] == QLatin1String("image"))
            images.push_back({cells[0].toInt(), cells[3].toInt(), cells[4].toInt()});
    }
    return images;
}

} // namespace testing_support
