#pragma once
// What the two kinds of text box share: the program's own text, the whole-character limit, the
// notifications the windows hear, and the sunken frame drawn round the text.
#include "platform/focus_moves.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QString>
#include <utility>

class QWidget;

namespace platform {

class BoxText {
public:
    explicit BoxText(bool multi_line) : multi_line_(multi_line) {}

    int max_length() const { return max_length_; }
    void set_max_length(int characters);

    // What text() gives while the box shows `shown`.
    QString text(const QString& shown) const;
    // What the box shows of a text the program sets: lines broken at line feeds, or a single
    // line.
    QString to_show(const QString& text) const;
    // Takes a text the program sets; false when the box shows it as it shows `shown_now`
    // already, so nothing changes on screen.
    bool program_sets(const QString& text, const QString& shown_now);
    // The box now shows the text the program set, as `shown`.
    void program_shown(const QString& shown);

    // The units of `now` that the limit refuses after the last edit that stood, as [from, to):
    // the characters the edit inserted beyond the limit, whole characters only. Text that was
    // already longer (put there by the program) keeps its length, and an edit that adds nothing
    // to the length is always allowed. Empty when the edit stands.
    std::pair<qsizetype, qsizetype> refused(const QString& now) const;
    // Records what the box shows after an edit; false when that is what it showed before.
    bool accept(const QString& now);

private:
    bool multi_line_;
    int max_length_ = 0;
    QString accepted_; // the text as last notified (line feeds in the multi-line box)
    // The text the program last set, and what the box showed of it then.
    QString program_text_;
    QString program_shown_;
    bool has_program_text_ = false;
};

// Tells the box's listeners of a key press or a move of the focus, before the box itself
// handles the event. A focus lent for a moment to a menu or another window and given back is
// no move.
template <typename Box> void announce(Box& box, FocusMoves& moves, const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        Q_EMIT box.key_pressed(static_cast<const QKeyEvent*>(event)->key());
        break;
    case QEvent::FocusIn:
        if (moves.arrives(static_cast<const QFocusEvent*>(event)->reason()))
            Q_EMIT box.got_focus();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (moves.leaves(reason))
            Q_EMIT box.lost_focus(reason);
        break;
    }
    default:
        break;
    }
}

// The box's frame over its outer two pixels: a one-pixel sunken edge, and inside it a ring in
// the text's background colour that keeps the text and the scroll bar off the edge.
void paint_text_frame(QWidget& box);

// The width of that frame.
inline constexpr int kTextFrameWidth = 2;

} // namespace platform
