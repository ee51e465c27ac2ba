#pragma once
// Text as recipe pages write it, made plain: character references decoded (the whole table of
// HTML's names, and text encoded twice read as the page shows it), tags dropped and blanks
// gathered. Pure C++ on UTF-8, so the line reader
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

// The same, with paragraphs ended only by markup: a line break of the text is a blank.
std::string plain_blocks(std::string_view html);

} // namespace exchange
