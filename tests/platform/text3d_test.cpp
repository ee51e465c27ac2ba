// The two text boxes on real widgets: the typing limit in whole characters, line breaks, the text
// the program gives and gets back, their notifications, focus and keys, font and sunken frame.
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "platform_fixture.h"
#include "typing.h"

#include <QFontInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using platform::MultiLineText3D;
using platform::SingleLineText3D;
using platform::Text3D;
using testing_support::paste_into;
using testing_support::render;
using testing_support::type_character;

namespace {

// The position counts in the widget's own text, where a line break is one place and not the two
// characters of CR LF. It must lie within the text already set: 2 in "abcd" stands between b and
// c.
void put_cursor(Text3D& box, int at) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box.widget())) {
        // textCursor() gives a copy, so moving it does nothing in the editor until setTextCursor()
        // puts it back.
        QTextCursor c = lines->textCursor();
        c.setPosition(at);
        lines->setTextCursor(c);
    } else {
        qobject_cast<QLineEdit*>(box.widget())->setCursorPosition(at);
    }
}

// What the box shows, as the line or text edit holds it.
QString shown_in(const Text3D& box) {
    // toPlainText() separates lines with a bare line feed and turns a no-break space into a plain
    // one, so this can differ from what box.text() gives for the same box.
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(box.widget()))
        return lines->toPlainText();
    return qobject_cast<const QLineEdit*>(box.widget())->text();
}

// A box of either kind, for what both do alike.
std::unique_ptr<Text3D> make_box(bool multi) {
    // The caller owns the box. One that is to live under a Qt parent must first be released from
    // its pointer, as the frame test does, or it would be deleted twice.
    if (multi)
        return std::make_unique<MultiLineText3D>();
    return std::make_unique<SingleLineText3D>();
}

} // namespace

// Qt Test runs the private slots; one ending in _data fills a table, and its namesake then runs
// once for each row. The class has no fields and each run builds its own boxes, so no row depends
// on one before it.
class Text3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
};

// The limit itself, five, is set in text_limit(). The start text comes from the program and typed
// goes in key by key, with a line feed standing for the Return key.
void Text3DTest::text_limit_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The keys a to e fill the five places, and f and g are refused.
    QTest::newRow("single, typing past the end") << false << "" << 0 << "abcdefg"
                                                 << "abcde";
    // Four letters leave room for one: X goes in at the cursor, Y and Z are refused, and c and d
    // behind it are not pushed out.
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

// Runs in two halves on one box: first typing up to the limit, then a program text that is already
// over it.
void Text3DTest::text_limit() {
    QFETCH(bool, multi);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_max_length(5);
    box->set_text(start);
    put_cursor(*box, cursor);
    // Each key meets the limit by itself. In the line break row "ab" and Return make four
    // characters, c makes five, and d and e find no room.
    for (QChar ch : typed) {
        if (ch == QLatin1Char('\n'))
            QTest::keyClick(box->widget(), Qt::Key_Return);
        else
            QTest::keyClicks(box->widget(), QString(ch));
    }
    // A break comes back from text() as CR LF, although the editor holds it as one.
    QCOMPARE(box->text(), expected);

    // The limit is on typing only: a longer text from the program shows whole, typing into it
    // adds nothing, and deleting from it works.
    box->set_text(QStringLiteral("123456789"));
    QCOMPARE(box->text(), QStringLiteral("123456789"));
    // The digits hold no line break, so End reaches the end of the whole text in both kinds of
    // box, and the next two keys act on the last digit.
    QTest::keyClick(box->widget(), Qt::Key_End);
    QTest::keyClicks(box->widget(), QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("123456789"));
    // Eight characters are still over the limit of five, so a check on the length after the edit
    // must not refuse a deletion.
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("12345678"));
}

// The pasted column chooses between bringing the input in as one paste, which may have to be cut,
// and typing it as one character, which is taken or refused whole.
void Text3DTest::text_limit_keeps_whole_characters_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The lemon lies beyond the first 65536 code points and takes a surrogate pair. "abcd" and a
    // lemon are thus six UTF-16 units but five characters, and a cut after five units would leave
    // half a pair.
    const QString lemon = QStringLiteral("\U0001F34B");
    // Two regional indicators make one flag: four units, two code points, one character.
    const QString flag_de = QStringLiteral("\U0001F1E9\U0001F1EA");
    // Three emoji held together by two zero-width joiners: 2 + 1 + 2 + 1 + 2 = 8 units, still one
    // character. Cut at a joiner, it would show as a different picture.
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");
    // The limit is five characters; an emoji is two UTF-16 units, or more.
    QTest::newRow("single, a typed emoji as the fifth")
        << false << "abcd" << 4 << false << lemon << "abcd" + lemon;
    // The five letters fill the box, so the emoji is refused with both its units.
    QTest::newRow("single, a typed emoji past the limit")
        << false << "abcde" << 5 << false << lemon << "abcde";
    // Two places are free: d takes the fourth and the first lemon the fifth, and the second lemon
    // is dropped.
    QTest::newRow("single, a paste cut before an emoji")
        << false << "abc" << 3 << true << "d" + lemon + lemon << "abcd" + lemon;
    // One place is free, so only the first lemon goes in at the cursor; the c and d after it stay.
    QTest::newRow("single, a paste between letters")
        << false << "abcd" << 2 << true << lemon + lemon << "ab" + lemon + "cd";
    // The e and its combining accent together are the fifth character, and the f would be the
    // sixth.
    QTest::newRow("single, a letter keeps its mark") << false << "abcd" << 4 << true << "e\u0301f"
                                                     << "abcde\u0301";
    // The accent joins the e already there and the count stays at five, so even a full box has to
    // take it.
    QTest::newRow("single, a mark typed onto the last letter")
        << false << "abcde" << 5 << false << "\u0301"
        << "abcde\u0301";
    // Four indicators in a row pair off from the left. The first pair is the fifth character, and
    // the second flag is dropped whole.
    QTest::newRow("single, a flag is one character")
        << false << "abcd" << 4 << true << flag_de + QStringLiteral("\U0001F1EB\U0001F1F7")
        << "abcd" + flag_de;
    // All eight units of the family fill the one free place, and the x after it is cut.
    QTest::newRow("single, a family is one character")
        << false << "abcd" << 4 << true << family + "x"
        << "abcd" + family;
    // The d is the fourth character, the lemon the fifth, and the x finds no room.
    QTest::newRow("multi, a paste cut before an emoji")
        << true << "abc" << 3 << true << "d" + lemon + "x"
        << "abcd" + lemon;
    // The c is the third character and the break takes the fourth and fifth, so the lemon is left
    // out. A break is thus the one thing here that counts by its stored length.
    QTest::newRow("multi, a line break still counts twice")
        << true << "ab" << 2 << true << "c\n" + lemon << "abc\r\n";
}

void Text3DTest::text_limit_keeps_whole_characters() {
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
    // Both ways start from the same cursor and limit, so a row differs only in how its input
    // arrives.
    if (pasted)
        paste_into(box->widget(), input);
    else
        type_character(box->widget(), input);
    QCOMPARE(box->text(), expected);
    // States the rule apart from the row's own text: no cut may leave one half of a surrogate
    // pair.
    QVERIFY(box->text().isValidUtf16());
}

// The rows with a limit of 0 are not cut at all, as the eleven characters of the second one show.
// cursor_after is the place just behind the pasted text.
void Text3DTest::single_line_text_turns_breaks_into_blanks_data() {
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor_after");
    // CR LF is one break and gives one blank, not two: three letters, a blank and three letters
    // put the cursor at 7.
    QTest::newRow("CR LF") << 0 << "" << 0 << "Abc\r\nDef"
                           << "Abc Def" << 7;
    // Each of the two characters is a break when it stands alone, so both give a blank.
    QTest::newRow("LF and CR alone") << 0 << "" << 0 << "Abc\nDef\rGhi"
                                     << "Abc Def Ghi" << 11;
    // Two breaks in a row give two blanks, which are not drawn together into one.
    QTest::newRow("an empty line") << 0 << "" << 0 << "a\r\n\r\nb"
                                   << "a  b" << 4;
    // The line separator, paragraph separator, next line and vertical tab characters each become
    // one blank, so five letters and four blanks end at 9.
    QTest::newRow("Unicode's own breaks") << 0 << "" << 0 << "a\u2028b\u2029c\u0085d\ve"
                                          << "a b c d e" << 9;
    // The cursor starts at 1 and the paste is three characters long once its break is a blank, so
    // it ends at 4, before the Y.
    QTest::newRow("into the middle") << 0 << "XY" << 1 << "a\r\nb"
                                     << "Xa bY" << 4;
    // The blank replaces the break before the limit is applied: a, b, blank, c, d make five.
    // Counted as CR LF, the break would have left no room for the d.
    QTest::newRow("a break is one character of the limit") << 5 << "" << 0 << "ab\r\ncdef"
                                                           << "ab cd" << 5;
}

void Text3DTest::single_line_text_turns_breaks_into_blanks() {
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
    // The spy is made after set_text(), so that it counts the paste alone.
    QSignalSpy changed(&box, &SingleLineText3D::changed);
    paste_into(&box, pasted);
    QCOMPARE(box.text(), expected);
    // text() may give back something other than what is shown, as the next test checks, so the
    // widget's own text is compared too.
    QCOMPARE(shown_in(box), expected);
    QCOMPARE(box.cursorPosition(), cursor_after);
    // The window hears of the text it keeps, once.
    QCOMPARE(changed.count(), 1);
}

// For each given text: what the widget shows, what text() gives once an x is typed at the end, and
// another text that looks the same on screen.
void Text3DTest::program_text_comes_back_as_given_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed_x");
    QTest::addColumn<QString>("alike");
    // Untouched, the bare line feed comes back as it was given. Once the box is edited its text is
    // built from what it shows, with CR LF between the lines.
    QTest::newRow("multi, bare line feeds") << true << "Shake.\nStrain."
                                            << "Shake.\nStrain."
                                            << "Shake.\r\nStrain.x"
                                            << "Shake.\r\nStrain.";
    QTest::newRow("multi, carriage returns alone") << true << "Shake.\rStrain."
                                                   << "Shake.\nStrain."
                                                   << "Shake.\r\nStrain.x"
                                                   << "Shake.\r\nStrain.";
    // The no-break space shows as a plain one, so it is lost in the edited text, but comes back
    // when the edit is undone.
    QTest::newRow("multi, a no-break space") << true << "1\u00a0oz"
                                             << "1 oz"
                                             << "1 ozx"
                                             << "1 oz";
    QTest::newRow("single, CR LF") << false << "Abc\r\nDef"
                                   << "Abc Def"
                                   << "Abc Defx"
                                   << "Abc Def";
}

void Text3DTest::program_text_comes_back_as_given() {
    QFETCH(bool, multi);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QFETCH(QString, typed_x);
    QFETCH(QString, alike);

    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_text(given);
    // In three of the four rows the shown and the given text differ, so text() cannot be answered
    // from the widget's content alone.
    QCOMPARE(shown_in(*box), shown);
    QCOMPARE(box->text(), given);

    // Changed, the box gives what it shows; changed back, what it was given.
    QTest::keyClick(box->widget(), Qt::Key_End, multi ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(box->widget(), QStringLiteral("x"));
    QCOMPARE(box->text(), typed_x);
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(box->text(), given);

    // A text shown alike changes nothing on screen, but it is the one the box gives now.
    QSignalSpy changed(box->widget(), SIGNAL(changed()));
    // The new text must replace the given one even though nothing is signalled. Otherwise text()
    // would go on giving the older one.
    box->set_text(alike);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(box->text(), alike);
}

void Text3DTest::text_changed_once_per_change_data() {
    QTest::addColumn<bool>("multi");
    QTest::newRow("single") << false;
    QTest::newRow("multi") << true;
}

void Text3DTest::text_changed_once_per_change() {
    QFETCH(bool, multi);
    const std::unique_ptr<Text3D> box = make_box(multi);
    box->set_max_length(4);
    // The signal is looked up by name at run time because widget() gives a plain QWidget, which
    // declares no changed().
    QSignalSpy changed(box->widget(), SIGNAL(changed()));

    QTest::keyClicks(box->widget(), QStringLiteral("abc"));
    QCOMPARE(changed.count(), 3);

    // The program sets the text that is already there, so the count stays at 3.
    box->set_text(QStringLiteral("abc"));
    QCOMPARE(changed.count(), 3);

    // Replacing the whole text counts as one change, not as a removal and an insertion.
    box->set_text(QStringLiteral("xyz"));
    QCOMPARE(changed.count(), 4);

    // Typing at the limit is refused and changes nothing.
    QTest::keyClick(box->widget(), Qt::Key_End);
    // The 1 takes the fourth and last place and signals once; the 2 is refused without a signal,
    // so 4 becomes 5 and not 6.
    QTest::keyClicks(box->widget(), QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("xyz1"));
    QCOMPARE(changed.count(), 5);

    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    QCOMPARE(changed.count(), 6);
}

void Text3DTest::multi_line_text_keeps_crlf() {
    MultiLineText3D box;
    QSignalSpy changed(&box, &MultiLineText3D::changed);
    box.set_text(QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(box.text(), QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(changed.count(), 1);
    // The editor holds a bare line feed where this text has CR LF. The comparison must allow for
    // that, or setting the same text again would signal a change.
    box.set_text(QStringLiteral("Shake.\r\nStrain."));
    QCOMPARE(changed.count(), 1);
}

void Text3DTest::text_focus_and_keys() {
    QWidget window;
    auto* first = new SingleLineText3D(&window);
    auto* second = new MultiLineText3D(&window);
    // Both boxes start in the window's top left corner, and the second would cover the first,
    // which is clicked below.
    second->move(0, 40);
    // The spies must be there before the window is shown, because the first focus arrives when it
    // becomes active.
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

    // The reason given here must reach the box that loses the focus, not only the one that gains
    // it.
    second->setFocus(Qt::TabFocusReason);
    QCOMPARE(first_out.count(), 1);
    QCOMPARE(first_out.at(0).at(0).value<Qt::FocusReason>(), Qt::TabFocusReason);
    QCOMPARE(second_in.count(), 1);

    QTest::keyClick(second, Qt::Key_Q);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_Q));

    // Another window taking the keyboard moves no focus between this window's controls.
    QSignalSpy second_out(second, &MultiLineText3D::lost_focus);
    // When windows trade places, Qt sends the focused widget a focus-out and later a focus-in with
    // the reason ActiveWindowFocusReason. The box must pass on neither, so both counts stay as
    // they were.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(second_out.count(), 0);
    QCOMPARE(second_in.count(), 1);
    // The box has kept its place in the window throughout, so the silence above is not for want of
    // focus.
    QVERIFY(second->hasFocus());

    // A click elsewhere says that the mouse took the focus.
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(second_out.count(), 1);
    QCOMPARE(second_out.at(0).at(0).value<Qt::FocusReason>(), Qt::MouseFocusReason);
}

void Text3DTest::text_font_is_the_mapped_family() {
    SingleLineText3D box;
    box.setFont(platform::design_font(QStringLiteral("Arial"), 10.8, true, true));
    // QFontInfo tells which font was really matched, while QFont would only repeat what was asked
    // for. The check therefore needs Liberation Sans to be installed.
    const QFontInfo info(box.font());
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    QVERIFY(info.bold());
    QVERIFY(info.italic());
}

void Text3DTest::text_box_draws_a_sunken_frame_round_its_text_data() {
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    // Eight sentences wrapped in a box 160 pixels wide need more lines than 60 pixels can hold,
    // which brings up the vertical scroll bar.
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
void Text3DTest::text_box_draws_a_sunken_frame_round_its_text() {
    // Compares pixels: the box stands beside a model built here from stock Qt widgets, with the
    // same size, font and text.
    QFETCH(bool, multi);
    QFETCH(int, height);
    QFETCH(double, points);
    QFETCH(QString, text);
    const QRect place(4, 4, 160, height);
    const QFont font = platform::design_font(QStringLiteral("Arial"), points, true, true);

    QWidget window;
    window.resize(2 * place.right(), place.bottom() + 8);
    std::unique_ptr<Text3D> made = make_box(multi);
    // The window becomes the owner through setParent(), so the pointer has to give the box up.
    QWidget* box = made.release()->widget();
    box->setParent(&window);
    box->setGeometry(place);
    box->setFont(font);
    // The text goes in through Qt's own setters, and not through set_text(), just as the model's
    // editor gets it.
    if (multi)
        static_cast<MultiLineText3D*>(box)->setPlainText(text);
    else
        static_cast<SingleLineText3D*>(box)->setText(text);

    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setBackgroundRole(QPalette::Base);
    // A child widget does not paint its background by itself; without this the window's colour
    // would show in the gap round the editor.
    frame->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(frame);
    // The margin is counted from inside the panel's own one-pixel line, so the editor begins two
    // pixels from the outer edge.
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
    // right() is the last column inside: 4 + 160 - 1 = 163. The model moves by 167 to column 171,
    // clear of the box, and keeps its height and size.
    frame->setGeometry(place.translated(place.right() + 4, 0));
    // The editor inside inherits the font from the frame.
    frame->setFont(font);

    // Neither has the focus, whose cursor would show in one alone.
    window.setFocusPolicy(Qt::StrongFocus);
    // Asked for before the window is shown, so that the focus lands here on activation and not on
    // the first box.
    window.setFocus();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(render(*box), render(*frame));
}

QTEST_MAIN(Text3DTest)
#include "text3d_test.moc"
