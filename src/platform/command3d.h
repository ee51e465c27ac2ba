#pragma once
// A push button with a 32 x 32 picture above its caption, or the picture alone.
#include <QString>
#include <QToolButton>

namespace platform {

class Command3D : public QToolButton {
    Q_OBJECT
public:
    // picture is a resource path such as ":/icons/next.svg"; an empty caption gives a
    // picture-only button, an empty picture a caption-only one.
    explicit Command3D(const QString& caption, const QString& picture, QWidget* parent = nullptr,
                       int picture_size = 32);
};

} // namespace platform
