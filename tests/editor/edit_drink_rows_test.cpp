// The editor's rows: what it shows when it opens, scrolling, the move down from the ninth row,
// the end at 24 lines, leaving an empty ingredient, and deleting a line.
#include "accessibility_walk.h"
#include "editor_fixture.h"

using testing_support::EditorFixture;
using testing_support::numbered_lines;
using testing_support::plain_drinks;
using testing_support::TestLine;

class EditDrinkRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_on_the_shown_drink() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3),
                       {{2, 1.5, "oz", "Gin"}, {2, 0.25, "dash", "Bitters"}, {2, 3, "", "Lime"}},
                       2));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->content().target, 2);
        QCOMPARE(f.store().Saved_Index, 2);
        QCOMPARE(e->Drink_Name->text(), QStringLiteral("Drink 2"));
        QCOMPARE(e->d_Directions->text(), QStringLiteral("Stir 2"));
        QCOMPARE(e->d_Tapwright->text(), QStringLiteral("Say 2"));
        QCOMPARE(f.rows(), QStringList({"1|1 1/2|oz|Gin", "2|1/4|dash|Bitters", "3|3||Lime", "4|||",
                                        "|||", "|||", "|||", "|||", "|||"}));
        QVERIFY(!e->Ingredient_Scroll->isEnabled());
        QCOMPARE(e->Ingredient_Scroll->maximum(), 16);
        QCOMPARE(e->Ingredient_Scroll->pageStep(), 9);
        QCOMPARE(e->line_count(), 3);
        // The window opens with the focus in the name, which disables Delete Row.
        QCOMPARE(QApplication::focusWidget(), e->Drink_Name);
        QVERIFY(!e->Delete_Row->isEnabled());
        QVERIFY(!e->content().changed);
        QCOMPARE(e->current_row(), 0);
        QCOMPARE(e->current_field(), 0);
        // Not modal, in the middle of the area the desktop leaves free.
        QVERIFY(!e->isModal());
        const QRect area = e->screen()->availableGeometry();
        QCOMPARE(e->pos(), QPoint(area.x() + std::max(0, (area.width() - e->width()) / 2),
                                  area.y() + std::max(0, (area.height() - e->height()) / 2)));
    }

    void quantities_show_in_the_unit_system_of_the_main_window() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1.18, "cup", "Milk"}, {1, 0.0625, "oz", "Rum"}}));
        f.view.english = false;
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Quantity[0]->text(), QStringLiteral("1.2"));
        QCOMPARE(e->Quantity[1]->text(), QStringLiteral("0.1"));
        f.view.english = true;
        e->Refresh_Rows();
        QCOMPARE(e->Quantity[0]->text(), QStringLiteral("1 1/8"));
        QCOMPARE(e->Quantity[1]->text(), QString());
    }

    void a_new_drink_opens_blank() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(3), numbered_lines(3, 4), 3));
        editor::Edit_Drink* e = f.add_new();
        QCOMPARE(e->content().target, 4);
        QCOMPARE(f.store().Saved_Index, 3);
        QCOMPARE(e->Drink_Name->text(), QStringLiteral("Drink Name"));
        QCOMPARE(e->d_Directions->text(), QStringLiteral("Directions"));
        QCOMPARE(e->d_Tapwright->text(), QString());
        QCOMPARE(f.rows(),
                 QStringList({"1|||", "|||", "|||", "|||", "|||", "|||", "|||", "|||", "|||"}));
        QCOMPARE(e->line_count(), 0);
    }

    void twelve_lines_scroll_to_the_free_thirteenth() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 12)));
        editor::Edit_Drink* e = f.edit();
        QVERIFY(e->Ingredient_Scroll->isEnabled());
        QCOMPARE(e->Ingredient_Scroll->maximum(), 4);
        e->Ingredient_Scroll->setValue(4);
        QCOMPARE(f.rows().first(), QStringLiteral("5|5|oz|Line 5"));
        QCOMPARE(f.rows()[7], QStringLiteral("12|12|oz|Line 12"));
        QCOMPARE(f.rows()[8], QStringLiteral("13|||"));
        // A screen reader names each box after the line it now shows.
        QCOMPARE(e->Quantity[0]->accessibleName(), QStringLiteral("Quantity, line 5"));
        QCOMPARE(e->Unit[8]->accessibleName(), QStringLiteral("Unit, line 13"));
        QCOMPARE(e->Ingredient[8]->accessibleName(), QStringLiteral("Ingredient, line 13"));
    }

    // A click on the scroll bar takes the focus first, so what was typed into a row belongs to
    // the line it was typed for, not to the line scrolled under the box.
    void scrolling_records_the_box_being_typed_into_first() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 12)));
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Quantity[0], QStringLiteral("1/2"));
        QScrollBar* scroll = e->Ingredient_Scroll;
        QTest::mouseClick(scroll, Qt::LeftButton, {},
                          QPoint(scroll->width() / 2, scroll->height() - 4));
        QCOMPARE(scroll->value(), 1);
        QCOMPARE(e->content().quantities[1], 0.5);
        QCOMPARE(e->content().quantities[2], 2.0);
        QCOMPARE(f.rows().first(), QStringLiteral("2|2|oz|Line 2"));
    }

    void leaving_the_ninth_row_moves_the_view_down_one_line() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 8)));
        editor::Edit_Drink* e = f.edit();
        QVERIFY(!e->Ingredient_Scroll->isEnabled());
        f.type_into(e->Ingredient[8], QStringLiteral("Soda"));
        f.tab();
        QCOMPARE(e->Ingredient_Scroll->value(), 1);
        QCOMPARE(e->Ingredient_Scroll->maximum(), 16);
        QCOMPARE(f.rows()[7], QStringLiteral("9|||Soda"));
        QCOMPARE(f.rows()[8], QStringLiteral("10|||"));
        QVERIFY(e->content().changed);
        QCOMPARE(e->content().ingredients[9], QStringLiteral("Soda"));
        // The scroll bar, disabled while eight lines fitted, now takes the view back to line 1.
        QVERIFY(e->Ingredient_Scroll->isEnabled());
        QScrollBar* scroll = e->Ingredient_Scroll;
        QTest::mouseClick(scroll, Qt::LeftButton, {}, QPoint(scroll->width() / 2, 4));
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(f.rows().first(), QStringLiteral("1|1|oz|Line 1"));
    }

    void the_maximum_grows_to_follow_the_view() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 10)));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Ingredient_Scroll->maximum(), 2);
        e->Ingredient_Scroll->setValue(2);
        f.type_into(e->Ingredient[8], QStringLiteral("Eleventh"));
        f.tab();
        QCOMPARE(e->Ingredient_Scroll->maximum(), 3);
        QCOMPARE(e->Ingredient_Scroll->value(), 3);
        QCOMPARE(f.rows()[7], QStringLiteral("11|||Eleventh"));
        QCOMPARE(f.rows()[8], QStringLiteral("12|||"));
    }

    // With 24 lines the view stops at line 24; the row past it is empty, unnumbered and cannot
    // be typed into, and nothing is written past the lines.
    void the_view_ends_at_line_24() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 23)));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Ingredient_Scroll->maximum(), 15);
        e->Ingredient_Scroll->setValue(15);
        QCOMPARE(f.rows()[8], QStringLiteral("24|||"));
        f.type_into(e->Ingredient[8], QStringLiteral("Last"));
        f.tab();
        QCOMPARE(e->Ingredient_Scroll->value(), 16);
        QCOMPARE(f.rows()[7], QStringLiteral("24|||Last"));
        QCOMPARE(f.rows()[8], QStringLiteral("|||"));
        QCOMPARE(e->Ingredient[8]->accessibleName(),
                 QStringLiteral("Ingredient, after the last line"));
        auto* past = qobject_cast<QLineEdit*>(e->Ingredient[8]);
        QVERIFY(past->isReadOnly());
        QVERIFY(qobject_cast<QLineEdit*>(e->Quantity[8])->isReadOnly());
        QVERIFY(!qobject_cast<QLineEdit*>(e->Ingredient[7])->isReadOnly());

        // Leaving the last row again moves nothing further.
        f.click_into(e->Ingredient[7]);
        f.click_into(e->Ingredient[8]);
        QTest::keyClicks(e->Ingredient[8], QStringLiteral("x"));
        f.click_into(e->Quantity[7]);
        QCOMPARE(e->Ingredient_Scroll->value(), 16);
        QCOMPARE(e->Ingredient[8]->text(), QString());
        QCOMPARE(e->content().ingredients[25], QString());
        QCOMPARE(e->content().new_line_count(), 24);

        // Deleting on the row past the end removes no line.
        f.click_into(e->Unit[8]);
        f.dialogs->answers = {true};
        f.click(e->Delete_Row);
        QCOMPARE(e->content().new_line_count(), 24);
        QCOMPARE(e->content().ingredients[24], QStringLiteral("Last"));
    }

    void leaving_an_empty_ingredient_goes_to_its_quantity() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 2)));
        editor::Edit_Drink* e = f.edit();
        f.click_into(e->Ingredient[2]);
        f.tab();
        QCOMPARE(QApplication::focusWidget(), e->Quantity[2]);
        QCOMPARE(e->current_row(), 2);
        QCOMPARE(e->current_field(), 0);

        // Also when the click went to another row's box: that box neither gains nor loses.
        f.click_into(e->Ingredient[2]);
        f.type_into(e->Unit[5], QStringLiteral("ozz"));
        QCOMPARE(QApplication::focusWidget(), e->Quantity[2]);
        f.click_into(e->Ingredient[2]);
        f.click_into(e->Ingredient[0]);
        QCOMPARE(QApplication::focusWidget(), e->Quantity[2]);
        QCOMPARE(f.dialogs->beeps, 0);
        QCOMPARE(e->Ingredient_Scroll->value(), 0);
        QVERIFY(!e->content().changed);
    }

    void stored_blanks_around_an_ingredient_are_trimmed() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), {{1, 1, "oz", "  Gin "}}));
        editor::Edit_Drink* e = f.edit();
        QCOMPARE(e->Ingredient[0]->text(), QStringLiteral("Gin"));
        QCOMPARE(e->content().ingredients[1], QStringLiteral("Gin"));
        QVERIFY(e->content().changed);
    }

    void deleting_line_2_of_10_moves_the_rest_up() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 10)));
        editor::Edit_Drink* e = f.edit();
        e->Ingredient_Scroll->setValue(1);
        f.click_into(e->Unit[0]); // line 2
        f.dialogs->answers = {true};
        f.click(e->Delete_Row);

        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs->shown[0].kind, testing_support::ShownBox::Kind::Question);
        QCOMPARE(f.dialogs->shown[0].title, QString());
        QCOMPARE(f.dialogs->shown[0].text, QStringLiteral("Delete this Ingredient?"));
        const store::DrinkEdit& c = e->content();
        QStringList names;
        for (int k = 1; k <= 10; ++k)
            names << c.ingredients[std::size_t(k)];
        QCOMPARE(names, QStringList({"Line 1", "Line 3", "Line 4", "Line 5", "Line 6", "Line 7",
                                     "Line 8", "Line 9", "Line 10", ""}));
        QCOMPARE(c.quantities[2], 3.0);
        QCOMPARE(c.quantities[10], 0.0);
        QCOMPARE(c.units[10], QString());
        QCOMPARE(e->line_count(), 9);
        QCOMPARE(e->Ingredient_Scroll->value(), 0);
        QCOMPARE(e->Ingredient_Scroll->maximum(), 2);
        QVERIFY(c.changed);
        QCOMPARE(f.rows()[1], QStringLiteral("2|3|oz|Line 3"));
        // The focus goes back to the box of the current field, on the current row.
        QCOMPARE(QApplication::focusWidget(), e->Unit[0]);
        // The main window's own lines are the store's and stay as they were.
        QCOMPARE(f.store().lines.count, 10);
        QCOMPARE(f.store().lines.ingredients[2], QStringLiteral("Line 2"));
    }

    // Leaving the ninth row's ingredient moves the view down before the click on Delete Row
    // arrives; the line deleted is still the one the user was on, not the one below it.
    void deleting_from_the_ninth_row_deletes_its_line() {
        EditorFixture f;
        std::vector<TestLine> lines = numbered_lines(1, 12);
        lines.push_back({2, 1.0, "oz", "Other"});
        QVERIFY(testing_support::write_test_database(f.path(), plain_drinks(2), lines));
        const QStringList before = f.dump();
        QVERIFY(f.open_written());
        editor::Edit_Drink* e = f.edit();
        f.click_into(e->Ingredient[8]); // line 9
        f.dialogs->answers = {true};
        f.click(e->Delete_Row);
        QCOMPARE(f.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(e->Ingredient_Scroll->value(), 0);
        QCOMPARE(f.rows()[7], QStringLiteral("8|8|oz|Line 8"));
        QCOMPARE(f.rows()[8], QStringLiteral("9|10|oz|Line 10"));
        QCOMPARE(e->line_count(), 11);
        QCOMPARE(e->current_row(), 7);
        QCOMPARE(QApplication::focusWidget(), e->Ingredient[7]);
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        // Drink 1's rows 1 to 8 stay, rows 9 to 11 take lines 10 to 12, row 12 goes; drink 2's
        // row and both drink rows are untouched.
        QStringList expected = before;
        for (int k = 9; k <= 11; ++k)
            expected[1 + k] = QStringLiteral("%1:1%2.0'oz''Line %2'").arg(k).arg(k + 1);
        expected.removeAt(1 + 12);
        QCOMPARE(f.dump(), expected);
    }

    void no_to_the_delete_question_keeps_the_line() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 3)));
        editor::Edit_Drink* e = f.edit();
        f.click_into(e->Quantity[1]);
        f.dialogs->answers = {false};
        f.click(e->Delete_Row);
        QCOMPARE(e->content().ingredients[2], QStringLiteral("Line 2"));
        QCOMPARE(e->line_count(), 3);
        QVERIFY(!e->content().changed);
    }

    void deleting_every_line() {
        EditorFixture f;
        std::vector<TestLine> lines = numbered_lines(1, 3);
        lines.insert(lines.begin() + 1, {2, 1.0, "oz", "Other"});
        QVERIFY(testing_support::write_test_database(f.path(), plain_drinks(2), lines));
        const QStringList before = f.dump();
        QVERIFY(f.open_written());
        editor::Edit_Drink* e = f.edit();
        for (int i = 0; i < 4; ++i) {
            f.click_into(e->Ingredient[0]);
            f.dialogs->answers = {true};
            f.click(e->Delete_Row);
        }
        QCOMPARE(e->line_count(), 0);
        QCOMPARE(e->content().new_line_count(), 0);
        QCOMPARE(f.rows().first(), QStringLiteral("1|||"));
        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        f.close_file();
        QCOMPARE(f.stored_lines(1), QStringList());
        // Only drink 1's lines are gone; its drink row and drink 2's line stay as they were.
        QCOMPARE(f.dump(), QStringList({before[0], before[1], before[3]}));
    }

    // Tab cannot bring the focus from a row to Delete Row: the texts on the way disable it.
    // Alt+D presses it from the row, without moving the focus, as a screen reader's press does.
    void alt_d_deletes_the_line_of_the_box_with_the_focus() {
        EditorFixture f;
        std::vector<TestLine> lines = numbered_lines(1, 3);
        lines.push_back({2, 1.0, "oz", "Other"});
        QVERIFY(testing_support::write_test_database(f.path(), plain_drinks(2), lines));
        const QStringList before = f.dump();
        QVERIFY(f.open_written());
        editor::Edit_Drink* e = f.edit();
        f.type_into(e->Unit[1], QStringLiteral("cup"));
        f.dialogs->answers = {true};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(f.dialogs->shown.size(), std::size_t(1));
        QCOMPARE(f.dialogs->shown[0].text, QStringLiteral("Delete this Ingredient?"));
        QCOMPARE(f.rows()[1], QStringLiteral("2|3|oz|Line 3"));
        QCOMPARE(QApplication::focusWidget(), e->Unit[1]);
        QCOMPARE(f.dialogs->beeps, 0);

        // Not from the name, directions or comments, where the button is off.
        f.click_into(e->d_Directions);
        QVERIFY(!e->Delete_Row->isEnabled());

        f.click(e->b_Save_Drink);
        QVERIFY(f.editor_closed());
        QCOMPARE(f.dump(),
                 QStringList({before[0], before[1], before[2],
                              EditorFixture::dumped_line(2, 1, 3.0, "oz", "Line 3"), before[5]}));
    }

    // Tab goes round the window as it reads, again and again: the name, the rows, the scroll bar
    // while it is on, the two texts and the buttons (Delete Row is off by then: the name or the
    // texts had the focus last); Shift+Tab goes the same round backwards.
    void tab_goes_round_the_window() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 12)));
        editor::Edit_Drink* e = f.edit();
        auto focused = [] {
            QWidget* w = QApplication::focusWidget();
            return w ? w->objectName() : QStringLiteral("(none)");
        };
        QStringList rows;
        for (int r = 0; r < forms::kIngredientRows; ++r)
            rows << QStringLiteral("Quantity_%1").arg(r) << QStringLiteral("Unit_%1").arg(r)
                 << QStringLiteral("Ingredient_%1").arg(r);
        const QStringList round = QStringList{"Drink_Name"} + rows +
                                  QStringList{"Ingredient_Scroll", "d_Directions", "d_Tapwright",
                                              "b_Save_Drink", "Cancel_Button"};
        QStringList seen;
        for (int i = 0; i < 2 * round.size(); ++i) {
            seen << focused();
            f.tab();
        }
        QCOMPARE(seen, round + round);

        // Backwards from a row.
        f.click_into(e->Unit[0]);
        seen.clear();
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            seen << focused();
        }
        QCOMPARE(seen, QStringList({"Quantity_0", "Drink_Name", "Cancel_Button", "b_Save_Drink",
                                    "d_Tapwright"}));

        // The whole round backwards, twice, from the name.
        f.click_into(e->Drink_Name);
        seen.clear();
        for (int i = 0; i < 2 * round.size(); ++i) {
            seen << focused();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QStringList backwards = round;
        std::reverse(backwards.begin() + 1, backwards.end());
        QCOMPARE(seen, backwards + backwards);
    }

    // A screen reader finds a name on every control, the rows' boxes included.
    void every_control_has_a_name() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 1)));
        editor::Edit_Drink* e = f.edit();
        const std::vector<QString> unnamed = testing_support::unnamed_controls(e);
        QVERIFY2(unnamed.empty(),
                 qPrintable(QStringList(unnamed.begin(), unnamed.end()).join(QLatin1Char('\n'))));
    }

    void the_name_boxes_disable_delete_row_and_the_rows_enable_it() {
        EditorFixture f;
        QVERIFY(f.open(plain_drinks(1), numbered_lines(1, 3)));
        editor::Edit_Drink* e = f.edit();
        for (platform::Text3D* box :
             testing_support::text_boxes(e->Drink_Name, e->d_Directions, e->d_Tapwright)) {
            f.click_into(box);
            QVERIFY(!e->Delete_Row->isEnabled());
            f.click_into(e->Ingredient[1]);
            QVERIFY(e->Delete_Row->isEnabled());
            QCOMPARE(e->current_row(), 1);
            QCOMPARE(e->current_field(), 2);
        }
    }
};

QTEST_MAIN(EditDrinkRowsTest)
#include "edit_drink_rows_test.moc"
