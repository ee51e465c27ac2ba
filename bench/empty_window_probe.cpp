// The yardsticks for start-up: an empty Qt main window of the main window's size, shown and
// painted, then the process ends. With the argument "text" the window also has a one-item
// menu bar and a line of text, which is the least any window that shows words pays for
// (font set-up and the menu bar's style icons).
#include "exposed.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    const bool with_text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(550, 383);
    if (with_text) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.setCentralWidget(new QLabel(QStringLiteral("Tapwright Tobi's Drink Guide")));
    }
    window.show();
    QuitWhenExposed quit(window);
    return app.exec();
}
