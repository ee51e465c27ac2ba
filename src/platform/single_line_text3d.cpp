/*
 * Keeps what a line edit shows in step with the program's text, which text_ holds. set_text writes
 * to the box under guard_, so on_edit ignores that change and changed() is emitted once. Typed
 * text goes through on_edit, which puts it on one line, takes out what text_ refuses and emits
 * changed() if text_ accepts the rest. The margins depend on font, style and height, so they are
 * worked out again when one of these changes.
 */
#include "platform/single_line_text3d.h"

#include "platform/line_breaks.h"

#include <algorithm>

namespace platform {

SingleLineText3D::SingleLineText3D(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    place_text();
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(this, &QLineEdit::textChanged, this, &SingleLineText3D::on_edit);
}

QString SingleLineText3D::text() const {
    return text_.text(QLineEdit::text());
}

void SingleLineText3D::set_text(const QString& text) {
    if (!text_.program_sets(text, QLineEdit::text()))
        return;
    guard_ = true;
    setText(text_.to_show(text));
    guard_ = false;
    text_.program_shown(QLineEdit::text());
    Q_EMIT changed();
}

void SingleLineText3D::on_edit() {
    if (guard_)
        return;
    const QString edited = QLineEdit::text();
    QString now = on_one_line(edited);
    qsizetype cursor = cursorPosition();
    // Putting the text on one line may change its length, so the cursor's new place is the length
    // of the part before it, treated the same way.
    if (now != edited)
        cursor = on_one_line(edited.left(cursor)).size();
    const auto [from, to] = text_.refused(now);
    if (to > from) {
        // The refused piece runs from "from" up to but not including "to"; the cursor goes where
        // it began.
        now.remove(from, to - from);
        cursor = from;
    }
    if (now != edited) {
        guard_ = true;
        setText(now);
        setCursorPosition(int(std::min(cursor, now.size())));
        guard_ = false;
    }
    if (text_.accept(now))
        Q_EMIT changed();
}

void SingleLineText3D::place_text() {
    // The text keeps clear of the frame painted over the edge, in a band as high as a line
    // edit of its font asks to be, centred in the box; a box lower than that gives what it has.
    const QMargins old = textMargins();
    // The size hint includes the margins set last time; left in, they would make the wanted height
    // grow with each call.
    const int wanted = sizeHint().height() - old.top() - old.bottom();
    const int room = height() - 2 * kTextFrameWidth;
    // Were the frame 2 wide, a box 30 high wanting 20 would have room 26, so top is 2 + 3 = 5 and
    // bottom 30 - 5 - 20 = 5.
    const int top = kTextFrameWidth + std::max(0, (room - wanted) / 2);
    const int bottom = height() - top - std::min(room, wanted);
    const QMargins margins(kTextFrameWidth, top, kTextFrameWidth, bottom);
    if (margins != old)
        setTextMargins(margins);
}

bool SingleLineText3D::event(QEvent* event) {
    announce(*this, focus_moves_, event);
    const bool handled = QLineEdit::event(event);
    // Done after the base class has handled the event, so that the size hint is taken from the new
    // font or style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        place_text();
    return handled;
}

void SingleLineText3D::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    place_text();
}

void SingleLineText3D::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // Painted last, so that the frame lies over what the line edit has drawn.
    paint_text_frame(*this);
}

} // namespace platform
