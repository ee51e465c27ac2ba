// Edit Drink and Add New Drink in the whole program: which drink the editor opens on, the blank
// main window of a new drink, opening twice, a mark that cannot be stored, and the exit command
// with unsaved edits.
#include "editor/edit_drink.h"
#include "faulty_vfs.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>
#include <QApplication>

using shell::view_drink;
using testing_support::query_file;
using testing_support::ShellFixture;
using testing_support::type_into;

namespace {

// The window made the active one, as a click on it would.
bool make_active(QWidget* window) {
    // QTest sends clicks and keys straight to a widget without activating its window, so tests
    // that depend on focus or shortcuts have to do it here.
    QApplication::setActiveWindow(window);
    // False when the window has not become active within Qt's default wait; callers wrap the call
    // in QVERIFY, so the test stops there instead of typing without focus.
    return QTest::qWaitForWindowActive(window);
}

} // namespace

// The slots share no state: each builds its own ShellFixture with its own program and drink file,
// so they can run alone or in any order. Two numbers in the store matter throughout:
// Current_Index, the drink the main window stands on, and Saved_Index, the one Cancel goes back
// to. The editor's own target is separate from both and is where Save writes.
class EditDrinkCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void edit_drink_opens_on_the_shown_drink_and_only_once() {
        ShellFixture f;
        view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        // Steps from drink 1 to drink 2, so that the 2 expected below cannot come from a default
        // or from the first drink.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QVERIFY(e->isVisible());
        QCOMPARE(e->content().target, 2);
        QCOMPARE(f.program()->store().Saved_Index, 2);
        QCOMPARE(e->Drink_Name->text(), QStringLiteral("Drink 2"));
        QCOMPARE(e->d_Directions->text(), QStringLiteral("Stir 2"));
        QCOMPARE(e->Ingredient[0]->text(), QStringLiteral("Gin 2"));
        // Unsaved typing serves as a marker: had a later command reloaded the editor or opened a
        // new one, this box would no longer say Vodka.
        type_into(e->Ingredient[0], QStringLiteral("Vodka"));

        // Again, from either command, while it is open: the same editor on the same drink.
        // Edit Drink makes the drink now on screen the one Cancel would return to.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        // The main window is on drink 3 by now, so this click moves Saved_Index from 2 to 3 while
        // the target stays 2. Add New Drink must then change nothing: Current_Index stays 3
        // instead of going to the new number 4, and the caption is not blanked.
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        w->m_add_drink->trigger();
        QCOMPARE(f.program()->editor_window(), e);
        QCOMPARE(e->content().target, 2);
        QCOMPARE(e->Ingredient[0]->text(), QStringLiteral("Vodka"));
        QCOMPARE(f.program()->store().Saved_Index, 3);
        QCOMPARE(f.program()->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));

        // Save goes by the target, not by the screen: drink 2 is written although drink 3 is
        // showing, and the main window moves back to drink 2 and puts it first in the menu's list.
        QTest::mouseClick(e->b_Save_Drink, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 2"));
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("2 Oz Vodka"));
        QCOMPARE(w->m_drink_at(1)->text(), QStringLiteral("&1. Drink 2"));
    }

    // The editor opens on drink 1, Edit Drink is clicked again on drink 2, and the window then
    // steps on to drink 3. Cancel has to land on 2, neither where the editor was opened nor what
    // is on screen.
    void cancel_returns_to_the_drink_of_the_last_edit_drink() {
        ShellFixture f;
        view_drink* w = f.open_numbered(4);
        QVERIFY(w);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QTest::mouseClick(e->Cancel_Button, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);
        QCOMPARE(f.program()->store().Current_Index, 2);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 2"));

        // A window blanked for a new drink shows no drink: Cancel goes back to the one shown
        // before Add New Drink.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        w->m_add_drink->trigger();
        e = f.program()->editor_window();
        QVERIFY(e);
        // Add New Drink was chosen on drink 3, so 3 is the number to return to. This click on the
        // blanked window must not replace it with the number set aside for the new drink.
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), e);
        QTest::mouseClick(e->Cancel_Button, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);
        QCOMPARE(f.program()->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));
    }

    // Typed into the editor, then over to the main window, which steps on; back in the editor
    // the box still holds the typing, and Save writes it to the drink the editor was opened for.
    void typing_survives_a_visit_to_the_main_window() {
        ShellFixture f;
        view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QVERIFY(make_active(e));
        type_into(e->Quantity[0], QStringLiteral("1/2"));

        QVERIFY(make_active(w));
        // Moves the main window off the drink being edited, so the save below would hit drink 2 if
        // it went by what is on screen.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 2"));
        QVERIFY(make_active(e));
        // focusWidget() reports on the active window, so this holds only if the editor is active
        // again and gave the focus back to the same box.
        QCOMPARE(QApplication::focusWidget(), e->Quantity[0]);
        QCOMPARE(e->Quantity[0]->text(), QStringLiteral("1/2"));

        QTest::mouseClick(e->b_Save_Drink, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 1"));
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("1/2 Oz Gin 1"));
        // Read from outside, once the program has let go of the file.
        f.program()->store().database().Close_Drink_Database();
        // The whole table is joined into one string, in rowid order, so a line lost, moved or
        // changed in another drink shows up too. The typed 1/2 is stored as the number 0.5 and
        // drink 1's line keeps its first place.
        std::vector<QVariant> rows =
            query_file(f.cwd_file(),
                       "SELECT group_concat(Drink_Index || ':' || Quantity || ':' || Unit || "
                       "':' || Ingredient, ' ') FROM (SELECT * FROM Ingredients ORDER BY rowid)");
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows.front().toString(),
                 QStringLiteral("1:0.5:oz:Gin 1 2:2.0:oz:Gin 2 3:2.0:oz:Gin 3"));
        // In SQL, joining NULL to text gives NULL, and group_concat skips NULLs, so without ifnull
        // an unrated drink would vanish from the result. "3Drink 3Stir 3Say 30-" reads as number
        // 3, its three texts, tried 0 and no rating.
        rows = query_file(f.cwd_file(),
                          "SELECT group_concat(Drink_Index || Drink_Name || Instructions || "
                          "Tapwright || \"Tried?\" || ifnull(Rating, '-'), ' ') FROM (SELECT * "
                          "FROM Rolodex ORDER BY rowid)");
        QCOMPARE(
            rows.front().toString(),
            QStringLiteral("1Drink 1Stir 1Say 10- 2Drink 2Stir 2Say 20- 3Drink 3Stir 3Say 30-"));
    }

    void add_new_drink_blanks_the_window_and_saves_the_next_number() {
        ShellFixture f;
        view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Goes through the keyboard shortcut, which Qt delivers only to an active window; hence
        // the wait above.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink Name"));
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("Ingredients"));
        QCOMPARE(w->d_directions->text(), QStringLiteral("Directions"));
        QCOMPARE(w->d_Tapwright->text(), QString());
        QCOMPARE(f.program()->store().lines.count, 0);
        // The new number is the highest one plus one, here 3 + 1, and is taken before anything is
        // stored; Saved_Index keeps drink 1 for Cancel.
        QCOMPARE(f.program()->store().Current_Index, 4);
        QCOMPARE(f.program()->store().Saved_Index, 1);
        QCOMPARE(e->content().target, 4);
        QCOMPARE(e->Drink_Name->text(), QStringLiteral("Drink Name"));

        QVERIFY(make_active(e));
        type_into(e->Drink_Name, QStringLiteral("Newcomer"));
        type_into(e->Ingredient[0], QStringLiteral("Soda"));
        QTest::mouseClick(e->b_Save_Drink, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Newcomer"));
        // The new drink has the highest number, so there is nothing after it to step to.
        QVERIFY(!w->Next_Rec->isEnabled());
        QVERIFY(w->Previous_Rec->isEnabled());
        QCOMPARE(f.program()->store().Highest_Index, 4);
        QCOMPARE(w->m_drink_at(1)->text(), QStringLiteral("&1. Newcomer"));
        QCOMPARE(w->m_drink_at(2)->text(), QStringLiteral("&2. Drink 1"));
    }

    // The marks on screen are stored before the window is blanked; when that fails the user is
    // told and the drink stays on screen with its marks.
    void add_new_drink_stops_when_the_marks_cannot_be_stored() {
        ShellFixture f;
        QVERIFY(testing_support::write_numbered_database(f.cwd_file(), 2));
        // Makes SQLite refuse any change to a Rolodex row with this text, while reading still
        // works, so the program opens normally and fails at its first update. The trigger has to
        // be in the file before the program opens it.
        query_file(f.cwd_file(), "CREATE TRIGGER refuse BEFORE UPDATE ON Rolodex BEGIN SELECT "
                                 "RAISE(ABORT, 'the medium is read-only'); END");
        shell::Program* p = f.make_program();
        QVERIFY(p->open(QString()));
        view_drink* w = &p->main_window();
        w->show();
        // Leaves a mark on screen that differs from the file, which gives Add New Drink something
        // to store and so sets off the trigger.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        f.boxes().expect_message();
        w->m_add_drink->trigger();
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QVERIFY(f.boxes().shown[0].text.contains("the medium is read-only"));
        QCOMPARE(p->editor_window(), nullptr);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 1"));
        QVERIFY(w->is_tried());
        QCOMPARE(p->store().Current_Index, 1);
    }

    // After the last number a drink can have there is none for a new drink: told, no editor,
    // nothing stored, where the next number would have been -2147483648.
    void add_new_drink_after_the_last_possible_number_is_refused() {
        ShellFixture f;
        // Two drinks with a wide gap between their numbers: the highest number decides whether
        // there is room for another, not how many drinks there are.
        QVERIFY(testing_support::write_test_database(
            f.cwd_file(),
            {{1, QStringLiteral("First"), QStringLiteral("Stir."), {}, false, {}},
             {2147483647, QStringLiteral("Last"), QStringLiteral("Stir."), {}, false, {}}},
            {{1, 1.0, QStringLiteral("oz"), QStringLiteral("Gin")}}));
        shell::Program* p = f.make_program();
        QVERIFY(p->open(QString()));
        view_drink* w = &p->main_window();
        w->show();
        const QStringList before =
            testing_support::table_rows(testing_support::copy_as_after_a_crash(
                                            f.cwd_file(), f.spare_path(QStringLiteral("before"))),
                                        testing_support::RowIds::Shown);
        // Clicked after the "before" copy was taken. As the "after" copy must equal it, the
        // refusal has to come before the marks are stored, not just before the editor opens.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        f.boxes().expect_message();
        w->m_add_drink->trigger();
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QVERIFY2(f.boxes().shown[0].text.contains("the last drink is numbered 2147483647"),
                 qPrintable(f.boxes().shown[0].text));
        QCOMPARE(p->editor_window(), nullptr);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("First"));
        QCOMPARE(p->store().Current_Index, 1);
        QCOMPARE(p->store().Highest_Index, 2147483647);
        QCOMPARE(
            testing_support::table_rows(testing_support::copy_as_after_a_crash(
                                            f.cwd_file(), f.spare_path(QStringLiteral("after"))),
                                        testing_support::RowIds::Shown),
            before);
    }

    // The editor copies the main window's directions; when only the comments were changed,
    // the directions go back to the file exactly as they were stored.
    void directions_left_alone_keep_their_line_breaks() {
        ShellFixture f;
        // Two kinds of break, a line feed and a lone carriage return, so a save that rewrote them
        // in one style would change the string.
        const QString directions = QStringLiteral("Shake.\nStrain.\rServe.");
        view_drink* w =
            f.open({{1, QStringLiteral("Gin Fizz"), directions, QStringLiteral("Say"), false, {}}},
                   {{1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")}});
        QVERIFY(w);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QVERIFY(make_active(e));
        // A change in another box makes the save write this drink's row, directions included.
        type_into(e->d_Tapwright, QStringLiteral("Better with lime."));
        QTest::mouseClick(e->b_Save_Drink, Qt::LeftButton);
        QCOMPARE(f.program()->editor_window(), nullptr);

        w->store().database().Close_Drink_Database();
        QCOMPARE(query_file(f.cwd_file(), QStringLiteral("SELECT Instructions || '|' || Tapwright "
                                                         "FROM Rolodex WHERE Drink_Index = 1")),
                 std::vector<QVariant>{directions + QStringLiteral("|Better with lime.")});
    }

    void exit_asks_the_editor_about_unsaved_changes() {
        ShellFixture f;
        view_drink* w = f.open_numbered(2);
        QVERIFY(w);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        editor::Edit_Drink* e = f.program()->editor_window();
        QVERIFY(e);
        QVERIFY(make_active(e));
        // Typed, and the focus still in the box: that counts as a change.
        type_into(e->Quantity[0], QStringLiteral("3"));

        // Answers are used in the order the boxes appear: yes to leaving the program, then no to
        // discarding the edits. That second answer calls off the whole exit, so the editor, its
        // typing and the open database must all remain.
        f.boxes().answers = {true, false};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(2));
        QCOMPARE(f.boxes().shown[1].title, QStringLiteral("Edit Drink"));
        QCOMPARE(f.boxes().shown[1].text, QStringLiteral("Discard Changes?"));
        QVERIFY(!f.program()->has_ended());
        QCOMPARE(f.program()->editor_window(), e);
        QCOMPARE(e->Quantity[0]->text(), QStringLiteral("3"));
        QVERIFY(w->store().database().is_open());

        f.boxes().answers = {true, true};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(f.program()->has_ended());
        // The list of shown boxes is never cleared here: two from the first try and two from this
        // one.
        QCOMPARE(f.boxes().shown.size(), std::size_t(4));
    }

    void exit_with_an_unchanged_editor_asks_once() {
        ShellFixture f;
        view_drink* w = f.open_numbered(2);
        QVERIFY(w);
        QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        QVERIFY(f.program()->editor_window());
        // A single answer is enough, since an editor without changes closes without asking about
        // them.
        f.boxes().answers = {true};
        w->m_exit->trigger();
        QVERIFY(f.program()->has_ended());
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
    }
};

// Supplies main(), which runs the private slots in turn. The class is declared in a .cpp file with
// Q_OBJECT, so its moc output has to be included after it.
QTEST_MAIN(EditDrinkCommandTest)
#include "edit_drink_command_test.moc"
