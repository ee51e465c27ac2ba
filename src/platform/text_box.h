#pragma once
// A plain single-line text box with the focus and key notifications the windows listen to.
// Enter is handed to the window and never reaches the text; a pasted line break becomes a blank.
#include "platform/focus_moves.h"

#include <QLineEdit>

namespace platform {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

Q_SIGNALS:
    void got_focus();
    void lost_focus();
    // Enter or Return was pressed; nothing was inserted.
    void enter_pressed();
    // A key that types a character (or edits with one, as Backspace does) was pressed.
    void character_typed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keep_on_one_line();

    FocusMoves focus_moves_;
};

} // namespace platform
