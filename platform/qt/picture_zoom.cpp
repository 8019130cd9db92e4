#include "platform/qt/picture_zoom.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QQmlFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {
// `pan` held where the painted picture, `extent` long and starting at `start` when
// not moved, covers the stage's `room` if it is longer, or stays within.
qreal bounded(qreal pan, qreal start, qreal extent, qreal room) {
    const qreal low = std::min<qreal>(0, room - extent) - start;
    const qreal high = std::max<qreal>(0, room - extent) - start;
    return std::clamp(pan, low, high);
}

// A drawing's size as its root element gives it: its width and height, or else its
// viewBox's. Empty where the root gives neither as plain numbers (units, percentages),
// which Qt's reader then decides. Qt's reader reads the whole drawing for its size,
// which takes longer than a frame has for a detailed one.
QSizeF svgRootSize(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&in);
    while (!xml.atEnd() && !xml.isStartElement()) xml.readNext();
    if (!xml.isStartElement() || xml.name() != u"svg") return {};
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute(QStringLiteral("width")) ||
        attributes.hasAttribute(QStringLiteral("height"))) {
        bool wide = false, high = false;
        const double w = attributes.value(QStringLiteral("width")).toDouble(&wide);
        const double h = attributes.value(QStringLiteral("height")).toDouble(&high);
        return wide && high && w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
    }
    const QStringList box = attributes.value(QStringLiteral("viewBox"))
                                .toString()
                                .replace(u',', u' ')
                                .split(u' ', Qt::SkipEmptyParts);
    if (box.size() != 4) return {};
    bool wide = false, high = false;
    const double w = box[2].toDouble(&wide);
    const double h = box[3].toDouble(&high);
    return wide && high && w > 0 && h > 0 ? QSizeF(w, h) : QSizeF();
}

QSizeF readNaturalSize(const QString& file) {
    if (file.endsWith(u".svg", Qt::CaseInsensitive)) {
        const QSizeF root = svgRootSize(file);
        if (!root.isEmpty()) return root;
    }
    return QImageReader(file).size();
}

// A picture's own size, empty where it cannot be read. Kept per file as long as the
// file stays as it was: stepping through pictures reads each one's size once, not
// on every step.
QSizeF naturalSize(const QUrl& source) {
    struct Known {
        QDateTime modified;
        qint64 bytes = 0;
        QSizeF size;
    };
    static QHash<QString, Known> known;
    const QString file = QQmlFile::urlToLocalFileOrQrc(source);
    const auto found = known.constFind(file);
    // What the program carries in its resources does not change.
    if (found != known.cend() && file.startsWith(u':')) return found->size;
    const QFileInfo info(file);
    const QDateTime modified = info.lastModified();
    const qint64 bytes = info.size();
    if (found != known.cend() && found->modified == modified && found->bytes == bytes)
        return found->size;
    const QSizeF size = readNaturalSize(file);
    known.insert(file, Known{modified, bytes, size});
    return size;
}

// The whole pixels that hold `size`.
QSize ceiled(QSizeF size) {
    return QSize(static_cast<int>(std::ceil(size.width())),
                 static_cast<int>(std::ceil(size.height())));
}
}  // namespace

void PictureZoom::setStageWidth(qreal width) {
    if (width == stageWidth_) return;
    stageWidth_ = width;
    emit stageChanged();
    reset();
}

void PictureZoom::setStageHeight(qreal height) {
    if (height == stageHeight_) return;
    stageHeight_ = height;
    emit stageChanged();
    reset();
}

void PictureZoom::reset() {
    place(1, 0, 0);
    setSwipeShift(0);
    setDecodeStep(1);
    // Decoded for another picture or stage.
    setSharp({}, {});
    drag_.active = false;
}

void PictureZoom::beginPinch(qreal x, qreal y) {
    pinch_ = {zoom_, panX_, panY_, x, y};
    setSwipeShift(0);
}

void PictureZoom::updatePinch(qreal scale, qreal x, qreal y) {
    zoomFrom(pinch_.zoom, pinch_.panX, pinch_.panY, pinch_.zoom * scale, pinch_.x, pinch_.y, x, y);
}

void PictureZoom::endPinch() {
    settle();
}

void PictureZoom::beginDrag() {
    drag_ = {true, panX_, panY_, 0};
}

void PictureZoom::dragTo(qreal dx, qreal dy) {
    if (!drag_.active) return;
    if (zoomed()) {
        place(zoom_, drag_.startPanX + dx, drag_.startPanY + dy);
        return;
    }
    drag_.distance = dx;
    // Towards a picture that is not there, the picture gives only a little.
    const bool beside = dx < 0 ? hasNext_ : hasPrevious_;
    setSwipeShift(beside ? dx : dx / 4);
}

int PictureZoom::endDrag() {
    drag_.active = false;
    setSwipeShift(0);
    if (zoomed() || std::abs(drag_.distance) < std::max(shortestSwipe_, stageWidth_ / 6)) return 0;
    const int step = drag_.distance < 0 ? 1 : -1;
    return (step > 0 ? hasNext_ : hasPrevious_) ? step : 0;
}

void PictureZoom::doubleTap(qreal x, qreal y) {
    if (zoomed())
        place(1, 0, 0);
    else
        zoomAbout(2, x, y);
    settle();
}

void PictureZoom::zoomBy(qreal factor) {
    zoomAbout(zoom_ * factor, stageWidth_ / 2, stageHeight_ / 2);
    settle();
}

bool PictureZoom::zoomByKey(int key) {
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
        zoomBy(2);
        return true;
    }
    if (key == Qt::Key_Minus) {
        zoomBy(0.5);
        return true;
    }
    return false;
}

PictureZoom::PictureZoom(QObject* parent) : QObject(parent) {
    connect(this, &PictureZoom::inputsChanged, this, &PictureZoom::updateDecodeSizes);
    connect(this, &PictureZoom::decodeStepChanged, this, &PictureZoom::updateDecodeSizes);
    connect(this, &PictureZoom::decodeStepChanged, this, &PictureZoom::updateSharp);
    connect(this, &PictureZoom::sharpSourceSizeChanged, this, &PictureZoom::updateSharp);
}

void PictureZoom::setWindow(QQuickWindow* window) {
    if (window == window_) return;
    disconnect(nextFrame_);
    window_ = window;
    emit windowChanged();
    updateSharp();
}

void PictureZoom::updateSharp() {
    if (decodeStep_ <= 1) {
        disconnect(nextFrame_);
        // Whole again, only the picture that a double tap zooms to is kept.
        if (sharpAskedSize_ != sharpSizeFor(2, devicePixelRatio_)) setSharp({}, {});
        return;
    }
    if (source_.isEmpty() || (sharpSource_ == source_ && sharpAskedSize_ == sharpSourceSize_)) {
        disconnect(nextFrame_);
        return;
    }
    if (!window_) {
        askForSharp();
        return;
    }
    // Told from the render thread where the window has one, asked for on this one.
    if (!nextFrame_)
        nextFrame_ = connect(window_, &QQuickWindow::frameSwapped, this, &PictureZoom::askForSharp,
                             Qt::QueuedConnection);
}

void PictureZoom::askForSharp() {
    disconnect(nextFrame_);
    if (decodeStep_ > 1 && !source_.isEmpty()) setSharp(source_, sharpSourceSize_);
}

// Told one at a time, so that a picture is never decoded at a size meant for another:
// a picture given up goes before its size, a size asked for comes before its picture.
void PictureZoom::setSharp(const QUrl& source, QSize size) {
    const bool newSource = source != sharpSource_;
    const bool newSize = size != sharpAskedSize_;
    if (newSource && !sharpSource_.isEmpty()) {
        sharpSource_.clear();
        emit sharpSourceChanged();
    }
    if (newSize) {
        sharpAskedSize_ = size;
        emit sharpAskedSizeChanged();
    }
    if (source != sharpSource_) {
        sharpSource_ = source;
        emit sharpSourceChanged();
    }
}

void PictureZoom::updateDecodeSizes() {
    const QSize fitted =
        ceiled(naturalAspect_ > 0 ? fittedSize() : QSizeF(canvasWidth_, canvasHeight_));
    const QSize sharp = sharpSourceSize(devicePixelRatio_);
    if (fitted != fittedSourceSize_) {
        fittedSourceSize_ = fitted;
        emit fittedSourceSizeChanged();
    }
    if (sharp != sharpSourceSize_) {
        sharpSourceSize_ = sharp;
        emit sharpSourceSizeChanged();
    }
}

void PictureZoom::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    // With no picture (its viewer closed) the proportions stay the last picture's, so
    // that the next one is asked for at the size it is shown at from the start.
    if (!source.isEmpty()) {
        const QSizeF natural = naturalSize(source);
        naturalAspect_ = natural.isEmpty() ? 0 : natural.width() / natural.height();
    }
    // Another picture is shown whole.
    reset();
    emit sourceChanged();
    // The proportions move the decoded sizes.
    emit inputsChanged();
}

QSize PictureZoom::sharpSourceSize(qreal devicePixelRatio) const {
    return sharpSizeFor(decodeStep_, devicePixelRatio);
}

QSize PictureZoom::sharpSizeFor(int step, qreal devicePixelRatio) const {
    // Fitted into a box of another shape, a picture would be decoded to cover the
    // box, which is larger: the fitted size is given instead.
    const QSizeF size = fittedSize() * step;
    const qreal pixels = devicePixelRatio * devicePixelRatio * size.width() * size.height();
    const qreal k = std::min(
        {qreal(1), kMaximumSide / (devicePixelRatio * std::max(size.width(), size.height())),
         std::sqrt(kMaximumPixels / pixels)});
    return ceiled(size * k);
}

// Width over height of the picture: its own, where it could be read, or else as
// decoded for the canvas.
qreal PictureZoom::aspect() const {
    if (naturalAspect_ > 0) return naturalAspect_;
    return pictureHeight_ > 0 ? pictureWidth_ / pictureHeight_
                              : canvasWidth_ / std::max<qreal>(1, canvasHeight_);
}

// The picture's painted size at zoom 1: fitted into the canvas.
QSizeF PictureZoom::fittedSize() const {
    const qreal width = std::min(canvasWidth_, canvasHeight_ * aspect());
    return QSizeF(width, aspect() > 0 ? width / aspect() : 0);
}

void PictureZoom::place(qreal zoom, qreal panX, qreal panY) {
    if (zoom <= 1) {
        panX = 0;
        panY = 0;
    } else {
        const QSizeF fitted = fittedSize();
        // Fitted pictures sit in the middle of the canvas.
        const qreal left = canvasX_ + zoom * (canvasWidth_ - fitted.width()) / 2;
        const qreal top = canvasY_ + zoom * (canvasHeight_ - fitted.height()) / 2;
        panX = bounded(panX, left, zoom * fitted.width(), stageWidth_);
        panY = bounded(panY, top, zoom * fitted.height(), stageHeight_);
    }
    if (zoom == zoom_ && panX == panX_ && panY == panY_) return;
    zoom_ = zoom;
    panX_ = panX;
    panY_ = panY;
    emit placed();
}

// Zooms to `zoom` (within 1 and the maximum) from `fromZoom` and the pan `fromX`,
// `fromY`, keeping what was at (x0, y0) of the stage at (x, y).
void PictureZoom::zoomFrom(qreal fromZoom, qreal fromX, qreal fromY, qreal zoom, qreal x0, qreal y0,
                           qreal x, qreal y) {
    // Fingers that start at one point give no scale.
    if (!std::isfinite(zoom)) return;
    const qreal to = std::clamp<qreal>(zoom, 1, kMaximumZoom);
    const qreal k = to / fromZoom;
    place(to, x - canvasX_ - k * (x0 - canvasX_ - fromX),
          y - canvasY_ - k * (y0 - canvasY_ - fromY));
}

void PictureZoom::zoomAbout(qreal zoom, qreal x, qreal y) {
    zoomFrom(zoom_, panX_, panY_, zoom, x, y, x, y);
}

// After a gesture: a zoom that barely differs from 1 is 1, and the picture is decoded
// for the zoom it came to.
void PictureZoom::settle() {
    if (zoom_ < 1.1) place(1, 0, 0);
    setDecodeStep(zoom_ <= 1 ? 1
                             : static_cast<int>(
                                   std::min(kMaximumZoom, std::exp2(std::ceil(std::log2(zoom_))))));
}

void PictureZoom::setSwipeShift(qreal shift) {
    if (shift == swipeShift_) return;
    swipeShift_ = shift;
    emit swipeShiftChanged();
}

void PictureZoom::setDecodeStep(int step) {
    if (step == decodeStep_) return;
    decodeStep_ = step;
    emit decodeStepChanged();
}

}  // namespace platform::qt
