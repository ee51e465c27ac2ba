#include "platform/multi_line_text3d.h"

#include <QTextCursor>

namespace platform {

MultiLineText3D::MultiLineText3D(QWidget* parent) : QPlainTextEdit(parent) {
    // A frame as wide as the one painted over it, so the text and the scroll bar keep clear
    // of the edge.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kTextFrameWidth);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineText3D::on_edit);
}

QString MultiLineText3D::text() const {
    return text_.text(toPlainText());
}

void MultiLineText3D::set_text(const QString& text) {
    if (!text_.program_sets(text, toPlainText()))
        return;
    guard_ = true;
    setPlainText(text_.to_show(text));
    guard_ = false;
    text_.program_shown(toPlainText());
    Q_EMIT changed();
}

void MultiLineText3D::on_edit() {
    if (guard_)
        return;
    QString now = toPlainText();
    const auto [from, to] = text_.refused(now);
    if (to > from) {
        // Only the refused tail of the insertion is removed, so the undo history stays whole.
        QTextCursor cursor(document());
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        guard_ = true;
        cursor.removeSelectedText();
        guard_ = false;
        now = toPlainText();
        setTextCursor(cursor);
    }
    if (text_.accept(now))
        Q_EMIT changed();
}

bool MultiLineText3D::event(QEvent* event) {
    announce(*this, focus_moves_, event);
    const bool handled = QPlainTextEdit::event(event);
    // The scroll area's own paint is its frame; the text is painted on the viewport.
    if (event->type() == QEvent::Paint)
        paint_text_frame(*this);
    return handled;
}

} // namespace platform
