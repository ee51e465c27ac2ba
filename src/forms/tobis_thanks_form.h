#pragma once
// The thanks window's design: the heading, ten option buttons in one group, the ten thank-you
// panels that lie over one another to the right of them, and the Done button.
#include <QCoreApplication>
#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class Panel3D;
} // namespace platform

namespace forms {

inline constexpr int kTobisThanksClientWidth = 7128;
inline constexpr int kTobisThanksClientHeight = 4032;
inline constexpr int kThanks = 10;

class TobisThanksForm {
    Q_DECLARE_TR_FUNCTIONS(TobisThanksForm)

public:
    platform::Panel3D* SSPanel1 = nullptr;
    std::array<QRadioButton*, kThanks> Option1{};
    std::array<platform::Panel3D*, kThanks> SSPanel2{};
    QPushButton* Command1 = nullptr;
    // Option1(0) to Option1(9), with their indexes as ids.
    QButtonGroup* options = nullptr;

    void setup_tobis_thanks(QWidget* window);
};

} // namespace forms
