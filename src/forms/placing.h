#pragma once
// Small helpers the window designs share: name a control and put it at its place in twips.
#include "forms/control_place.h"
#include "platform/twips.h"

#include <QLabel>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace forms {

template <typename Widget>
Widget* placed(Widget* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(platform::twips_rect(left, top, width, height));
    return widget;
}

// The same for a control listed in a design's table of places, found there by its name.
template <typename Widget, std::size_t N>
Widget* placed(Widget* widget, const std::array<ControlPlace, N>& places, std::string_view name) {
    const auto found = std::find_if(places.begin(), places.end(),
                                    [name](const ControlPlace& p) { return p.name == name; });
    Q_ASSERT(found != places.end());
    return placed(widget, QString::fromLatin1(name.data(), qsizetype(name.size())), found->left,
                  found->top, found->width, found->height);
}

// The object name of element index of a control array, such as "SSPanel2_7" for SSPanel2(7).
inline QString array_name(const char* array, int index) {
    return QString::fromLatin1(array) + QLatin1Char('_') + QString::number(index);
}

// A caption label: its text is shown as written, never read as markup.
inline QLabel* plain_label(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Tab moves through the controls in the order given.
inline void set_tab_order(std::initializer_list<QWidget*> order) {
    for (auto next = order.begin(); next != order.end(); ++next)
        if (next != order.begin())
            QWidget::setTabOrder(*(next - 1), *next);
}

// A window that the user may resize and close from its caption bar, at its designed client size.
inline void make_sizable_window(QWidget* window, int width_twips, int height_twips) {
    window->setWindowFlags(Qt::Window);
    window->resize(platform::twips_size(width_twips, height_twips));
}

} // namespace forms
