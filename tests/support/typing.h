#pragma once
// Typing into a window's text box as the user does.
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QtTest>
#include <vector>

namespace testing_support {

// Text boxes of both kinds in one list.
template <typename... Boxes> std::vector<platform::Text3D*> text_boxes(Boxes*... boxes) {
    return {boxes...};
}

// Clicks into the box (the focus arrives as from the mouse) and replaces its text; an empty
// text deletes what was there.
inline void type_into(platform::Text3D* box, const QString& text) {
    QTest::mouseClick(box->widget(), Qt::LeftButton);
    QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box->widget(), Qt::Key_Delete);
    else
        QTest::keyClicks(box->widget(), text);
}

// One key press that types a whole character, as the keyboard or an input method delivers an
// accented letter or an emoji; QTest::keyClicks would send each UTF-16 unit on its own.
inline void type_character(QWidget* editor, const QString& character) {
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, character, Qt::NoModifier);
}

// Pastes text at the cursor with Ctrl+V, as copied from another program.
inline void paste_into(QWidget* editor, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
}

} // namespace testing_support
