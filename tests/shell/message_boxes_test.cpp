// The message boxes as a screen reader meets them. The program is driven to show its messages
// and questions (the scripted stand-in records each), then each is built as the real box the
// program runs and walked: the box has a name (its title, or its text when the title is empty),
// its text is there to read as shown, its title bar shows the program's title where the box has
// none, no control in it lacks a name, and at device pixel ratio 2 (the test's QT_SCALE_FACTOR)
// its icon is not stretched from a 1x pixmap.
#include "accessibility_walk.h"
#include "editor/edit_drink.h"
#include "picture_recorder.h"
#include "platform/command3d.h"
#include "platform/dialogs.h"
#include "platform/line_breaks.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/printer.h"
#include "platform/program_info.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QMessageBox>
#include <QWindow>

using namespace testing_support;
using shell::OtherWindow;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Whether some static text of the box reads exactly the text.
bool reads(QAccessibleInterface* iface, const QString& text) {
    if (!iface)
        return false;
    if (iface->role() == QAccessible::StaticText && iface->text(QAccessible::Name) == text)
        return true;
    for (int i = 0; i < iface->childCount(); ++i) {
        if (reads(iface->child(i), text))
            return true;
    }
    return false;
}

QMessageBox::Icon expected_icon(const ShownBox& s) {
    if (s.kind == ShownBox::Kind::Question)
        return QMessageBox::Question;
    switch (s.icon) {
    case platform::MessageIcon::Information:
        return QMessageBox::Information;
    case platform::MessageIcon::Question:
        return QMessageBox::Question;
    case platform::MessageIcon::Warning:
        return QMessageBox::Warning;
    case platform::MessageIcon::Critical:
        return QMessageBox::Critical;
    case platform::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Every message and question the main window, its menus and the editor show on their own.
std::vector<ShownBox> the_programs_boxes() {
    ShellFixture f;
    shell::view_drink* w = f.open_numbered(2);
    if (!w)
        return {};
    ScriptedDialogs& boxes = f.boxes();
    boxes.expect_message(10);
    for (QAction* item : {w->m_legal, w->m_about_drink, w->m_how_to_reach, w->m_measures,
                          w->m_small_bar, w->m_medium_bar, w->m_full_bar, w->m_help_search})
        item->trigger();
    QTest::mouseClick(w->My_Rating, Qt::LeftButton); // not tried: the rating hint
    boxes.answers.push_back(false);
    w->m_exit->trigger();

    f.program()->show_window(OtherWindow::Edit_Drink);
    auto* e = f.program()->editor_window();
    if (!e)
        return {};
    e->activateWindow();
    if (!QTest::qWaitForWindowActive(e))
        return {};
    // A unit outside the vocabulary, left with Tab.
    QTest::mouseClick(e->Unit[0], Qt::LeftButton);
    QTest::keyClick(e->Unit[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e->Unit[0], QStringLiteral("bucket"));
    QTest::keyClick(e->Unit[0], Qt::Key_Tab);
    boxes.answers.push_back(false);
    QTest::mouseClick(e->Delete_Row, Qt::LeftButton);
    QTest::mouseClick(e->Ingredient[0], Qt::LeftButton);
    QTest::keyClicks(e->Ingredient[0], QStringLiteral(" and tonic"));
    boxes.answers.push_back(false);
    QTest::mouseClick(e->Cancel_Button, Qt::LeftButton);
    return boxes.shown;
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void every_box_reads_its_title_and_text();
};

void MessageBoxesTest::every_box_reads_its_title_and_text() {
    std::vector<ShownBox> shown = the_programs_boxes();
    QCOMPARE(shown.size(), std::size_t(13));
    // The boxes whose text comes from elsewhere, as the program words them: a failure of the
    // store, and the printing path's question and warning, which need a machine without a
    // printer or a printer that fails.
    shown.push_back({ShownBox::Kind::Message, platform::program_title(),
                     QStringLiteral("The drink file cannot be written."),
                     platform::MessageIcon::Critical});
    shown.push_back({ShownBox::Kind::Question, platform::print_title(),
                     QStringLiteral("No printer is set up on this computer, so nothing can be "
                                    "printed.\r\rSave the page as a PDF file instead?"),
                     platform::MessageIcon::Question});
    shown.push_back({ShownBox::Kind::Message, platform::print_title(),
                     QStringLiteral("The page was not printed.\r\rThe printer TESTPDF could not "
                                    "be opened."),
                     platform::MessageIcon::Warning});

    for (const ShownBox& s : shown) {
        const std::unique_ptr<QMessageBox> box =
            s.kind == ShownBox::Kind::Question
                ? platform::question_box(nullptr, s.title, s.text)
                : platform::message_box(nullptr, s.title, s.text, s.icon);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QString what = s.title + QStringLiteral(": ") + s.text;
        QAccessibleInterface* iface = accessible(box.get());
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
        QCOMPARE(box->icon(), expected_icon(s));
        QCOMPARE(iface->text(QAccessible::Name),
                 s.title.isEmpty() ? platform::with_line_feeds(s.text) : s.title);
        // The title bar never falls back to the executable's name.
        QCOMPARE(box->windowHandle()->title(),
                 s.title.isEmpty() ? platform::program_title() : s.title);
        QVERIFY2(reads(iface, platform::with_line_feeds(s.text)), qPrintable(what));
        // At the test's pixel ratio of 2 the icon is drawn from pixels of that density.
        QCOMPARE(box->devicePixelRatioF(), 2.0);
        for (const DrawnPicture& p : pictures_drawn(box.get()))
            QVERIFY2(!p.stretched(), qPrintable(what + QStringLiteral(": ") + p.control));
        const std::vector<QString> unnamed = unnamed_controls(box.get());
        QVERIFY2(unnamed.empty(),
                 qPrintable(what + QLatin1Char('\n') +
                            QStringList(unnamed.begin(), unnamed.end()).join(QLatin1Char('\n')) +
                            QLatin1Char('\n') + accessibility_tree(box.get())));
    }
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
