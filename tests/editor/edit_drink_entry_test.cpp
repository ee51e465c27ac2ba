// What the editor records from typing: quantities read with Parse_Quantity, unit words checked
// (beep, message, emptied box, focus back), texts compared with what the editor opened with,
// and the order in which Qt reports focus moving to a button.
#include "editor_fixture.h"
#include "quantities/unit_check.h"

#include <memory>

using testing_support::EditorFixture;
using testing_support::numbered_lines;
using testing_support::plain_drinks;
using testing_support::ShownBox;

namespace {

// Drink 1 with one line "7 <unit> Gin" and drink 2 with one line of its own, opened on drink 1;
// gives the file as it was, to compare with after a save.
QStringList open_with_another_drink(EditorFixture& f, const char* unit = "oz") {
    if (!testing_support::write_test_database(f.path(), plain_drinks(2),
                                              {{1, 7.0, unit, "Gin"}, {2, 1.0, "oz", "Rum"}}))
        return {};
    const QStringList before = f.dump();
    f.open_written();
    return before;
}

} // namespace

class EditDrinkEntryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typed_quantities_are_read_as_amounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("mixed number") << "1 1/2" << 1.5;
        QTest::newRow("half") << "1/2" << 0.5;
        QTest::newRow("decimal") << "2.5" << 2.5;
        QTest::newRow("eighths") << "2 3/8" << 2.375;
        QTest::newRow("word") << "abc" << 0.0;
        QTest::newRow("zero denominator") << "1/0" << 0.0;
        QTest::newRow("sixteenths") << "3/16" << 0.0;
        QTest::newRow("improper") << "5/4" << 0.0;
        QTest::newRow("thirds") << "1 1/3" << 1.0;
        QTest::newRow("minus") << "-2" << 0.0;
        QTest::newRow("exponent") << "1e5" << 1.0;
        QTest::newRow("40 digits") << QString(40, QLatin1Char('9')) << 0.0;
        QTest::newRow("40 characters")
            << QStringLiteral("1 1/2 oz of the good stuff, well chilled") << 1.5;
        QTest::newRow("tenth") << "0.1" << double(0.1f);
    }
    void typed_quantities_are_read_as_amounts() {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        EditorFixture f;
        QStringList expected = open_with_another_drink(f);
        QVERIFY(!expected.isEmpty());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Quantity[0], typed);
        f.tab();
        QCOMPARE(e->content().quantities[1], stored);
        QVERIFY(e->content().changed);
        // The box keeps the text as typed until the rows are filled again.
        QCOMPARE(e->Quantity[0]->text(), typed);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        QCOMPARE(testing_support::query_file(f.path(), "SELECT Quantity FROM Ingredients")
                     .front()
                     .toDouble(),
                 stored);
        expected[2] = EditorFixture::dumped_line(1, 1, stored, "oz", "Gin");
        QCOMPARE(f.dump(), expected);
    }

    // Merely passing through a box never rounds what is stored: 0.25 shows as 0.3 in metric
    // and 1/3 as 3/8 in eighths, but stays 0.25 and 1/3.
    void passing_through_keeps_the_stored_quantity_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("metric") << false;
    }
    void passing_through_keeps_the_stored_quantity() {
        QFETCH(bool, english);
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 0.25, "oz", "Gin"}, {1, 1.0 / 3.0, "oz", "Rum"}}));
        f.view.english = english;
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Quantity[0]->text(), english ? QStringLiteral("1/4") : QStringLiteral("0.3"));
        QCOMPARE(e->Quantity[1]->text(), english ? QStringLiteral("3/8") : QStringLiteral("0.3"));
        for (int r : {0, 1}) {
            f.click_into(e->Quantity[r]);
            f.tab();
        }
        QVERIFY(!e->has_unsaved_changes());
        QCOMPARE(e->content().quantities[1], 0.25);
        QCOMPARE(e->content().quantities[2], 1.0 / 3.0);

        // Retyping the same amount in other words is no change either (single precision).
        f.type_into(e->Quantity[0], QStringLiteral("0.25"));
        f.tab();
        QVERIFY(!e->content().changed);
    }

    void typing_a_quantity_back_to_its_shown_text_is_read_again() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1.52, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Quantity[0]->text(), QStringLiteral("1 1/2"));
        f.type_into(e->Quantity[0], QStringLiteral("2"));
        f.tab();
        QCOMPARE(e->content().quantities[1], 2.0);
        f.type_into(e->Quantity[0], QStringLiteral("1 1/2"));
        f.tab();
        QCOMPARE(e->content().quantities[1], 1.5);
    }

    void accepted_units_are_stored_in_their_form_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("mixed case") << "Oz"
                                    << "oz";
        QTest::newRow("upper case") << "GALLON"
                                    << "gallon";
        QTest::newRow("teaspoon") << "tsp"
                                  << "tsp";
        QTest::newRow("hidden line") << "cAt"
                                     << "Cat";
        QTest::newRow("empty") << ""
                               << "";
    }
    void accepted_units_are_stored_in_their_form() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorFixture f;
        QStringList expected = open_with_another_drink(f, "dash");
        QVERIFY(!expected.isEmpty());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], typed);
        f.tab();
        QCOMPARE(e->Unit[0]->text(), stored);
        QCOMPARE(e->content().units[1], stored);
        QVERIFY(e->content().changed);
        QCOMPARE(f.dialogs->beeps, 0);
        QVERIFY(f.dialogs->shown.empty());
        QCOMPARE(QApplication::focusWidget(), e->Ingredient[0]);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        expected[2] = EditorFixture::dumped_line(1, 1, 7.0, stored, "Gin");
        QCOMPARE(f.dump(), expected);
    }

    void other_unit_words_are_refused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plural") << "ozs";
        QTest::newRow("word") << "ounce";
        QTest::newRow("leading blank") << " oz";
        QTest::newRow("trailing blank") << "cup ";
        QTest::newRow("full stop") << "oz.";
        QTest::newRow("metric") << "ml";
    }
    void other_unit_words_are_refused() {
        QFETCH(QString, typed);
        EditorFixture f;
        QStringList expected = open_with_another_drink(f, "dash");
        QVERIFY(!expected.isEmpty());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], typed);
        f.tab();

        QCOMPARE(f.dialogs->beeps, 1);
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        const ShownBox& box = f.dialogs->shown[0];
        QCOMPARE(box.kind, ShownBox::Kind::Message);
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, platform::MessageIcon::None);
        QCOMPARE(box.text,
                 QStringLiteral("Please enter a correct unit!\r   oz\tcup\r   dash\tgallon"
                                "\r   pint\tquart\r   tsp\tcat"));
        QCOMPARE(e->Unit[0]->text(), QString());
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        QCOMPARE(e->current_field(), 1);
        // Nothing is recorded for the refused word...
        QCOMPARE(e->content().units[1], QStringLiteral("dash"));
        QVERIFY(!e->content().changed);
        // ...and the emptied box is accepted as empty when it is left next.
        f.tab();
        QCOMPARE(f.dialogs->beeps, 1);
        QCOMPARE(e->content().units[1], QString());
        QVERIFY(e->content().changed);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        expected[2] = EditorFixture::dumped_line(1, 1, 7.0, "", "Gin");
        QCOMPARE(f.dump(), expected);
    }

    // A stored unit outside the vocabulary (or in another case) is kept as long as the user
    // does not touch it.
    void passing_through_keeps_a_stored_unit() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1.0, "slice", "Lemon"}, {1, 1.0, "OZ", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        for (int r : {0, 1}) {
            f.click_into(e->Unit[r]);
            f.tab();
        }
        QCOMPARE(f.dialogs->beeps, 0);
        QCOMPARE(e->Unit[0]->text(), QStringLiteral("slice"));
        QCOMPARE(e->Unit[1]->text(), QStringLiteral("OZ"));
        QVERIFY(!e->has_unsaved_changes());
    }

    // Qt moves the focus to a clicked button before the click: the quantity typed last is
    // saved, a refused unit stops the click, and Cancel asks about what was typed.
    void save_right_after_typing_saves_it_data() {
        QTest::addColumn<bool>("into_unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a quantity")
            << false << QStringLiteral("1 1/2") << QStringLiteral("1.5|oz|Gin");
        QTest::newRow("a unit") << true << QStringLiteral("CUP") << QStringLiteral("2.0|cup|Gin");
    }
    void save_right_after_typing_saves_it() {
        QFETCH(bool, into_unit);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 2.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        f.type_into(into_unit ? e->Unit[0] : e->Quantity[0], typed);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        QCOMPARE(f.stored_lines(1), QStringList({stored}));
    }

    void a_refused_unit_stops_the_click_that_left_it() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 2.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Ingredient[0], QStringLiteral("Vodka"));
        for (QWidget* button :
             {static_cast<QWidget*>(e->b_Save_Drink), static_cast<QWidget*>(e->Cancel_Button),
              static_cast<QWidget*>(e->Delete_Row)}) {
            f.type_into(e->Unit[0], QStringLiteral("pints"));
            f.click(button);
            QVERIFY(!f.editor_closed());
            QVERIFY(e->isVisible());
            QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        }
        QCOMPARE(f.dialogs->beeps, 3);
        QCOMPARE(f.dialogs->unanswered, 0);
        QCOMPARE(e->content().ingredients[1], QStringLiteral("Vodka"));

        // Once the box holds a word it accepts, Save goes through.
        f.type_into(e->Unit[0], QStringLiteral("pint"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        QCOMPARE(f.stored_lines(1), QStringList({"2.0|pint|Vodka"}));
    }

    // A tap on a touch screen takes the focus as a mouse press does, on its way to a click.
    void a_refused_unit_stops_the_tap_that_left_it() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 2.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], QStringLiteral("pints"));
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const QPoint save = e->b_Save_Drink->mapTo(e, e->b_Save_Drink->rect().center());
        const auto tap_save = [&] {
            QTest::touchEvent(e, screen.get()).press(0, save, e);
            QTest::touchEvent(e, screen.get()).release(0, save, e);
        };
        tap_save();
        QTRY_COMPARE(f.dialogs->beeps, 1);
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        QVERIFY(!f.editor_closed());

        // With a unit it accepts, the tap saves.
        f.type_into(e->Unit[0], QStringLiteral("pint"));
        tap_save();
        QTRY_VERIFY(f.editor_closed());
        QCOMPARE(f.stored_lines(1), QStringList({"2.0|pint|Gin"}));
    }

    // Refused on Tab, the box keeps the focus and no click is pending: Save pressed without
    // the mouse (as a screen reader presses it) goes through, with the emptied unit.
    void a_button_pressed_without_the_mouse_after_a_refusal_is_carried_out() {
        EditorFixture f;
        QStringList expected = open_with_another_drink(f);
        QVERIFY(!expected.isEmpty());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], QStringLiteral("pints"));
        f.tab();
        QCOMPARE(f.dialogs->beeps, 1);
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        e->b_Save_Drink->click();
        QVERIFY(f.editor_closed());
        QCOMPARE(f.dialogs->beeps, 1);
        expected[2] = EditorFixture::dumped_line(1, 1, 7.0, "", "Gin");
        QCOMPARE(f.dump(), expected);
    }

    // Only a focus taken by a mouse press has a click pending. A mouse button held down over
    // something else while the focus moves without the mouse stops nothing: the button pressed
    // next, with a key that moves no focus, is carried out.
    void a_button_held_elsewhere_is_no_pending_click_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason);
        QTest::newRow("a shortcut") << int(Qt::ShortcutFocusReason);
        QTest::newRow("the program or a screen reader") << int(Qt::OtherFocusReason);
    }
    void a_button_held_elsewhere_is_no_pending_click() {
        QFETCH(int, reason);
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 2.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[0], QStringLiteral("pints"));
        // The label takes no focus: the press leaves it in the unit box.
        QTest::mousePress(e->Label1, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        e->Ingredient[0]->setFocus(Qt::FocusReason(reason));
        QTest::mouseRelease(e->Label1, Qt::LeftButton);
        QCOMPARE(f.dialogs->beeps, 1);
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);

        f.dialogs->answers = {false};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(f.dialogs->shown.size(), std::size_t(2));
        QCOMPARE(f.dialogs->shown[1].text, QStringLiteral("Delete this Ingredient?"));
    }

    void leaving_a_text_box_compares_with_the_copied_text() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(2), {}));
        editor::Edit_Drink* e = f.edit();
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->d_Directions, e->d_Tapwright)) {
            f.click_into(box);
            f.click_into(e->Drink_Name);
        }
        QVERIFY(!e->content().changed);
        // The main window showing something else by now makes no difference.
        f.view.name = QStringLiteral("Something else");
        f.view.comments = QStringLiteral("Other words");
        f.click_into(e->d_Tapwright);
        f.click_into(e->Drink_Name);
        f.click_into(e->d_Directions);
        QVERIFY(!e->content().changed);

        f.type_into(e->d_Tapwright, QStringLiteral("Better with lime."));
        f.click_into(e->Drink_Name);
        QVERIFY(e->content().changed);
    }

    // A name, unit or ingredient stored longer than its box takes is shown whole and goes back
    // to the file unchanged when the user did not touch it; typing is what the limit holds.
    void texts_longer_than_their_boxes_survive_a_save() {
        EditorFixture f;
        const QString name = QString(60, QLatin1Char('N'));
        const QString unit = QString(25, QLatin1Char('u'));
        const QString ingredient = QString(45, QLatin1Char('i'));
        QVERIFY(f.open({{1, name, "Stir", "Say", false, QVariant()}},
                       {{1, 1.0, unit, ingredient}, {1, 2.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Drink_Name->text(), name);
        QCOMPARE(e->Unit[0]->text(), unit);
        QCOMPARE(e->Ingredient[0]->text(), ingredient);
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->Unit[0], e->Ingredient[0])) {
            f.click_into(box);
            f.tab();
        }
        QVERIFY(!e->has_unsaved_changes());
        f.type_into(e->Quantity[1], QStringLiteral("3"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        QCOMPARE(f.stored_drink(1, "Drink_Name"), name);
        QCOMPARE(f.stored_lines(1), QStringList({"1.0|" + unit + "|" + ingredient, "3.0|oz|Gin"}));
    }

    void typing_is_held_to_the_box_limits() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {}));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Drink_Name, QString(55, QLatin1Char('n')));
        QCOMPARE(e->Drink_Name->text().size(), 50);
        f.type_into(e->Ingredient[0], QString(45, QLatin1Char('i')));
        QCOMPARE(e->Ingredient[0]->text().size(), 40);
        f.type_into(e->Unit[0], QString(25, QLatin1Char('u')));
        QCOMPARE(e->Unit[0]->text().size(), 20);
    }

    // A character that just fits is kept whole and stored as UTF-8; one that does not fit is
    // left out whole.
    void a_box_limit_keeps_whole_characters() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        const QString lemon = QStringLiteral("\U0001F34B");
        f.type_into(e->Drink_Name, QString(49, QLatin1Char('n')));
        testing_support::type_character(e->Drink_Name, lemon);
        testing_support::type_character(e->Drink_Name, lemon);
        QCOMPARE(e->Drink_Name->text(), QString(49, QLatin1Char('n')) + lemon);
        f.type_into(e->Ingredient[0], QString(39, QLatin1Char('i')));
        testing_support::paste_into(e->Ingredient[0], QStringLiteral("e\u0301x"));
        QCOMPARE(e->Ingredient[0]->text(), QString(39, QLatin1Char('i')) + "e\u0301");
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());

        QCOMPARE(f.stored_drink(1, "hex(Drink_Name)"),
                 QString(49, QLatin1Char('n')).toLatin1().toHex().toUpper() + "F09F8D8B");
        QCOMPARE(f.stored_lines(1),
                 QStringList({"1.0|oz|" + QString(39, QLatin1Char('i')) + "e\u0301"}));
    }

    // Pasted text keeps each box on one line: every break is a blank, and a quantity pasted as
    // two lines reads as the mixed number it now shows.
    void pasted_line_breaks_become_blanks() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1.0, "oz", "Gin"}}));
        editor::Edit_Drink* e = f.edit();
        const auto paste_over = [&f](platform::Text3D* box, const QString& text) {
            f.type_into(box, QString());
            testing_support::paste_into(box->widget(), text);
        };
        paste_over(e->Drink_Name, QStringLiteral("Gin\r\nFizz"));
        paste_over(e->Quantity[0], QStringLiteral("1\r\n1/2"));
        // "oz " is no unit word; the box shows what it holds, and the user puts it right.
        paste_over(e->Unit[0], QStringLiteral("oz\r\n"));
        QCOMPARE(e->Unit[0]->text(), QStringLiteral("oz "));
        f.type_into(e->Unit[0], QStringLiteral("oz"));
        paste_over(e->Ingredient[0], QStringLiteral("Lime\njuice\r"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());

        QCOMPARE(f.stored_drink(1, "Drink_Name"), QStringLiteral("Gin Fizz"));
        QCOMPARE(f.stored_lines(1), QStringList({"1.5|oz|Lime juice"}));
    }
};

QTEST_MAIN(EditDrinkEntryTest)
#include "edit_drink_entry_test.moc"
