// The yardstick for start-up: an empty Qt main window of the same size, shown and painted,
// then the process ends.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(550, 383);
    window.show();
    QTimer::singleShot(0, &app, [&app] { app.quit(); });
    return app.exec();
}
