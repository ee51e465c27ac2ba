#pragma once
// The program's editable text fields, drawn in a sunken frame: SingleLineText3D and, with word
// wrap, MultiLineText3D, each the editing widget itself, so Qt's focus chain and accessibility
// meet the box directly. Text3D is what the windows use of either kind; both also announce
// changed(), got_focus(), lost_focus(Qt::FocusReason) and key_pressed(int).
//
// A character is what the user sees as one: a limit never keeps half of one. A single-line box
// holds no line break. A text the program set comes back from text() as it was given until the
// user changes what the box shows, so an untouched text keeps its bytes.
#include <QObject>
#include <QString>

class QWidget;

namespace platform {

class Text3D {
public:
    virtual ~Text3D() = default;

    // Lines end with CR LF, except in a text set by the program and not changed since.
    virtual QString text() const = 0;
    // Replacing the text with one the box shows alike changes nothing on screen and notifies
    // nothing; text() gives the new one.
    virtual void set_text(const QString& text) = 0;
    // A limit on typing and pasting (0: none), in whole characters; a line break of the
    // multi-line box counts as two, for the CR LF it is stored as. Text set by the program is
    // never cut.
    virtual void set_max_length(int characters) = 0;
    virtual int max_length() const = 0;
    virtual bool is_multi_line() const = 0;
    // Text that can be read, selected and copied but not changed; the box keeps its look.
    virtual void set_read_only(bool read_only) = 0;

    // The box as a widget: it has the keyboard focus and the accessible name.
    virtual QWidget* widget() = 0;
    const QWidget* widget() const { return const_cast<Text3D*>(this)->widget(); }
};

} // namespace platform

Q_DECLARE_INTERFACE(platform::Text3D, "org.example.Tapwright.Text3D")
