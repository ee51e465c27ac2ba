#pragma once
// Screen readers meet a control of the program's own through an accessible interface made for
// it; Qt finds that interface through a factory installed once per control class.
#include <QAccessible>
#include <QString>

namespace platform {

// Installs, on the first call, the factory that gives each Widget the interface Accessible
// (constructed from the Widget*). Call it from the Widget's constructor.
template <typename Widget, typename Accessible> void install_accessible_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
                if (class_name == QLatin1String(Widget::staticMetaObject.className()))
                    if (auto* widget = qobject_cast<Widget*>(object))
                        return new Accessible(widget);
                return nullptr;
            });
        return true;
    }();
    (void)installed;
}

} // namespace platform
