#pragma once
// Typing into a window's text box as the user does.
#include "platform/text3d.h"

#include <QString>
#include <QtTest>

namespace testing_support {

// Clicks into the box (the focus arrives as from the mouse) and replaces its text; an empty
// text deletes what was there.
inline void type_into(platform::Text3D* box, const QString& text) {
    QTest::mouseClick(box->editor(), Qt::LeftButton);
    QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box->editor(), Qt::Key_Delete);
    else
        QTest::keyClicks(box->editor(), text);
}

} // namespace testing_support
