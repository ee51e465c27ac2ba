// The panel on real widgets: a caption in the symbol font, its line breaks, and its clicks.
#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "platform_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using testing_support::render;

// Compares what panels draw by rendering them to images, and counts the signals they send for
// mouse input. The symbol test uses three panels alike in size, font and background, so that the
// caption and the symbol setting alone can make the pictures differ. The click test shows a real
// window, and its two spies keep running totals, so each expected count builds on the steps before
// it.
class Panel3DTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void symbol_caption_draws_check_mark();
    void panel_line_breaks();
    void panel_clicks();
};

void Panel3DTest::symbol_caption_draws_check_mark() {
    const QFont wingdings = platform::design_font(QStringLiteral("Wingdings"), 18, true);

    platform::Panel3D tried;
    tried.resize(25, 25);
    tried.setFont(wingdings);
    tried.set_background(Qt::white);
    tried.set_symbol_font(true);
    tried.set_caption(QStringLiteral("\u00fc"));
    QCOMPARE(tried.caption(), QStringLiteral("\u00fc"));

    platform::Panel3D tick;
    tick.resize(25, 25);
    tick.setFont(wingdings);
    tick.set_background(Qt::white);
    tick.set_caption(QStringLiteral("\u2714"));

    // The control: the same character without the symbol setting has to look different, otherwise
    // tried and tick could match merely because no caption was drawn.
    platform::Panel3D letter;
    letter.resize(25, 25);
    letter.setFont(wingdings);
    letter.set_background(Qt::white);
    letter.set_caption(QStringLiteral("\u00fc"));

    QCOMPARE(render(tried), render(tick));
    QVERIFY(render(tried) != render(letter));
}

void Panel3DTest::panel_line_breaks() {
    auto panel_with = [](const QString& caption) {
        auto panel = std::make_unique<platform::Panel3D>();
        panel->resize(200, 80);
        panel->set_caption(caption);
        return panel;
    };
    const QImage lf = render(*panel_with(QStringLiteral("one\ntwo")));
    QCOMPARE(render(*panel_with(QStringLiteral("one\r\ntwo"))), lf);
    QCOMPARE(render(*panel_with(QStringLiteral("one\rtwo"))), lf);
    QVERIFY(render(*panel_with(QStringLiteral("one two"))) != lf);
}

void Panel3DTest::panel_clicks() {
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
    QCOMPARE(clicked.count(), 1);

    // Pressed inside, let go outside: no click.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 20));
    // The point is in the panel's own coordinates, so (60, 60) lies beyond its 40 by 40 area.
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(clicked.count(), 1);

    // A double click arrives as press, release, double click, release.
    QTest::mouseClick(panel, Qt::LeftButton);
    QTest::mouseDClick(panel, Qt::LeftButton);
    QTest::mouseRelease(panel, Qt::LeftButton);
    QCOMPARE(double_clicked.count(), 1);
    // The plain click raised the total from 1 to 2; the release after the double click must add
    // nothing.
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(Panel3DTest)
#include "panel3d_test.moc"
