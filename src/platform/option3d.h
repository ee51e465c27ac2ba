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
};

class Option3D : public QRadioButton {
    Q_OBJECT
public:
    explicit Option3D(const QString& caption, QWidget* parent = nullptr);
};

} // namespace platform
