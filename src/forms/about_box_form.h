#pragma once
#include <QCoreApplication>
// The drinking team's window: its introduction, the lineup heading, the roster panel that the
// menu command fills, a picture and the Ok button, all inside one panel filling the window.
class QLabel;
class QPushButton;
class QWidget;

namespace platform {
class Panel3D;
class MultiLineText3D;
class SingleLineText3D;
} // namespace platform

namespace forms {

inline constexpr int kAboutBoxClientWidth = 7128;
inline constexpr int kAboutBoxClientHeight = 3972;

class AboutBoxForm {
    Q_DECLARE_TR_FUNCTIONS(AboutBoxForm)

public:
    platform::Panel3D* SSPanel1 = nullptr;
    platform::Panel3D* LRDT = nullptr;
    QPushButton* Command1 = nullptr;
    platform::SingleLineText3D* Mh3dText2 = nullptr;
    platform::MultiLineText3D* Mh3dText1 = nullptr;
    QLabel* Image1 = nullptr;

    void setup_about_box(QWidget* window);
};

} // namespace forms
