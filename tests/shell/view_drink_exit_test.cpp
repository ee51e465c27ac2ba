// Leaving the program from the main window on a real database file: the question, and what No
// and Yes do to the marks, the other windows and the file. No comes first, since the ending that
// Yes brings (QCoreApplication::exit) leaves later nested event loops quitting.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>

using namespace testing_support;
using shell::view_drink;

// Each test runs once per row of its _data function, on a new ShellFixture and so on a fresh file.
// The answer is queued first, then drink 1 is ticked as tried so that an unstored mark is at
// stake, and then the row's route asks to leave. Window and program state are checked before the
// file, because reading the file needs the database closed.
class ViewDrinkExitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exit_answered_no_changes_nothing_data() {
        QTest::addColumn<bool>("by_close_event");
        QTest::newRow("Goodbye") << false;
        QTest::newRow("window manager close") << true;
    }

    void exit_answered_no_changes_nothing() {
        QFETCH(bool, by_close_event);
        ShellFixture f;
        // Queued before leaving, because the question is answered while the click or close call is
        // still running.
        f.boxes().answers = {false};
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        // QWidget::close returns false when the close event is refused, so the return value itself
        // shows that No was obeyed.
        if (by_close_event)
            QVERIFY(!w->close());
        else
            QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QCOMPARE(f.boxes().shown[0].kind, ShownBox::Kind::Question);
        QCOMPARE(f.boxes().shown[0].title, QStringLiteral("Exit..."));
        QCOMPARE(f.boxes().shown[0].text, QStringLiteral("Exit Tapwright Tobi?"));
        // Lets pending events run, so an ending that was merely posted for later would show in the
        // next checks.
        QTest::qWait(0);
        QVERIFY(!f.program()->has_ended());
        QVERIFY(w->isVisible());
        QVERIFY(w->store().database().is_open());
        QCOMPARE(w->Tried_Drink->caption(), QStringLiteral("\u00fc"));
        // Still running on the same marks: stepping on stores them.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        // This has to come last: stored closes the window's database before it queries the file.
        // Drink 1 began untried, so the 1 comes from the click.
        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 1), QVariant(1));
    }

    void exit_answered_yes_stores_closes_and_ends_data() {
        QTest::addColumn<int>("route"); // 0 Goodbye, 1 File > Exit, 2 window manager close
        QTest::newRow("Goodbye") << 0;
        QTest::newRow("File Exit") << 1;
        QTest::newRow("window manager close") << 2;
    }

    void exit_answered_yes_stores_closes_and_ends() {
        QFETCH(int, route);
        ShellFixture f;
        f.boxes().answers = {true};
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QStringList destroyed;
        // Plain widgets will do, as only their destruction is watched; the program destroys them
        // once they are registered.
        auto* chart = new QWidget;
        auto* team = new QWidget;
        QObject::connect(chart, &QObject::destroyed,
                         [&] { destroyed << QStringLiteral("When_Chart"); });
        QObject::connect(team, &QObject::destroyed,
                         [&] { destroyed << QStringLiteral("About_Box"); });
        f.program()->register_window(shell::OtherWindow::When_Chart, chart);
        f.program()->register_window(shell::OtherWindow::About_Box, team);
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        // The box takes typing only after the tick above has enabled it. Drink 1 has no rating in
        // kRecipes, so a 7 in the file must have been stored on the way out.
        type_into(w->drink_rating, QStringLiteral("7"));

        if (route == 0)
            QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        else if (route == 1)
            w->m_exit->trigger();
        else
            w->close();
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        // The list holds the order of destruction: About_Box goes first although it was registered
        // second.
        QCOMPARE(destroyed,
                 QStringList({QStringLiteral("About_Box"), QStringLiteral("When_Chart")}));
        QVERIFY(!w->store().database().is_open());
        QVERIFY(f.program()->has_ended());
        QVERIFY(!w->isVisible());
        // No window is passed, since leaving must already have closed the database.
        QCOMPARE(stored(nullptr, f.cwd_file(), "Tried?", 1), QVariant(1));
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("7")));
    }
};

QTEST_MAIN(ViewDrinkExitTest)
#include "view_drink_exit_test.moc"
