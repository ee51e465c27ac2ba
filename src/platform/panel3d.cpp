#include "platform/panel3d.h"

#include "platform/accessible_factory.h"
#include "platform/edges.h"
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
// panel reads as lifted out of (or pressed into) the window. The last row and column stay
// background. qDrawWinPanel's pattern, kept by hand for high-density screens (edges.h).
void draw_bevel(QPainter& painter, const QRect& area, const QPalette& palette, bool raised) {
    const QColor outer_light = palette.color(QPalette::Light);
    const QColor outer_dark = palette.color(QPalette::Shadow);
    const QColor inner_light = palette.color(QPalette::Midlight);
    const QColor inner_dark = palette.color(QPalette::Dark);

    const QRect outer = area.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (raised) {
        draw_edge(painter, outer, outer_light, outer_dark);
        draw_edge(painter, inner, inner_light, inner_dark);
    } else {
        draw_edge(painter, outer, inner_dark, outer_light);
        draw_edge(painter, inner, outer_dark, inner_light);
    }
}

// A number such as ".01" is kept whole when the caption wraps: no line ends at its point.
QString drawn_text(const QString& text) {
    const QChar word_joiner(0x2060);
    QString drawn;
    drawn.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        drawn += text[i];
        if (text[i] == QLatin1Char('.') && i + 1 < text.size() && text[i + 1].isDigit())
            drawn += word_joiner;
    }
    return drawn;
}

QString readable(QString caption, bool symbol_font) {
    caption = with_line_feeds(caption);
    if (symbol_font)
        caption.replace(kSymbolTick, kHeavyCheckMark);
    return caption;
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

// Screen readers read a panel's caption as its name, as it is drawn; a panel without one is a
// plain grouping of the controls it holds, named by its heading. A clickable panel is a button,
// or a check box when it shows the symbol font's tick. A hidden panel reports itself invisible.
class Panel3DAccessible : public QAccessibleWidget {
public:
    explicit Panel3DAccessible(Panel3D* panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        if (panel()->clickable())
            return panel()->symbol_font() ? QAccessible::CheckBox : QAccessible::Button;
        return panel()->caption().isEmpty() ? QAccessible::Grouping : QAccessible::StaticText;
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
        return panel()->readable_caption();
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

} // namespace

Panel3D::Panel3D(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::NoFrame);
    install_accessible_factory<Panel3D, Panel3DAccessible>();
}

QString Panel3D::readable_caption() const {
    return readable(caption_, symbol_font_);
}

void Panel3D::set_caption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    if (clickable_ && symbol_font_) {
        // The tick is the check box's state.
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent state_event(this, checked);
        QAccessible::updateAccessibility(&state_event);
    }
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

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), background_.isValid() ? background_ : pal.color(QPalette::Window));
    draw_bevel(painter, rect(), pal, bevel_ == Bevel::Raised);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inside_bevel();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    if (caption_.isEmpty())
        return;

    painter.setClipRect(inside_bevel());
    painter.setFont(drawing_font());
    painter.setPen(text_colour_.isValid() ? text_colour_ : pal.color(QPalette::WindowText));
    painter.drawText(caption_area(), drawing_flags(), drawn_text(readable_caption()));
}

QFont Panel3D::drawing_font() const {
    QFont font = this->font();
    if (symbol_font_) {
        font.setFamily(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
    }
    return font;
}

int Panel3D::drawing_flags() const {
    // No Qt::TextShowMnemonic: an "&" in a caption is just a character. A caption taller than
    // its area may use the margin up to the bevel, where the painter's clip stops it.
    return int(alignment_) | Qt::TextWordWrap | Qt::TextDontClip;
}

QRect Panel3D::inside_bevel() const {
    return rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
}

QRect Panel3D::caption_area() const {
    const int inset = kBevelWidth + kTextMargin;
    return rect().adjusted(inset, inset, -inset, -inset);
}

bool Panel3D::caption_fits() const {
    if (caption_.isEmpty())
        return true;
    const QFontMetrics metrics(drawing_font());
    const QRect needed =
        metrics.boundingRect(caption_area(), drawing_flags(), drawn_text(readable_caption()));
    const QRect room = inside_bevel();
    if (needed.width() > room.width())
        return false;
    // A single line may lean into the bevel with its line spacing, as long as its letters
    // stand clear of it; several lines must fit whole.
    if (needed.height() * 2 < metrics.lineSpacing() * 3)
        return metrics.capHeight() <= room.height();
    return needed.height() <= room.height();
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
