#pragma once
// The single-line text box: a line edit in the program's sunken frame. A line break typed or
// pasted into it becomes a blank.
#include "platform/focus_moves.h"
#include "platform/text3d.h"
#include "platform/text3d_parts.h"

#include <QLineEdit>

namespace platform {

class SingleLineText3D : public QLineEdit, public Text3D {
    Q_OBJECT
    Q_INTERFACES(platform::Text3D)
public:
    explicit SingleLineText3D(QWidget* parent = nullptr);

    // The program's text, as Text3D gives it; QLineEdit::text() is what the box shows.
    QString text() const override;
    void set_text(const QString& text) override;
    void set_max_length(int characters) override { text_.set_max_length(characters); }
    int max_length() const override { return text_.max_length(); }
    bool is_multi_line() const override { return false; }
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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void on_edit();
    void place_text();

    BoxText text_{false};
    FocusMoves focus_moves_;
    bool guard_ = false;
};

} // namespace platform
