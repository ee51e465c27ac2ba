#pragma once
// A rectangle with a raised or sunken bevel and a caption drawn inside it (word-wrapped,
// several lines when the caption holds line breaks). It may hold other controls. Screen readers
// read its caption as a label; a panel holding controls is a group named by its heading label;
// a clickable panel is a button (a check box when it shows the symbol font's tick).
#include <QColor>
#include <QFrame>
#include <QString>

namespace platform {

class Panel3D : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void set_caption(const QString& caption);
    // The caption as drawn: line breaks as line feeds, a symbol-font character as its symbol.
    // Screen readers read this as the panel's name.
    QString readable_caption() const;
    // Whether the caption, wrapped as drawn, shows whole inside the bevel.
    bool caption_fits() const;

    void set_bevel(Bevel bevel);
    void set_background(const QColor& colour);
    void set_text_colour(const QColor& colour);
    void set_alignment(Qt::Alignment alignment);

    // Symbol-font panels store the symbol font's character as their caption (the tried mark
    // stores "\u00fc"); the panel draws it as the symbol it stands for (a check mark).
    void set_symbol_font(bool on);
    bool symbol_font() const { return symbol_font_; }

    // A clickable panel can be reached with Tab and clicked with Space or Enter as well; the
    // mouse still leaves the keyboard focus where it was.
    void set_clickable(bool on);
    bool clickable() const { return clickable_; }

Q_SIGNALS:
    void clicked();
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont drawing_font() const;
    int drawing_flags() const;
    QRect inside_bevel() const;
    // Where the caption is laid out: inside the bevel, less a small margin.
    QRect caption_area() const;

    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool symbol_font_ = false;
    bool clickable_ = false;
    QColor background_;  // invalid: the palette's window colour
    QColor text_colour_; // invalid: the palette's window text colour
    bool release_ends_double_click_ = false;
};

} // namespace platform
