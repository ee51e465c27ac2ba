// The controls the search window is built from, on real widgets offscreen: the gauge's bar and
// its change notice, the list's case-blind order, and the text box's Enter and typing notices
// and its single line.
#include "paint_counter.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/text_box.h"
#include "typing.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <vector>

class SearchControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gauge_draws_a_green_bar_on_light_grey() {
        platform::Gauge gauge;
        gauge.resize(200, 20);
        // The spy is attached before the maximum is set, so the single notice counted below covers
        // all three calls: setting the maximum and repeating the value 1 add none.
        QSignalSpy changes(&gauge, &platform::Gauge::changed);
        gauge.set_maximum(4);
        gauge.set_value(1);
        gauge.set_value(1);
        QCOMPARE(changes.count(), 1);

        const QImage image = gauge.grab().toImage();
        // The grabbed image is in device pixels, while positions here are in widget units. On a
        // screen with ratio 2, x = 20 is read at pixel 40.
        const qreal ratio = image.devicePixelRatio();
        auto at = [&](int x) { return image.pixelColor(int(x * ratio), int(10 * ratio)); };
        // One of four on a width of 200 fills about 50 units, so 20 lies well inside the bar and
        // 100 well outside it.
        QCOMPARE(at(20), platform::Gauge::kBarColour);
        QCOMPARE(at(100), platform::Gauge::kBackColour);
        // A value past the maximum draws a full bar rather than spilling over.
        gauge.set_value(9);
        QCOMPARE(gauge.grab().toImage().pixelColor(int(190 * ratio), int(10 * ratio)),
                 platform::Gauge::kBarColour);
    }

    // A search moves the gauge at every drink found; the screen shows only the moves that
    // change the bar, and draws the gauge alone, not the window behind it.
    void gauge_is_drawn_again_only_when_its_bar_moves() {
        QWidget window;
        window.resize(120, 40);
        auto* gauge = new platform::Gauge(&window);
        gauge->setGeometry(10, 10, 102, 20); // a bar of up to 100 pixels inside the edge
        gauge->set_maximum(1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        testing_support::PaintCounter gauge_paints(gauge);
        testing_support::PaintCounter window_paints(&window);
        auto paints_after = [&](auto change) {
            gauge_paints.paints = 0;
            change();
            QCoreApplication::processEvents();
            return gauge_paints.paints;
        };
        // Four thousandths draw no pixel; the fifth draws the first.
        QCOMPARE(paints_after([&] {
                     for (int v = 1; v <= 4; ++v)
                         gauge->set_value(v);
                 }),
                 0);
        QCOMPARE(paints_after([&] { gauge->set_value(5); }), 1);
        QCOMPARE(paints_after([&] { gauge->set_value(14); }), 0);
        // A range grown under the value shortens the bar; one grown by too little does not.
        QCOMPARE(paints_after([&] { gauge->set_maximum(1001); }), 0);
        QCOMPARE(paints_after([&] { gauge->set_maximum(4000); }), 1);
        QCOMPARE(paints_after([&] { gauge->set_value(400); }), 1);
        QCOMPARE(paints_after([&] { gauge->repaint(); }), 1);
        QCOMPARE(paints_after([&] { gauge->set_value(0); }), 1);
        QCOMPARE(window_paints.paints, 0);
        const QImage image = gauge->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        QCOMPARE(image.pixelColor(int(2 * ratio), int(10 * ratio)), platform::Gauge::kBackColour);
    }

    // Entries given to a hidden list are laid out when it shows again, so its first picture
    // is its last: no second drawing once the scroll bar learns the new length.
    void list_shown_again_is_drawn_once() {
        QWidget window;
        window.resize(200, 200);
        auto* list = new platform::SortedListBox(&window);
        list->setGeometry(0, 0, 200, 200);
        for (int i = 0; i < 5; ++i)
            list->add_entry(QStringLiteral("Drink %1").arg(i), i);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        list->hide();
        list->clear_entries();
        for (int i = 0; i < 300; ++i)
            list->add_entry(QStringLiteral("Drink %1").arg(i, 3, 10, QLatin1Char('0')), i);
        testing_support::PaintCounter paints(list->viewport());
        list->show();
        list->scrollToTop();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(paints.paints, 1);
        QVERIFY(list->verticalScrollBar()->maximum() > 0);
        QCOMPARE(list->entry_text(0), QStringLiteral("Drink 000"));
    }

    void list_sorts_without_regard_to_case() {
        platform::SortedListBox list;
        const QStringList added = {QStringLiteral("zombie"),
                                   QStringLiteral("Éclair"),
                                   QStringLiteral("Gin Fizz"),
                                   QStringLiteral("éclair"),
                                   QStringLiteral("GIN FIZZ"),
                                   QStringLiteral("apple"),
                                   QString()};
        // The numbers count from 1 in the order of adding, so they tell entries apart even where
        // their texts differ only in case.
        for (int i = 0; i < added.size(); ++i)
            list.add_entry(added[i], i + 1);
        QStringList order;
        QList<int> numbers;
        for (int row = 0; row < list.entry_count(); ++row) {
            order << list.entry_text(row);
            numbers << list.entry_number(row);
        }
        // Equal texts keep the order they came in.
        QCOMPARE(order, QStringList({QString(), QStringLiteral("apple"), QStringLiteral("Gin Fizz"),
                                     QStringLiteral("GIN FIZZ"), QStringLiteral("zombie"),
                                     QStringLiteral("Éclair"), QStringLiteral("éclair")}));
        // The two spellings of "gin fizz" came in as 3 and 5 and stay that way round. The accented
        // words come after "zombie" because the order follows character codes, not a language's
        // alphabet.
        QCOMPARE(numbers, QList<int>({7, 6, 3, 5, 1, 2, 4}));

        QCOMPARE(list.selected_row(), -1);
        list.select_row(2);
        QCOMPARE(list.selected_row(), 2);
        // Row -1 clears the selection, and is also what selected_row gives when there is none.
        list.select_row(-1);
        QCOMPARE(list.selected_row(), -1);

        // Added to a list already shown: each lands in its place and the selection stays on
        // its entry.
        list.select_row(4);
        // "Bramble" goes in at row 2, and "gin fizz" at row 5 after its two equals. Both land
        // above the selected "zombie", which moves from row 4 to row 6.
        list.add_entry(QStringLiteral("Bramble"), 8);
        list.add_entry(QStringLiteral("gin fizz"), 9);
        QCOMPARE(list.entry_text(list.selected_row()), QStringLiteral("zombie"));
        QCOMPARE(list.entry_count(), 9);
        QCOMPARE(list.entry_text(2), QStringLiteral("Bramble"));
        QCOMPARE(list.entry_number(5), 9);

        // Cleared and filled again: only the new entries, none selected.
        list.clear_entries();
        list.add_entry(QStringLiteral("b"), 2);
        list.add_entry(QStringLiteral("a"), 1);
        QCOMPARE(list.entry_count(), 2);
        QCOMPARE(list.entry_text(0), QStringLiteral("a"));
        QCOMPARE(list.selected_row(), -1);
    }

    void plain_text_sorts_as_the_unicode_folding_does() {
        // Names in plain ASCII take a quicker path to the same order: letters of either case,
        // digits and the punctuation that sits between the capitals and the small letters.
        const QStringList added = {
            QStringLiteral("Zombie"), QStringLiteral("[Special]"), QStringLiteral("a_b"),
            QStringLiteral("A_B"),    QStringLiteral("aB"),        QStringLiteral("ab"),
            QStringLiteral("Ab "),    QStringLiteral("10 Cane"),   QStringLiteral("9 Lives"),
            QStringLiteral("~tilde"), QStringLiteral(""),          QStringLiteral("zombie"),
            QStringLiteral("Mule^2"), QStringLiteral("mule`"),     QStringLiteral("MULE")};
        // The underscore shows which way case is folded: its code lies below "b" but above "B", so
        // "a_b" comes before "ab" only when letters are folded to small ones.
        platform::SortedListBox list;
        for (int i = 0; i < added.size(); ++i)
            list.add_entry(added[i], i);
        std::vector<int> expected(std::size_t(added.size()));
        std::iota(expected.begin(), expected.end(), 0);
        // Sorts positions instead of texts. Being stable, it keeps equal names such as "Zombie"
        // and "zombie" in the order of adding, as the list must, and the entry numbers can be
        // compared with it directly.
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            return added[a].compare(added[b], Qt::CaseInsensitive) < 0;
        });
        std::vector<int> numbers;
        for (int row = 0; row < list.entry_count(); ++row)
            numbers.push_back(list.entry_number(row));
        QCOMPARE(numbers, expected);
        // All 225 ordered pairs are tried, each name with itself included, because a sorted result
        // alone does not show that every single comparison is right.
        for (int a = 0; a < added.size(); ++a) {
            for (int b = 0; b < added.size(); ++b) {
                const int quick = platform::SortedListBox::compare(added[a], added[b]);
                const int unicode = added[a].compare(added[b], Qt::CaseInsensitive);
                // Only the signs are compared, reduced to -1, 0 or 1, since the two functions may
                // return different sizes for the same order.
                QCOMPARE((quick > 0) - (quick < 0), (unicode > 0) - (unicode < 0));
            }
        }
    }

    void text_box_enter_and_typing() {
        QWidget window;
        // The window owns both boxes as their parent and deletes them when it goes out of scope.
        auto* box = new platform::TextBox(&window);
        auto* other = new platform::TextBox(&window);
        other->move(0, 40);
        window.show();
        window.activateWindow();
        // Widgets get keyboard focus only in an active window, so the focus steps below must wait
        // for this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The other box holds the focus first, so that the later move to the tested box is a real
        // change. The spies are attached after this and count none of the setup.
        other->setFocus(Qt::TabFocusReason);

        QSignalSpy got(box, &platform::TextBox::got_focus);
        QSignalSpy lost(box, &platform::TextBox::lost_focus);
        QSignalSpy enter(box, &platform::TextBox::enter_pressed);
        QSignalSpy typed(box, &platform::TextBox::character_typed);
        box->setFocus(Qt::MouseFocusReason);
        QCOMPARE(got.count(), 1);
        QTest::keyClicks(box, QStringLiteral("ab"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Left);
        // Two letters and the Backspace make three; moving the cursor with Left is not typing.
        QCOMPARE(typed.count(), 3);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(enter.count(), 2);
        QCOMPARE(box->text(), QStringLiteral("a"));

        // Another window taking the keyboard for a while is no move between the controls.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The box keeps its focus while its window is inactive, so neither the leaving nor the
        // coming back may be reported.
        QVERIFY(box->hasFocus());
        QCOMPARE(lost.count(), 0);
        QCOMPARE(got.count(), 1);

        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(lost.count(), 1);
    }

    void text_box_takes_a_pasted_break_as_a_blank() {
        platform::TextBox box;
        // The bar is ordinary text that marks what stood after the cursor, so the paste must land
        // in front of it.
        box.setText(QStringLiteral("Gin|"));
        box.setCursorPosition(3);
        testing_support::paste_into(&box, QStringLiteral(" and\r\nTonic\n"));
        QCOMPARE(box.text(), QStringLiteral("Gin and Tonic |"));
        // The pasted text shrinks from 12 characters to 11, as "\r\n" becomes one blank, and the
        // final "\n" becomes one too instead of being dropped. From position 3 the cursor ends at
        // 14, just before the bar.
        QCOMPARE(box.cursorPosition(), 14);
    }
};

QTEST_MAIN(SearchControlsTest)
#include "search_controls_test.moc"
