#pragma once
// Checks a window's controls against the form's design: places given in twips, captions and
// fonts. What kinds of control a form has differs from form to form, so each test checks those.
#include <QRect>
#include <QString>
#include <set>

class QWidget;

namespace testing_support {

struct Font {
    const char* family;
    double points;
    bool bold;
    bool italic;
};

// The kinds of control the forms are built of. Some forms tell apart what others take as one:
// a command button with a picture and one with text alone, a label and a picture.
enum class ControlKind {
    Panel,
    SingleText, // a one-line 3D text box
    MultiText,  // a multi-line 3D text box
    TextBox,    // a plain one-line text box
    List,       // a sorted list box
    Frame,      // a 3D frame
    Option3D,   // a 3D option button
    Option,     // a plain option button
    Gauge,
    Command,        // any command button
    TextCommand,    // a command button with no picture
    PictureCommand, // a command button with a 32-pixel picture
    PushButton,     // a plain push button
    Label,          // any label, with text or a picture
    TextLabel,      // a label without a picture
    Picture,        // a label that shows a picture
    ScrollBar,
};

bool has_kind(QWidget* w, ControlKind kind);

// A place in twips as the window lays it out in pixels, 15 twips a pixel, rounded.
QRect pixels(int left, int top, int width, int height);

// The caption or text a control shows; empty for a control that has none.
QString caption_of(QWidget* w);

// Family (as mapped to the fonts this system has), size, weight and slant.
void compare_font(QWidget* w, const Font& font);

// The control's place in twips, caption and font. Fails the running test at the first
// difference; check QTest::currentTestFailed() before going on.
void compare_layout(QWidget* w, const QRect& twips, const QString& caption, const Font& font);

// A control as a form's design gives it.
struct ExpectedControl {
    const char* name;
    const char* parent;           // "" for the window itself, or its client area
    int left, top, width, height; // in twips
    ControlKind kind;
    const char* caption;
    Font font;
};

// Finds the control below `root` and checks its parent (`default_parent` where the design
// names none), kind, place, caption and font. Fails the running test at the first difference.
void compare_control(QWidget* root, QWidget* default_parent, const ExpectedControl& c);

// The names of the controls in a design table.
template <class Controls> std::set<QString> control_names(const Controls& controls) {
    std::set<QString> names;
    for (const ExpectedControl& c : controls)
        names.insert(QString::fromLatin1(c.name));
    return names;
}

// A window of fixed size whose frame has no system menu and no close, minimise or maximise
// buttons.
void compare_fixed_frame(QWidget* window);

// The names of a form's exported control places.
template <class Places> std::set<QString> place_names(const Places& places) {
    std::set<QString> names;
    for (const auto& p : places)
        names.insert(QString::fromLatin1(p.name.data(), qsizetype(p.name.size())));
    return names;
}

} // namespace testing_support
