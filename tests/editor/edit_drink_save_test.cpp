// Save Drink and Cancel on a real file: what the file holds afterwards, what the main window is
// asked to show, the questions, and a save the engine refuses.
#include "editor_fixture.h"
#include "store/store_error.h"

using testing_support::EditorFixture;
using testing_support::numbered_lines;
using testing_support::plain_drinks;
using testing_support::query_file;
using testing_support::ShownBox;
using testing_support::TestDrink;
using testing_support::TestLine;
using testing_support::write_test_database;

// Drives the drink editor through its boxes and buttons on a real database file, then checks the
// stored rows, the store's indexes, the main window's view and the boxes shown to the user. Each
// case builds its own fixture, so no state passes between cases and they can run in any order. The
// usual path is to write a file, open it, open the editor, type, then press Save Drink or Cancel.
// Cases that expect an untouched file take a dump before the store opens it. Answers to questions
// are queued in the fixture's dialogs before the click that raises them.
class EditDrinkSaveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void save_writes_the_drink_and_shows_it() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(2, 3), 2));
        editor::Edit_Drink* e = f.edit();
        // Both kinds of quote, a doubled quote and the characters % _ * ? # [ mean something in
        // SQL text or in search patterns. The name comes back whole only if the save treats it as
        // plain data.
        const QString name =
            QStringLiteral("The \"Big\" & 'Bold' \"\" Nightcap %_*?#[ Special!!!!!");
        QCOMPARE(name.size(), 50);
        f.type_into(e->Drink_Name, name);
        f.type_into(e->d_Directions, QString());
        f.type_into(e->d_Tapwright, QString());
        f.type_into(e->Quantity[1], QStringLiteral("2 1/2"));
        f.type_into(e->Unit[1], QStringLiteral("TSP"));
        f.type_into(e->Ingredient[3], QStringLiteral("Nutmeg"));
        f.type_into(e->Quantity[3], QStringLiteral("1/8"));
        f.click(e->b_Save_Drink);

        QVERIFY(f.editor_closed());
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.view.name, name);
        // The main window and the file hold the same line in different forms: 2 1/2 typed with TSP
        // is listed as "2 1/2 Tsp" but stored as 2.5 and "tsp".
        QCOMPARE(f.view.list, QStringLiteral("1 Oz Line 1\r\n2 1/2 Tsp Line 2\r\n3 Oz Line 3\r\n"
                                             "1/8 Nutmeg"));
        QCOMPARE(f.stored_drink(2, "Drink_Name"), name);
        // SQLite's quote() turns an empty text into two quote marks and a null into the word NULL.
        // Two empty texts and an unset mark therefore read ''''0, which proves that the cleared
        // boxes were stored as empty texts and not as nulls.
        QCOMPARE(f.stored_drink(2, "quote(Instructions) || quote(Tapwright) || \"Tried?\""),
                 QStringLiteral("''''0"));
        QCOMPARE(f.stored_lines(2), QStringList({"1.0|oz|Line 1", "2.5|tsp|Line 2", "3.0|oz|Line 3",
                                                 "0.125||Nutmeg"}));
        QCOMPARE(f.stored_drink(1, "Drink_Name"), QStringLiteral("Drink 1"));
        QCOMPARE(f.stored_drink(3, "Drink_Name"), QStringLiteral("Drink 3"));
        // A dumped ingredient row runs together its row number, drink number, quantity, unit and
        // ingredient. "4:20.125'''Nutmeg'" is row 4, drink 2, quantity 0.125, an empty unit, then
        // Nutmeg. Drink rows come first and end with the tried mark and the rating, here 0 and
        // NULL.
        QCOMPARE(f.dump(),
                 QStringList({"1:1'Drink 1''Stir 1''Say 1'0NULL",
                              "2:2" + EditorFixture::quoted(name) + "''''0NULL",
                              "3:3'Drink 3''Stir 3''Say 3'0NULL", "1:21.0'oz''Line 1'",
                              "2:22.5'tsp''Line 2'", "3:23.0'oz''Line 3'", "4:20.125'''Nutmeg'"}));
    }

    void empty_texts_are_stored_empty() {
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(2), numbered_lines(1, 1)));
        QStringList expected = f.dump();
        QVERIFY(f.open_written());
        editor::Edit_Drink* e = f.edit();
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->d_Directions, e->d_Tapwright))
            f.type_into(box, QString());
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.view.name, QString());
        // Six quote marks are three empty texts side by side. Only this entry of the earlier dump
        // is replaced, so the comparison also shows that drink 2 and the ingredient row were left
        // alone.
        expected[0] = QStringLiteral("1:1''''''0NULL");
        QCOMPARE(f.dump(), expected);
    }

    // A line with a quantity but no ingredient ends what is saved; the lines after it go.
    void an_empty_ingredient_in_the_middle_ends_the_save() {
        EditorFixture f;
        std::vector<TestLine> lines = numbered_lines(1, 4);
        // Puts drink 2's row third in the table, so drink 1 owns rows 1, 2, 4 and 5. Deleting its
        // surplus rows must then pick them by drink and not as one run of row numbers.
        lines.insert(lines.begin() + 2, {2, 1.0, "oz", "Other"});
        QVERIFY(write_test_database(f.path(), plain_drinks(2), lines));
        QVERIFY(f.open_written());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[1], QString());
        // Clearing the ingredient leaves the quantity and unit of the line standing. The empty
        // ingredient alone decides where the saved lines end.
        QCOMPARE(e->Quantity[1]->text(), QStringLiteral("2"));
        QCOMPARE(e->Unit[1]->text(), QStringLiteral("oz"));
        // The emptied ingredient box still has the focus here. Leaving such a box for another row
        // sends the focus to its quantity, but a click on Save Drink must still be carried out.
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.stored_lines(1), QStringList({"1.0|oz|Line 1"}));
        QCOMPARE(f.view.list, QStringLiteral("1 Oz Line 1"));
        QCOMPARE(f.dump(), QStringList({"1:1'Drink 1''Stir 1''Say 1'0NULL",
                                        "2:2'Drink 2''Stir 2''Say 2'0NULL", "1:11.0'oz''Line 1'",
                                        "3:21.0'oz''Other'"}));
    }

    // New lines of a drink whose rows lie among other drinks' rows go to the end of the table,
    // after the rows of every other drink.
    void added_lines_go_to_the_end_of_the_table() {
        EditorFixture f;
        QVERIFY(f.open(
            plain_drinks(3),
            {{2, 1, "oz", "B1"}, {1, 1, "oz", "A1"}, {2, 2, "oz", "B2"}, {3, 1, "oz", "C1"}}, 2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[2], QStringLiteral("B3"));
        f.type_into(e->Quantity[3], QStringLiteral("1/2"));
        f.type_into(e->Unit[3], QStringLiteral("Dash"));
        f.type_into(e->Ingredient[3], QStringLiteral("B4"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(
            f.dump(),
            QStringList({"1:1'Drink 1''Stir 1''Say 1'0NULL", "2:2'Drink 2''Stir 2''Say 2'0NULL",
                         "3:3'Drink 3''Stir 3''Say 3'0NULL", "1:21.0'oz''B1'", "2:11.0'oz''A1'",
                         "3:22.0'oz''B2'", "4:31.0'oz''C1'", "5:20.0'''B3'", "6:20.5'dash''B4'"}));
        QCOMPARE(f.view.list, QStringLiteral("1 Oz B1\r\n2 Oz B2\r\nB3\r\n1/2 Dash B4"));
    }

    // Rows of the drink lie among other drinks' rows: they are overwritten in their stored
    // order, the surplus deleted, nothing else touched.
    void scattered_rows_are_rewritten_in_place() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3),
                       {{2, 1, "oz", "B1"},
                        {1, 1, "oz", "A1"},
                        {2, 2, "oz", "B2"},
                        {3, 1, "oz", "C1"},
                        {2, 3, "oz", "B3"}},
                       2));
        editor::Edit_Drink* e = f.edit();
        f.click_into(e->Ingredient[0]);
        f.dialogs->answers = {true};
        f.click(e->Delete_Row);
        f.type_into(e->Ingredient[0], QStringLiteral("New B2"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.dump().mid(3), QStringList({"1:22.0'oz''New B2'", "2:11.0'oz''A1'",
                                               "3:23.0'oz''B3'", "4:31.0'oz''C1'"}));
    }

    void a_new_drink_is_saved_as_the_next_number() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(3, 1), 3));
        editor::Edit_Drink* e = f.add_new();
        QCOMPARE(f.view.name, QStringLiteral("Drink Name"));
        f.type_into(e->Drink_Name, QStringLiteral("Fresh"));
        f.type_into(e->Quantity[0], QStringLiteral("1 1/2"));
        f.type_into(e->Unit[0], QStringLiteral("oz"));
        f.type_into(e->Ingredient[0], QStringLiteral("Gin"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.store().Current_Index, 4);
        QCOMPARE(f.store().Highest_Index, 4);
        // Saved_Index still names the drink shown before the new one was begun, while the other
        // two indexes have moved on to 4.
        QCOMPARE(f.store().Saved_Index, 3);
        QCOMPARE(f.view.name, QStringLiteral("Fresh"));
        // The new drink is now the last one, so there is a drink to step back to but none to step
        // forward to.
        QVERIFY(!f.view.next_enabled);
        QVERIFY(f.view.previous_enabled);
        // The directions box was never touched, so the text it opened with, "Directions", is
        // stored as it stands. The comments opened empty and are stored as an empty text, and the
        // rating is null.
        QCOMPARE(f.stored_drink(4, "Drink_Name || '|' || Instructions || '|' || "
                                   "quote(Tapwright) || '|' || \"Tried?\" || quote(Rating)"),
                 QStringLiteral("Fresh|Directions|''|0NULL"));
        QCOMPARE(f.stored_lines(4), QStringList({"1.5|oz|Gin"}));
    }

    // Qt Test calls the slot with the _data suffix first and then runs the case of the same name
    // once for each row. The two names must be changed together.
    void saving_unchanged_writes_nothing_data() {
        QTest::addColumn<bool>("new_drink");
        QTest::newRow("shown drink") << false;
        QTest::newRow("new drink") << true;
    }
    // Unchanged, the shown drink is shown again; a new drink never made brings back the drink
    // shown before, as Cancel would, without a question.
    void saving_unchanged_writes_nothing() {
        QFETCH(bool, new_drink);
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        const QStringList before = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = new_drink ? f.add_new() : f.edit();
        // Each box is entered but nothing is typed, so entering and leaving boxes must not count
        // as a change.
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->Quantity[0], e->Unit[0],
                                         e->Ingredient[0], e->d_Directions, e->d_Tapwright))
            f.click_into(box);
        // A marker that no drink has as its name. Without it, finding "Drink 2" afterwards could
        // not tell a main window that was shown the drink again from one that was never refreshed.
        f.view.name = QStringLiteral("not shown again");
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QVERIFY(f.dialogs->shown.empty());
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.store().Highest_Index, 3);
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.dump(), before);
    }

    // Only the comments are changed: the name, directions and ingredient go back byte for
    // byte, whatever their line breaks, although the boxes show them with line feeds or, on
    // one line, with blanks.
    void texts_left_alone_keep_their_bytes() {
        EditorFixture f;
        // The three texts between them hold all three kinds of line break: carriage return with
        // line feed, line feed alone and carriage return alone. Writing back what a box shows
        // would lose at least some of them; the two characters in this name, for example, show as
        // a single blank.
        const QString name = QStringLiteral("Gin\r\nFizz");
        const QString directions = QStringLiteral("Shake.\nStrain.\rServe.");
        const QString ingredient = QStringLiteral("Lime\njuice");
        QVERIFY(f.open({{1, name, directions, "Say", false, QVariant()}},
                       {{1, 1.0, "oz", ingredient}}));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(static_cast<QLineEdit*>(e->Drink_Name)->text(), QStringLiteral("Gin Fizz"));
        QCOMPARE(static_cast<QLineEdit*>(e->Ingredient[0])->text(), QStringLiteral("Lime juice"));
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->d_Directions, e->Ingredient[0]))
            f.click_into(box);
        // A real change is needed here, because an unchanged drink is not written at all and the
        // check on the bytes would prove nothing.
        f.type_into(e->d_Tapwright, QStringLiteral("Better with lime."));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());

        // Comparing in hex makes the line break bytes visible: the name must read
        // 47696E0D0A46697A7A, with 0D0A in the middle. SQLite's hex() gives capitals and Qt's
        // toHex() small letters, hence toUpper().
        QCOMPARE(f.stored_drink(1, "hex(Drink_Name)"),
                 QString::fromLatin1(name.toUtf8().toHex()).toUpper());
        QCOMPARE(f.stored_drink(1, "hex(Instructions)"),
                 QString::fromLatin1(directions.toUtf8().toHex()).toUpper());
        QCOMPARE(f.stored_drink(1, "Tapwright"), QStringLiteral("Better with lime."));
        QCOMPARE(f.stored_lines(1), QStringList({"1.0|oz|" + ingredient}));
    }

    void the_save_goes_to_the_drink_the_editor_was_opened_for() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(2, 2), 2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[0], QStringLiteral("Changed"));
        // The main window steps on meanwhile.
        f.store().Load_Drink(3);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        // The save follows the drink number the editor was opened with, not the store's current
        // drink, and the main window is brought back from drink 3 to drink 2.
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.stored_lines(2), QStringList({"1.0|oz|Changed", "2.0|oz|Line 2"}));
        // Drink 3 had no lines to begin with, so an empty list shows that nothing was written to
        // the drink on display.
        QCOMPARE(f.stored_lines(3), QStringList());
    }

    void cancel_without_changes_asks_nothing() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(2, 2), 2));
        editor::Edit_Drink* e = f.edit();
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->d_Directions, e->d_Tapwright,
                                         e->Quantity[1], e->Unit[1], e->Ingredient[1]))
            f.click_into(box);
        // Moves the main window away, so that finding drink 2 afterwards shows that Cancel went
        // back to it.
        f.store().Load_Drink(3);
        f.click(e->Cancel_Button);
        QVERIFY(f.editor_closed());
        QVERIFY(f.dialogs->shown.empty());
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
    }

    void cancel_after_a_change_asks_first_data() {
        // The number picks the kind of change: 0 types into a row, 1 into a text outside the rows,
        // and 2 changes the lines without any typing.
        QTest::addColumn<int>("what");
        QTest::newRow("quantity") << 0;
        QTest::newRow("comments only") << 1;
        QTest::newRow("deleted line") << 2;
    }
    void cancel_after_a_change_asks_first() {
        QFETCH(int, what);
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        const QStringList before = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = f.edit();
        if (what == 0) {
            f.type_into(e->Quantity[0], QStringLiteral("1 1/2"));
        } else if (what == 1) {
            f.type_into(e->d_Tapwright, QStringLiteral("Changed my mind."));
        } else {
            f.click_into(e->Ingredient[0]);
            // This yes belongs to the question Delete Row asks. In this variant the discard
            // question is therefore the second box shown, which is why the last box is looked at
            // below and not the first.
            f.dialogs->answers = {true};
            f.click(e->Delete_Row);
        }
        f.dialogs->answers = {false};
        f.click(e->Cancel_Button);
        QVERIFY(!f.editor_closed());
        const ShownBox& asked = f.dialogs->shown.back();
        QCOMPARE(asked.kind, ShownBox::Kind::Question);
        QCOMPARE(asked.title, QStringLiteral("Edit Drink"));
        QCOMPARE(asked.text, QStringLiteral("Discard Changes?"));
        if (what == 0) {
            QCOMPARE(e->Quantity[0]->text(), QStringLiteral("1 1/2"));
            QCOMPARE(e->content().quantities[1], 1.5);
        }

        f.dialogs->answers = {true};
        f.click(e->Cancel_Button);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.dump(), before);
    }

    void cancelling_a_new_drink_returns_to_the_drink_before() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(2, 2), 2));
        editor::Edit_Drink* e = f.add_new();
        // While a new drink is being edited the current index already points to 4, one past the
        // highest stored drink. Cancelling must undo that, or the store would point to a drink
        // that does not exist.
        QCOMPARE(f.store().Current_Index, 4);
        f.type_into(e->Ingredient[0], QStringLiteral("Soda"));
        f.dialogs->answers = {true};
        f.click(e->Cancel_Button);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.store().Current_Index, 2);
        QCOMPARE(f.store().Highest_Index, 3);
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.view.list, QStringLiteral("1 Oz Line 1\r\n2 Oz Line 2"));
        // The helper answers with this text when the drink has no row, so the cancelled drink left
        // nothing behind, not even an empty row.
        QCOMPARE(f.stored_drink(4, "Drink_Name"), QStringLiteral("<no row>"));
    }

    // The window manager's close does what Cancel does, and counts what is being typed.
    void a_close_request_is_a_cancel() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(2, 2), 2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Quantity[0], QStringLiteral("5"));
        // The quantity box still has the focus, so a change must count before the box is left.
        QVERIFY(e->has_unsaved_changes());
        f.dialogs->answers = {false};
        // QWidget::close() returns false when the window refuses to close, here because the user
        // answered no.
        QVERIFY(!e->close());
        QVERIFY(e->isVisible());
        QCOMPARE(f.dialogs->shown.back().text, QStringLiteral("Discard Changes?"));
        f.dialogs->answers = {true};
        e->close();
        QVERIFY(f.editor_closed());
        QCOMPARE(f.stored_lines(2), QStringList({"1.0|oz|Line 1", "2.0|oz|Line 2"}));
    }

    // A unit refused on Tab leaves the focus in its box; the close request that follows is no
    // click that left the box, so it is carried out, question first.
    void a_close_request_after_a_refused_unit_is_a_cancel() {
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        const QStringList before = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], QStringLiteral("glug"));
        f.tab();
        // The editor refuses "glug" with a beep when Tab is pressed and keeps the focus in the
        // box. That state must not hold up the close request that follows.
        QCOMPARE(f.dialogs->beeps, 1);
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        f.dialogs->answers = {true};
        e->close();
        QVERIFY(f.editor_closed());
        QCOMPARE(f.dialogs->shown.back().text, QStringLiteral("Discard Changes?"));
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.dump(), before);
    }

    void confirm_discard_asks_only_about_changes() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 1)));
        editor::Edit_Drink* e = f.edit();
        QVERIFY(e->confirm_discard());
        QVERIFY(f.dialogs->shown.empty());
        f.type_into(e->Drink_Name, QStringLiteral("Typed, not yet left"));
        // The answers are used in order, no and then yes. The second call has to ask again, so an
        // earlier answer is not remembered.
        f.dialogs->answers = {false, true};
        QVERIFY(!e->confirm_discard());
        QVERIFY(e->confirm_discard());
        QCOMPARE(f.dialogs->shown.size(), std::size_t(2));
    }

    // The engine refuses part of the save: nothing of it stays in the file, the user reads the
    // engine's words, and the editor keeps everything typed for another try.
    void a_refused_save_changes_nothing_and_keeps_the_editor() {
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        // The trigger refuses only the insertion of an ingredient named Poison. RAISE(ABORT)
        // undoes just the statement that failed, so changes made earlier in the same save
        // disappear only if the whole save is rolled back.
        query_file(f.path(), "CREATE TRIGGER refuse BEFORE INSERT ON Ingredients WHEN "
                             "NEW.Ingredient = 'Poison' BEGIN SELECT RAISE(ABORT, 'disk I/O "
                             "error'); END");
        const QStringList before = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Drink_Name, QStringLiteral("Renamed"));
        f.type_into(e->Ingredient[0], QStringLiteral("Changed"));
        f.type_into(e->Ingredient[2], QStringLiteral("Poison"));
        f.click(e->b_Save_Drink);

        QVERIFY(!f.editor_closed());
        QVERIFY(e->isVisible());
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        const ShownBox& told = f.dialogs->shown[0];
        QCOMPARE(told.kind, ShownBox::Kind::Message);
        QCOMPARE(told.icon, platform::MessageIcon::Critical);
        QVERIFY2(told.text.contains("disk I/O error"), qPrintable(told.text));
        QCOMPARE(e->Drink_Name->text(), QStringLiteral("Renamed"));
        QCOMPARE(e->Ingredient[0]->text(), QStringLiteral("Changed"));
        QCOMPARE(e->Ingredient[2]->text(), QStringLiteral("Poison"));
        QCOMPARE(f.store().Highest_Index, 3);
        // The main window keeps the old name, because a refused save must not be shown as if it
        // had been made.
        QCOMPARE(f.view.name, QStringLiteral("Drink 2"));
        QCOMPARE(f.dump(), before);
    }

    void a_refused_save_can_be_tried_again_data() {
        QTest::addColumn<bool>("new_drink");
        QTest::newRow("shown drink") << false;
        QTest::newRow("new drink") << true;
    }
    // After a refused save the editor saves again once the refused text is gone: the file then
    // holds the drink exactly as typed, with nothing left of the first try.
    void a_refused_save_can_be_tried_again() {
        QFETCH(bool, new_drink);
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        query_file(f.path(), "CREATE TRIGGER refuse BEFORE INSERT ON Ingredients WHEN "
                             "NEW.Ingredient = 'Poison' BEGIN SELECT RAISE(ABORT, 'disk I/O "
                             "error'); END");
        QStringList expected = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = new_drink ? f.add_new() : f.edit();
        f.type_into(e->Drink_Name, QStringLiteral("Renamed"));
        f.type_into(e->Ingredient[0], QStringLiteral("Changed"));
        f.type_into(e->Ingredient[1], QStringLiteral("Bitters"));
        f.type_into(e->Ingredient[2], QStringLiteral("Poison"));
        f.click(e->b_Save_Drink);
        QVERIFY(!f.editor_closed());
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        // For the new drink too, the highest number stays 3 after the refusal. Raising it early
        // would leave a gap or send the second try to the wrong number.
        QCOMPARE(f.store().Highest_Index, 3);

        f.type_into(e->Ingredient[2], QStringLiteral("Lime"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        // Still the one box from the first try: the second save succeeds without a message.
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(f.store().Highest_Index, new_drink ? 4 : 3);
        QCOMPARE(f.store().Current_Index, new_drink ? 4 : 2);
        QCOMPARE(f.view.name, QStringLiteral("Renamed"));
        if (new_drink) {
            // Drink rows come first in the dump, so position 3 is just behind the three old
            // drinks. The lines take rows 3 to 5. If Changed and Bitters had survived the first
            // try, they would already be there and the file would hold them twice.
            expected.insert(3, QStringLiteral("4:4'Renamed''Directions'''0NULL"));
            expected << QStringLiteral("3:40.0'''Changed'") << QStringLiteral("4:40.0'''Bitters'")
                     << QStringLiteral("5:40.0'''Lime'");
        } else {
            // Positions 0 to 2 are the drinks, 3 and 4 the two old lines. These keep their
            // quantities and units, since only the ingredients were typed over, while Lime is a
            // new row with quantity 0.0 and no unit.
            expected[1] = QStringLiteral("2:2'Renamed''Stir 2''Say 2'0NULL");
            expected[3] = QStringLiteral("1:21.0'oz''Changed'");
            expected[4] = QStringLiteral("2:22.0'oz''Bitters'");
            expected << QStringLiteral("3:20.0'''Lime'");
        }
        QCOMPARE(f.dump(), expected);
    }

    // The drink is saved; storing the marks of the drink the main window stepped to fails on
    // the way to showing it. The user is told, the drink stays saved, the editor closes.
    void a_failure_after_the_save_is_told_and_the_save_stands() {
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        // The trigger fires only when the tried mark really changes, so a statement that writes
        // the same value again passes. This lets the save of drink 2 through and stops only the
        // new mark of drink 3.
        query_file(f.path(), "CREATE TRIGGER refuse BEFORE UPDATE OF \"Tried?\" ON Rolodex "
                             "WHEN NEW.\"Tried?\" <> OLD.\"Tried?\" BEGIN SELECT "
                             "RAISE(ABORT, 'read-only medium'); END");
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[1], QStringLiteral("Saved anyway"));
        f.store().Load_Drink(3);
        // Set after the step to drink 3, so the changed mark is that drink's. It is stored on the
        // way back to drink 2, and that is where the failure comes.
        f.view.tried = true;
        f.click(e->b_Save_Drink);

        QVERIFY(f.editor_closed());
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        QVERIFY(f.dialogs->shown[0].text.contains("read-only medium"));
        // Going back failed halfway, so the view and the current index must still agree on drink
        // 3.
        QCOMPARE(f.view.name, QStringLiteral("Drink 3"));
        QCOMPARE(f.store().Current_Index, 3);
        QCOMPARE(f.stored_lines(2), QStringList({"1.0|oz|Line 1", "2.0|oz|Saved anyway"}));
    }

    // Cancelled after the main window stepped to a drink whose marks cannot be stored: the user
    // is told, the main window keeps that drink, the editor closes and the file is as before.
    void a_failure_on_the_way_back_after_cancel_is_told_and_the_editor_closes() {
        EditorFixture f;
        QVERIFY(write_test_database(f.path(), plain_drinks(3), numbered_lines(2, 2)));
        query_file(f.path(), "CREATE TRIGGER refuse BEFORE UPDATE OF \"Tried?\" ON Rolodex "
                             "WHEN NEW.\"Tried?\" <> OLD.\"Tried?\" BEGIN SELECT "
                             "RAISE(ABORT, 'read-only medium'); END");
        const QStringList before = f.dump();
        QVERIFY(f.open_written(2));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[1], QStringLiteral("Given up"));
        f.store().Load_Drink(3);
        f.view.tried = true;
        f.dialogs->answers = {true};
        f.click(e->Cancel_Button);

        QVERIFY(f.editor_closed());
        // The order matters: first the discard question, answered yes, then the message about the
        // mark that could not be stored.
        QCOMPARE(f.dialogs->shown.size(), std::size_t(2));
        QCOMPARE(f.dialogs->shown[0].text, QStringLiteral("Discard Changes?"));
        QCOMPARE(f.dialogs->shown[1].kind, ShownBox::Kind::Message);
        QVERIFY(f.dialogs->shown[1].text.contains("read-only medium"));
        QCOMPARE(f.view.name, QStringLiteral("Drink 3"));
        QCOMPARE(f.store().Current_Index, 3);
        QCOMPARE(f.dump(), before);
    }

    // Lines the user did not touch go back to the file exactly as they were read, however the
    // editor showed their quantities.
    void untouched_lines_go_back_unchanged() {
        EditorFixture f;
        QVERIFY(f.open(
            plain_drinks(1),
            {{1, 1.0 / 3.0, "OZ", "Gin"}, {1, 0.1, "slice", "Lime"}, {1, 2.0, "oz", "Soda"}}));
        // Set before the editor opens, so quantities show as decimals with one place. A third then
        // shows as 0.3, and reading it back from the box would store 0.3.
        f.view.english = false;
        editor::Edit_Drink* e = f.edit();
        for (platform::Text3D* box : {e->Quantity[0], e->Unit[0], e->Quantity[1], e->Unit[1]}) {
            f.click_into(box);
            f.tab();
        }
        // Gives the save something to write. The first two lines are written along with it, which
        // is where a rounded quantity or a changed unit would show.
        f.type_into(e->Ingredient[2], QStringLiteral("Tonic"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        // The comparison inside SQLite gives 1 only if the stored number is exactly a third, and
        // the unit is joined on, giving "1OZ". The text form checked next has just 15 digits and
        // could hide a small loss. Capitals in the unit also matter, as a typed unit is stored in
        // small letters.
        QCOMPARE(query_file(f.path(), "SELECT (Quantity = 1.0 / 3.0) || Unit FROM Ingredients "
                                      "ORDER BY rowid LIMIT 1")
                     .front()
                     .toString(),
                 QStringLiteral("1OZ"));
        QCOMPARE(f.stored_lines(1),
                 QStringList({"0.333333333333333|OZ|Gin", "0.1|slice|Lime", "2.0|oz|Tonic"}));
    }

    // Rows past the 24th of a drink were never in the editor and stay in the file.
    void rows_past_24_survive_the_save() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 26)));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->line_count(), 24);
        QCOMPARE(e->Ingredient_Scroll->maximum(), 16);
        e->Ingredient_Scroll->setValue(16);
        QCOMPARE(f.rows()[7], QStringLiteral("24|24|oz|Line 24"));
        f.type_into(e->Ingredient[7], QStringLiteral("Twenty-four"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        const QStringList lines = f.stored_lines(1);
        // A save normally deletes the drink's surplus rows. Rows 25 and 26 are not surplus, since
        // the editor never loaded them, so all 26 must remain.
        QCOMPARE(lines.size(), 26);
        QCOMPARE(lines[23], QStringLiteral("24.0|oz|Twenty-four"));
        QCOMPARE(lines[24], QStringLiteral("25.0|oz|Line 25"));
        QCOMPARE(lines[25], QStringLiteral("26.0|oz|Line 26"));
    }
};

// Supplies main() with the application object the widgets need. Because the class is declared in a
// source file, the moc output has to be included after it.
QTEST_MAIN(EditDrinkSaveTest)
#include "edit_drink_save_test.moc"
