#pragma once
// What the probes do once a window is on screen: WhenExposed runs a step of theirs, and
// QuitWhenExposed ends a start-up probe there. When STARTUP_PROBE_REPORT names a file,
// the probe first writes there the moment it got that far (CLOCK_MONOTONIC nanoseconds, the
// clock the benchmark starts it by), the window's size with its frame, and its resident
// memory then, so the benchmark can check that both probes show windows of one size.
// To see where memory goes at that moment: STARTUP_PROBE_SMAPS names a file that gets a copy
// of /proc/self/smaps, and STARTUP_PROBE_QUICK_EXIT ends the process there without tearing
// anything down, so that a heap profiler (heaptrack) reports what was live as leaked.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

// A step that runs only the first time, however many exposes find its window on screen.
inline std::function<void()> once(std::function<void()> step) {
    return [step = std::move(step), done = false]() mutable {
        if (!done) {
            done = true;
            step();
        }
    };
}

// A figure of /proc/self/status in KiB (field "VmRSS:" or "VmHWM:"), or -1 when there is none.
inline long status_kib(const char* field) {
    long kib = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        const std::size_t length = std::strlen(field);
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, field, length) == 0) {
                kib = std::strtol(line + length, nullptr, 10);
                break;
            }
        }
        std::fclose(status);
    }
    return kib;
}

// Runs the step once the window is on screen: mapped and exposed by the window system (at once
// on the offscreen platform), then painted. It runs again after each later expose that finds the
// window so, unless it ends the program first.
class WhenExposed : public QObject {
public:
    WhenExposed(QWidget& window, std::function<void()> step)
        : window_(window), step_(std::move(step)) {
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
            QTimer::singleShot(0, this, [this] { step_(); });
    }

    QWidget& window_;
    std::function<void()> step_;
};

class QuitWhenExposed {
public:
    // A second expose may come before the exit is handled; the first one is the moment
    // measured.
    explicit QuitWhenExposed(QWidget& window)
        : window_(window), exposed_(window, once([this] { quit(); })) {}

private:
    void quit() const {
        report();
        // For a heap profile of what is live at this moment.
        if (std::getenv("STARTUP_PROBE_QUICK_EXIT"))
            std::_Exit(0);
        QCoreApplication::exit(0);
    }

    void report() const {
        // For finding where the memory goes: the whole map of the process at this moment.
        if (const char* smaps = std::getenv("STARTUP_PROBE_SMAPS")) {
            QFile in(QStringLiteral("/proc/self/smaps"));
            QFile out(QString::fromLocal8Bit(smaps));
            if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                out.write(in.readAll());
        }
        const char* path = std::getenv("STARTUP_PROBE_REPORT");
        if (!path)
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long rss_kib = status_kib("VmRSS:");
        const QSize size = window_.size();
        if (std::FILE* out = std::fopen(path, "w")) {
            std::fprintf(out, "%lld %d %d %ld\n",
                         static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                         size.width(), size.height(), rss_kib);
            std::fclose(out);
        }
    }

    QWidget& window_;
    WhenExposed exposed_;
};
