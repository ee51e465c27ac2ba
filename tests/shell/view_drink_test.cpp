// The main window's commands on a real database file: stepping, the Recall menu, servings,
// units, the tried mark and rating, Copy, the help message, menu shortcuts and exit.
#include "editor/edit_drink.h"
#include "forms/splash_form.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"
#include "scripted_dialogs.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

using namespace testing_support;
using shell::view_drink;

namespace {

// Collects what the user would see in the Recall menu, top item first, with the data behind each
// item after a bar. Slots without a drink are invisible and skipped, so a short list means a short
// menu.
QStringList recall_menu(const view_drink& w) {
    QStringList items;
    for (int i = 1; i <= 9; ++i) {
        const QAction* item = w.m_drink_at(i);
        if (item->isVisible())
            items << item->text() + QLatin1Char('|') + item->data().toString();
    }
    return items;
}

// Gives the expected recall_menu string for a drink from open_numbered. The first arg fills %1 and
// the second fills both %2: recall_entry(1, 11) is "&1. Drink 11| 11".
QString recall_entry(int item, int drink) {
    return QStringLiteral("&%1. Drink %2| %2").arg(item).arg(drink);
}

// The window holds its file exclusively: close the database before reading what it stored.
QVariant stored(view_drink* w, const QString& file, const char* field, int drink) {
    // Pass the window while it is still running and nullptr once the program has closed the
    // database itself. After a call with a window, that window has no open file, so these calls
    // belong at the end of a test.
    if (w)
        w->store().database().Close_Drink_Database();
    // The field name is put in double quotes because names such as Tried? are not plain SQL
    // identifiers.
    const auto rows =
        query_file(file, QStringLiteral("SELECT \"%1\" FROM Rolodex WHERE Drink_Index = %2")
                             .arg(QLatin1String(field))
                             .arg(drink));
    // A drink number that is not in the file gives an invalid QVariant, which differs from the
    // values the tests expect, so the comparison fails instead of reading past the end.
    return rows.empty() ? QVariant() : rows.front();
}

// Drink 1 is untried and unrated, drink 2 is tried with the rating 8, so the tests have both
// states of the mark one step apart.
const std::vector<TestDrink> kRecipes = {
    {1,
     QStringLiteral("Gin Fizz"),
     QStringLiteral("Shake hard."),
     QStringLiteral("Fizzy!"),
     false,
     {}},
    {2, QStringLiteral("Hot Toddy"), QStringLiteral("Pour hot."), QStringLiteral("Warm."), true,
     QStringLiteral("8")},
};
// The first value of each line is the drink it belongs to. Egg white has no unit and comes last
// for drink 1; the servings test looks for it at the end of the list.
const std::vector<TestLine> kRecipeLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
    {1, 1.0, QVariant(), QStringLiteral("Egg white")},
    {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whiskey")},
};

} // namespace

// Each test builds its own ShellFixture, opens a window on a freshly written file, works the
// controls as a user would and then checks the screen, the recorded message boxes or the file.
// Marks reach the file when a drink is left or the program ends, so tests that read the file first
// step away from the drink or exit.
class ViewDrinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void next_ten_times_keeps_the_nine_newest() {
        ShellFixture f;
        view_drink* w = f.open_numbered(12);
        QVERIFY(w);
        // With drink 1 shown at the start, ten clicks end on drink 11 of 12.
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 11);
        QStringList expected;
        // Item number and drink number always add up to 12 here: item 1 is drink 11, item 9 is
        // drink 3, and the two oldest are gone.
        for (int item = 1; item <= 9; ++item)
            expected << recall_entry(item, 12 - item);
        QCOMPARE(recall_menu(*w), expected);
    }

    void a_listed_drink_moves_to_the_top() {
        ShellFixture f;
        view_drink* w = f.open_numbered(6);
        QVERIFY(w);
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(recall_menu(*w),
                 QStringList({recall_entry(1, 5), recall_entry(2, 4), recall_entry(3, 3),
                              recall_entry(4, 2), recall_entry(5, 1)}));
        // Choosing an item both shows the drink and reorders the menu. Drink 3 leaves the third
        // place for the first, 5 and 4 slide down, and the list stays five long because the drink
        // is moved and not added twice.
        w->m_drink_at(3)->trigger();
        QCOMPARE(w->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));
        QCOMPARE(recall_menu(*w),
                 QStringList({recall_entry(1, 3), recall_entry(2, 5), recall_entry(3, 4),
                              recall_entry(4, 2), recall_entry(5, 1)}));
        // The top item chosen again: nothing moves.
        w->m_drink_at(1)->trigger();
        QCOMPARE(recall_menu(*w)[0], recall_entry(1, 3));
        QCOMPARE(recall_menu(*w).size(), 5);
    }

    void names_show_literally_in_the_recall_menu() {
        ShellFixture f;
        // The name holds a real &, which a menu would otherwise take as the mark of a shortcut
        // letter; the first & of each item is such a mark, for the digit. Drink 2 has an empty
        // name, and its item must still be there and be usable.
        view_drink* w =
            f.open({{1, QStringLiteral("Salt & Pepper"), QVariant(), QVariant(), false, {}},
                    {2, QVariant(), QVariant(), QVariant(), false, {}}},
                   {});
        QVERIFY(w);
        QCOMPARE(recall_menu(*w), QStringList({QStringLiteral("&1. Salt && Pepper| 1")}));
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(recall_menu(*w),
                 QStringList({QStringLiteral("&1. | 2"), QStringLiteral("&2. Salt && Pepper| 1")}));
        // Item 2 is now Salt & Pepper, so choosing it swaps the two entries. The name has to come
        // back with its & doubled once, not twice.
        w->m_drink_at(2)->trigger();
        QCOMPARE(recall_menu(*w),
                 QStringList({QStringLiteral("&1. Salt && Pepper| 1"), QStringLiteral("&2. | 2")}));
    }

    // Drink numbers above 32,767 step and recall like any other.
    void large_drink_numbers_step_and_recall() {
        ShellFixture f;
        std::vector<TestDrink> drinks;
        // With gaps this wide, stepping can't rely on the numbers being consecutive, and values
        // past 32,767 show any place that would cut them to 16 bits.
        for (int n : {1, 40000, 40001, 70000})
            drinks.push_back({n, QStringLiteral("No. %1").arg(n), {}, {}, false, {}});
        view_drink* w = f.open(drinks, {{70000, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")}});
        QVERIFY(w);
        QCOMPARE(w->store().Highest_Index, 70000);
        // Numbers without a drink between them show the drink of Current_Index again.
        w->store().Load_Drink(40000);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 40001);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("No. 40001"));
        // The last drink is reached by its number, and the Next button must notice that there is
        // nothing after it.
        w->store().Load_Drink(70000);
        QVERIFY(!w->Next_Rec->isEnabled());
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("2 Oz Gin"));
        QCOMPARE(w->m_drink_at(1)->data().toString(), QStringLiteral(" 70000"));
        // Four drinks have been shown by now, 1, 40000, 40001 and 70000, which puts 40000 third
        // from the top.
        w->m_drink_at(3)->trigger();
        QCOMPARE(w->store().Current_Index, 40000);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("No. 40000"));
    }

    void stepping_stops_at_both_ends() {
        ShellFixture f;
        view_drink* w = f.open_numbered(3);
        QVERIFY(w);
        QVERIFY(!w->Previous_Rec->isEnabled());
        QVERIFY(w->Next_Rec->isEnabled());
        // Called directly because the disabled button would swallow a click: the command must hold
        // at drink 1 even when something other than the button runs it.
        w->previous_drink();
        QCOMPARE(w->store().Current_Index, 1);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QVERIFY(w->Previous_Rec->isEnabled());
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 3);
        QVERIFY(!w->Next_Rec->isEnabled());
        // The same at the other end: on drink 3 of 3 the call changes neither the number nor the
        // name shown.
        w->next_drink();
        QCOMPARE(w->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Drink 3"));
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        QCOMPARE(w->d_directions->text(), QStringLiteral("Stir 2"));
        QCOMPARE(w->d_Tapwright->text(), QStringLiteral("Say 2"));
    }

    // The rows are named for the case they cover, and Qt Test prints that name when one fails.
    // Together they cover both buttons at their limits and typed text that is too small, too
    // large, not a number or unfinished.
    void servings_buttons_and_typing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action"); // "more", "less" or text to type
        QTest::addColumn<QString>("result");
        QTest::newRow("more at 199") << "199"
                                     << "more"
                                     << "200";
        // 200 is the limit of the More button alone. The row "less at 500" shows that larger
        // counts are accepted in the box, and "typing 1000" that typed ones end at 999.
        QTest::newRow("more at 200") << "200"
                                     << "more"
                                     << "200";
        QTest::newRow("less at 1") << "1"
                                   << "less"
                                   << "1";
        QTest::newRow("less at 500") << "500"
                                     << "less"
                                     << "499";
        QTest::newRow("typing 0") << "1"
                                  << "0"
                                  << "1";
        QTest::newRow("typing 1000") << "1"
                                     << "1000"
                                     << "999";
        // The start value is 4 so that falling back to 1 can be told apart from keeping the old
        // count.
        QTest::newRow("typing a word") << "4"
                                       << "abc"
                                       << "1";
        QTest::newRow("less at 1.5") << "1.5"
                                     << "less"
                                     << "1";
        // A number with nothing after its point counts as whole, and the box is tidied to "2".
        QTest::newRow("typing 2.") << "1"
                                   << "2."
                                   << "2";
    }
    void servings_buttons_and_typing() {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, result);
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        w->Number_People->set_text(start);
        // Makes sure the start value went in unchanged, since a row such as "less at 500" would
        // prove nothing if the box had already limited it.
        QCOMPARE(w->Number_People->text(), start);
        if (action == QLatin1String("more"))
            QTest::mouseClick(w->More_People, Qt::LeftButton);
        else if (action == QLatin1String("less"))
            QTest::mouseClick(w->Less_People, Qt::LeftButton);
        else
            type_into(w->Number_People, action);
        QCOMPARE(w->Number_People->text(), result);
        // The unit-less line shows the plain count; the others move up the unit ladder.
        QVERIFY2(w->Ingredients->caption().endsWith(QStringLiteral("\r\n%1 Egg white").arg(result)),
                 qPrintable(w->Ingredients->caption()));
    }

    void servings_rescale_the_list_and_stay_across_drinks() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QCOMPARE(w->Ingredients->caption(),
                 QStringLiteral("2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white"));
        // At three servings 2 oz becomes 6 oz, and the lines with 1 become 3.
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("3"));
        QCOMPARE(w->Ingredients->caption(),
                 QStringLiteral("6 Oz Gin\r\n3 Tsp Sugar\r\n3 Egg white"));
        // Stepping keeps the three servings, so drink 2 shows 1.5 oz times 3, which is 4.5 and is
        // written as a fraction.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("3"));
        QCOMPARE(w->Ingredients->caption(), QStringLiteral("4 1/2 Oz Whiskey"));
    }

    void units_menu_switches_the_list() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        // Kept to compare at the end: after English, metric and English again the list must match
        // to the letter.
        const QString english = w->Ingredients->caption();
        w->m_units[1]->trigger();
        QVERIFY(w->m_units[1]->isChecked());
        QVERIFY(!w->m_units[0]->isChecked());
        const QString metric = w->Ingredients->caption();
        // Only the unit and the name are checked, so the test does not depend on how the
        // millilitres are rounded.
        QVERIFY2(metric.contains(QStringLiteral(" ml Gin")), qPrintable(metric));
        // Choosing the checked item keeps it checked and the list as it is.
        w->m_units[1]->trigger();
        QVERIFY(w->m_units[1]->isChecked());
        QCOMPARE(w->Ingredients->caption(), metric);
        w->m_units[0]->trigger();
        QVERIFY(w->m_units[0]->isChecked());
        QVERIFY(!w->m_units[1]->isChecked());
        QCOMPARE(w->Ingredients->caption(), english);
    }

    // A drink can be left by stepping or through the Recall menu, and both ways have to store its
    // marks.
    void tried_mark_toggles_and_is_stored_when_the_drink_is_left_data() {
        QTest::addColumn<QString>("leave_by");
        QTest::newRow("Next") << "next";
        QTest::newRow("Recall") << "recall";
    }
    void tried_mark_toggles_and_is_stored_when_the_drink_is_left() {
        QFETCH(QString, leave_by);
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        if (leave_by == QLatin1String("recall")) {
            // Show drink 2, then come back to drink 1 so a recall item leads away from it.
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
            // The menu reads 2, 1 after the step, so item 2 brings drink 1 back and the order
            // becomes 1, 2. That is why item 2 leads to drink 2 further down.
            w->m_drink_at(2)->trigger();
            QCOMPARE(w->store().Current_Index, 1);
        }
        QCOMPARE(w->Tried_Drink->caption(), QString());
        QVERIFY(!w->drink_rating->isEnabled());
        // The button shows its state in its caption: one character when ticked, empty when not.
        // The rating box is enabled along with it.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QCOMPARE(w->Tried_Drink->caption(), QStringLiteral("\u00fc"));
        QVERIFY(w->drink_rating->isEnabled());
        type_into(w->drink_rating, QStringLiteral("9"));
        QCOMPARE(w->drink_rating->text(), QStringLiteral("9"));

        if (leave_by == QLatin1String("next"))
            QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        else
            w->m_drink_at(2)->trigger();
        QCOMPARE(w->store().Current_Index, 2);

        // Drink 2 was tried: unticking disables the box but leaves its text.
        QCOMPARE(w->drink_rating->text(), QStringLiteral("8"));
        // The tick is taken off drink 2, which came from the file with the rating 8.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QCOMPARE(w->Tried_Drink->caption(), QString());
        QVERIFY(!w->drink_rating->isEnabled());
        QCOMPARE(w->drink_rating->text(), QStringLiteral("8"));
        // Leaving drink 2 stores its changed mark; without this step the file would still have it
        // as tried.
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 1);

        // Read only after the last step, because the first call closes the database under the
        // window.
        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 1), QVariant(1));
        QCOMPARE(stored(w, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("9")));
        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 2), QVariant(0));
        // Although the box still showed 8, a drink that isn't tried is stored with an empty
        // rating.
        QCOMPARE(stored(w, f.cwd_file(), "Rating", 2), QVariant(QString()));
    }

    // The box's 20 characters limit typing only: a longer stored rating shows whole and goes
    // back into the file whole.
    void a_long_rating_shows_and_stays_whole() {
        // 34 characters. Cut to the box's limit of 20 it would read "Better than grandma'".
        const QString long_rating = QStringLiteral("Better than grandma's punch, truly");
        ShellFixture f;
        view_drink* w = f.open({{1, QStringLiteral("Punch"), {}, {}, true, long_rating},
                                {2, QStringLiteral("Other"), {}, {}, false, {}}},
                               {});
        QVERIFY(w);
        QCOMPARE(w->drink_rating->max_length(), 20);
        QCOMPARE(w->drink_rating->text(), long_rating);
        // Next writes the marks of drink 1 and Previous reads them again, so a rating shortened on
        // the way would show up here.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);
        QCOMPARE(w->drink_rating->text(), long_rating);
        QCOMPARE(stored(w, f.cwd_file(), "Rating", 1), QVariant(long_rating));
    }

    // The rating box is one line, and its 20 characters are whole ones: what the file gets is
    // what the box shows.
    void a_pasted_rating_stays_on_one_line_in_whole_characters() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        type_into(w->drink_rating, QString());
        // The pair of CR and LF becomes a single space, so two lines join as two words.
        paste_into(w->drink_rating, QStringLiteral("Very\r\ngood"));
        QCOMPARE(w->drink_rating->text(), QStringLiteral("Very good"));
        // Stores drink 1 and moves on to drink 2, which is already tried, so its rating box can be
        // typed in at once.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);

        const QString lemon = QStringLiteral("\U0001F34B");
        // Nineteen characters leave room for exactly one more. The lemon takes two UTF-16 units in
        // a QString, so a limit counted in units would have room for only half of it; counted in
        // whole characters, the first lemon fits and the second is dropped.
        type_into(w->drink_rating, QString(19, QLatin1Char('9')));
        paste_into(w->drink_rating, lemon + lemon);
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);

        QCOMPARE(stored(w, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("Very good")));
        // Asks SQLite for the bytes as hex, so no text conversion on the way back can hide a
        // broken character. Expected are nineteen times 39 for the digit 9, then the four UTF-8
        // bytes of one lemon.
        QCOMPARE(query_file(f.cwd_file(),
                            QStringLiteral("SELECT hex(Rating) FROM Rolodex WHERE Drink_Index = 2"))
                     .front()
                     .toString(),
                 QString(19, QLatin1Char('9')).toLatin1().toHex() + "F09F8D8B");
    }

    // When the marks cannot be written, the user is told with the engine's text and the drink
    // stays on screen with its marks, for another try; at exit they are asked before losing them.
    void a_failed_write_of_the_marks_is_shown_and_loses_nothing() {
        ShellFixture f;
        // The file is written and given its trigger before the program opens it, since the window
        // then holds it exclusively.
        QVERIFY(write_test_database(f.cwd_file(), kRecipes, kRecipeLines));
        // The trigger refuses an update only when the new rating is 'boom', so the test chooses by
        // what it types whether a write fails. The text in RAISE is what the message box has to
        // pass on.
        query_file(f.cwd_file(),
                   QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON Rolodex WHEN "
                                  "NEW.Rating = 'boom' BEGIN SELECT RAISE(ABORT, 'database or "
                                  "disk is full'); END"));
        QVERIFY(f.make_program()->open(QString()));
        view_drink* w = f.window();
        w->show();

        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        type_into(w->drink_rating, QStringLiteral("boom"));
        // Both ways of leaving the drink are tried one after the other on the same unsaved marks,
        // which also shows that the first failure lost none of them.
        for (int route = 0; route < 2; ++route) {
            // The box comes up while the click or trigger is still being handled, so it has to be
            // announced beforehand.
            f.boxes().expect_message();
            if (route == 0)
                QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
            else
                w->m_drink_at(1)->trigger(); // the Recall menu's own drink: loads it anew
            // One box for each failed attempt: one after the first round, two after the second.
            QCOMPARE(f.boxes().shown.size(), std::size_t(route + 1));
            const ShownBox& box = f.boxes().shown.back();
            QCOMPARE(box.title, QStringLiteral("Tapwright Tobi's Drink Guide"));
            QVERIFY2(box.text.contains(QStringLiteral("database or disk is full")),
                     qPrintable(box.text));
            QCOMPARE(box.icon, platform::MessageIcon::Critical);
            // The step was called off altogether: number, name, tick and rating are still those of
            // drink 1 as the user left them.
            QCOMPARE(w->store().Current_Index, 1);
            QCOMPARE(w->drink_name->caption(), QStringLiteral("Gin Fizz"));
            QCOMPARE(w->Tried_Drink->caption(), QStringLiteral("\u00fc"));
            QCOMPARE(w->drink_rating->text(), QStringLiteral("boom"));
        }

        // Another try with another rating goes through.
        type_into(w->drink_rating, QStringLiteral("9"));
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);

        // At exit: No to leaving without the marks keeps the program running.
        type_into(w->drink_rating, QStringLiteral("boom"));
        // Two questions follow each other: yes to exiting, then no to leaving without the marks.
        f.boxes().answers = {true, false};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(!f.program()->has_ended());
        QVERIFY(w->store().database().is_open());
        // The newest box is the second question, and it has to give the engine's reason as well.
        const ShownBox& question = f.boxes().shown.back();
        QCOMPARE(question.kind, ShownBox::Kind::Question);
        QVERIFY2(question.text.contains(QStringLiteral("could not be stored")) &&
                     question.text.contains(QStringLiteral("database or disk is full")),
                 qPrintable(question.text));
        // The second yes gives up the rating, and now the program does end.
        f.boxes().answers = {true, true};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(f.program()->has_ended());
        // The program has closed the file, so no window is passed. Drink 1 has the 9 from the
        // second try, and drink 2 keeps its 8 because 'boom' was refused each time.
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("9")));
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 2), QVariant(QStringLiteral("8")));
    }

    void rating_panel_explains_itself_while_disabled() {
        ShellFixture f;
        // Two boxes are announced, one for each of the clicks made while the drink is untried.
        f.boxes().expect_message(2);
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        // On the panel's own face, and on the disabled box, whose clicks go on to the panel.
        QTest::mouseClick(w->My_Rating, Qt::LeftButton, {}, QPoint(w->My_Rating->width() - 2, 4));
        QTest::mouseClick(w->drink_rating, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(2));
        for (const ShownBox& box : f.boxes().shown) {
            QCOMPARE(box.title, QStringLiteral("Help on I Rate It a..."));
            QCOMPARE(box.text, QStringLiteral("To rate a drink, check the 'Tried Yet?' box."));
            QCOMPARE(box.icon, platform::MessageIcon::Information);
        }
        // Once the drink is ticked the hint has no purpose: the same two clicks must add no box,
        // so the count stays at 2.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QTest::mouseClick(w->My_Rating, Qt::LeftButton, {}, QPoint(w->My_Rating->width() - 2, 4));
        QTest::mouseClick(w->drink_rating, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(2));
    }

    void copy_puts_the_recipe_on_the_clipboard() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        // With one serving the text has the name, the ingredients as shown and the directions, and
        // no line about servings.
        w->m_copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral(
                     "Gin Fizz\r\n2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white\r\nShake hard.\r\n"));
        // At two servings a line with the count comes in under the name, and the amounts are the
        // scaled ones from the screen: 2 oz becomes 4.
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
        // The directions mix both kinds of lone line ending and have none after the last line.
        // Copied, each of the three lines ends in CR LF.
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

    void menu_shortcuts_win_over_the_text_boxes() {
        ShellFixture f;
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        w->activateWindow();
        // Keyboard focus needs an active window, and activation may take a while, so the test
        // waits for it before it checks hasFocus.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton); // so the rating box takes the focus
        // Counts how often Add New Drink fires, which tells the menu command from a box that
        // merely selected its text on Ctrl+A.
        QSignalSpy add_drink(w->m_add_drink, &QAction::triggered);
        const QString recipe =
            QStringLiteral("Gin Fizz\r\n2 Oz Gin\r\n1 Tsp Sugar\r\n1 Egg white\r\nShake hard.\r\n");

        int presses = 0;
        // Each box would handle Ctrl+C and Ctrl+A itself if it got them first, so the shortcuts
        // are pressed in all four.
        for (platform::Text3D* box : testing_support::text_boxes(
                 w->drink_rating, w->d_Tapwright, w->Number_People, w->d_directions)) {
            box->widget()->setFocus();
            QVERIFY(box->widget()->hasFocus());
            // Without this the recipe copied in the previous round would still be there and the
            // check would pass even if nothing had been copied.
            QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
            QTest::keyClick(box->widget(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), recipe);
            QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
            // Exactly one more trigger in each round: none would mean the box took the key, two
            // that the command ran twice.
            QCOMPARE(add_drink.count(), ++presses);
            // Add New Drink opened the editor on a blank drink; cancelling it shows the recipe
            // again.
            editor::Edit_Drink* editor = f.program()->editor_window();
            QVERIFY(editor);
            // The editor has to be gone before the next round, and the main window active again,
            // or the next box could not take the focus.
            editor->cancel_clicked();
            QVERIFY(!f.program()->editor_window());
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        // Keys that are no menu shortcut still edit the box.
        w->Number_People->setFocus();
        // The cursor goes behind the 1 first, so the 5 makes it 15.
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
        // Half the free space goes on each side. A window larger than the area would give a
        // negative offset, for instance (1000 - 1200) / 2 = -100, and max turns it into 0 so that
        // the top left corner stays in view.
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
        // The two lines are parted by a lone carriage return, and the leading spaces belong to the
        // text; it is compared as it stands.
        QCOMPARE(f.boxes().shown[0].text,
                 QStringLiteral("           -- Hey, this isn't brain surgery!! --\r"
                                "Go to search to see a complete list of drinks."));
        QCOMPARE(f.boxes().shown[0].icon, platform::MessageIcon::Information);
    }

    // The exit tests come last: QCoreApplication::exit leaves later nested event loops quitting.
    void exit_answered_no_changes_nothing_data() {
        QTest::addColumn<bool>("by_close_event");
        QTest::newRow("Goodbye") << false;
        QTest::newRow("window manager close") << true;
    }
    // Both ways out ask the same question, and answering No must leave window, file and unsaved
    // marks as they were.
    void exit_answered_no_changes_nothing() {
        QFETCH(bool, by_close_event);
        ShellFixture f;
        f.boxes().answers = {false};
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        // QWidget::close returns false when the window refuses the close event.
        if (by_close_event)
            QVERIFY(!w->close());
        else
            QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QCOMPARE(f.boxes().shown[0].kind, ShownBox::Kind::Question);
        QCOMPARE(f.boxes().shown[0].title, QStringLiteral("Exit..."));
        QCOMPARE(f.boxes().shown[0].text, QStringLiteral("Exit Tapwright Tobi?"));
        // Lets waiting events run first, so an end that was merely postponed would be noticed by
        // the checks below.
        QTest::qWait(0);
        QVERIFY(!f.program()->has_ended());
        QVERIFY(w->isVisible());
        QVERIFY(w->store().database().is_open());
        QCOMPARE(w->Tried_Drink->caption(), QStringLiteral("\u00fc"));
        // Still running on the same marks: stepping on stores them.
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 1), QVariant(1));
    }

    // The three routes have to do the same work in the same order, whichever control starts it.
    void exit_answered_yes_stores_closes_and_ends_data() {
        QTest::addColumn<int>("route"); // 0 Goodbye, 1 File > Exit, 2 window manager close
        QTest::newRow("Goodbye") << 0;
        QTest::newRow("File Exit") << 1;
        QTest::newRow("window manager close") << 2;
    }
    void exit_answered_yes_stores_closes_and_ends() {
        QFETCH(int, route);
        ShellFixture f;
        // A single yes is enough: the marks can be written here, so no second question follows.
        f.boxes().answers = {true};
        view_drink* w = f.open(kRecipes, kRecipeLines);
        QVERIFY(w);
        QStringList destroyed;
        // Plain widgets registered as two of the program's other windows. From then on the program
        // deletes them, and their destroyed signals record the order.
        auto* chart = new QWidget;
        auto* team = new QWidget;
        QObject::connect(chart, &QObject::destroyed,
                         [&] { destroyed << QStringLiteral("When_Chart"); });
        QObject::connect(team, &QObject::destroyed,
                         [&] { destroyed << QStringLiteral("About_Box"); });
        f.program()->register_window(shell::OtherWindow::When_Chart, chart);
        f.program()->register_window(shell::OtherWindow::About_Box, team);
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        // Nothing leaves the drink after this, so the tick and the 7 can reach the file only
        // through the exit itself.
        type_into(w->drink_rating, QStringLiteral("7"));

        if (route == 0)
            QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        else if (route == 1)
            w->m_exit->trigger();
        else
            w->close();
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        // The window registered last is destroyed first.
        QCOMPARE(destroyed,
                 QStringList({QStringLiteral("About_Box"), QStringLiteral("When_Chart")}));
        QVERIFY(!w->store().database().is_open());
        QVERIFY(f.program()->has_ended());
        QVERIFY(!w->isVisible());
        // The exit has already closed the database, so the file can be read without going through
        // the window.
        QCOMPARE(stored(nullptr, f.cwd_file(), "Tried?", 1), QVariant(1));
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("7")));
    }
};

// Supplies main with a QApplication and runs the private slots in the order they are declared,
// which is what keeps the exit tests last.
QTEST_MAIN(ViewDrinkTest)
#include "view_drink_test.moc"
