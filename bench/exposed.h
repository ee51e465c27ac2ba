#pragma once
// Ends a start-up probe once its window is on screen: mapped and exposed by the window system
// (at once on the offscreen platform), then painted.
#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class QuitWhenExposed : public QObject {
public:
    explicit QuitWhenExposed(QWidget& window) : window_(window) {
        window.winId(); // makes the native window, so its expose events can be watched
        window.windowHandle()->installEventFilter(this);
        check();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { check(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void check() {
        if (window_.isVisible() && window_.windowHandle()->isExposed())
            // The paint that an expose asks for runs before this zero-time timer.
            QTimer::singleShot(0, this, [] {
                if (const char* dump = getenv("PROBE_SMAPS")) {
                    QFile in("/proc/self/smaps"); in.open(QIODevice::ReadOnly);
                    QFile out(dump); out.open(QIODevice::WriteOnly); out.write(in.readAll());
                }
                QCoreApplication::exit(0); });
    }

    QWidget& window_;
};
