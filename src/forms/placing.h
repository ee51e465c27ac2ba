#pragma once
// Small helpers the window designs share: name a control and put it at its place in twips.
#include "platform/twips.h"

#include <QString>
#include <QWidget>

namespace forms {

template <typename Widget>
Widget* placed(Widget* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(platform::twips_rect(left, top, width, height));
    return widget;
}

// The object name of element index of a control array, such as "SSPanel2_7" for SSPanel2(7).
inline QString array_name(const char* array, int index) {
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

// A window that the user may resize and close from its caption bar, at its designed client size.
inline void make_sizable_window(QWidget* window, int width_twips, int height_twips) {
    window->setWindowFlags(Qt::Window);
    window->resize(platform::twips_size(width_twips, height_twips));
}

} // namespace forms
