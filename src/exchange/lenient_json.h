#pragma once
// JSON as recipe sites write it into their pages: wrapped in an HTML comment or a CDATA section
// behind "//", with comments, a comma before the closing bracket, or a line break inside a
// text. Made strict here, in one pass, so that Qt's parser reads it; nothing else is changed.
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace exchange {

// A text that is strict already comes back as it is, without a copy.
QByteArray strict_json(const QByteArray& text);

// The elements of a JSON array, as the spans of their texts, found in one pass without parsing
// them, so that a large list is parsed one element at a time. Empty when the text is not one
// array.
struct Span {
    qsizetype from;
    qsizetype length;
};
std::vector<Span> array_elements(QByteArrayView json);

} // namespace exchange
