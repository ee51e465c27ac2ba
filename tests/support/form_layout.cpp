/*
 * Turns one row of a form's design table into checks on a live Qt widget. The widget is found by
 * its object name, its direct parent and kind are checked, and then its place, caption and font. A
 * failed QCOMPARE or QVERIFY only returns from the function it stands in, so compare_control ends
 * with compare_layout, which ends with compare_font: nothing runs on after a nested failure.
 */
#include "form_layout.h"

#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/multi_line_text3d.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "platform/text_box.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace testing_support {

QRect pixels(int left, int top, int width, int height) {
    // Adding 7 before the integer division rounds lengths of zero or more to the nearest pixel: 7
    // twips give 14 / 15 = 0, 8 give 15 / 15 = 1. Each number is rounded on its own, so left 8 and
    // width 8 end at 1 + 1 = 2, though 16 twips alone give 1.
    auto px = [](int t) { return (t + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

bool has_kind(QWidget* w, ControlKind kind) {
    auto* text = qobject_cast<platform::Text3D*>(w);
    auto* command = qobject_cast<platform::Command3D*>(w);
    auto* label = qobject_cast<QLabel*>(w);
    // The casts give null for another class but accept subclasses, so kinds overlap: a command
    // button with a 32 by 32 icon is both Command and PictureCommand. With an icon of another size
    // it is neither TextCommand nor PictureCommand.
    switch (kind) {
    case ControlKind::Panel:
        return qobject_cast<platform::Panel3D*>(w) != nullptr;
    case ControlKind::SingleText:
        return text && !text->is_multi_line();
    case ControlKind::MultiText:
        return text && text->is_multi_line();
    case ControlKind::TextBox:
        return qobject_cast<platform::TextBox*>(w) != nullptr;
    case ControlKind::List:
        return qobject_cast<platform::SortedListBox*>(w) != nullptr;
    case ControlKind::Frame:
        return qobject_cast<platform::Frame3D*>(w) != nullptr;
    case ControlKind::Option3D:
        return qobject_cast<platform::Option3D*>(w) != nullptr;
    case ControlKind::Option:
        return qobject_cast<QRadioButton*>(w) != nullptr;
    case ControlKind::Gauge:
        return qobject_cast<platform::Gauge*>(w) != nullptr;
    case ControlKind::Command:
        return command != nullptr;
    case ControlKind::TextCommand:
        return command && command->icon().isNull();
    case ControlKind::PictureCommand:
        return command && !command->icon().isNull() && command->iconSize() == QSize(32, 32);
    case ControlKind::PushButton:
        return qobject_cast<QPushButton*>(w) != nullptr;
    case ControlKind::Label:
        return label != nullptr;
    case ControlKind::TextLabel:
        return label && label->pixmap().isNull();
    case ControlKind::Picture:
        return label && !label->pixmap().isNull();
    case ControlKind::ScrollBar:
        return qobject_cast<QScrollBar*>(w) != nullptr;
    }
    return false;
}

QString caption_of(QWidget* w) {
    // The first cast that fits decides, so the order matters for a class that fits several.
    if (auto* panel = qobject_cast<platform::Panel3D*>(w))
        return panel->caption();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    if (auto* text = qobject_cast<platform::Text3D*>(w))
        return text->text();
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QString();
}

void compare_font(QWidget* w, const Font& font) {
    QCOMPARE(w->font().family(), platform::mapped_family(QString::fromLatin1(font.family)));
    // A font sized in pixels reports -1 points and fails here.
    QCOMPARE(w->font().pointSizeF(), font.points);
    QCOMPARE(w->font().bold(), font.bold);
    QCOMPARE(w->font().italic(), font.italic);
}

void compare_layout(QWidget* w, const QRect& twips, const QString& caption, const Font& font) {
    QCOMPARE(w->geometry(), pixels(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(caption_of(w), caption);
    compare_font(w, font);
}

void compare_control(QWidget* root, QWidget* default_parent, const ExpectedControl& c) {
    // The search covers all descendants, so names must be unique below the root.
    auto* w = root->findChild<QWidget*>(QString::fromLatin1(c.name));
    QVERIFY2(w, c.name);
    // The name is dereferenced to test for "", so a table row must not leave it null.
    QWidget* parent =
        *c.parent ? root->findChild<QWidget*>(QString::fromLatin1(c.parent)) : default_parent;
    QVERIFY2(parent, c.parent);
    QCOMPARE(w->parentWidget(), parent);
    QVERIFY(has_kind(w, c.kind));
    compare_layout(w, QRect(c.left, c.top, c.width, c.height), QString::fromUtf8(c.caption),
                   c.font);
}

void compare_fixed_frame(QWidget* window) {
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint)));
}

} // namespace testing_support
