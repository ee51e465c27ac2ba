#pragma once
// Text as recipe pages write it, made plain: tags dropped, character references decoded, blanks
// gathered, and cut to a box's limit in whole characters. Pure C++ on UTF-8, so the line reader
// and its fuzz harness need no Qt; a byte that is not UTF-8 becomes U+FFFD.
#include <string>
#include <string_view>

namespace exchange {

// One line: tags dropped, references decoded, every run of blanks (line breaks, tabs, no-break
// and other Unicode spaces) made one blank, none at either end.
std::string plain_line(std::string_view html);

// Paragraphs, joined by CR LF: a line break, a <br> and the end of a block element (<p>, <li>,
// <div>, a heading) end a paragraph; blanks inside one are gathered as in plain_line, empty
// paragraphs are left out.
std::string plain_paragraphs(std::string_view html);

// The longest start of text that a box of `limit` characters holds, counted as Qt's text boxes
// count them (UTF-16 units), cut only between whole characters: a letter keeps its combining
// marks, a pair of surrogates stays a pair. Blanks left at the cut are removed. *cut tells
// whether anything was lost.
std::string fit_characters(std::string_view text, int limit, bool* cut = nullptr);

} // namespace exchange
