// The whole program's resident memory on the drink file in the current folder: once drink 1 is
// on screen, and again once the search window is up with every drink listed. Prints two lines,
//   shown VmRSS VmHWM
//   listed VmRSS VmHWM
// in KiB, then ends.
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/view_drink.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Runs the step once the window is mapped, exposed and painted (at once on the offscreen
// platform).
class WhenExposed : public QObject {
public:
    WhenExposed(QWidget& window, std::function<void()> step)
        : window_(window), step_(std::move(step)) {
        window.winId();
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
        if (done_ || !window_.isVisible() || !window_.windowHandle()->isExposed())
            return;
        done_ = true;
        // The paint that an expose asks for runs before this zero-time timer.
        QTimer::singleShot(0, this, step_);
    }

    QWidget& window_;
    std::function<void()> step_;
    bool done_ = false;
};

long status_kib(const QByteArray& status, const char* field) {
    const int at = status.indexOf(field);
    if (at < 0)
        return -1;
    return status.mid(at + int(qstrlen(field))).trimmed().split(' ').front().toLong();
}

void report(const char* moment) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray status = file.readAll();
    std::printf("%s %ld %ld\n", moment, status_kib(status, "VmRSS:"), status_kib(status, "VmHWM:"));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<WhenExposed> main_shown;
    std::unique_ptr<WhenExposed> list_shown;
    shell::StartupHooks hooks;
    hooks.after_shown = [&](shell::Program& program) {
        main_shown = std::make_unique<WhenExposed>(program.main_window(), [&] {
            report("shown");
            program.show_window(shell::OtherWindow::Select_Screen);
            QWidget* search = program.window(shell::OtherWindow::Select_Screen);
            if (!search) {
                QCoreApplication::exit(1);
                return;
            }
            list_shown = std::make_unique<WhenExposed>(*search, [] {
                report("listed");
                QCoreApplication::exit(0);
            });
        });
    };
    const int status = shell::run_program(argc, argv, hooks);
    list_shown.reset();
    main_shown.reset();
    return status;
}
