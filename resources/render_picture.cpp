// Build tool: draws an SVG picture at a window's size and pixel ratio exactly as the program
// would at run time, and stores the pixels raw (premultiplied ARGB32, rows top down). The
// program then puts the title on screen without parsing, laying out text or rasterising.
// An OUT ending in .png is written as a PNG instead, for the icon theme's fixed-size folders.
// Usage: render_picture IN.svg OUT WIDTH HEIGHT RATIO
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: render_picture IN.svg OUT WIDTH HEIGHT RATIO\n");
        return 2;
    }
    // The text in the picture needs the font database, hence an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    const int ratio = std::atoi(argv[5]);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size.isEmpty() || ratio <= 0) {
        std::fprintf(stderr, "render_picture: cannot render %s\n", argv[1]);
        return 1;
    }
    // The same steps as platform::svg_pixmap, on the raster image a pixmap is made of.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QString out_path = QString::fromLocal8Bit(argv[2]);
    bool written = false;
    if (out_path.endsWith(QLatin1String(".png"))) {
        written = image.save(out_path, "PNG");
    } else {
        QFile out(out_path);
        const qint64 bytes = image.sizeInBytes();
        written = out.open(QIODevice::WriteOnly) &&
                  out.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
    }
    if (!written) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
