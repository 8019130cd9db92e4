#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QUrl>

namespace platform::qt {

// The zoom, pan and swipe of a picture shown full screen, from the gestures made on
// it. The picture is drawn on a stage: at zoom 1 fitted into a canvas and centred in
// it, zoomed with the canvas scaled by `zoom` from its top left and moved by `panX`,
// `panY`. At zoom 1 a sideways drag moves the picture by `swipeShift` and, far
// enough, steps to the picture beside it.
//
// Scene data gives it the stage's and the canvas's geometry, its window, the picture
// and its decoded size, calls it from its gesture handlers, and binds the canvas's
// transform and the pictures it decodes (fittedSourceSize; sharpSource at
// sharpAskedSize) to it.
class PictureZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A new size of the stage shows the picture whole again.
    Q_PROPERTY(qreal stageWidth READ stageWidth WRITE setStageWidth NOTIFY stageChanged)
    Q_PROPERTY(qreal stageHeight READ stageHeight WRITE setStageHeight NOTIFY stageChanged)
    // The canvas on the stage, untransformed.
    Q_PROPERTY(qreal canvasX MEMBER canvasX_ NOTIFY inputsChanged)
    Q_PROPERTY(qreal canvasY MEMBER canvasY_ NOTIFY inputsChanged)
    Q_PROPERTY(qreal canvasWidth MEMBER canvasWidth_ NOTIFY inputsChanged)
    Q_PROPERTY(qreal canvasHeight MEMBER canvasHeight_ NOTIFY inputsChanged)
    // The picture's size as decoded for the canvas (0 while it has none).
    Q_PROPERTY(qreal pictureWidth MEMBER pictureWidth_ NOTIFY inputsChanged)
    Q_PROPERTY(qreal pictureHeight MEMBER pictureHeight_ NOTIFY inputsChanged)
    // Whether there are pictures before and after this one to swipe to.
    Q_PROPERTY(bool hasPrevious MEMBER hasPrevious_ NOTIFY inputsChanged)
    Q_PROPERTY(bool hasNext MEMBER hasNext_ NOTIFY inputsChanged)
    // The shortest drag that is a swipe, on a narrow stage.
    Q_PROPERTY(qreal shortestSwipe MEMBER shortestSwipe_ NOTIFY inputsChanged)

    // The picture shown, whole when it changes; its own proportions are read from it.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // The screen's device pixels per logical pixel, which the sharp picture is decoded for.
    Q_PROPERTY(qreal devicePixelRatio MEMBER devicePixelRatio_ NOTIFY inputsChanged)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY placed)
    Q_PROPERTY(qreal panX READ panX NOTIFY placed)
    Q_PROPERTY(qreal panY READ panY NOTIFY placed)
    Q_PROPERTY(bool zoomed READ zoomed NOTIFY placed)
    Q_PROPERTY(qreal swipeShift READ swipeShift NOTIFY swipeShiftChanged)
    // The zoom the sharp picture is decoded for, a power of two up to the maximum: it
    // changes when a gesture ends, not on every frame of it.
    Q_PROPERTY(int decodeStep READ decodeStep NOTIFY decodeStepChanged)
    // The size to decode the picture at for zoom 1: fitted into the canvas. (Given only
    // its box, an Image decodes a picture to cover the box, which is larger.) A picture
    // whose proportions cannot be read is decoded to cover the canvas.
    Q_PROPERTY(QSize fittedSourceSize READ fittedSourceSize NOTIFY fittedSourceSizeChanged)
    // Whether that size is known (the canvas has one): a picture asked for before would
    // be decoded at its own size first.
    Q_PROPERTY(bool fitted READ fitted NOTIFY fittedSourceSizeChanged)
    // The size to decode the sharp picture at: `decodeStep` times the fitted size,
    // within the limits, for the screen's `devicePixelRatio`.
    Q_PROPERTY(QSize sharpSourceSize READ currentSharpSourceSize NOTIFY sharpSourceSizeChanged)
    // The window the stage is shown in. Zoomed to another decodeStep, the sharp picture is
    // asked for once the window has shown a frame since: the zoom is drawn at once with
    // the picture already decoded, scaled, and the decoding does not delay that frame.
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // The sharp picture as asked for, which scene data decodes and draws over the fitted
    // one while `decodeStep` is above 1: the picture (empty while none is asked for) and
    // its size. Decoded for a double tap's zoom, it stays while the picture and the
    // stage do, so that zooming in again finds it decoded.
    Q_PROPERTY(QUrl sharpSource READ sharpSource NOTIFY sharpSourceChanged)
    Q_PROPERTY(QSize sharpAskedSize READ sharpAskedSize NOTIFY sharpAskedSizeChanged)
    Q_PROPERTY(bool sharpAsked READ sharpAsked NOTIFY sharpAskedSizeChanged)

  public:
    explicit PictureZoom(QObject* parent = nullptr);

    static constexpr qreal kMaximumZoom = 4;
    // The most a picture is decoded at, in the screen's own pixels: a side no longer
    // than most phones can draw as one texture, and 32 MB in all.
    static constexpr int kMaximumSide = 4096;
    static constexpr qreal kMaximumPixels = 8e6;

    qreal stageWidth() const { return stageWidth_; }
    void setStageWidth(qreal width);
    qreal stageHeight() const { return stageHeight_; }
    void setStageHeight(qreal height);
    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    qreal zoom() const { return zoom_; }
    qreal panX() const { return panX_; }
    qreal panY() const { return panY_; }
    bool zoomed() const { return zoom_ > 1; }
    qreal swipeShift() const { return swipeShift_; }
    int decodeStep() const { return decodeStep_; }
    QSize fittedSourceSize() const { return fittedSourceSize_; }
    bool fitted() const { return !fittedSourceSize_.isEmpty(); }
    QSize currentSharpSourceSize() const { return sharpSourceSize_; }
    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QUrl sharpSource() const { return sharpSource_; }
    QSize sharpAskedSize() const { return sharpAskedSize_; }
    bool sharpAsked() const { return !sharpAskedSize_.isEmpty(); }

    // The picture whole, unmoved, decoded for zoom 1.
    void reset();

    // A pinch starting with the fingers' centre at (x, y) of the stage; `scale` is how
    // far the fingers have spread since. What was under their centre stays under it.
    Q_INVOKABLE void beginPinch(qreal x, qreal y);
    Q_INVOKABLE void updatePinch(qreal scale, qreal x, qreal y);
    Q_INVOKABLE void endPinch();

    // A drag that has moved by (dx, dy) so far. Zoomed it pans; at zoom 1 it swipes.
    // endDrag() gives the picture a swipe steps to: -1 the previous, +1 the next, 0 none.
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragTo(qreal dx, qreal dy);
    Q_INVOKABLE int endDrag();

    // Zoomed, shows the picture whole; otherwise zooms in twice about (x, y).
    Q_INVOKABLE void doubleTap(qreal x, qreal y);
    // Zooms by `factor` about the stage's centre.
    Q_INVOKABLE void zoomBy(qreal factor);
    // + (or =) zooms in twice, - out; true for those keys.
    Q_INVOKABLE bool zoomByKey(int key);

    // The size the sharp picture is decoded at, in logical pixels.
    QSize sharpSourceSize(qreal devicePixelRatio) const;

  signals:
    void stageChanged();
    void inputsChanged();
    void placed();
    void swipeShiftChanged();
    void decodeStepChanged();
    void sourceChanged();
    void fittedSourceSizeChanged();
    void sharpSourceSizeChanged();
    void windowChanged();
    void sharpSourceChanged();
    void sharpAskedSizeChanged();

  private:
    // Told only when a size changes: decoding at a new size changes the picture's own
    // size, which is an input again.
    void updateDecodeSizes();
    QSize sharpSizeFor(int step, qreal devicePixelRatio) const;
    qreal aspect() const;
    QSizeF fittedSize() const;
    void place(qreal zoom, qreal panX, qreal panY);
    void zoomFrom(qreal fromZoom, qreal fromX, qreal fromY, qreal zoom, qreal x0, qreal y0, qreal x,
                  qreal y);
    void zoomAbout(qreal zoom, qreal x, qreal y);
    void settle();
    void setSwipeShift(qreal shift);
    void setDecodeStep(int step);
    // Asks for the sharp picture where the zoom wants another, once a frame is shown.
    void updateSharp();
    void askForSharp();
    void setSharp(const QUrl& source, QSize size);

    qreal stageWidth_ = 0;
    qreal stageHeight_ = 0;
    qreal canvasX_ = 0;
    qreal canvasY_ = 0;
    qreal canvasWidth_ = 0;
    qreal canvasHeight_ = 0;
    qreal pictureWidth_ = 0;
    qreal pictureHeight_ = 0;
    // Width over height of the picture as drawn, where it could be read from `source`.
    qreal naturalAspect_ = 0;
    bool hasPrevious_ = false;
    bool hasNext_ = false;
    qreal shortestSwipe_ = 48;

    qreal zoom_ = 1;
    qreal panX_ = 0;
    qreal panY_ = 0;
    qreal swipeShift_ = 0;
    int decodeStep_ = 1;

    // Where the pinch and the drag started: a drag may go on under a pinch.
    struct {
        qreal zoom = 1;
        qreal panX = 0;
        qreal panY = 0;
        qreal x = 0;
        qreal y = 0;
    } pinch_;
    struct {
        bool active = false;
        qreal startPanX = 0;
        qreal startPanY = 0;
        // How far it has swiped.
        qreal distance = 0;
    } drag_;

    QUrl source_;
    qreal devicePixelRatio_ = 1;
    QSize fittedSourceSize_;
    QSize sharpSourceSize_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection nextFrame_;
    QUrl sharpSource_;
    QSize sharpAskedSize_;
};

}  // namespace platform::qt
