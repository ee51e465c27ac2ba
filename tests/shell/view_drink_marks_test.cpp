// The tried mark and the rating in the main window on a real database file: stored when the drink
// is left, kept whole, told when they cannot be written, and the rating panel's help.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>

using namespace testing_support;
using shell::view_drink;

class ViewDrinkMarksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
            w->m_drink_at(2)->trigger();
            QCOMPARE(w->store().Current_Index, 1);
        }
        QCOMPARE(w->Tried_Drink->caption(), QString());
        QVERIFY(!w->drink_rating->isEnabled());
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
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QCOMPARE(w->Tried_Drink->caption(), QString());
        QVERIFY(!w->drink_rating->isEnabled());
        QCOMPARE(w->drink_rating->text(), QStringLiteral("8"));
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 1);

        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 1), QVariant(1));
        QCOMPARE(stored(w, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("9")));
        QCOMPARE(stored(w, f.cwd_file(), "Tried?", 2), QVariant(0));
        QCOMPARE(stored(w, f.cwd_file(), "Rating", 2), QVariant(QString()));
    }

    // The box's 20 characters limit typing only: a longer stored rating shows whole and goes
    // back into the file whole.
    void a_long_rating_shows_and_stays_whole() {
        const QString long_rating = QStringLiteral("Better than grandma's punch, truly");
        ShellFixture f;
        view_drink* w = f.open({{1, QStringLiteral("Punch"), {}, {}, true, long_rating},
                                {2, QStringLiteral("Other"), {}, {}, false, {}}},
                               {});
        QVERIFY(w);
        QCOMPARE(w->drink_rating->max_length(), 20);
        QCOMPARE(w->drink_rating->text(), long_rating);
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
        paste_into(w->drink_rating, QStringLiteral("Very\r\ngood"));
        QCOMPARE(w->drink_rating->text(), QStringLiteral("Very good"));
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);

        const QString lemon = QStringLiteral("\U0001F34B");
        type_into(w->drink_rating, QString(19, QLatin1Char('9')));
        paste_into(w->drink_rating, lemon + lemon);
        QTest::mouseClick(w->Previous_Rec, Qt::LeftButton);

        QCOMPARE(stored(w, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("Very good")));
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
        QVERIFY(write_test_database(f.cwd_file(), kRecipes, kRecipeLines));
        query_file(f.cwd_file(), disk_full_trigger(QStringLiteral("UPDATE ON Rolodex"),
                                                   QStringLiteral("NEW.Rating = 'boom'")));
        QVERIFY(f.make_program()->open(QString()));
        view_drink* w = f.window();
        w->show();

        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        type_into(w->drink_rating, QStringLiteral("boom"));
        for (int route = 0; route < 2; ++route) {
            f.boxes().expect_message();
            if (route == 0)
                QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
            else
                w->m_drink_at(1)->trigger(); // the Recall menu's own drink: loads it anew
            QCOMPARE(f.boxes().shown.size(), std::size_t(route + 1));
            const ShownBox& box = f.boxes().shown.back();
            QCOMPARE(box.title, QStringLiteral("Tapwright Tobi's Drink Guide"));
            QVERIFY2(box.text.contains(QStringLiteral("database or disk is full")),
                     qPrintable(box.text));
            QCOMPARE(box.icon, platform::MessageIcon::Critical);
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
        f.boxes().answers = {true, false};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(!f.program()->has_ended());
        QVERIFY(w->store().database().is_open());
        const ShownBox& question = f.boxes().shown.back();
        QCOMPARE(question.kind, ShownBox::Kind::Question);
        QVERIFY2(question.text.contains(QStringLiteral("could not be stored")) &&
                     question.text.contains(QStringLiteral("database or disk is full")),
                 qPrintable(question.text));
        f.boxes().answers = {true, true};
        QTest::mouseClick(w->Exit_Application, Qt::LeftButton);
        QVERIFY(f.program()->has_ended());
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 1), QVariant(QStringLiteral("9")));
        QCOMPARE(stored(nullptr, f.cwd_file(), "Rating", 2), QVariant(QStringLiteral("8")));
    }

    void rating_panel_explains_itself_while_disabled() {
        ShellFixture f;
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
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QTest::mouseClick(w->My_Rating, Qt::LeftButton, {}, QPoint(w->My_Rating->width() - 2, 4));
        QTest::mouseClick(w->drink_rating, Qt::LeftButton);
        QCOMPARE(f.boxes().shown.size(), std::size_t(2));
    }
};

QTEST_MAIN(ViewDrinkMarksTest)
#include "view_drink_marks_test.moc"
