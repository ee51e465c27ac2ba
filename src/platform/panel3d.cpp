#include "platform/panel3d.h"

#include "platform/line_breaks.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

constexpr int kBevelWidth = 2;
constexpr int kTextMargin = 2;

// The symbol font's "ü" is its heavy check mark.
const QChar kSymbolTick(0x00fc);
const QChar kHeavyCheckMark(0x2714);

// Two lines each side: the outer one light and dark, the inner one a softer pair, so the
// panel reads as lifted out of (or pressed into) the window.
void draw_bevel(QPainter& painter, const QRect& area, const QPalette& palette, bool raised) {
    const QColor outer_light = palette.color(QPalette::Light);
    const QColor outer_dark = palette.color(QPalette::Shadow);
    const QColor inner_light = palette.color(QPalette::Midlight);
    const QColor inner_dark = palette.color(QPalette::Dark);

    auto frame = [&painter](const QRect& r, const QColor& top_left, const QColor& bottom_right) {
        painter.setPen(top_left);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottom_right);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };

    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (raised) {
        frame(outer, outer_light, outer_dark);
        frame(inner, inner_light, inner_dark);
    } else {
        frame(outer, inner_dark, outer_light);
        frame(inner, outer_dark, inner_light);
    }
}

// The heading of a panel that holds controls: the label nearest its top.
QString heading_of(const QWidget* panel) {
    const QLabel* heading = nullptr;
    for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!heading || label->y() < heading->y())
            heading = label;
    }
    return heading ? heading->text() : QString();
}

class Panel3DAccessible : public QAccessibleWidget {
public:
    explicit Panel3DAccessible(Panel3D* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        if (!panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            return QAccessible::Grouping;
        if (panel()->clickable())
            return panel()->symbol_font() ? QAccessible::CheckBox : QAccessible::Button;
        return QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::CheckBox) {
            state.checkable = true;
            state.checked = !panel()->caption().isEmpty();
        }
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!panel()->accessibleName().isEmpty())
            return panel()->accessibleName();
        if (role() == QAccessible::Grouping)
            return heading_of(panel());
        return panel()->spoken_caption();
    }

    QStringList actionNames() const override {
        if (!panel()->clickable())
            return QAccessibleWidget::actionNames();
        return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
    }

    void doAction(const QString& name) override {
        if (panel()->clickable() && (name == pressAction() || name == toggleAction()))
            Q_EMIT panel()->clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Panel3D* panel() const { return static_cast<Panel3D*>(widget()); }
};

QAccessibleInterface* panel_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(Panel3D::staticMetaObject.className()))
        return new Panel3DAccessible(static_cast<Panel3D*>(object));
    return nullptr;
}

} // namespace

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    static const bool accessible_installed = [] {
        QAccessible::installFactory(panel_accessible);
        return true;
    }();
    Q_UNUSED(accessible_installed);
    setFrameStyle(QFrame::NoFrame);
}

void Panel3D::set_caption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Panel3D::set_bevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void Panel3D::set_background(const QColor& colour) {
    background_ = colour;
    update();
}

void Panel3D::set_text_colour(const QColor& colour) {
    text_colour_ = colour;
    update();
}

void Panel3D::set_alignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel3D::set_symbol_font(bool on) {
    symbol_font_ = on;
    update();
}

void Panel3D::set_clickable(bool on) {
    clickable_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

QString Panel3D::spoken_caption() const {
    QString text = with_line_feeds(caption_);
    if (symbol_font_)
        text.replace(kSymbolTick, kHeavyCheckMark);
    return text;
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), background_.isValid() ? background_ : pal.color(QPalette::Window));
    draw_bevel(painter, rect(), pal, bevel_ == Bevel::Raised);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    if (caption_.isEmpty())
        return;

    const QString text = spoken_caption();
    QFont font = this->font();
    if (symbol_font_) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
    }

    const int inset = kBevelWidth + kTextMargin;
    const QRect text_area = rect().adjusted(inset, inset, -inset, -inset);
    painter.setClipRect(text_area);
    painter.setFont(font);
    painter.setPen(text_colour_.isValid() ? text_colour_ : pal.color(QPalette::WindowText));
    // No Qt::TextShowMnemonic: an "&" in a caption is just a character.
    painter.drawText(text_area, int(alignment_) | Qt::TextWordWrap, text);
}

void Panel3D::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps the release here rather than with a parent.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QFrame::mousePressEvent(event);
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    // A double click is one click and one double click, not two clicks.
    if (release_ends_double_click_) {
        release_ends_double_click_ = false;
        return;
    }
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Panel3D::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (clickable_ && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Q_EMIT clicked();
        return;
    }
    QFrame::keyPressEvent(event);
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    release_ends_double_click_ = true;
    Q_EMIT double_clicked();
}

} // namespace platform
