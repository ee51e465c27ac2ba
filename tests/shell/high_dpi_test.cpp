// The main window and the title window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2
// in the test's environment): every picture is drawn from pixels of the screen's density, not
// stretched from a 1x pixmap, and the twip layout, the controls' edges with it, covers twice the
// device pixels.
#include "forms/splash_form.h"
#include "forms/view_drink_form.h"
#include "picture_recorder.h"
#include "platform/gauge.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "shell_fixture.h"
#include "svg_drawn.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <memory>
#include <utility>

using namespace testing_support;

namespace {

// The slots look at the widgets in two ways: pictures_drawn() records which control painted a
// picture, how many device pixels it covered and what it was drawn from, while QWidget::grab()
// gives a pixmap sized in device pixels. The first slot checks the ratio that the others count on,
// and the second proves that the recorder reports a stretched pixmap, without which the two
// crispness slots would prove little. The layout slot compares grabbed sizes with twip sizes times
// kRatio, and the edge slots read single device pixels along one row.
constexpr qreal kRatio = 2.0;

// Failure text for the crispness checks: it lists all the recorded pictures, so the one marked as
// stretched can be compared with its neighbours.
QString described(const std::vector<DrawnPicture>& pictures) {
    QStringList lines;
    for (const DrawnPicture& p : pictures)
        lines << QStringLiteral("%1: %2x%3 device pixels from %4x%5 (ratio %6)")
                         .arg(p.control)
                         .arg(p.covered.width())
                         .arg(p.covered.height())
                         .arg(p.drawn_from.width())
                         .arg(p.drawn_from.height())
                         .arg(p.source_ratio) +
                     (p.stretched() ? QStringLiteral("  <- stretched") : QString());
    return lines.join(QLatin1Char('\n'));
}

// grab() renders a widget even if it was never shown, and QPixmap::size() counts device pixels, so
// a 60x40 widget gives 120x80 at ratio 2.
QSize device_size(QWidget* widget) {
    const QPixmap shot = widget->grab();
    QTest::qWait(0);
    return shot.size();
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void the_screen_is_at_ratio_two();
    void a_stretched_pixmap_is_caught();
    void main_window_pictures_are_crisp();
    void title_window_picture_is_crisp();
    void twip_layout_scales();
    // Qt Test pairs this slot with the one named without _data and runs that one once for each
    // row, so the two names must change together.
    void edges_scale_with_the_layout_data();
    void edges_scale_with_the_layout();
};

void HighDpiTest::the_screen_is_at_ratio_two() {
    QCOMPARE(qApp->devicePixelRatio(), kRatio);
}

void HighDpiTest::a_stretched_pixmap_is_caught() {
    // A new QPixmap has ratio 1. Its 32x32 pixels have to fill 32x32 layout pixels, which are
    // 64x64 device pixels here, so drawing it must stretch it.
    QPixmap one_x(32, 32);
    one_x.fill(Qt::red);
    QWidget window;
    auto* picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(one_x);
    picture->setGeometry(0, 0, 32, 32);
    // A button paints through QIcon and the style instead of straight from a pixmap, so the
    // recorder is tried on both ways of drawing.
    auto* button = new QToolButton(&window);
    button->setObjectName(QStringLiteral("button"));
    button->setIcon(QIcon(one_x));
    button->setIconSize(QSize(32, 32));
    button->setGeometry(40, 0, 40, 40);
    window.resize(80, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList stretched;
    for (const DrawnPicture& p : pictures_drawn(&window)) {
        if (p.stretched())
            stretched << p.control;
    }
    // A control may paint more than once and in no promised order. Dropping repeats and sorting
    // leaves one fixed list to compare.
    stretched.removeDuplicates();
    stretched.sort();
    QCOMPARE(stretched, (QStringList{QStringLiteral("button"), QStringLiteral("picture")}));
}

void HighDpiTest::main_window_pictures_are_crisp() {
    ShellFixture f;
    shell::view_drink* w = f.open_numbered(2); // drink 1: Previous draws its disabled picture
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->devicePixelRatioF(), kRatio);

    const auto pictures = pictures_drawn(w);
    QStringList controls;
    for (const DrawnPicture& p : pictures) {
        controls << p.control;
        QVERIFY2(!p.stretched(), qPrintable(described(pictures)));
    }
    // The loop above passes for a button that painted nothing at all, so each expected name must
    // also turn up among the recorded pictures.
    for (const char* button : {"Previous_Rec", "Next_Rec", "Search_Drinks", "b_Edit_Drink",
                               "Print_Drink", "Exit_Application", "Less_People", "More_People"})
        QVERIFY2(controls.contains(QLatin1String(button)),
                 qPrintable(QLatin1String(button) + QStringLiteral(" drew no picture\n") +
                            described(pictures)));
}

void HighDpiTest::title_window_picture_is_crisp() {
    forms::Splash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const auto pictures = pictures_drawn(&splash);
    // With no picture recorded the loop below would check nothing and still pass.
    QVERIFY(!pictures.empty());
    for (const DrawnPicture& p : pictures) {
        QCOMPARE(p.control, QStringLiteral("Image1"));
        QVERIFY2(!p.stretched(), qPrintable(described(pictures)));
        // The covered size is in device pixels and the label's size in layout pixels, hence the
        // factor. Equality means the picture fills the label exactly.
        QCOMPARE(p.covered, QSizeF(splash.Image1->size() * kRatio));
    }
    // The picture drawn ahead for ratio 2 is shown, and matches the SVG drawn at this ratio;
    // so do the other pictures drawn ahead.
    QCOMPARE(splash.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             svg_drawn_now(QStringLiteral(":/title.svg"), splash.Image1->size()));
    QCOMPARE(drawn_ahead_mismatches(), QStringList());
}

void HighDpiTest::twip_layout_scales() {
    ShellFixture f;
    shell::view_drink* w = f.open_numbered(2);
    QVERIFY(w);
    for (const forms::ControlPlace& place : forms::kViewDrinkPlaces) {
        // The name is passed with its length, so it need not end in a zero byte. It must equal the
        // widget's object name, which findChild() searches by.
        const QString name = QString::fromLatin1(place.name.data(), qsizetype(place.name.size()));
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(device_size(control), platform::twips_size(place.width, place.height) * kRatio);
    }
    // The client size is that of the central widget. Measuring the whole window would add the menu
    // bar.
    QCOMPARE(device_size(w->centralWidget()),
             platform::twips_size(forms::kViewDrinkClientWidth, forms::kViewDrinkClientHeight) *
                 kRatio);

    forms::Splash splash;
    QCOMPARE(device_size(&splash),
             platform::twips_size(forms::kSplashClientWidth, forms::kSplashClientHeight) * kRatio);
}

void HighDpiTest::edges_scale_with_the_layout_data() {
    // The left text covers device pixels 0 to 6, and the right text the last eight, 112 to 119 in
    // a widget 60 layout pixels wide.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The first and the last device pixels of the row halfway down, by palette role: Light,
    // Midlight, Dark, Shadow, or "." for anything else. Each line of an edge is one pixel of the
    // layout wide, two device pixels, centred where the pixel's left side is: the leftmost line
    // shows half, and the right side keeps a device pixel more of background.
    QTest::newRow("raised panel") << "raised" << QStringLiteral("LMM....")
                                  << QStringLiteral(".DDSS...");
    // Same places as the raised panel with the roles changed. The second line on the left is
    // centred on layout pixel 1, device pixel 2, and covers 1 and 2. The outer line on the right
    // is centred on layout pixel 58, device pixel 116, and covers 115 and 116.
    QTest::newRow("inset panel") << "inset" << QStringLiteral("DSS....")
                                 << QStringLiteral(".MMLL...");
    // One line a side: the right one is centred on layout pixel 59, device pixel 118, so it covers
    // 117 and 118 and leaves 119 as background.
    QTest::newRow("gauge") << "gauge" << QStringLiteral("D......") << QStringLiteral(".....LL.");
    // Dark comes before Light on both sides, so the two lines read as a groove and not as a raised
    // or sunken surface.
    QTest::newRow("option frame") << "frame" << QStringLiteral("DLL....")
                                  << QStringLiteral("...DDLL.");
}

void HighDpiTest::edges_scale_with_the_layout() {
    QFETCH(QString, control);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QPalette palette;
    const std::pair<QChar, QPalette::ColorRole> roles[] = {{QLatin1Char('L'), QPalette::Light},
                                                           {QLatin1Char('M'), QPalette::Midlight},
                                                           {QLatin1Char('D'), QPalette::Dark},
                                                           {QLatin1Char('S'), QPalette::Shadow}};
    // Four strong colours that differ clearly from each other, so that a pixel's colour names its
    // role without doubt.
    palette.setColor(QPalette::Light, QColor(250, 0, 0));
    palette.setColor(QPalette::Midlight, QColor(0, 250, 0));
    palette.setColor(QPalette::Dark, QColor(0, 0, 250));
    palette.setColor(QPalette::Shadow, QColor(250, 250, 0));

    std::unique_ptr<QWidget> widget;
    if (control == QLatin1String("gauge")) {
        widget = std::make_unique<platform::Gauge>();
    } else if (control == QLatin1String("frame")) {
        widget = std::make_unique<platform::Frame3D>(QStringLiteral("Search"));
    } else {
        // set_bevel() belongs to Panel3D, so the panel is set up through its own type before it
        // moves into the QWidget pointer.
        auto panel = std::make_unique<platform::Panel3D>();
        panel->set_bevel(control == QLatin1String("raised") ? platform::Panel3D::Bevel::Raised
                                                            : platform::Panel3D::Bevel::Inset);
        widget = std::move(panel);
    }
    widget->setPalette(palette);
    widget->resize(60, 40);
    const QImage image = widget->grab().toImage();
    QCOMPARE(image.size(), widget->size() * int(kRatio));

    auto letter = [&](int x) -> QChar {
        // pixelColor() counts device pixels. Row 40 of 80 is far from the top and bottom edges and
        // from the frame's caption, so only the side edges are met.
        const QColor seen = image.pixelColor(x, image.height() / 2);
        for (const auto& [name, role] : roles) {
            // The match is exact: a line blended with its background by smoothing would read as
            // "." and fail the row.
            if (seen == palette.color(role))
                return name;
        }
        return QLatin1Char('.');
    };
    QString first;
    // The length of the expected text decides how many pixels are read, so a longer row in the
    // data needs no change here.
    for (int x = 0; x < left.size(); ++x)
        first += letter(x);
    QString last;
    for (int x = image.width() - right.size(); x < image.width(); ++x)
        last += letter(x);
    QCOMPARE(first, left);
    QCOMPARE(last, right);
}

// QTEST_MAIN creates the application before any slot runs, and Qt takes the scale factor then.
// Setting QT_SCALE_FACTOR inside a slot would come too late.
QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
