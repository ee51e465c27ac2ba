// The reference windows on their own: what they show when they open, their buttons, one thanks
// at a time, that every caption shows whole, and what a screen reader reads from them; and the
// bar lists' texts.
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "reference/about_box.h"
#include "reference/bar_lists.h"
#include "reference/tobis_thanks.h"
#include "reference/when_chart.h"
#include "reference/when_to_say.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The expected texts are spelled out here and not taken from bar_lists.h, so a changed word, comma
// or space in what Get_Bar_Drinks returns fails the comparison.
const QString kCore = QStringLiteral(
    "Beer, Creme de Cacao, Coffee, Kahlua, Grain Alcohol (if you're ready to rock), Lemon Juice, "
    "Lemonade Mix, Light Rum, Orange Juice, Peach Schnapps, Pineapple Juice, Rose's Lime Juice, "
    "Salt, Southern Comfort, Tequila, Triple Sec, Vodka");
const QString kMiddle = QStringLiteral(
    "Amaretto, Apple Juice, Bailey's Irish Cream, Blue Curaco, Brandy, Chambord, Champagne, "
    "Cinnamon Schnapps, Cream of Coconut, Creme de Bananes, Creme de Menthe, Dry Vermouth, Gin, "
    "Grape Juice, Grapefruit Juice, Maraschino Liqueur, Midori, Sambuca, Tabasco Sauce, Tomato "
    "Juice, Tomato Juice, Whiskey, Wine");
// The leading "and..., " belongs to this list: the size 3 text puts just a carriage return and a
// tab before it.
const QString kLarge = QStringLiteral(
    "and..., Apple Brandy, Applejack, Apricot Brandy, Blackberry Brandy, Bourbon, Cachaca, Cherry "
    "Brandy, Cognac, Creme de Noyax, Dark Rum, Galliano, Grand Mariner, Mango Nectar, Peach "
    "Nectar, Scotch, Sweet Vermouth, Zima");

// What a screen reader is offered: the names of the visible static texts under the widget,
// walking the accessible tree.
QStringList read_aloud(QAccessibleInterface* node) {
    // Names are gathered depth first, a node before its children, so the list keeps the tree's
    // reading order. The chart test picks its rows out by position and depends on that order.
    QStringList names;
    // An invisible node ends the walk for its whole subtree, so a window must be shown before it
    // is read. A null node gives an empty list.
    if (!node || node->state().invisible)
        return names;
    if (node->role() == QAccessible::StaticText)
        names << node->text(QAccessible::Name);
    for (int i = 0; i < node->childCount(); ++i)
        names << read_aloud(node->child(i));
    return names;
}

QStringList read_aloud(QWidget* widget) {
    return read_aloud(QAccessible::queryAccessibleInterface(widget));
}

// Gives the indexes of the visible thanks as strings, so a failed comparison prints which ones
// were showing. isVisible() is false while the window itself is hidden, so call this after show();
// before that the list is empty.
QStringList visible_thanks(const reference::Tobis_Thanks& w) {
    QStringList shown;
    for (int k = 0; k < 10; ++k) {
        if (w.SSPanel2[std::size_t(k)]->isVisible())
            shown << QString::number(k);
    }
    return shown;
}

// A radio button takes clicks on its circle and caption only, not on the rest of its width.
void click_option(QRadioButton* option) {
    // Six pixels in from the left edge, at half height, lands on the circle. The default click
    // position is the widget's centre, which can lie beyond a short caption.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// Checks the position against the available area of the window's own screen. An area 1000 wide
// starting at 0 puts a window 400 wide at x = 300; a window larger than the area starts at its
// corner, because the margin is held at 0. A failing QCOMPARE leaves just this helper: the failure
// is recorded and the calling test runs on.
void expect_centred(QWidget* w) {
    const QRect area = w->screen()->availableGeometry();
    QCOMPARE(w->x(), area.x() + std::max(0, (area.width() - w->width()) / 2));
    QCOMPARE(w->y(), area.y() + std::max(0, (area.height() - w->height()) / 2));
}

} // namespace

// Windows that a test closes are made with new and held in a QPointer, because they delete
// themselves on closing. Windows on the stack must stay open until their test ends, or they would
// be deleted twice.
class ReferenceWindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Size 3 is not size 2 with more added: the core and middle lists are joined by "\r\t and... "
    // in size 2 but by a plain ", " in size 3, where the break comes before the large list.
    void bar_lists_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("size 1: the core list alone") << 1 << kCore;
        QTest::newRow("size 2: and... the middle additions")
            << 2 << kCore + QStringLiteral("\r\t and... ") + kMiddle;
        QTest::newRow("size 3: all three lists")
            << 3 << kCore + QStringLiteral(", ") + kMiddle + QStringLiteral("\r\t") + kLarge;
    }
    void bar_lists() {
        QFETCH(int, size);
        QFETCH(QString, text);
        QCOMPARE(reference::Get_Bar_Drinks(size), text);
    }

    // Checks that the control holds the same text as ideas_text(), then the form of that text: a
    // heading and six numbered ideas.
    void when_to_say_ideas() {
        reference::When_To_Say w;
        const QString ideas = w.Ideas->caption();
        QCOMPARE(ideas, reference::ideas_text());
        // Lines end in a bare carriage return. With "\r\n" the split below would leave a line feed
        // at the head of the following lines.
        QVERIFY(!ideas.contains(QLatin1Char('\n')));
        const QStringList lines = ideas.split(QLatin1Char('\r'));
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QStringLiteral("Ideas to avoid bad situations:"));
        // The lengths count the five characters of the number prefix: the first idea is 112 long,
        // "  1. " and 107 more. They catch a changed text without repeating it here.
        const int lengths[] = {112, 248, 84, 117, 130, 218};
        for (int i = 1; i <= 6; ++i) {
            QVERIFY2(lines[i].startsWith(QStringLiteral("  %1. ").arg(i)), qPrintable(lines[i]));
            QCOMPARE(lines[i].size(), lengths[i - 1]);
        }
    }

    // The chart button just emits chart_requested and leaves the window open, so the same window
    // can then be cancelled.
    void when_to_say_buttons() {
        QPointer<reference::When_To_Say> w = new reference::When_To_Say;
        w->show();
        expect_centred(w);
        QSignalSpy chart(w.data(), &reference::When_To_Say::chart_requested);
        QTest::mouseClick(w->BAC_Chart, Qt::LeftButton);
        QCOMPARE(chart.size(), 1);
        QTest::mouseClick(w->Cancel_Button, Qt::LeftButton);
        // Deletion on close is deferred to the event loop, so the pointer is polled until it
        // clears instead of being tested at once.
        QTRY_VERIFY(w.isNull());
    }

    void chart_closes_and_is_gone() {
        QPointer<reference::When_Chart> w = new reference::When_Chart;
        w->show();
        expect_centred(w);
        QTest::mouseClick(w->Cancel_Button, Qt::LeftButton);
        QTRY_VERIFY(w.isNull());
    }

    void sizable_windows_close_from_their_caption_bar() {
        QPointer<reference::When_To_Say> say = new reference::When_To_Say;
        QPointer<reference::When_Chart> chart = new reference::When_Chart;
        // The casts give both pointers one type, which the braced list needs.
        for (QWidget* w : {static_cast<QWidget*>(say.data()), static_cast<QWidget*>(chart)}) {
            w->show();
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            w->resize(w->width() + 40, w->height() + 30);
            // close() returns false if the window refuses to close. Since deletion waits for the
            // event loop, w is still valid when the call returns.
            QVERIFY(w->close());
        }
        QTRY_VERIFY(say.isNull() && chart.isNull());
    }

    void thanks_open_on_the_first() {
        reference::Tobis_Thanks w;
        w.show();
        QVERIFY(w.Option1[0]->isChecked());
        QCOMPARE(visible_thanks(w), QStringList{QStringLiteral("0")});
    }

    // Goes from 0 to 7 and back to 2, so the thanks have to follow in both directions. Comparing
    // the whole list also proves that the previous one was hidden.
    void thanks_show_one_at_a_time() {
        reference::Tobis_Thanks w;
        w.show();
        click_option(w.Option1[7]);
        QCOMPARE(visible_thanks(w), QStringList{QStringLiteral("7")});
        click_option(w.Option1[2]);
        QCOMPARE(visible_thanks(w), QStringList{QStringLiteral("2")});
        QVERIFY(w.Option1[2]->isChecked() && !w.Option1[7]->isChecked());
        // The arrow keys walk the group and the thanks follow.
        w.activateWindow();
        // Focus takes effect just in the active window, so the key test has to wait for activation
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.Option1[2]->setFocus();
        QTest::keyClick(w.Option1[2], Qt::Key_Down);
        QCOMPARE(visible_thanks(w), QStringList{QStringLiteral("3")});
    }

    void done_and_ok_close_their_windows() {
        QPointer<reference::Tobis_Thanks> thanks = new reference::Tobis_Thanks;
        QPointer<reference::About_Box> about = new reference::About_Box;
        thanks->show();
        about->show();
        expect_centred(thanks);
        expect_centred(about);
        QTest::mouseClick(thanks->Command1, Qt::LeftButton);
        QTest::mouseClick(about->Command1, Qt::LeftButton);
        QTRY_VERIFY(thanks.isNull() && about.isNull());
    }

    // Neither window is a dialog, yet Enter presses its marked button and Escape closes it,
    // from wherever the focus is when no control takes the key.
    void enter_and_escape_data() {
        // Enter and Escape both end with the window gone; the expected number of presses tells
        // them apart, 1 for Enter through the button and 0 for Escape. With in_box false the focus
        // stays where the window put it on opening.
        QTest::addColumn<bool>("thanks");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<bool>("in_box");
        QTest::addColumn<int>("presses");
        QTest::newRow("team: Enter") << false << int(Qt::Key_Return) << false << false << 1;
        QTest::newRow("team: keypad Enter in the introduction")
            << false << int(Qt::Key_Enter) << true << true << 1;
        QTest::newRow("team: Escape in the introduction")
            << false << int(Qt::Key_Escape) << false << true << 0;
        QTest::newRow("thanks: Enter on an option")
            << true << int(Qt::Key_Return) << false << true << 1;
        QTest::newRow("thanks: Escape") << true << int(Qt::Key_Escape) << false << false << 0;
    }
    // Picks the window for the row, sends one key to the widget that has the focus, then checks
    // the button's clicks and the window's end.
    void enter_and_escape() {
        QFETCH(bool, thanks);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(bool, in_box);
        QFETCH(int, presses);
        QPointer<QWidget> w;
        QAbstractButton* button = nullptr;
        QWidget* focus = nullptr;
        if (thanks) {
            auto* window = new reference::Tobis_Thanks;
            w = window;
            button = window->Command1;
            focus = window->Option1[4];
        } else {
            auto* window = new reference::About_Box;
            w = window;
            button = window->Command1;
            focus = window->Mh3dText1;
        }
        // The spy watches the button, which dies with the window, but the clicks it has recorded
        // stay readable.
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (in_box)
            focus->setFocus(Qt::TabFocusReason);
        QWidget* target = QApplication::focusWidget();
        // If the button itself had the focus, it could take the key directly and the row would
        // prove nothing about the window's own handling.
        QVERIFY(target && target != button);
        // The keypad's Enter arrives as Key_Enter with the keypad modifier, so the row sends both.
        QTest::keyClick(target, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(pressed.size(), presses);
        QTRY_VERIFY(w.isNull());
    }

    // Other keys and modifiers leave the window as it is.
    void other_keys_keep_the_window() {
        // Sends Enter with Shift, Escape with Ctrl, and a plain Space. Space would click a focused
        // button, so the zero count also needs the focus to start elsewhere.
        reference::About_Box w;
        QSignalSpy pressed(w.Command1, &QAbstractButton::clicked);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_Escape, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(pressed.size(), 0);
        QVERIFY(w.isVisible());
    }

    void roster() {
        const QStringList lines = reference::team_roster().split(QStringLiteral("\r\n"));
        const char* const roles[] = {"Coach",     "Team Captain", "Team Captain", "Center",
                                     "Left Wing", "Right Wing",   "Anchorman",    "Jugmaster",
                                     "Driver",    "The Tester"};
        // Exactly ten also means there is no line break after the last entry, which would split
        // off an empty eleventh line.
        QCOMPARE(lines.size(), 10);
        // Matches a space, the role up to the colon, a name, and one bracketed part that ends the
        // line; " Coach: Name (Other)" captures "Coach". Stray line breaks and further brackets do
        // not match.
        const QRegularExpression line(QStringLiteral("^ ([^:]+): [^()\r\n]+ \\([^()\r\n]+\\)$"));
        for (int i = 0; i < 10; ++i) {
            const QRegularExpressionMatch m = line.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(m.captured(1), QString::fromLatin1(roles[i]));
        }
    }

    // The window opens with an empty LRDT; whoever makes it fills in the roster, as the tests
    // below do with team_roster().
    void the_window_alone_has_no_roster() {
        reference::About_Box w;
        QCOMPARE(w.LRDT->caption(), QString());
        QCOMPARE(w.Mh3dText2->text(), QStringLiteral("The LRDT Lineup:"));
    }

    void every_caption_shows_whole() {
        reference::When_To_Say say;
        reference::When_Chart chart;
        reference::About_Box about;
        // Without the roster this panel would be measured empty and its check would say nothing.
        about.LRDT->set_caption(reference::team_roster());
        reference::Tobis_Thanks thanks;
        for (QWidget* w : std::initializer_list<QWidget*>{&say, &chart, &about, &thanks}) {
            // findChildren goes down through nested widgets and takes hidden ones too, so the
            // thanks that are not chosen are measured as well.
            for (platform::Panel3D* panel : w->findChildren<platform::Panel3D*>())
                QVERIFY2(panel->caption_fits(),
                         qPrintable(w->objectName() + QLatin1Char('.') + panel->objectName()));
        }
    }

    // The grid is nine texts wide, a label and eight weights, so row r starts at position 9 * r:
    // the row labelled 3 is at 27. cell(3, 3) is then text 30, the fourth of that row, ".09".
    void a_screen_reader_reads_the_chart() {
        reference::When_Chart w;
        w.show();
        const QStringList read = read_aloud(&w);
        // Row by row, as the eye reads the grid; then the legend, the heading and the notes.
        QCOMPARE(read.mid(0, 9),
                 QStringList({"BAC%", "100", "120", "140", "160", "180", "200", "220", "240"}));
        QCOMPARE(read.mid(27, 9),
                 QStringList({"3", ".12", ".10", ".09", ".07", ".06", ".06", ".05", ".04"}));
        QVERIFY(read.contains(QStringLiteral("Legally Impaired DO NOT DRIVE")));
        QVERIFY(read.contains(QStringLiteral("Body Weight in Pounds")));
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.cell(3, 3));
        QCOMPARE(cell->role(), QAccessible::StaticText);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral(".09"));
    }

    void a_screen_reader_reads_the_roster_and_the_chosen_thanks() {
        reference::About_Box about;
        about.show();
        about.LRDT->set_caption(reference::team_roster());
        // The accessible name carries "\n" where the caption has "\r\n", so the expected text is
        // converted first.
        QVERIFY(read_aloud(&about).contains(
            reference::team_roster().replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));

        reference::Tobis_Thanks thanks;
        thanks.show();
        click_option(thanks.Option1[5]);
        const QStringList read = read_aloud(&thanks);
        // Comparing the whole list shows that the nine other thanks are not read. The option
        // buttons are absent because their role is not StaticText.
        QCOMPARE(read, QStringList({thanks.SSPanel1->caption(), thanks.SSPanel2[5]->caption()}));
        // The hidden thanks are there but say so.
        QVERIFY(QAccessible::queryAccessibleInterface(thanks.SSPanel2[0])->state().invisible);
    }

    void a_panel_tells_a_screen_reader_when_its_caption_changes() {
        platform::Panel3D panel;
        panel.set_caption(QStringLiteral("Drink Name"));
        // The node is fetched once and read again after the second caption, so its name has to
        // follow the panel and not keep the first text.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&panel);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Drink Name"));
        panel.set_caption(QStringLiteral("2 oz Gin\r\n1 oz Vermouth"));
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("2 oz Gin\n1 oz Vermouth"));
        // A panel without a caption is a grouping, not a static text, so read_aloud adds no empty
        // name for it but still visits its children.
        platform::Panel3D container;
        QCOMPARE(QAccessible::queryAccessibleInterface(&container)->role(), QAccessible::Grouping);
    }
};

// Makes the QApplication that widgets need and runs the slots. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ReferenceWindowsTest)
#include "reference_windows_test.moc"
