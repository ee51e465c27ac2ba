#pragma once
// The title window shown while the program starts: one picture filling the window.
#include <QCoreApplication>
#include <QWidget>

class QLabel;

namespace forms {

inline constexpr int kSplashClientWidth = 8100;
inline constexpr int kSplashClientHeight = 4656;

class SplashForm {
    Q_DECLARE_TR_FUNCTIONS(SplashForm)

public:
    QLabel* Image1 = nullptr;

    void setup_splash(QWidget* window);
};

class Splash : public QWidget, public SplashForm {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    // Whether the window has been drawn at least once.
    bool painted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};

} // namespace forms
