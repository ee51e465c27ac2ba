#pragma once
// A saved web page, read once by libxml2's HTML parser (which copes with the markup pages
// really have, and with their character sets), for what it says of its recipes: the text of
// every JSON-LD script block, and every schema.org item given as microdata (itemscope,
// itemprop), each as the JSON-LD object it stands for. Facts only; the recipe reader maps them.
#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>

namespace exchange {

struct ScannedPage {
    QList<QByteArray> json_ld; // each <script type="application/ld+json"> block, UTF-8
    QJsonArray items;          // the page's top-level microdata items, as JSON-LD objects
    QString language;          // the lang of the <html> element, as written
    bool parsed = false;       // false when the bytes gave no document at all (or libxml2
                               // could not be loaded)
};

ScannedPage scan_page(const QByteArray& html);

// The bytes as UTF-8: a UTF-16 text (with its byte-order mark, or plainly UTF-16 by its zero
// bytes) is converted, a UTF-8 byte-order mark dropped, anything else left as it is.
// *converted tells whether it was UTF-16.
QByteArray as_utf8(const QByteArray& bytes, bool* converted = nullptr);

} // namespace exchange
