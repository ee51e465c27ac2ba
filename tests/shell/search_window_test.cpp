// The search window as the main window opens it: from the Search button and from a double-click
// on the drink's name, choosing a drink into the main window, and the exit command ending it.
#include "platform/command3d.h"
#include "platform/list_box.h"
#include "platform/panel3d.h"
#include "scripted_dialogs.h"
#include "search/select_screen.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QPointer>

using namespace testing_support;

namespace {

search::Select_Screen* search_window() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<search::Select_Screen*>(top))
            return found;
    }
    return nullptr;
}

} // namespace

class SearchWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opened_once_from_the_main_window() {
        ShellFixture f;
        shell::view_drink* w = f.open_numbered(12);
        QVERIFY(w);
        QVERIFY(!search_window());

        QTest::mouseClick(w->Search_Drinks, Qt::LeftButton);
        search::Select_Screen* first = search_window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Select_Drink->entry_count(), 12);
        QCOMPARE(first->Select_Drink->entry_text(first->Select_Drink->selected_row()),
                 QStringLiteral("Drink 1"));

        // Choosing a drink shows it in the main window, which stays usable meanwhile.
        QVERIFY(w->isEnabled());
        first->Select_Drink->select_row(first->Select_Drink->entry_count() - 1);
        QTest::mouseClick(first->Select_Button, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 9);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 9"));
        QVERIFY(!first->isVisible());

        // The double-click on the name brings back the same window, as it was left.
        QTest::mouseDClick(w->drink_name, Qt::LeftButton);
        QCOMPARE(search_window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->Select_Drink->entry_count(), 12);
    }

    // Last: QCoreApplication::exit leaves later nested event loops quitting.
    void exit_destroys_the_search_window() {
        ShellFixture f;
        shell::view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        QTest::mouseClick(w->Search_Drinks, Qt::LeftButton);
        QPointer<search::Select_Screen> window(search_window());
        QVERIFY(window);
        QTest::mouseClick(window->Cancel_Button, Qt::LeftButton);
        QVERIFY(window);

        f.boxes().answers.push_back(true);
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(SearchWindowTest)
#include "search_window_test.moc"
