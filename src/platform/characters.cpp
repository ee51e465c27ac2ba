#include "platform/characters.h"

#include <QTextBoundaryFinder>

namespace platform {

Characters::Characters(const QString& text) : text_(text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        starts_.push_back(at);
}

int Characters::stored(qsizetype i) const {
    // The program's texts end lines with CR LF, so a line break takes two stored characters.
    const QStringView c = at(i);
    return c == u"\n" || c == u"\r\n" ? 2 : 1;
}

int Characters::stored(qsizetype from, qsizetype to) const {
    int sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += stored(i);
    return sum;
}

int character_count(const QString& text) {
    const Characters characters(text);
    return characters.stored(0, characters.count());
}

namespace {

bool is_blank(QStringView c) {
    return c.size() == 1 && c.front().isSpace();
}

// What a cut line should not end with: "ice (omit", "lemon,".
bool dangles(QStringView c) {
    return is_blank(c) ||
           (c.size() == 1 && QStringView(u"([{,;:-\u2013\u2014/&+").contains(c.front()));
}

} // namespace

QString cut_to_fit(const QString& text, int limit, bool* cut) {
    // Most texts fit: no more UTF-16 units than the limit and no line break is never too long.
    if (text.size() <= limit && !text.contains(QLatin1Char('\n'))) {
        if (cut)
            *cut = false;
        return text;
    }
    const Characters characters(text);
    qsizetype kept = 0;
    int used = 0;
    while (kept < characters.count() && used + characters.stored(kept) <= limit)
        used += characters.stored(kept++);
    const bool lost = kept < characters.count();
    if (cut)
        *cut = lost;
    if (!lost)
        return text;
    // After the last whole word: the character after the kept part, or one in it, is a blank.
    qsizetype end = kept;
    while (end > 0 && !is_blank(characters.at(end)))
        --end;
    if (end == 0)
        end = kept;
    while (end > 0 && dangles(characters.at(end - 1)))
        --end;
    return text.left(characters.start(end));
}

} // namespace platform
