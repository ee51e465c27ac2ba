// The Reference and Help menus of the main window: the texts of their messages, and the windows
// they open, keep (never two of one) and give up to the exit command.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/publisher.h"
#include "platform/single_line_text3d.h"
#include "reference/about_box.h"
#include "reference/bar_lists.h"
#include "reference/tobis_thanks.h"
#include "reference/when_chart.h"
#include "reference/when_to_say.h"
#include "scripted_dialogs.h"
#include "shell_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

using namespace testing_support;

namespace {

// Gives null for no window as well as for several, so a QVERIFY on the result proves there is
// exactly one. Only direct children count, which also shows that the window belongs to the main
// window.
template <typename Window> Window* the_only(QWidget* parent) {
    const QList<Window*> found = parent->findChildren<Window*>(Qt::FindDirectChildrenOnly);
    return found.size() == 1 ? found.front() : nullptr;
}

// Used to wait for a window to go: a null from the_only could also mean that two are open.
template <typename Window> qsizetype count_of(QWidget* parent) {
    return parent->findChildren<Window*>(Qt::FindDirectChildrenOnly).size();
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init before it and cleanup after it,
// so no test sees windows or message boxes left by another. The tests trigger menu actions on w_,
// then look at the recorded boxes or at the children of the main window.
class ReferenceMenusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failed QVERIFY here makes Qt Test skip the test function, so the tests can use w_ without
    // checking it.
    void init() {
        fixture_ = std::make_unique<ShellFixture>();
        w_ = fixture_->open_numbered(3);
        QVERIFY(w_);
    }
    // Runs after a failed test too. It leaves w_ as it is, so that pointer means nothing until the
    // next init sets it.
    void cleanup() { fixture_.reset(); }

    void bar_list_commands() {
        const std::pair<QAction*, const char*> commands[] = {
            {w_->m_small_bar, "The Dormitory Bar"},
            {w_->m_medium_bar, "The Apartment Bar"},
            {w_->m_full_bar, "The Fanatic Bar"}};
        // Counts two things at once: the boxes shown so far and the bar size passed to
        // Get_Bar_Drinks, 1 for the dormitory, 2 for the apartment and 3 for the fanatic.
        int size = 1;
        for (const auto& [action, title] : commands) {
            boxes().expect_message();
            action->trigger();
            // QCOMPARE leaves the function on a mismatch, so back() is not reached with an empty
            // list.
            QCOMPARE(boxes().shown.size(), std::size_t(size));
            const ShownBox& box = boxes().shown.back();
            QCOMPARE(box.title, QString::fromLatin1(title));
            QCOMPARE(box.text, reference::Get_Bar_Drinks(size));
            QCOMPARE(box.icon, platform::MessageIcon::Information);
            ++size;
        }
    }

    void measures() {
        boxes().expect_message();
        w_->m_measures->trigger();
        QCOMPARE(boxes().shown.size(), std::size_t(1));
        const ShownBox& box = boxes().shown.back();
        QCOMPARE(box.title, QStringLiteral("Measures & Conversions..."));
        QCOMPARE(box.icon, platform::MessageIcon::Information);
        QVERIFY(!box.text.contains(QLatin1Char('\n')));
        const QStringList lines = box.text.split(QLatin1Char('\r'));
        // The figures are those of the message and stand apart from the unit table: an ounce is
        // 29.6 ml here, but 29.5 ml in find_unit.
        const QStringList expected{
            "1 Dash\t= 1/32 oz",
            "1 Tsp\t= 1/8 oz",
            "1 Tbsp\t= 1/4 oz",
            "1 Wine Glass = 4 oz",
            "1 cup\t= 8 oz",
            "1 oz\t= 29.6 ml",
            "1 Shot\t= 1.5 oz\t= 44 ml",
            "1 pt\t= 16 oz\t= .5 qt",
            "1 qt\t= .95 l\t= 32 oz",
            "1 gal\t= 3.8 l\t= 128 oz",
            "1 ml\t= .034 oz",
            "1 l\t= 33.8 oz\t= 1.06 qt\t= .26 gal",
            "1 Fifth\t= 4/5 qt\t= 1/5 gal\t= 25.6 oz",
        };
        QCOMPARE(lines, expected);
    }

    void help_messages() {
        // Announces all three messages at once; they are recorded in the order of the triggers,
        // which the indexes 0 to 2 below rely on.
        boxes().expect_message(3);
        w_->m_about_drink->trigger();
        w_->m_how_to_reach->trigger();
        w_->m_legal->trigger();
        QCOMPARE(boxes().shown.size(), std::size_t(3));

        const ShownBox& about = boxes().shown[0];
        QCOMPARE(about.title, QStringLiteral("About Tapwright Tobi..."));
        QCOMPARE(about.icon, platform::MessageIcon::Information);
        QVERIFY(about.text.size() > 900 && about.text.size() < 960);

        const ShownBox& contact = boxes().shown[1];
        QCOMPARE(contact.title, QStringLiteral("How to Reach Us..."));
        QCOMPARE(contact.icon, platform::MessageIcon::None);
        const auto& address = platform::publisher::kPostalAddress;
        // Built from the same publisher constants as the address data, so a change of address
        // there needs no change here. The check after the comparison still holds the email to an
        // example domain.
        const QStringList expected{
            QStringLiteral("The best way to reach Quillfen is via email at:"),
            QStringLiteral("\t") + platform::publisher::kEmail,
            QString(),
            QStringLiteral("or send regular mail to:"),
            QStringLiteral("\t") + address[0],
            QStringLiteral("\t") + address[1],
            QStringLiteral("\t") + address[2],
            QString(),
            QStringLiteral("Also, check out our World Wide Web site at:"),
            QStringLiteral("\t") + platform::publisher::kWebSite,
        };
        QCOMPARE(contact.text.split(QLatin1Char('\r')), expected);
        QVERIFY(platform::publisher::kEmail.endsWith(QStringLiteral("@example.org")) ||
                platform::publisher::kEmail.endsWith(QStringLiteral("@example.com")));

        const ShownBox& legal = boxes().shown[2];
        QCOMPARE(legal.title, QStringLiteral("The Legal Stuff..."));
        QCOMPARE(legal.icon, platform::MessageIcon::Warning);
        QVERIFY(legal.text.contains(QStringLiteral("liability")));
    }

    void when_to_say_opens_once_and_brings_up_the_chart() {
        w_->activateWindow();
        // A keyboard shortcut reaches the window only while it is active, so the key press has to
        // wait for that.
        QVERIFY(QTest::qWaitForWindowActive(w_));
        QTest::keyClick(w_->d_directions, Qt::Key_W, Qt::ControlModifier);
        auto* say = the_only<reference::When_To_Say>(w_);
        QVERIFY(say);
        QVERIFY(say->isVisible());
        QCOMPARE(say->Ideas->caption(), reference::ideas_text());
        QCOMPARE(program().window(shell::OtherWindow::When_To_Say), say);

        // The menu command leads to the same window as Ctrl+W, and with the window already open it
        // must not create a second one.
        w_->m_bac_info->trigger();
        QCOMPARE(the_only<reference::When_To_Say>(w_), say);

        QTest::mouseClick(say->BAC_Chart, Qt::LeftButton);
        QTest::mouseClick(say->BAC_Chart, Qt::LeftButton);
        // Two clicks, still one chart. It is found as a child of the main window, not of the
        // window holding the button, and that is why it can outlive that window.
        auto* chart = the_only<reference::When_Chart>(w_);
        QVERIFY(chart);
        QCOMPARE(program().window(shell::OtherWindow::When_Chart), chart);
        QVERIFY(chart->isVisible());

        // The chart stays when the window it came from closes.
        QTest::mouseClick(say->Cancel_Button, Qt::LeftButton);
        // Closing does not destroy the window at once, so the count is polled until it reaches 0.
        QTRY_COMPARE(count_of<reference::When_To_Say>(w_), 0);
        QVERIFY(!program().window(shell::OtherWindow::When_To_Say));
        QCOMPARE(the_only<reference::When_Chart>(w_), chart);
    }

    void closing_destroys_and_opening_creates_anew() {
        w_->m_tobi_thank->trigger();
        // A QPointer turns null when its object is destroyed, so it can be tested safely after the
        // close, where a plain pointer would dangle.
        QPointer<reference::Tobis_Thanks> first = the_only<reference::Tobis_Thanks>(w_);
        QVERIFY(first);
        QRadioButton* option = first->Option1[4];
        // A radio button reacts only to clicks on its indicator and label; a point near the left
        // edge hits the indicator even if the widget is much wider than its text.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QVERIFY(first->SSPanel2[4]->isVisible());
        QTest::mouseClick(first->Command1, Qt::LeftButton);
        QTRY_VERIFY(first.isNull());

        w_->m_tobi_thank->trigger();
        auto* second = the_only<reference::Tobis_Thanks>(w_);
        QVERIFY(second);
        // Checks state and not the address, because a new window may be given the memory of the
        // old one.
        QVERIFY(second->Option1[0]->isChecked());
        QVERIFY(second->SSPanel2[0]->isVisible() && !second->SSPanel2[4]->isVisible());
    }

    void the_roster_comes_with_every_opening() {
        w_->m_about->trigger();
        auto* box = the_only<reference::About_Box>(w_);
        QVERIFY(box);
        QCOMPARE(box->LRDT->caption(), reference::team_roster());
        // Emptied so that the next command has something to restore: the window stays the same,
        // but its roster must be filled in on every opening, not just on creation.
        box->LRDT->set_caption(QString());
        w_->m_about->trigger();
        QCOMPARE(the_only<reference::About_Box>(w_), box);
        QCOMPARE(box->LRDT->caption(), reference::team_roster());

        QPointer<reference::About_Box> closed = box;
        QTest::mouseClick(box->Command1, Qt::LeftButton);
        QTRY_VERIFY(closed.isNull());
        w_->m_about->trigger();
        box = the_only<reference::About_Box>(w_);
        QVERIFY(box);
        QCOMPARE(box->LRDT->caption(), reference::team_roster());
    }

    void exit_destroys_the_open_windows_in_order() {
        QStringList destroyed;
        // The name is captured by value because, when destroyed is emitted, the derived parts of
        // the window are already gone and its class can no longer be asked for.
        auto watch = [&destroyed](QWidget* window, const QString& name) {
            QObject::connect(window, &QObject::destroyed, window,
                             [&destroyed, name] { destroyed << name; });
        };
        // Opened in another order than the one they go in.
        w_->m_bac_info->trigger();
        auto* say = the_only<reference::When_To_Say>(w_);
        QTest::mouseClick(say->BAC_Chart, Qt::LeftButton);
        w_->m_tobi_thank->trigger();
        w_->m_about->trigger();
        watch(say, QStringLiteral("When_To_Say"));
        watch(the_only<reference::When_Chart>(w_), QStringLiteral("When_Chart"));
        watch(the_only<reference::Tobis_Thanks>(w_), QStringLiteral("Tobis_Thanks"));
        watch(the_only<reference::About_Box>(w_), QStringLiteral("About_Box"));

        // The answer has to be queued first, since Exit_Program runs to its end before it returns.
        // The lines after it check the result without waiting, so the windows must be destroyed
        // during the call itself.
        boxes().answers.push_back(true);
        w_->Exit_Program();
        QVERIFY(program().has_ended());
        QCOMPARE(destroyed,
                 QStringList({"About_Box", "Tobis_Thanks", "When_To_Say", "When_Chart"}));
    }

    void the_main_window_is_read_aloud_too() {
        // Qt keeps ownership of the interfaces returned here, so they are not deleted.
        QAccessibleInterface* name = QAccessible::queryAccessibleInterface(w_->drink_name);
        QCOMPARE(name->text(QAccessible::Name), QStringLiteral("Drink 1"));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w_->Ingredients);
        QCOMPARE(list->text(QAccessible::Name), w_->Ingredients->readable_caption());
        QVERIFY(list->text(QAccessible::Name).contains(QStringLiteral("Gin 1")));
    }

private:
    // Like program() below, usable only between init and cleanup, while fixture_ is set.
    ScriptedDialogs& boxes() { return fixture_->boxes(); }
    shell::Program& program() { return *fixture_->program(); }

    std::unique_ptr<ShellFixture> fixture_;
    // Not owned here: init gets it from the fixture, and this class never deletes it.
    shell::view_drink* w_ = nullptr;
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ReferenceMenusTest)
#include "reference_menus_test.moc"
