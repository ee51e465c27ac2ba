/*
 * Focus and ordinary key handlers let QLineEdit act first and signal afterwards, so listeners find
 * the box already updated; Enter skips QLineEdit altogether. Every text change, typed or set by
 * code, also passes through keep_on_one_line.
 */
#include "platform/text_box.h"

#include "platform/line_breaks.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TextBox::keep_on_one_line);
}

void TextBox::keep_on_one_line() {
    const QString edited = text();
    const QString line = on_one_line(edited);
    if (line == edited)
        return;
    // Converting only the part before the cursor gives its new place even if the conversion
    // changes the length.
    const qsizetype cursor = on_one_line(edited.left(cursorPosition())).size();
    // The corrected text comes through here once more and stands.
    setText(line);
    setCursorPosition(int(cursor));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (focus_moves_.arrives(event->reason()))
        Q_EMIT got_focus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focus_moves_.leaves(event->reason()))
        Q_EMIT lost_focus();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enter_pressed();
        return;
    }
    // Arrow keys carry no text and stay silent; Backspace does, so it signals even in an empty
    // box.
    const bool character = !event->text().isEmpty();
    QLineEdit::keyPressEvent(event);
    if (character)
        Q_EMIT character_typed();
}

} // namespace platform
