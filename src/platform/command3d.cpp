/*
 * Sets up a tool button as a push button whose style follows from which of caption and picture is
 * given.
 */
#include "platform/command3d.h"

#include "platform/pictures.h"

namespace platform {

Command3D::Command3D(const QString& caption, const QString& picture, QWidget* parent,
                     int picture_size)
    : QToolButton(parent) {
    // setText also takes the access key from "&".
    setText(caption);
    if (!picture.isEmpty()) {
        setIcon(svg_icon(picture, {picture_size}));
        setIconSize(QSize(picture_size, picture_size));
    }

    // The picture is tested first, so a button with neither picture nor caption is text-only.
    if (picture.isEmpty())
        setToolButtonStyle(Qt::ToolButtonTextOnly);
    else if (caption.isEmpty())
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    else
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    setAutoRaise(false);
    // Lets a click give the button focus as well as the Tab key.
    setFocusPolicy(Qt::StrongFocus);
}

} // namespace platform
