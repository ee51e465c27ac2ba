// The platform layer on real widgets, offscreen: centring, fixed windows, the text box's
// limit and notifications, the panel's symbol caption and clicks, buttons with pictures,
// the font mapping, native folders and the QMessageBox-backed dialogs.
#include "platform/command3d.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/paths.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"
#include "svg_drawn.h"
#include "typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>
#include <stdexcept>

using platform::MultiLineText3D;
using platform::SingleLineText3D;
using platform::Text3D;
using testing_support::paste_into;
using testing_support::type_character;

namespace {

// Drives the platform layer through real widgets and checks what comes out: geometry, text,
// signals, rendered pictures and Qt's application-wide state. The text box tests reach both kinds
// of box through Text3D, with make_box() choosing one by a flag, and put_cursor() and shown_in()
// casting widget() to the Qt editor behind it. Slots ending in _data fill a table whose rows
// QtTest feeds one by one to the slot of the same name without that ending. The tests that change
// the application style or the environment set it back after use.
void put_cursor(Text3D& box, int at) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box.widget())) {
        QTextCursor c = lines->textCursor();
        c.setPosition(at);
        lines->setTextCursor(c);
    } else {
        qobject_cast<QLineEdit*>(box.widget())->setCursorPosition(at);
    }
}

// What the box shows, as the line or text edit holds it.
QString shown_in(const Text3D& box) {
    // A failed cast means the single-line kind, which is a line edit. This asks the Qt class
    // itself and so goes past the box's own text(), which can give the same text in another form,
    // such as with CR LF for a line feed.
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(box.widget()))
        return lines->toPlainText();
    return qobject_cast<const QLineEdit*>(box.widget())->text();
}

// A box of either kind, for what both do alike.
std::unique_ptr<Text3D> make_box(bool multi) {
    if (multi)
        return std::make_unique<MultiLineText3D>();
    return std::make_unique<SingleLineText3D>();
}

// RGB32 has no alpha channel, so two grabs are compared by their colours alone.
QImage render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The tests build their own widgets, so no box, panel or window is carried from one slot to the
// next. What they do share belongs to the application: override cursor, clipboard, style and
// environment.
class PlatformTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centre_window_data();
    void centre_window();
    void centre_window_leaves_the_odd_pixel_after_data();
    void centre_window_leaves_the_odd_pixel_after();
    void fixed_main_window_adds_menu_height();

    void text_limit_data();
    void text_limit();
    void text_limit_keeps_whole_characters_data();
    void text_limit_keeps_whole_characters();
    void single_line_text_turns_breaks_into_blanks_data();
    void single_line_text_turns_breaks_into_blanks();
    void program_text_comes_back_as_given_data();
    void program_text_comes_back_as_given();
    void text_changed_once_per_change_data();
    void text_changed_once_per_change();
    void multi_line_text_keeps_crlf();
    void text_focus_and_keys();
    void text_font_is_the_mapped_family();
    void text_box_draws_a_sunken_frame_round_its_text_data();
    void text_box_draws_a_sunken_frame_round_its_text();

    void symbol_caption_draws_check_mark();
    void panel_line_breaks();
    void panel_clicks();

    void command_button_styles_data();
    void command_button_styles();

    void font_mapping_data();
    void font_mapping();

    void native_folder_data();
    void native_folder();

    void wait_cursor_restored_on_exception();
    void clipboard_text();
    void message_box_question_data();
    void message_box_question();
    void message_box_inform_icon();
    void message_box_icons_are_the_programs_data();
    void message_box_icons_are_the_programs();
};

void PlatformTest::centre_window_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<bool>("shown");
    // The window's size is the screen's plus growth.
    QTest::newRow("fits, hidden") << QSize(-400, -300) << false;
    QTest::newRow("fits, shown with its frame") << QSize(-251, -437) << true;
    QTest::newRow("larger than the screen") << QSize(200, 100) << false;
    QTest::newRow("wider only") << QSize(100, -200) << false;
}

void PlatformTest::centre_window() {
    QFETCH(QSize, growth);
    QFETCH(bool, shown);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(screen.size() + growth);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    platform::Centre_Window(&window);

    // A window that was never shown has no frame to measure, so its own place and size are used;
    // once shown, the frame counts as part of what is centred.
    const QRect outer = shown ? window.frameGeometry() : QRect(window.pos(), window.size());
    auto check_axis = [](int start, int length, int screen_start, int screen_length) {
        // A length greater than the screen's cannot be centred, so the window has to start at the
        // screen's edge, which keeps its beginning in view.
        if (length > screen_length)
            return start == screen_start;
        const int before = start - screen_start;
        const int after = screen_start + screen_length - (start + length);
        // An odd spare cannot be halved: 251 free pixels split into 125 and 126, so a difference
        // of one passes. Which side gets the extra pixel is settled by the next test.
        return before >= 0 && std::abs(before - after) <= 1;
    };
    // The axes are judged apart, so a window that is only too wide must touch the left edge and
    // still be centred from top to bottom.
    QVERIFY2(check_axis(outer.x(), outer.width(), screen.x(), screen.width()),
             qPrintable(QStringLiteral("left %1").arg(outer.x())));
    QVERIFY2(check_axis(outer.y(), outer.height(), screen.y(), screen.height()),
             qPrintable(QStringLiteral("top %1").arg(outer.y())));
}

void PlatformTest::centre_window_leaves_the_odd_pixel_after_data() {
    QTest::addColumn<QSize>("growth");
    QTest::addColumn<QPoint>("offset");
    // The window's size is the screen's plus growth; offset is its place in the free area.
    QTest::newRow("one pixel to spare") << QSize(-1, -1) << QPoint(0, 0);
    // The offset is the spare halved and rounded down: 3 spare columns leave 1 before and 2 after,
    // and 2 spare rows leave 1 on either side.
    QTest::newRow("odd and even spare") << QSize(-3, -2) << QPoint(1, 1);
    QTest::newRow("odd spare both ways") << QSize(-5, -7) << QPoint(2, 3);
}

void PlatformTest::centre_window_leaves_the_odd_pixel_after() {
    QFETCH(QSize, growth);
    QFETCH(QPoint, offset);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(screen.size() + growth);
    platform::Centre_Window(&window);
    // Measured from the corner of the available area, the offset holds wherever that area begins
    // on the screen.
    QCOMPARE(window.pos() - screen.topLeft(), offset);
}

void PlatformTest::fixed_main_window_adds_menu_height() {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    const QSize client(550, 363);
    // The size passed in is that of the client area. The menu bar's height has to come on top of
    // it, or the bar would take its rows from the 363 meant for the contents.
    platform::make_fixed_window(&window, client);

    const int menu_height = window.menuBar()->sizeHint().height();
    // A bar of no height would let the sum below pass without the menu having been added at all.
    QVERIFY(menu_height > 0);
    QCOMPARE(window.minimumSize(), QSize(550, 363 + menu_height));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window.maximumSize(), window.minimumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The minimum size was checked against the height the bar asks for; only on screen does it
    // show that the bar really gets that height and leaves 363 rows.
    QCOMPARE(window.height() - window.menuBar()->height(), 363);
}

void PlatformTest::text_limit_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single, typing past the end") << false << "" << 0 << "abcdefg"
                                                 << "abcde";
    // Four of the five places are taken, so X goes in and Y and Z are refused. The tail "cd" stays
    // whole: typing in the middle pushes nothing out at the end.
    QTest::newRow("single, typing in the middle") << false << "abcd" << 2 << "XYZ"
                                                  << "abXcd";
    QTest::newRow("multi, typing past the end") << true << "" << 0 << "abcdefg"
                                                << "abcde";
    QTest::newRow("multi, typing in the middle") << true << "abcd" << 2 << "XYZ"
                                                 << "abXcd";
    // A line break is stored as CR LF, two of the five characters.
    QTest::newRow("multi, line break counts twice") << true << "ab" << 2 << "\ncde"
                                                    << "ab\r\nc";
}

void PlatformTest::text_limit() {
    QFETCH(bool, multi);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_max_length(5);
    box->set_text(start);
    put_cursor(*box, cursor);
    // Keys go in one at a time, so each meets the limit by itself. For "\ncde" after "ab" the
    // break brings the count to 4, c makes it 5, and d and e are refused.
    for (QChar ch : typed) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(box->widget(), Qt::Key_Return);
        else
            QTest::keyClicks(box->widget(), QString(ch));
    }
    QCOMPARE(box->text(), expected);

    // The limit is on typing only: a longer text from the program shows whole, typing into it
    // adds nothing, and deleting from it works.
    box->set_text(QStringLiteral("123456789"));
    QCOMPARE(box->text(), QStringLiteral("123456789"));
    QTest::keyClick(box->widget(), Qt::Key_End);
    QTest::keyClicks(box->widget(), QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("123456789"));
    // Nine characters become eight, still three over the limit of five. Deleting must be let
    // through even when the result remains too long, or the user could never shorten such a text.
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("12345678"));
}

// The limit counts what a reader sees as one character, not UTF-16 units. The family is three
// emoji held together by two joiners, 8 units in all, and the flag is a pair of regional letters,
// 4 units, yet either takes a single place of the five.
void PlatformTest::text_limit_keeps_whole_characters_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString lemon = QStringLiteral("\U0001F34B");
    const QString flag_de = QStringLiteral("\U0001F1E9\U0001F1EA");
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");
    // The limit is five characters; an emoji is two UTF-16 units, or more.
    QTest::newRow("single, a typed emoji as the fifth")
        << false << "abcd" << 4 << false << lemon << "abcd" + lemon;
    QTest::newRow("single, a typed emoji past the limit")
        << false << "abcde" << 5 << false << lemon << "abcde";
    QTest::newRow("single, a paste cut before an emoji")
        << false << "abc" << 3 << true << "d" + lemon + lemon << "abcd" + lemon;
    // One place is free, so the first lemon goes in at the cursor and the second is cut, while the
    // "cd" behind the cursor stays.
    QTest::newRow("single, a paste between letters")
        << false << "abcd" << 2 << true << lemon + lemon << "ab" + lemon + "cd";
    QTest::newRow("single, a letter keeps its mark") << false << "abcd" << 4 << true << "e\u0301f"
                                                     << "abcde\u0301";
    // The box is full, but the combining accent joins the e before it and adds no character: the
    // count is still five, so it has to be accepted.
    QTest::newRow("single, a mark typed onto the last letter")
        << false << "abcde" << 5 << false << "\u0301"
        << "abcde\u0301";
    // Four regional letters in a row pair off in twos. The first pair is the fifth character and
    // stays; the second would be the sixth and is cut.
    QTest::newRow("single, a flag is one character")
        << false << "abcd" << 4 << true << flag_de + QStringLiteral("\U0001F1EB\U0001F1F7")
        << "abcd" + flag_de;
    QTest::newRow("single, a family is one character")
        << false << "abcd" << 4 << true << family + "x"
        << "abcd" + family;
    QTest::newRow("multi, a paste cut before an emoji")
        << true << "abc" << 3 << true << "d" + lemon + "x"
        << "abcd" + lemon;
    // With "c" the count is 3 and the break brings it to 5, so the lemon no longer fits. The
    // pasted line feed comes back from text() as CR LF.
    QTest::newRow("multi, a line break still counts twice")
        << true << "ab" << 2 << true << "c\n" + lemon << "abc\r\n";
}

void PlatformTest::text_limit_keeps_whole_characters() {
    QFETCH(bool, multi);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_max_length(5);
    box->set_text(start);
    put_cursor(*box, cursor);
    // Typed input is taken or refused whole, while a paste may be cut to the part that fits, so
    // the rows say which way the input arrives.
    if (pasted)
        paste_into(box->widget(), input);
    else
        type_character(box->widget(), input);
    QCOMPARE(box->text(), expected);
    // An emoji cut between its two surrogates would leave a string that is not valid UTF-16.
    QVERIFY(box->text().isValidUtf16());
}

void PlatformTest::single_line_text_turns_breaks_into_blanks_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor_after");
    QTest::newRow("CR LF") << 0 << "" << 0 << "Abc\r\nDef"
                           << "Abc Def" << 7;
    // All 11 characters stay although limit is 0, so 0 has to mean no limit, not a box that takes
    // nothing.
    QTest::newRow("LF and CR alone") << 0 << "" << 0 << "Abc\nDef\rGhi"
                                     << "Abc Def Ghi" << 11;
    // One blank stands for each break, not for a run of them: two CR LF pairs give two blanks, and
    // the cursor ends at 4.
    QTest::newRow("an empty line") << 0 << "" << 0 << "a\r\n\r\nb"
                                   << "a  b" << 4;
    QTest::newRow("Unicode's own breaks") << 0 << "" << 0 << "a\u2028b\u2029c\u0085d\ve"
                                          << "a b c d e" << 9;
    // CR LF shrinks to one blank, so 4 pasted characters become 3 and the cursor ends at 1 + 3 =
    // 4. Moving it by the length of the raw paste would put it one too far, behind the Y.
    QTest::newRow("into the middle") << 0 << "XY" << 1 << "a\r\nb"
                                     << "Xa bY" << 4;
    // "ab", one blank and "cd" make 5. If CR and LF were counted apart, only the c would still
    // fit.
    QTest::newRow("a break is one character of the limit") << 5 << "" << 0 << "ab\r\ncdef"
                                                           << "ab cd" << 5;
}

void PlatformTest::single_line_text_turns_breaks_into_blanks() {
    QFETCH(int, limit);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, cursor_after);

    SingleLineText3D box;
    box.set_max_length(limit);
    box.set_text(start);
    put_cursor(box, cursor);
    // Created after set_text(), so that the starting text is not counted.
    QSignalSpy changed(&box, &SingleLineText3D::changed);
    paste_into(&box, pasted);
    QCOMPARE(box.text(), expected);
    QCOMPARE(shown_in(box), expected);
    QCOMPARE(box.cursorPosition(), cursor_after);
    // The window hears of the text it keeps, once.
    QCOMPARE(changed.count(), 1);
}

// In each row, shown is what the Qt editor holds, typed_x is what text() gives once an x is added
// at the end, and alike is another string that looks the same in the box as given does.
void PlatformTest::program_text_comes_back_as_given_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed_x");
    QTest::addColumn<QString>("alike");
    QTest::newRow("multi, bare line feeds") << true << "Shake.\nStrain."
                                            << "Shake.\nStrain."
                                            << "Shake.\r\nStrain.x"
                                            << "Shake.\r\nStrain.";
    QTest::newRow("multi, carriage returns alone") << true << "Shake.\rStrain."
                                                   << "Shake.\nStrain."
                                                   << "Shake.\r\nStrain.x"
                                                   << "Shake.\r\nStrain.";
    // QPlainTextEdit hands a no-break space back as a plain one, so the original can only be
    // returned if the box remembers what it was given.
    QTest::newRow("multi, a no-break space") << true << "1\u00a0oz"
                                             << "1 oz"
                                             << "1 ozx"
                                             << "1 oz";
    QTest::newRow("single, CR LF") << false << "Abc\r\nDef"
                                   << "Abc Def"
                                   << "Abc Defx"
                                   << "Abc Def";
}

void PlatformTest::program_text_comes_back_as_given() {
    QFETCH(bool, multi);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(QString, typed_x);
    QFETCH(QString, alike);

    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_text(given);
    QCOMPARE(shown_in(*box), shown);
    // The editor alone could not answer this: it holds the same line feed whether the program gave
    // a bare LF or a lone CR.
    QCOMPARE(box->text(), given);

    // Changed, the box gives what it shows; changed back, what it was given.
    QTest::keyClick(box->widget(), Qt::Key_End, multi ? Qt::ControlModifier : Qt::NoModifier);
    // The cursor now stands behind the last character. In the multi-line box that took Control
    // with End, since End alone stops at the end of the current line.
    QTest::keyClicks(box->widget(), QStringLiteral("x"));
    QCOMPARE(box->text(), typed_x);
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(box->text(), given);

    // A text shown alike changes nothing on screen, but it is the one the box gives now.
    QSignalSpy changed(box->widget(), SIGNAL(changed()));
    box->set_text(alike);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(box->text(), alike);
}

void PlatformTest::text_changed_once_per_change_data() {
    QTest::addColumn<bool>("multi");
    QTest::newRow("single") << false;
    QTest::newRow("multi") << true;
}

void PlatformTest::text_changed_once_per_change() {
    QFETCH(bool, multi);
    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_max_length(4);
    // The signal is named as a string because widget() is typed as a plain widget, which declares
    // no changed(). The spy looks the name up in the object's real class at run time.
    QSignalSpy changed(box->widget(), SIGNAL(changed()));

    QTest::keyClicks(box->widget(), QStringLiteral("abc"));
    QCOMPARE(changed.count(), 3);

    // The box already shows this text, so the count has to stay at 3.
    box->set_text(QStringLiteral("abc"));
    QCOMPARE(changed.count(), 3);

    // Replacing the whole text is one change, not a clearing followed by a filling, so the count
    // goes from 3 to 4.
    box->set_text(QStringLiteral("xyz"));
    QCOMPARE(changed.count(), 4);

    // Typing at the limit is refused and changes nothing.
    QTest::keyClick(box->widget(), Qt::Key_End);
    QTest::keyClicks(box->widget(), QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("xyz1"));
    // Three of four places were taken, so the 1 went in and was counted, and the refused 2 sent no
    // signal.
    QCOMPARE(changed.count(), 5);

    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(changed.count(), 6);
}

void PlatformTest::multi_line_text_keeps_crlf() {
    MultiLineText3D box;
    QSignalSpy changed(&box, &MultiLineText3D::changed);
    box.set_text(QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(box.text(), QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(changed.count(), 1);
    // The editor keeps a line feed where this text has CR LF. Comparing the two without allowing
    // for that would report the same text as a change.
    box.set_text(QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(changed.count(), 1);
}

void PlatformTest::text_focus_and_keys() {
    QWidget window;
    auto* first = new SingleLineText3D(&window);
    auto* second = new MultiLineText3D(&window);
    second->move(0, 40);
    // The focus spies must exist before the window is shown, because the first focus arrives with
    // its activation and would otherwise be missed.
    QSignalSpy first_in(first, &SingleLineText3D::got_focus);
    QSignalSpy first_out(first, &SingleLineText3D::lost_focus);
    QSignalSpy second_in(second, &MultiLineText3D::got_focus);
    QSignalSpy keys(second, &MultiLineText3D::key_pressed);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The window's first focus goes to its first control, which hears of it.
    QVERIFY(first->hasFocus());
    QCOMPARE(first_in.count(), 1);

    // The focus is moved by code but with the Tab reason, and that reason has to come out as the
    // first argument of lost_focus.
    second->setFocus(Qt::TabFocusReason);
    QCOMPARE(first_out.count(), 1);
    QCOMPARE(first_out.at(0).at(0).value<Qt::FocusReason>(), Qt::TabFocusReason);
    QCOMPARE(second_in.count(), 1);

    QTest::keyClick(second, Qt::Key_Q);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Q));

    // Another window taking the keyboard moves no focus between this window's controls.
    QSignalSpy second_out(second, &MultiLineText3D::lost_focus);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Qt also sends focus events to the focused control when its window loses and regains
    // activation. The box has to keep those from its own signals, so second_out stays at 0 and
    // second_in at 1.
    QCOMPARE(second_out.count(), 0);
    QCOMPARE(second_in.count(), 1);
    QVERIFY(second->hasFocus());

    // A click elsewhere says that the mouse took the focus.
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(second_out.count(), 1);
    QCOMPARE(second_out.at(0).at(0).value<Qt::FocusReason>(), Qt::MouseFocusReason);
}

void PlatformTest::text_font_is_the_mapped_family() {
    SingleLineText3D box;
    box.setFont(platform::design_font(QStringLiteral("Arial"), 10.8, true, true));
    // QFontInfo describes the font that was really found, not the one asked for, so this also
    // fails if the mapped family is not installed.
    const QFontInfo info(box.font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(info.bold());
    QVERIFY(info.italic());
}

void PlatformTest::text_box_draws_a_sunken_frame_round_its_text_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    // Eight sentences are far more than a box of 160 by 60 pixels can show, so the text has to
    // overflow and bring up the vertical scroll bar.
    const QString long_text =
        QStringLiteral("Shake with ice and strain into a chilled glass. ").repeated(8);
    // Lower than a line edit asks, just as high, and higher by an odd and an even amount.
    QTest::newRow("single, low") << false << 19 << 7.8 << "1 1/2";
    QTest::newRow("single, as asked") << false << 25 << 9.6 << "The LRDT Lineup:";
    QTest::newRow("single, one spare") << false << 29 << 10.8 << "Old Fashioned";
    QTest::newRow("single, spare") << false << 33 << 7.8 << "10";
    QTest::newRow("multi, short") << true << 60 << 9.0 << "Stir.\nStrain.";
    QTest::newRow("multi, with scroll bar") << true << 60 << 9.0 << long_text;
}

// The look the program's boxes have always had: a one-pixel sunken panel filled with the text
// background, holding a frameless editor one pixel in.
void PlatformTest::text_box_draws_a_sunken_frame_round_its_text() {
    QFETCH(bool, multi);
    QFETCH(int, height);
    QFETCH(double, points);
    QFETCH(QString, text);
    const QRect place(4, 4, 160, height);
    const QFont font = platform::design_font(QStringLiteral("Arial"), points, true, true);

    QWidget window;
    window.resize(2 * place.right(), place.bottom() + 8);
    std::unique_ptr<Text3D> made = make_box(multi);
    // Ownership passes from made to the window, which deletes the box as its child once
    // setParent() below has run.
    QWidget* box = made.release()->widget();
    box->setParent(&window);
    box->setGeometry(place);
    box->setFont(font);
    if (multi)
        static_cast<MultiLineText3D*>(box)->setPlainText(text);
    else
        static_cast<SingleLineText3D*>(box)->setText(text);

    // From here on the expected picture is put together from plain Qt widgets. It gets the same
    // text, size and font as the box, so a difference of a single pixel in frame, margin or text
    // position fails the test.
    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setBackgroundRole(QPalette::Base);
    frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    if (multi) {
        auto* editor = new QPlainTextEdit(text, frame);
        editor->setFrameStyle(QFrame::NoFrame);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(editor);
    } else {
        auto* editor = new QLineEdit(text, frame);
        editor->setFrame(false);
        layout->addWidget(editor);
    }
    // The copy has the size of the box but stands to its right: place.right() is 163, so it moves
    // from x 4 to x 171, clear of the box.
    frame->setGeometry(place.translated(place.right() + 4, 0));
    // The font set on the frame is passed on to the editor inside it, so the editor needs no call
    // of its own.
    frame->setFont(font);

    // Neither has the focus, whose cursor would show in one alone.
    window.setFocusPolicy(Qt::StrongFocus);
    window.setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(render(*box), render(*frame));
}

void PlatformTest::symbol_caption_draws_check_mark() {
    const QFont wingdings = platform::design_font(QStringLiteral("Wingdings"), 18, true);

    platform::Panel3D tried;
    tried.resize(25, 25);
    tried.setFont(wingdings);
    tried.set_background(Qt::white);
    // With this setting U+00FC is drawn as the check mark U+2714, while caption() must go on
    // giving the character that was set. Translating the stored caption instead of the drawn one
    // would break the comparison below.
    tried.set_symbol_font(true);
    tried.set_caption(QStringLiteral("\u00fc"));
    QCOMPARE(tried.caption(), QStringLiteral("\u00fc"));

    platform::Panel3D tick;
    tick.resize(25, 25);
    tick.setFont(wingdings);
    tick.set_background(Qt::white);
    tick.set_caption(QStringLiteral("\u2714"));

    platform::Panel3D letter;
    letter.resize(25, 25);
    letter.setFont(wingdings);
    letter.set_background(Qt::white);
    letter.set_caption(QStringLiteral("\u00fc"));

    // Equal pictures show that the character was translated. The letter panel, with the setting
    // off, rules out that they are equal only because no caption was drawn.
    QCOMPARE(render(tried), render(tick));
    QVERIFY(render(tried) != render(letter));
}

void PlatformTest::panel_line_breaks() {
    // The panels differ in their caption alone, so the picture for LF can serve as the expected
    // one for CR LF and CR. Each panel is a temporary that lives until its render() has returned.
    auto panel_with = [](const QString& caption) {
        auto panel = std::make_unique<platform::Panel3D>();
        panel->resize(200, 80);
        panel->set_caption(caption);
        return panel;
    };
    const QImage lf = render(*panel_with(QStringLiteral("one\ntwo")));
    QCOMPARE(render(*panel_with(QStringLiteral("one\r\ntwo"))), lf);
    QCOMPARE(render(*panel_with(QStringLiteral("one\rtwo"))), lf);
    // If breaks were drawn as blanks or not at all, the two matches above would prove nothing, so
    // a real blank has to look different.
    QVERIFY(render(*panel_with(QStringLiteral("one two"))) != lf);
}

void PlatformTest::panel_clicks() {
    QWidget window;
    auto* panel = new platform::Panel3D(&window);
    panel->setGeometry(10, 10, 40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(panel, &platform::Panel3D::clicked);
    QSignalSpy double_clicked(panel, &platform::Panel3D::double_clicked);

    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    QTest::mouseClick(panel, Qt::RightButton);
    // The right button must not count as a click, so the total stays at 1.
    QCOMPARE(clicked.count(), 1);

    // Pressed inside, let go outside: no click.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 20));
    // Positions are in the panel's own coordinates, so a release at (60, 60) falls outside its 40
    // by 40 pixels.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(clicked.count(), 1);

    // A double click arrives as press, release, double click, release.
    QTest::mouseClick(panel, Qt::LeftButton);
    QTest::mouseDClick(panel, Qt::LeftButton);
    QTest::mouseRelease(panel, Qt::LeftButton);
    QCOMPARE(double_clicked.count(), 1);
    // Only the plain click raises this, from 1 to 2. The release that ends the double click must
    // not be taken for a second click.
    QCOMPARE(clicked.count(), 2);
}

void PlatformTest::command_button_styles_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("style");
    QTest::newRow("picture and caption") << "&Next"
                                         << ":/icons/next.svg" << int(Qt::ToolButtonTextUnderIcon);
    QTest::newRow("picture only") << ""
                                  << ":/icons/arrow_up.svg" << int(Qt::ToolButtonIconOnly);
    QTest::newRow("caption only") << "Start &Over"
                                  << "" << int(Qt::ToolButtonTextOnly);
}

void PlatformTest::command_button_styles() {
    QFETCH(QString, caption);
    QFETCH(QString, picture);
    QFETCH(int, style);
    platform::Command3D button(caption, picture);
    QCOMPARE(int(button.toolButtonStyle()), style);
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    if (!picture.isEmpty()) {
        QCOMPARE(button.iconSize(), QSize(32, 32));
        // A null pixmap here means the SVG image plugin did not load.
        QVERIFY(!button.icon().pixmap(32, 32).isNull());
    }
    // The letter behind the ampersand becomes the shortcut, Alt+N for "&Next" and Alt+O for "Start
    // &Over". With an empty caption there is nothing to derive one from.
    if (!caption.isEmpty())
        QCOMPARE(button.shortcut(), QKeySequence::mnemonic(caption));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(81, 57);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void PlatformTest::font_mapping_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
    QTest::newRow("Century Schoolbook") << "Century Schoolbook"
                                        << "C059";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Wingdings") << "Wingdings"
                               << "DejaVu Sans";
    // A name that needs no mapping has to pass through unchanged.
    QTest::newRow("unknown name") << "DejaVu Serif"
                                  << "DejaVu Serif";
}

void PlatformTest::font_mapping() {
    QFETCH(QString, design);
    QFETCH(QString, family);
    QCOMPARE(platform::mapped_family(design), family);

    const QFont font = platform::design_font(design, 7.8, true, true);
    // mapped_family() only gives a name. QFontInfo tells which font Qt finds for it, so a family
    // missing from the system is noticed here, where Qt would otherwise substitute another without
    // a word.
    const QFontInfo info(font);
    // fontconfig names the URW face "C059 [UKWN]".
    QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
    QVERIFY(info.bold());
    QVERIFY(info.italic());
    QCOMPARE(font.pointSizeF(), 7.8);
}

void PlatformTest::native_folder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("in_data_home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("current directory") << ""
                                       << ""
                                       << "";
    QTest::newRow("second folder") << "C:\\POURBOOK\\"
                                   << "/pourbook/"
                                   << "";
    // Neither letter case nor the closing backslash may matter: this text has to lead to the same
    // folder as the row before it.
    QTest::newRow("second folder, other case, no slash") << "c:\\PourBook"
                                                         << "/pourbook/"
                                                         << "";
    // For any other folder the drive stays part of the path, backslashes turn into slashes and a
    // closing slash is added, so a file name can be appended directly.
    QTest::newRow("any other folder") << "D:\\BAR\\TABS"
                                      << ""
                                      << "D:/BAR/TABS/";
}

void PlatformTest::native_folder() {
    QFETCH(QString, text);
    QFETCH(QString, in_data_home);
    QFETCH(QString, expected);
    QTemporaryDir data_home;
    QVERIFY(data_home.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    const QString folder = platform::native_folder(text);
    // Restored before the comparison, since a failing QCOMPARE leaves the function at once and
    // later tests would see the path of a deleted directory.
    qputenv("XDG_DATA_HOME", saved);

    // Rows are built before the temporary directory exists, so they hold only the part below it.
    // An empty in_data_home means that expected is already complete.
    if (!in_data_home.isEmpty())
        expected = data_home.path() + in_data_home;
    QCOMPARE(folder, expected);
}

void PlatformTest::wait_cursor_restored_on_exception() {
    QVERIFY(!QApplication::overrideCursor());
    try {
        // The cursor is tied to the lifetime of busy. The exception ends that lifetime before the
        // handler runs, so the check after the block sees whether the destructor removed the
        // override cursor.
        platform::WaitCursor busy;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("engine failed");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!QApplication::overrideCursor());
}

void PlatformTest::clipboard_text() {
    platform::set_clipboard_text(QStringLiteral("Margarita\r\n2 oz Tequila\r\n"));
    // Both CR LF pairs must come through the clipboard unchanged, including the one at the very
    // end.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Margarita\r\n2 oz Tequila\r\n"));
}

void PlatformTest::message_box_question_data() {
    QTest::addColumn<bool>("press_yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void PlatformTest::message_box_question() {
    QFETCH(bool, press_yes);
    bool seen = false;
    // Queued before the box exists. The zero-delay timer fires when an event loop next runs, which
    // is inside ask_yes_no(), and by then the box is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // If another widget or none is active, seen stays false and the check after the call
        // fails, so the test cannot pass without a box having been looked at.
        if (!box)
            return;
        seen = true;
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->windowTitle(), QStringLiteral("Exit"));
        // The caller passes a lone CR between the two lines, and the box has to receive it as a
        // line feed.
        QCOMPARE(box->text(), QStringLiteral("Leave?\nReally?"));
        // This click closes the box, and so decides the answer and lets ask_yes_no() return.
        box->button(press_yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const bool answer = platform::dialogs().ask_yes_no(nullptr, QStringLiteral("Exit"),
                                                       QStringLiteral("Leave?\rReally?"));
    QVERIFY(seen);
    QCOMPARE(answer, press_yes);
}

void PlatformTest::message_box_inform_icon() {
    // Starts at a value the box must not have. If the lambda finds no message box, icon stays
    // Information and the comparison with NoIcon fails.
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        }
    });
    platform::dialogs().inform(nullptr, QString(), QStringLiteral("Please enter a correct unit!"),
                               platform::MessageIcon::None);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void PlatformTest::message_box_icons_are_the_programs_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("picture");
    QTest::newRow("information") << int(platform::MessageIcon::Information)
                                 << int(QMessageBox::Information)
                                 << QStringLiteral(":/icons/information.svg");
    QTest::newRow("question") << int(platform::MessageIcon::Question) << int(QMessageBox::Question)
                              << QStringLiteral(":/icons/question.svg");
    QTest::newRow("warning") << int(platform::MessageIcon::Warning) << int(QMessageBox::Warning)
                             << QStringLiteral(":/icons/warning.svg");
    QTest::newRow("critical") << int(platform::MessageIcon::Critical) << int(QMessageBox::Critical)
                              << QStringLiteral(":/icons/critical.svg");
}

// Each box keeps its kind of icon and shows the program's own picture of it at 32 pixels, under
// whichever style the application has; its buttons keep the application's style.
void PlatformTest::message_box_icons_are_the_programs() {
    QFETCH(int, kind);
    QFETCH(int, expected);
    QFETCH(QString, picture);
    const QString original = QApplication::style()->name();
    // Going through two styles shows that the picture belongs to the program: an icon taken from
    // the style could change between the passes.
    for (const QString& key : {original, QStringLiteral("windows")}) {
        QApplication::setStyle(key);
        const auto box = platform::message_box(nullptr, QStringLiteral("Title"),
                                               QStringLiteral("Text"), platform::MessageIcon(kind));
        QCOMPARE(int(box->icon()), expected);
        // Both sides must be in one pixel format for the comparison, while the format behind a
        // pixmap depends on the platform.
        QCOMPARE(box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 testing_support::svg_drawn_now(picture, QSize(32, 32)));
        // The pointers are compared, so a button given a style object of its own fails even if
        // that style looks the same.
        QCOMPARE(box->button(QMessageBox::Ok)->style(), QApplication::style());
    }
    // The style belongs to the whole application, so without this later widgets would be drawn in
    // "windows".
    QApplication::setStyle(original);
}

// Widgets need a QApplication, which this main() creates before running the slots. The .moc file
// is included because a Q_OBJECT class defined in a .cpp file has its meta-object code generated
// there.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
