#include "form_layout.h"

#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "platform/text3d.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

namespace testing_support {

QRect pixels(int left, int top, int width, int height) {
    auto px = [](int t) { return (t + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

bool has_kind(QWidget* w, ControlKind kind) {
    auto* text = qobject_cast<platform::Text3D*>(w);
    switch (kind) {
    case ControlKind::Panel:
        return qobject_cast<platform::Panel3D*>(w) != nullptr;
    case ControlKind::SingleText:
        return text && !text->is_multi_line();
    case ControlKind::MultiText:
        return text && text->is_multi_line();
    case ControlKind::Button:
        return qobject_cast<platform::Command3D*>(w) != nullptr;
    case ControlKind::Label:
        return qobject_cast<QLabel*>(w) != nullptr;
    case ControlKind::ScrollBar:
        return qobject_cast<QScrollBar*>(w) != nullptr;
    }
    return false;
}

QString caption_of(QWidget* w) {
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
    QCOMPARE(w->font().pointSizeF(), font.points);
    QCOMPARE(w->font().bold(), font.bold);
    QCOMPARE(w->font().italic(), font.italic);
}

void compare_layout(QWidget* w, const QRect& twips, const QString& caption, const Font& font) {
    QCOMPARE(w->geometry(), pixels(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(caption_of(w), caption);
    compare_font(w, font);
}

void compare_fixed_frame(QWidget* window) {
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                       Qt::WindowMinMaxButtonsHint)));
}

} // namespace testing_support
