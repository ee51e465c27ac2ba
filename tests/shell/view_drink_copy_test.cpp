// Copy in the main window on a real database file: the recipe on the clipboard as the window
// shows it, every line ended alike.
#include "platform/command3d.h"
#include "shell_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

using namespace testing_support;
using shell::view_drink;

class ViewDrinkCopyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copy_puts_the_recipe_on_the_clipboard() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        w->m_copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "Gin Fizz\r\n2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white\r\nShake hard.\r\n"));
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        w->m_copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "Gin Fizz\r\nmakes 2 servings\r\n4 Oz Gin\r\n2 Tsp Sugar\r\n2 Egg white\r\n"
                     "Shake hard.\r\n"));
    }

    // Directions stored with line feeds or carriage returns alone are copied with CR LF, as
    // every other line of the recipe.
    void copy_ends_every_line_of_the_directions_alike() {
        ShellFixture f;
        view_drink* w = f.open({{1,
                                 QStringLiteral("Gin Fizz"),
                                 QStringLiteral("Shake.\nStrain.\rServe."),
                                 {},
                                 false,
                                 {}}},
                               {{1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")}});
        QVERIFY(w);
        w->m_copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("Gin Fizz\r\n2 Oz Gin\r\nShake.\r\nStrain.\r\nServe.\r\n"));
    }
};

QTEST_MAIN(ViewDrinkCopyTest)
#include "view_drink_copy_test.moc"
