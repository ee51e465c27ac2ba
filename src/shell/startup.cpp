#include "shell/startup.h"

#include "forms/splash_form.h"
#include "platform/app_info.h"
#include "platform/paths.h"
#include "platform/pictures.h"
#include "platform/whole_file.h"
#include "platform/window.h"
#include "shell/languages.h"
#include "shell/program.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <memory>

namespace shell {

int run_program(int& argc, char** argv, const StartupHooks& hooks) {
    platform::ignore_file_size_signal();
    QApplication app(argc, argv);
    // X11 takes the window class from the application name; Wayland and the desktop's
    // window grouping take the desktop file name.
    QApplication::setApplicationName(QLatin1String(platform::app_info::kWindowClass));
    QApplication::setApplicationVersion(QLatin1String(platform::app_info::kVersion));
    QApplication::setDesktopFileName(QLatin1String(platform::app_info::kId));
    QApplication::setWindowIcon(platform::program_icon());
    // Before the first window: every text is looked up when its window is made.
    install_translators(QLocale::system().uiLanguages());

    auto splash = std::make_unique<forms::Splash>();
    platform::Centre_Window(splash.get());
    splash->show();
    // Painted now: opening the database comes next and the title must be up meanwhile.
    splash->repaint();
    QApplication::processEvents();
    if (hooks.before_open)
        hooks.before_open();

    Program program;
    if (!program.open(platform::pristine_database_path()))
        return 1;

    program.main_window().show();
    splash.reset();
    if (hooks.after_shown)
        hooks.after_shown(program);
    return QApplication::exec();
}

} // namespace shell
