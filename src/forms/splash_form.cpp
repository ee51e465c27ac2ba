#include "forms/splash_form.h"

#include "platform/twips.h"
#include "platform/window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace forms {

namespace {

// Drawn for the screen's pixel density so that the picture stays sharp when scaled.
QPixmap title_picture(QSize size, qreal pixel_ratio) {
    QPixmap pixmap(size * pixel_ratio);
    pixmap.setDevicePixelRatio(pixel_ratio);
    pixmap.fill(Qt::white);
    QSvgRenderer renderer(QStringLiteral(":/title.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

} // namespace

void splash_form::setup_splash(QWidget* window) {
    window->setObjectName(QStringLiteral("Splash"));
    window->setWindowTitle(QStringLiteral("Tapwright Tobi's Drink Guide"));
    window->setBackgroundRole(QPalette::Base);
    window->setAutoFillBackground(true);

    Image1 = new QLabel(window);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(platform::twips_rect(0, 0, 8136, 4692));
    Image1->setPixmap(title_picture(Image1->size(), window->devicePixelRatioF()));

    platform::make_fixed_window(window, platform::twips_size(kSplashClientWidth, kSplashClientHeight));
}

Splash::Splash(QWidget* parent) : QWidget(parent) {
    setup_splash(this);
}

} // namespace forms
