#pragma once
// The multi-line text box: a plain-text edit in the program's sunken frame, its lines wrapped
// at the box's width, with a vertical scroll bar when they do not fit. Tab leaves it, as it
// leaves every other text box.
#include "platform/focus_moves.h"
#include "platform/text3d.h"
#include "platform/text3d_parts.h"

#include <QPlainTextEdit>

namespace platform {

class MultiLineText3D : public QPlainTextEdit, public Text3D {
    Q_OBJECT
    Q_INTERFACES(platform::Text3D)
public:
    explicit MultiLineText3D(QWidget* parent = nullptr);

    QString text() const override;
    void set_text(const QString& text) override;
    void set_max_length(int characters) override { text_.set_max_length(characters); }
    int max_length() const override { return text_.max_length(); }
    bool is_multi_line() const override { return true; }
    void set_read_only(bool read_only) override { setReadOnly(read_only); }
    QWidget* widget() override { return this; }

Q_SIGNALS:
    // Every change of the text, typed or set.
    void changed();
    void got_focus();
    // Why the focus left: Qt::MouseFocusReason when a press of the mouse (or a touch) took it,
    // on its way to a click.
    void lost_focus(Qt::FocusReason reason);
    void key_pressed(int key);

protected:
    bool event(QEvent* event) override;

private:
    void on_edit();

    BoxText text_{true};
    FocusMoves focus_moves_;
    bool guard_ = false;
};

} // namespace platform
