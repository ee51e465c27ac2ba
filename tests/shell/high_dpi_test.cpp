// The main window and the title window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2
// in the test's environment): every picture is drawn from pixels of the screen's density, not
// stretched from a 1x pixmap, and the twip layout covers twice the device pixels.
#include "forms/splash_form.h"
#include "forms/view_drink_form.h"
#include "picture_recorder.h"
#include "platform/twips.h"
#include "shell_fixture.h"
#include "svg_drawn.h"

#include <QLabel>
#include <QPixmap>
#include <QToolButton>

using namespace testing_support;

namespace {

constexpr qreal kRatio = 2.0;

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
};

void HighDpiTest::the_screen_is_at_ratio_two() {
    QCOMPARE(qApp->devicePixelRatio(), kRatio);
}

void HighDpiTest::a_stretched_pixmap_is_caught() {
    QPixmap one_x(32, 32);
    one_x.fill(Qt::red);
    QWidget window;
    auto* picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(one_x);
    picture->setGeometry(0, 0, 32, 32);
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
    QVERIFY(!pictures.empty());
    for (const DrawnPicture& p : pictures) {
        QCOMPARE(p.control, QStringLiteral("Image1"));
        QVERIFY2(!p.stretched(), qPrintable(described(pictures)));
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
        const QString name = QString::fromLatin1(place.name.data(), qsizetype(place.name.size()));
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(device_size(control), platform::twips_size(place.width, place.height) * kRatio);
    }
    QCOMPARE(device_size(w->centralWidget()),
             platform::twips_size(forms::kViewDrinkClientWidth, forms::kViewDrinkClientHeight) *
                 kRatio);

    forms::Splash splash;
    QCOMPARE(device_size(&splash),
             platform::twips_size(forms::kSplashClientWidth, forms::kSplashClientHeight) * kRatio);
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
