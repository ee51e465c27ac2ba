#pragma once
// A horizontal progress bar: a green bar on light grey, filled to value out of maximum. It keeps
// whatever value it is given (no clamping), so the window decides how the range grows.
#include <QColor>
#include <QWidget>

namespace platform {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    int value() const { return value_; }
    int maximum() const { return maximum_; }
    // The share of the bar filled, in whole percent (0 to 100), as a screen reader tells it.
    int percent_done() const;
    // Notifies changed() only when the value is really different.
    void set_value(int value);
    void set_maximum(int maximum);

    static inline const QColor kBarColour{0, 128, 0};
    static inline const QColor kBackColour{192, 192, 192};

Q_SIGNALS:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The filled part's width inside the edge, in device-independent pixels.
    int bar_width() const;
    // Redraws the bar if it is no longer bar_before wide, and tells a screen reader of the new
    // value.
    void shown_changed(int bar_before);

    int value_ = 0;
    int maximum_ = 100;
};

} // namespace platform
