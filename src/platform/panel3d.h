#pragma once
// A rectangle with a raised or sunken bevel and a caption drawn inside it (word-wrapped,
// several lines when the caption holds line breaks). It may hold other controls.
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

    void set_bevel(Bevel bevel);
    void set_background(const QColor& colour);
    void set_text_colour(const QColor& colour);
    void set_alignment(Qt::Alignment alignment);

    // Symbol-font panels store the symbol font's character as their caption (the tried mark
    // stores "\u00fc"); the panel draws it as the symbol it stands for (a check mark).
    void set_symbol_font(bool on);

Q_SIGNALS:
    void clicked();
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool symbol_font_ = false;
    QColor background_;  // invalid: the palette's window colour
    QColor text_colour_; // invalid: the palette's window text colour
    bool release_ends_double_click_ = false;
};

} // namespace platform
