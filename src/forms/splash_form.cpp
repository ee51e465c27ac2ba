/*
 * Builds the title window in the constructor of Splash, which passes itself to setup_splash as the
 * window to fill. After that, the only state is a flag that the first paint event sets and
 * painted() reports.
 */
#include "forms/splash_form.h"

#include "platform/pictures.h"
#include "platform/program_info.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QLabel>

namespace forms {

void SplashForm::setup_splash(QWidget* window) {
    window->setObjectName(QStringLiteral("Splash"));
    window->setWindowTitle(platform::program_title());
    // Shown before the program's own icon is set for every window, and without a parent.
    window->setWindowIcon(platform::program_icon());
    window->setBackgroundRole(QPalette::Base);
    window->setAutoFillBackground(true);

    Image1 = new QLabel(window);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label is 36 twips wider and higher than the client area of 8100 by 4656, so the picture
    // reaches past its right and bottom edges.
    Image1->setGeometry(platform::twips_rect(0, 0, 8136, 4692));
    // The geometry must be set before this, because the picture is requested at the label's
    // current size.
    Image1->setPixmap(platform::svg_pixmap(QStringLiteral(":/title.svg"), Image1->size()));
    Image1->setAccessibleName(tr("Tapwright Tobi's Drink Guide"));

    platform::make_fixed_window(window,
                                platform::twips_size(kSplashClientWidth, kSplashClientHeight));
}

Splash::Splash(QWidget* parent) : QWidget(parent) {
    setup_splash(this);
}

// The flag goes up at the first paint event and is not taken down again, even if the window is
// later hidden.
void Splash::paintEvent(QPaintEvent* event) {
    painted_ = true;
    QWidget::paintEvent(event);
}

} // namespace forms
