// The main window as a whole on a real database file: menu shortcuts whatever box has the focus,
// where the window opens, and the help message.
#include "editor/edit_drink.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

using namespace testing_support;
using shell::view_drink;

class ViewDrinkWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menu_shortcuts_win_over_the_text_boxes() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton); // so the rating box takes the focus
        QSignalSpy add_drink(w->m_add_drink, &QAction::triggered);
        const QString recipe =
            QStringLiteral("Gin Fizz\r\n2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white\r\nShake hard.\r\n");

        int presses = 0;
        for (platform::Text3D* box : testing_support::text_boxes(
                 w->drink_rating, w->d_Tapwright, w->Number_People, w->d_directions)) {
            box->widget()->setFocus();
            QVERIFY(box->widget()->hasFocus());
            QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
            QTest::keyClick(box->widget(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), recipe);
            QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(add_drink.count(), ++presses);
            // Add New Drink opened the editor on a blank drink; cancelling it shows the recipe
            // again.
            editor::Edit_Drink* editor = f.program()->editor_window();
            QVERIFY(editor);
            editor->cancel_clicked();
            QVERIFY(!f.program()->editor_window());
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Keys that are no menu shortcut still edit the box.
        w->Number_People->setFocus();
        QTest::keyClick(w->Number_People, Qt::Key_End);
        QTest::keyClick(w->Number_People, Qt::Key_5);
        QCOMPARE(w->Number_People->text(), QStringLiteral("15"));
    }

    // Windows open in the middle of the area the desktop leaves free of panels and docks.
    void the_main_window_opens_centred_on_the_available_area() {
        ShellFixture f;
        QWidget& window = f.make_program()->main_window();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize size = window.size();
        QCOMPARE(window.pos(), QPoint(area.x() + std::max(0, (area.width() - size.width()) / 2),
                                      area.y() + std::max(0, (area.height() - size.height()) / 2)));
    }

    void help_message() {
        ShellFixture f;
        f.boxes().expect_message();
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        w->m_help_search->trigger();
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QCOMPARE(f.boxes().shown[0].title, QStringLiteral("Help on Drinking"));
        QCOMPARE(f.boxes().shown[0].text,
                 QStringLiteral("           -- Hey, this isn't brain surgery!! --\r"
                                "Go to search to see a complete list of drinks."));
        QCOMPARE(f.boxes().shown[0].icon, platform::MessageIcon::Information);
    }
};

QTEST_MAIN(ViewDrinkWindowTest)
#include "view_drink_window_test.moc"
