#pragma once
// What the platform tests share: a widget's picture as plain RGB, so two drawings compare pixel
// for pixel whatever alpha each was grabbed with.
#include <QImage>
#include <QWidget>

namespace testing_support {

inline QImage render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace testing_support
