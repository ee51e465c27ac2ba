#include "platform/characters.h"
#include "platform/line_breaks.h"
#include "platform/text3d_parts.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <qdrawutil.h>
#include <vector>

namespace platform {

namespace {

// The units of `now` that a limited box refuses after an edit of `before`, as [from, to): the
// characters the edit inserted beyond the limit, whole characters only, as a limited box
// refuses extra typing or pasting. Text that was already longer (put there by the program)
// keeps its length, and an edit that adds nothing to the length is always allowed. Empty when
// the edit stands.
std::pair<qsizetype, qsizetype> refused_part(const QString& before, const QString& now, int limit) {
    const Characters after(now);
    const int length = after.stored(0, after.count());
    if (length <= limit)
        return {0, 0};
    const Characters was(before);
    if (length <= was.stored(0, was.count()))
        return {0, 0};

    // Compared character by character, so that a mark typed onto a letter is seen as the new
    // character it makes, never as half of one.
    const qsizetype shorter = std::min(after.count(), was.count());
    qsizetype prefix = 0;
    while (prefix < shorter && after.at(prefix) == was.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           after.at(after.count() - 1 - suffix) == was.at(was.count() - 1 - suffix))
        ++suffix;

    const qsizetype inserted_end = after.count() - suffix;
    int used = after.stored(0, prefix) + after.stored(inserted_end, after.count());
    qsizetype kept = prefix;
    while (kept < inserted_end && used + after.stored(kept) <= limit)
        used += after.stored(kept++);
    return {after.start(kept), after.start(inserted_end)};
}

} // namespace

void BoxText::set_max_length(int characters) {
    max_length_ = std::max(0, characters);
}

QString BoxText::text(const QString& shown) const {
    // What the box shows is not always what it was given (line breaks; a no-break space,
    // which the multi-line editor gives back as a blank): unchanged, the given text goes back.
    if (has_program_text_ && shown == program_shown_)
        return program_text_;
    if (!multi_line_)
        return shown;
    QString text = shown;
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

QString BoxText::to_show(const QString& text) const {
    return multi_line_ ? with_line_feeds(text) : on_one_line(text);
}

bool BoxText::program_sets(const QString& text, const QString& shown_now) {
    // The limit is on typing only: what the program puts in the box shows whole.
    const QString showing = to_show(text);
    program_text_ = text;
    has_program_text_ = true;
    if (showing != shown_now)
        return true;
    program_shown_ = showing;
    return false;
}

void BoxText::program_shown(const QString& shown) {
    program_shown_ = shown;
    accepted_ = shown;
}

std::pair<qsizetype, qsizetype> BoxText::refused(const QString& now) const {
    if (max_length_ <= 0)
        return {0, 0};
    return refused_part(accepted_, now, max_length_);
}

bool BoxText::accept(const QString& now) {
    if (now == accepted_)
        return false;
    accepted_ = now;
    return true;
}

void paint_text_frame(QWidget& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    QPainter painter(&box);
    qDrawShadePanel(&painter, option.rect, option.palette, true, 1);
    const QRect inside = option.rect.adjusted(1, 1, -1, -1);
    const QBrush& base = option.palette.base();
    painter.fillRect(QRect(inside.left(), inside.top(), inside.width(), 1), base);
    painter.fillRect(QRect(inside.left(), inside.bottom(), inside.width(), 1), base);
    painter.fillRect(QRect(inside.left(), inside.top() + 1, 1, inside.height() - 2), base);
    painter.fillRect(QRect(inside.right(), inside.top() + 1, 1, inside.height() - 2), base);
}

} // namespace platform
