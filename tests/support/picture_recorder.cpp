/*
 * Renders a window through a paint engine that draws nothing and only notes the pictures it is
 * handed. QPainter asks RecordingDevice for its size and pixel ratio, then sends each drawing call
 * to the device's RecordingEngine, which stores the area in device pixels with the source's size
 * and ratio. pictures_drawn then names the control under each area and adds the pixmaps that
 * labels hold, so one label can appear twice in the result.
 */
#include "picture_recorder.h"

#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace testing_support {

namespace {

class RecordingEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass pictures on with their transform unapplied instead
    // of emulating it, which is why record() has to map the target itself.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    std::vector<std::pair<QRectF, DrawnPicture>> drawn;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing is kept here because record() reads the transform from the current state at each
    // draw.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        // Only the part of the source that is used counts, not the whole pixmap.
        record(r, sr.size().toSize(), pm.devicePixelRatio());
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags) override {
        record(r, sr.size().toSize(), image.devicePixelRatio());
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF&) override {
        // A tile repeats its pixels; it is crisp when each tile pixel meets one device pixel.
        record(QRectF(r.topLeft(), pm.deviceIndependentSize()), pm.size(), pm.devicePixelRatio());
    }
    // Lines, shapes and text are drawn as vectors at any ratio; only pictures are recorded.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}

private:
    // The control name stays empty until pictures_drawn fills it in. At ratio 2, a 32 by 32 target
    // without other scaling is stored as 64 by 64.
    void record(const QRectF& target, QSize source, qreal ratio) {
        const QRectF device = state->transform().mapRect(target);
        drawn.push_back({device, DrawnPicture{QString(), device.size(), source, ratio}});
    }
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize logical, qreal ratio) : logical_(logical), ratio_(ratio) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            // Width and height are in device pixels: 300 logical pixels at ratio 1.5 give 450.
            return qRound(logical_.width() * ratio_);
        case PdmHeight:
            return qRound(logical_.height() * ratio_);
        case PdmWidthMM:
        case PdmHeightMM:
            return qRound((m == PdmWidthMM ? logical_.width() : logical_.height()) * 25.4 / 96);
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return qRound(ratio_);
        case PdmDevicePixelRatioScaled:
            // The plain ratio above is a whole number, so 1.5 would read as 2; this scaled form
            // carries the fraction.
            return qRound(ratio_ * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize logical_;
    qreal ratio_;
    // Mutable because paintEngine() is const yet must return a pointer to a changeable engine. The
    // records live and die with the device.
    mutable RecordingEngine engine_;
};

} // namespace

std::vector<DrawnPicture> pictures_drawn(QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    RecordingDevice device(window->size(), ratio);
    window->render(&device, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);

    std::vector<DrawnPicture> pictures;
    for (auto& [area, picture] : device.engine().drawn) {
        // Areas are in device pixels while childAt() takes logical ones: a centre of (64, 48) at
        // ratio 2 becomes (32, 24). Where no child lies there, the picture is credited to the
        // window itself.
        const QPoint centre = (area.center() / ratio).toPoint();
        QWidget* under = window->childAt(centre);
        picture.control = under ? under->objectName() : window->objectName();
        pictures.push_back(picture);
    }
    // A label stretches a pixmap of a lower ratio by itself before drawing it, so the pixmap
    // it was given is what shows whether its picture is crisp.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap given = label->pixmap();
        // Visibility is judged relative to the window, so labels count even when the window was
        // never shown.
        if (given.isNull() || !label->isVisibleTo(window))
            continue;
        // Scaled contents fill the label's contents area; otherwise the pixmap keeps its own
        // logical size. At window ratio 2, an unscaled 32 by 32 pixmap of ratio 1 covers 64 by 64
        // and counts as stretched, while a 64 by 64 one of ratio 2 covers the same area and does
        // not.
        const QSizeF shown = label->hasScaledContents() ? QSizeF(label->contentsRect().size())
                                                        : given.deviceIndependentSize();
        pictures.push_back(
            {label->objectName(), shown * ratio, given.size(), given.devicePixelRatio()});
    }
    return pictures;
}

} // namespace testing_support
