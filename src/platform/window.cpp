#include "platform/window.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

void Centre_Window(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;

    // The frame is known only once the window manager has decorated a shown window.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    // The area the desktop leaves free of panels and docks, where its own dialogs centre too.
    const QRect area = screen->availableGeometry();
    // Halved after the subtraction: QStyle::alignedRect halves each size first, which puts a
    // window of odd size on an even screen one pixel further right or down.
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    window->move(area.x() + left, area.y() + top);
}

void make_fixed_window(QWidget* window, QSize client_size) {
    // Dialogs stay dialogs so that their modality and stacking keep working.
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::WindowFlags(Qt::Dialog)
                                                                    : Qt::WindowFlags(Qt::Window);
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The designed client area lies below the menu bar, while a QMainWindow's size includes it.
    QSize outer = client_size;
    if (auto* main_window = qobject_cast<QMainWindow*>(window)) {
        QWidget* menu = main_window->menuWidget();
        if (menu && !menu->isHidden()) {
            const int for_width = menu->heightForWidth(client_size.width());
            outer.rheight() += for_width > 0 ? for_width : menu->sizeHint().height();
        }
    }
    window->setFixedSize(outer);
}

} // namespace platform
