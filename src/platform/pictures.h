#pragma once
// The program's pictures are SVG resources. They are drawn here with the SVG renderer into
// pixmaps, which spares start-up the loading of Qt's icon-engine and image-format plugins.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace platform {

// The picture drawn at size (in device-independent pixels) for the screen's pixel density. A
// picture drawn ahead at build time for that size and density is used as it is.
QPixmap svg_pixmap(const QString& resource, QSize size);
// The picture as drawn at build time for size and the screen's density, or a null pixmap when
// none was drawn for them.
QPixmap prerendered_pixmap(const QString& resource, QSize size);
// An icon holding the picture at each of the sizes (square).
QIcon svg_icon(const QString& resource, std::initializer_list<int> sizes);
// The program's icon, which every window shows in its title bar and the desktop's task list.
QIcon program_icon();

} // namespace platform
