#pragma once
#include <QCoreApplication>
// The responsible-drinking window's design: its introduction, the panel the ideas go into, and
// its three buttons. Behaviour lives in reference/when_to_say.
class QWidget;

namespace platform {
class Command3D;
class Panel3D;
} // namespace platform

namespace forms {

inline constexpr int kWhenToSayClientWidth = 7500;
inline constexpr int kWhenToSayClientHeight = 4188;

class WhenToSayForm {
    Q_DECLARE_TR_FUNCTIONS(WhenToSayForm)

public:
    platform::Panel3D* SSPanel1 = nullptr;
    platform::Panel3D* Ideas = nullptr;
    platform::Command3D* BAC_Chart = nullptr;
    platform::Command3D* Print_Drink = nullptr;
    platform::Command3D* Cancel_Button = nullptr;

    void setup_when_to_say(QWidget* window);
};

} // namespace forms
