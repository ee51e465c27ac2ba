#include "platform/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

namespace {

// Another window, a message box or a menu taking the keyboard for a moment is no move of the
// focus between this window's controls.
bool focus_lent(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason;
}

} // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const bool returning = focus_lent_ && focus_lent(event);
    focus_lent_ = false;
    if (!returning)
        Q_EMIT got_focus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focus_lent(event)) {
        focus_lent_ = true;
        return;
    }
    Q_EMIT lost_focus();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enter_pressed();
        return;
    }
    const bool character = !event->text().isEmpty();
    QLineEdit::keyPressEvent(event);
    if (character)
        Q_EMIT character_typed();
}

} // namespace platform
