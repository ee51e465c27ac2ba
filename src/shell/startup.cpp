#include "shell/startup.h"

#include "forms/splash_form.h"
#include "platform/app_info.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/window.h"
#include "shell/view_drink.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <memory>

namespace shell {

namespace {

const QString kProgramTitle = QStringLiteral("Tapwright Tobi's Drink Guide");

} // namespace

int run_program(int& argc, char** argv) {
    return run_program(argc, argv, {});
}

int run_program(int& argc, char** argv, std::function<void(view_drink&)> after_shown) {
    QApplication app(argc, argv);
    // X11 takes the window class from the application name; Wayland and the desktop's
    // window grouping take the desktop file name.
    QApplication::setApplicationName(QLatin1String(platform::app_info::kWindowClass));
    QApplication::setApplicationVersion(QLatin1String(platform::app_info::kVersion));
    QApplication::setDesktopFileName(QLatin1String(platform::app_info::kId));
    QApplication::setWindowIcon(
        platform::svg_icon(QStringLiteral(":/icons/tapwright.svg"), {32, 64}));

    auto splash = std::make_unique<forms::Splash>();
    platform::Centre_Window(splash.get());
    splash->show();
    // Painted now: opening the database comes next and the title must be up meanwhile.
    splash->repaint();
    QApplication::processEvents();

    auto window = std::make_unique<view_drink>();
    QString error;
    if (!window->open_database(platform::pristine_database_path(), &error)) {
        window.reset();
        splash.reset();
        platform::dialogs().inform(
            nullptr, kProgramTitle,
            QStringLiteral("The drink database TPW77.ROL could not be opened, neither in the "
                           "current folder nor in %1.\n\n%2")
                .arg(QDir::toNativeSeparators(platform::native_folder(kSecondFolder)), error),
            platform::MessageIcon::Critical);
        return 1;
    }

    window->show();
    splash.reset();
    if (after_shown)
        after_shown(*window);

    // From here the exit command deletes the window itself.
    QPointer<view_drink> alive(window.release());
    const int status = QApplication::exec();
    delete alive.data();
    return status;
}

} // namespace shell
