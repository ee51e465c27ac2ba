#include "platform/window.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// Sees a key only when it reaches the window itself, that is once the focused control and its
// parents have let it pass, as a dialog's own key handling does.
class DialogKeys final : public QObject {
public:
    DialogKeys(QWidget* window, QAbstractButton* default_button)
        : QObject(window), window_(window), default_button_(default_button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        const bool plain = modifiers == Qt::NoModifier;
        const bool enter =
            (key->key() == Qt::Key_Return && plain) ||
            (key->key() == Qt::Key_Enter && (plain || modifiers == Qt::KeypadModifier));
        if (enter && default_button_ && default_button_->isVisible() &&
            default_button_->isEnabled()) {
            default_button_->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && plain) {
            window_->close();
            return true;
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<QAbstractButton> default_button_;
};

} // namespace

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

void use_dialog_keys(QWidget* window, QAbstractButton* default_button) {
    window->installEventFilter(new DialogKeys(window, default_button));
}

} // namespace platform
