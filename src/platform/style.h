#pragma once
// The program's style is the desktop's own, with one change: the menu bar's overflow button,
// which only shows when the menus do not fit, gets its picture when it is first drawn rather
// than when the menu bar is made. Qt reads that picture through its image reader, and the
// first such read loads every image-format plugin; nothing else at start-up needs them.
#include <QProxyStyle>

namespace platform {

class DeferredIconStyle : public QProxyStyle {
public:
    // A new instance of the style named key (QStyle::name()).
    explicit DeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Puts a DeferredIconStyle over the application's style; after the application object is made
// and before the first window.
void use_deferred_icon_style();

} // namespace platform
