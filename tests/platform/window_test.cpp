// Windows on the real offscreen screen: centring, with the odd pixel of spare room after the
// window, and the fixed main window that grows by its menu bar.
#include "platform/window.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdlib>

// The sizes are taken from the screen the test finds, plus or minus a fixed amount, so the checks
// hold whatever that screen measures.
class WindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centre_window_data();
    void centre_window();
    void centre_window_leaves_the_odd_pixel_after_data();
    void centre_window_leaves_the_odd_pixel_after();
    void fixed_main_window_adds_menu_height();
};

// Negative growth leaves that much room to spare on an axis, and positive growth makes the window
// stick out by as much.
void WindowTest::centre_window_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<bool>("shown");
    // The window's size is the screen's plus growth.
    QTest::newRow("fits, hidden") << QSize(-400, -300) << false;
    QTest::newRow("fits, shown with its frame") << QSize(-251, -437) << true;
    QTest::newRow("larger than the screen") << QSize(200, 100) << false;
    // The axes are settled apart: the width overflows, so the window starts at the left edge,
    // while the 200 pixels spare in height put it 100 down.
    QTest::newRow("wider only") << QSize(100, -200) << false;
}

void WindowTest::centre_window() {
    QFETCH(QSize, growth);
    QFETCH(bool, shown);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(screen.size() + growth);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    platform::Centre_Window(&window);

    // A shown window is centred by its outer edge with the frame counted in. A hidden one has no
    // frame yet, so its bare position and size are used.
    const QRect outer = shown ? window.frameGeometry() : QRect(window.pos(), window.size());
    auto check_axis = [](int start, int length, int screen_start, int screen_length) {
        // A window too long for the screen starts at the screen's start, so that its beginning
        // stays in view.
        if (length > screen_length)
            return start == screen_start;
        const int before = start - screen_start;
        const int after = screen_start + screen_length - (start + length);
        // An odd spare length cannot be halved, so the two sides may differ by one: 251 gives 125
        // and 126. Which side gets the extra pixel is left to the next test.
        return before >= 0 && std::abs(before - after) <= 1;
    };
    QVERIFY2(check_axis(outer.x(), outer.width(), screen.x(), screen.width()),
             qPrintable(QStringLiteral("left %1").arg(outer.x())));
    QVERIFY2(check_axis(outer.y(), outer.height(), screen.y(), screen.height()),
             qPrintable(QStringLiteral("top %1").arg(outer.y())));
}

void WindowTest::centre_window_leaves_the_odd_pixel_after_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<QPoint>("offset");
    // The window's size is the screen's plus growth; offset is its place in the free area.
    QTest::newRow("one pixel to spare") << QSize(-1, -1) << QPoint(0, 0);
    // Half the spare room, rounded down, goes before the window: 3 gives 1 before and 2 after, and
    // 2 gives 1 on each side.
    QTest::newRow("odd and even spare") << QSize(-3, -2) << QPoint(1, 1);
    QTest::newRow("odd spare both ways") << QSize(-5, -7) << QPoint(2, 3);
}

void WindowTest::centre_window_leaves_the_odd_pixel_after() {
    QFETCH(QSize, growth);
    QFETCH(QPoint, offset);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(screen.size() + growth);
    platform::Centre_Window(&window);
    // The free area need not begin at 0, 0, so the place is measured from its corner.
    QCOMPARE(window.pos() - screen.topLeft(), offset);
}

void WindowTest::fixed_main_window_adds_menu_height() {
    QMainWindow window;
    // The bar gets its entry before the window is fixed, because its height is added to the size
    // at that moment.
    window.menuBar()->addMenu(QStringLiteral("&File"));
    const QSize client(550, 363);
    platform::make_fixed_window(&window, client);

    const int menu_height = window.menuBar()->sizeHint().height();
    // With a height of 0 the next check would pass without showing that anything was added.
    QVERIFY(menu_height > 0);
    QCOMPARE(window.minimumSize(), QSize(550, 363 + menu_height));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(window.maximumSize(), window.minimumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once shown, the bar has its real height, and what is left below it must be exactly the
    // height asked for.
    QCOMPARE(window.height() - window.menuBar()->height(), 363);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
