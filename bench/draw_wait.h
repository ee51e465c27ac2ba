#pragma once
// Waiting, in a benchmark, for what the user waits for: a window on screen, and everything an
// action set going drawn. Qt draws from its event loop (posted layouts, queued calls, update
// requests, paints), so an action is over when a turn of the loop delivers none of those.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace bench {

// Sees, for the whole program, whether any event of drawing's kind was delivered.
class DrawingSeen : public QObject {
public:
    DrawingSeen() { QCoreApplication::instance()->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
        case QEvent::LayoutRequest:
        case QEvent::MetaCall:
        case QEvent::Timer:
        case QEvent::Expose:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
            seen = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Turns the event loop until a turn delivers nothing that draws or leads to drawing.
inline void until_drawn() {
    static DrawingSeen drawing;
    do {
        drawing.seen = false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } while (drawing.seen);
}

// Until the window is mapped, exposed and drawn.
inline void until_exposed(QWidget& window) {
    window.winId();
    for (int i = 0; i < 2000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    until_drawn();
}

} // namespace bench
