/*
 * Forwards to Qt's application-wide cursor and clipboard, so a QApplication must exist first.
 */
#include "platform/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace platform {

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    // Qt stacks override cursors; this pops one, so nested scopes stay busy.
    QApplication::restoreOverrideCursor();
}

void set_clipboard_text(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace platform
