#pragma once
// The 3-D frame (a titled group box) and the 3-D option button; the option buttons inside one
// frame form one group.
#include <QGroupBox>
#include <QRadioButton>

namespace platform {

class Frame3D : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame3D(const QString& title, QWidget* parent = nullptr);

protected:
    // An etched frame drawn with lines, crisp at any pixel ratio (the style's own frame is a
    // stretched picture on high-density screens).
    void paintEvent(QPaintEvent* event) override;
};

class Option3D : public QRadioButton {
    Q_OBJECT
public:
    explicit Option3D(const QString& caption, QWidget* parent = nullptr);
};

} // namespace platform
