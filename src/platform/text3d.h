#pragma once
// An editable text field in a sunken frame, single-line or multi-line with word wrap, with an
// optional character limit and the change, focus and key notifications the windows listen to.
// A character is what the user sees as one: a limit never keeps half of one. A single-line box
// holds no line break. A text the program set comes back from text() as it was given until the
// user changes what the box shows, so an untouched text keeps its bytes.
#include "platform/focus_moves.h"

#include <QFrame>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

class Text3D : public QFrame {
    Q_OBJECT
public:
    enum class Lines { Single, Multi };

    explicit Text3D(Lines lines, QWidget* parent = nullptr);

    // Lines end with CR LF, except in a text set by the program and not changed since.
    QString text() const;
    // Replacing the text with one the box shows alike changes nothing on screen and notifies
    // nothing; text() gives the new one.
    void set_text(const QString& text);
    // A limit on typing and pasting (0: none), in whole characters; a line break of the
    // multi-line box counts as two, for the CR LF it is stored as. Text set by the program is
    // never cut.
    void set_max_length(int characters);
    int max_length() const { return max_length_; }
    bool is_multi_line() const { return multi_ != nullptr; }

    // The inner editor, which has the keyboard focus (the frame is its focus proxy).
    QWidget* editor() const;

    // Text that can be read, selected and copied but not changed; the box keeps its look.
    void set_read_only(bool read_only);

    // The name a screen reader gives the box; the inner editor, which it meets, carries it too.
    void set_accessible_name(const QString& name);

Q_SIGNALS:
    // Every change of the text, typed or set.
    void changed();
    void got_focus();
    // Why the focus left: Qt::MouseFocusReason when a press of the mouse (or a touch) took it,
    // on its way to a click.
    void lost_focus(Qt::FocusReason reason);
    void key_pressed(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_single_line_edit();
    void on_multi_line_edit();
    QString shown() const;

    QLineEdit* single_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    int max_length_ = 0;
    bool guard_ = false;
    FocusMoves focus_moves_;
    QString accepted_; // the text as last notified (line feeds in the multi-line box)
    // The text the program last set, and what the box showed of it then.
    QString program_text_;
    QString program_shown_;
    bool has_program_text_ = false;
};

} // namespace platform
