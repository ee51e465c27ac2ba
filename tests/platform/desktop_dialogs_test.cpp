// The desktop services and the QMessageBox-backed dialogs: the wait cursor, the clipboard, the
// question and information boxes answered as a user would, and the program's own icons.
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "svg_drawn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <stdexcept>

// Runs the desktop helpers and message boxes in a live QApplication and reads the outcome back
// from Qt itself: the override cursor, the clipboard and the box on screen. ask_yes_no() and
// inform() do not return until their box is answered, so those tests first queue a zero-delay
// timer, whose lambda inspects the active modal widget and presses a button from within the box's
// own event loop. The icon test builds boxes without running them, and changes the application
// style, which it sets back at the end.
class DesktopDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wait_cursor_restored_on_exception();
    void clipboard_text();
    void message_box_question_data();
    void message_box_question();
    void message_box_inform_icon();
    void message_box_icons_are_the_programs_data();
    void message_box_icons_are_the_programs();
};

void DesktopDialogsTest::wait_cursor_restored_on_exception() {
    QVERIFY(!QApplication::overrideCursor());
    try {
        // The throw leaves the block while busy is alive, so unwinding runs its destructor. The
        // null checks on either side show that no override cursor was set before and that none is
        // left over.
        platform::WaitCursor busy;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw std::runtime_error("engine failed");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!QApplication::overrideCursor());
}

void DesktopDialogsTest::clipboard_text() {
    platform::set_clipboard_text(QStringLiteral("Margarita\r\n2 oz Tequila\r\n"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Margarita\r\n2 oz Tequila\r\n"));
}

void DesktopDialogsTest::message_box_question_data() {
    QTest::addColumn<bool>("press_yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void DesktopDialogsTest::message_box_question() {
    QFETCH(bool, press_yes);
    bool seen = false;
    // Nothing runs yet: the lambda waits for an event loop, and the one that picks it up is that
    // of the box opened by ask_yes_no() below. The click at its end is what lets that call return.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        QCOMPARE(box->windowTitle(), QStringLiteral("Exit"));
        QCOMPARE(box->text(), QStringLiteral("Leave?\nReally?"));
        box->button(press_yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const bool answer = platform::dialogs().ask_yes_no(nullptr, QStringLiteral("Exit"),
                                                       QStringLiteral("Leave?\rReally?"));
    QVERIFY(seen);
    QCOMPARE(answer, press_yes);
}

void DesktopDialogsTest::message_box_inform_icon() {
    // Information is a value the box must not have, and buttons starts empty, so the comparisons
    // at the end fail if the lambda never met a message box.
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

void DesktopDialogsTest::message_box_icons_are_the_programs_data() {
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
void DesktopDialogsTest::message_box_icons_are_the_programs() {
    QFETCH(int, kind);
    QFETCH(int, expected);
    QFETCH(QString, picture);
    const QString original = QApplication::style()->name();
    // The second pass shows that the picture does not come from the style: it has to be the same
    // under the starting style and under "windows".
    for (const QString& key : {original, QStringLiteral("windows")}) {
        QApplication::setStyle(key);
        const auto box = platform::message_box(nullptr, QStringLiteral("Title"),
                                               QStringLiteral("Text"), platform::MessageIcon(kind));
        QCOMPARE(int(box->icon()), expected);
        // The image inside a pixmap can have a format of the platform's choosing, so it is brought
        // to a fixed one before the pixels are compared.
        QCOMPARE(box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 testing_support::svg_drawn_now(picture, QSize(32, 32)));
        QCOMPARE(box->button(QMessageBox::Ok)->style(), QApplication::style());
    }
    QApplication::setStyle(original);
}

QTEST_MAIN(DesktopDialogsTest)
#include "desktop_dialogs_test.moc"
