#include "platform/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <memory>

namespace platform {

namespace {

// Stands for a standard icon of the style until something asks for its pictures; from then on
// every question goes to the style's own icon, fetched once and shared by every copy.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : state_(std::make_shared<State>(State{style, which, {}, false})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Asked as the icon is set on its button: answered without fetching, since the styles
    // have both overflow pictures.
    bool isNull() override { return state_->fetched && state_->icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    struct State {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        QIcon icon;
        bool fetched;
    };

    const QIcon& icon() {
        if (!state_->fetched) {
            state_->fetched = true;
            if (state_->style)
                state_->icon = state_->style->standardIcon(state_->which);
        }
        return state_->icon;
    }

    std::shared_ptr<State> state_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(const QString& key) : QProxyStyle(key) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void use_deferred_icon_style() {
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
}

} // namespace platform
