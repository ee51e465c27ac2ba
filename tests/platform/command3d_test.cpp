// Command buttons with a picture, a caption or both: their style, picture, mnemonic and click.
#include "platform/command3d.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

// Checks that a button built from a caption and a picture path takes its layout from which of the
// two is empty, and that one mouse click gives one clicked signal. The _data slot supplies three
// rows, and QtTest runs command_button_styles() once for each, with a fresh button every time.
class Command3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void command_button_styles_data();
    void command_button_styles();
};

void Command3DTest::command_button_styles_data() {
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

void Command3DTest::command_button_styles() {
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
    // The ampersand marks the shortcut letter: "&Next" must give Alt+N and "Start &Over" Alt+O.
    // The row with an empty caption has no letter to compare.
    if (!caption.isEmpty())
        QCOMPARE(button.shortcut(), QKeySequence::mnemonic(caption));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(81, 57);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(Command3DTest)
#include "command3d_test.moc"
