// A Qt plugin that the package test loads into the installed program (QT_QPA_GENERIC_PLUGINS):
// it waits for the main window, writes down what the window shows, asks the window to close as
// the window manager does, and answers the exit question with Yes through the real message box.
// The report goes to the file named by FIRST_START_REPORT when the program quits.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int kPollMilliseconds = 20;
constexpr int kGiveUpAfterPolls = 1500;

QWidget* visible_top_level(const QString& name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == name && top->isVisible())
            return top;
    }
    return nullptr;
}

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QString();
}

class FirstStartDriver : public QObject {
public:
    FirstStartDriver() {
        connect(&timer_, &QTimer::timeout, this, &FirstStartDriver::poll);
        timer_.start(kPollMilliseconds);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &FirstStartDriver::write_report);
    }

private:
    void note(const QString& key, const QString& value) {
        report_ += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }

    void poll() {
        if (++polls_ > kGiveUpAfterPolls) {
            note(QStringLiteral("gave_up_at_step"), QString::number(step_));
            write_report();
            QCoreApplication::exit(3);
            return;
        }
        if (step_ == 0)
            look_at_main_window();
        else if (step_ == 1)
            answer_exit_question();
    }

    void look_at_main_window() {
        QWidget* window = visible_top_level(QStringLiteral("view_drink"));
        if (!window)
            return;
        note(QStringLiteral("title"), window->windowTitle());
        note(QStringLiteral("window_icon"),
             window->windowIcon().isNull() ? QStringLiteral("none") : QStringLiteral("set"));
        note(QStringLiteral("title_window_left"), visible_top_level(QStringLiteral("Splash"))
                                                      ? QStringLiteral("no")
                                                      : QStringLiteral("yes"));
        note(QStringLiteral("drink_name"),
             accessible_name(window->findChild<QWidget*>(QStringLiteral("drink_name"))));
        note(QStringLiteral("desktop_file_name"), QGuiApplication::desktopFileName());
        note(QStringLiteral("application_name"), QCoreApplication::applicationName());
        note(QStringLiteral("application_version"), QCoreApplication::applicationVersion());
        step_ = 1;
        // What the platform sends when the window manager's close button is pressed.
        QCoreApplication::postEvent(window->windowHandle(), new QCloseEvent);
    }

    void answer_exit_question() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        note(QStringLiteral("question_title"), box->windowTitle());
        note(QStringLiteral("question"), box->text());
        step_ = 2;
        timer_.stop();
        box->button(QMessageBox::Yes)->click();
    }

    void write_report() {
        QFile file(qEnvironmentVariable("FIRST_START_REPORT"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(report_.toUtf8());
    }

    QTimer timer_;
    QString report_;
    int step_ = 0;
    int polls_ = 0;
};

} // namespace

class FirstStartDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_start_driver.json")
public:
    QObject* create(const QString&, const QString&) override { return new FirstStartDriver; }
};

#include "first_start_driver.moc"
