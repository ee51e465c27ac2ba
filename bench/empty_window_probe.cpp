// The yardsticks for start-up: an empty Qt main window, shown and painted, then the process
// ends. It is set up as the program sets up its own: the same application identity, a fixed
// window of the same kind, and (given as WIDTHxHEIGHT, which the benchmark reads off the
// program's probe) the main window's very size. With the argument "text" the window also has
// a one-item menu bar and a line of text, which is the least any window that shows words
// pays for (font set-up and the menu bar's style icons).
//   empty_window_probe [text] [WIDTHxHEIGHT]
#include "exposed.h"
#include "platform/app_info.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool with_text = false;
    QSize size(550, 383);
    for (int i = 1; i < argc; ++i) {
        int width = 0;
        int height = 0;
        if (std::strcmp(argv[i], "text") == 0)
            with_text = true;
        else if (std::sscanf(argv[i], "%dx%d", &width, &height) == 2)
            size = QSize(width, height);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(platform::app_info::kWindowClass));
    QApplication::setApplicationVersion(QLatin1String(platform::app_info::kVersion));
    QApplication::setDesktopFileName(QLatin1String(platform::app_info::kId));
    QMainWindow window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (with_text) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.setCentralWidget(new QLabel(QStringLiteral("Tapwright Tobi's Drink Guide")));
    }
    window.setFixedSize(size);
    window.show();
    QuitWhenExposed quit(window);
    return app.exec();
}
