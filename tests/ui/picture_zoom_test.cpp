/*
 * Drives PictureZoom by calls and properties alone and checks where the picture would be painted,
 * what a drag asks for and at what size to decode. layOut gives a fresh object its stage, canvas
 * and picture; a test then plays a gesture, and painted turns the resulting zoom, pan and swipe
 * shift into a rectangle that expectRect compares with one worked out by hand. Gestures run begin,
 * update, end: a pinch's decode step and a swipe's result come only at the end. With a window set,
 * the sharp picture also waits for a swapped frame and a turn of the event loop. The last test
 * reads real image files from a temporary directory.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQuickWindow>
#include <QRectF>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <limits>

#include "platform/qt/picture_zoom.h"

using platform::qt::PictureZoom;

namespace {

// A stage of 400 × 600 with its canvas of 360 × 480 at (20, 100).
constexpr QRectF kCanvas(20, 100, 360, 480);

// A picture and how it is painted on the stage: fitted into the canvas, centred in it,
// and zoomed 2 about its centre.
struct Shape {
    QSizeF picture;
    // The largest size of these proportions that fits the canvas: 400 × 300 scales by min(360/400,
    // 480/300) = 0.9 to 360 × 270, and 200 × 400 by 1.2 to 240 × 480.
    QSizeF fitted;
    QPointF centre;
    // Includes the hold at the stage's edges. kWide doubled about (200, 340) would start at y = 70
    // and end at 610, past the stage's 600, so it is moved up to 60. kTall covers the full height,
    // from -140 to 820, and needs no such move.
    QRectF zoomed;
};
// Wider than the stage zoomed, but not as high: held within the stage's height.
constexpr Shape kWide{{400, 300}, {360, 270}, {200, 340}, {-160, 60, 720, 540}};
// Higher and wider than the stage zoomed.
constexpr Shape kTall{{200, 400}, {240, 480}, {200, 340}, {-40, -140, 480, 960}};
// The top is 100 + (480 - 270) / 2 = 205; the width fills the canvas, so the left stays at 20.
constexpr QRectF kWhole(20, 205, 360, 270);  // kWide at zoom 1

void layOut(PictureZoom& zoom, QSizeF picture = kWide.picture) {
    zoom.setStageWidth(400);
    zoom.setStageHeight(600);
    // Set by name: QObject::setProperty given a name the class does not declare only makes a
    // dynamic property, so these strings must match the declared ones or the layout never reaches
    // the zoom.
    zoom.setProperty("canvasX", kCanvas.x());
    zoom.setProperty("canvasY", kCanvas.y());
    zoom.setProperty("canvasWidth", kCanvas.width());
    zoom.setProperty("canvasHeight", kCanvas.height());
    zoom.setProperty("pictureWidth", picture.width());
    zoom.setProperty("pictureHeight", picture.height());
    // Neighbours on both sides, so a swipe can step either way unless a test takes one away.
    zoom.setProperty("hasPrevious", true);
    zoom.setProperty("hasNext", true);
}

// Where the picture is painted on the stage: the canvas scaled by the zoom from its
// top left, then moved by the pan and the swipe.
QRectF painted(const PictureZoom& zoom, QSizeF fitted = kWide.fitted) {
    const qreal z = zoom.zoom();
    // The empty margin between canvas and picture grows with the zoom too. For kWide at zoom 2 the
    // top is 100 + 2 × 105 + panY = 310 + panY, so a picture at y = 60 means a panY of -250.
    return QRectF(
        kCanvas.x() + z * (kCanvas.width() - fitted.width()) / 2 + zoom.panX() + zoom.swipeShift(),
        kCanvas.y() + z * (kCanvas.height() - fitted.height()) / 2 + zoom.panY(),
        z * fitted.width(), z * fitted.height());
}

// Compares each side with a small tolerance, since scaling by fractions leaves rounding errors
// that an exact comparison would trip over.
void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

constexpr qreal kInfinity = std::numeric_limits<qreal>::infinity();
constexpr qreal kNaN = std::numeric_limits<qreal>::quiet_NaN();

}  // namespace

TEST(PictureZoom, APinchKeepsWhatIsUnderTheFingersThereWhileThePictureCoversTheStage) {
    struct Case {
        const char* what;
        qreal before;  // a zoom about the stage's centre before the pinch
        QPointF from;
        qreal scale;
        QPointF to;
        QRectF painted;
    };
    // Expected corners are the point minus scale times its distance from the old corner. Spread
    // about (200, 400): x = 200 - 3 × 180 = -340, y = 400 - 3 × 195 = -185; fingers carried by
    // (50, 20) add just that. Near the corner the sum gives (10, 195), which would bare the
    // stage's left and top, so both are held at 0. A scale of 10 counts as 4.
    const Case cases[] = {
        {"spread about a point", 1, {200, 400}, 3, {200, 400}, {-340, -185, 1080, 810}},
        {"carried by the fingers", 1, {200, 400}, 3, {250, 420}, {-290, -165, 1080, 810}},
        // Zoomed 2 about the centre, held within the stage: (-160, 60) 720 × 540.
        {"from a zoomed picture", 2, {200, 400}, 1.5, {200, 400}, {-340, -110, 1080, 810}},
        {"near a corner: held covering the stage", 1, {25, 210}, 3, {25, 210}, {0, 0, 1080, 810}},
        {"past the most it zooms", 1, {200, 400}, 10, {200, 400}, {-520, -380, 1440, 1080}},
        {"pinched in below 1: whole", 1, {200, 500}, 0.5, {200, 500}, kWhole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureZoom zoom;
        layOut(zoom);
        zoom.zoomBy(c.before);
        zoom.beginPinch(c.from.x(), c.from.y());
        zoom.updatePinch(c.scale, c.to.x(), c.to.y());
        expectRect(painted(zoom), c.painted);

        // Fingers that start at one point give no scale: nothing moves.
        for (const qreal scale : {kInfinity, kNaN}) {
            // The point differs from where the fingers last were, so this also shows that the pan
            // ignores an update without a finite scale.
            zoom.updatePinch(scale, 100, 100);
            expectRect(painted(zoom), c.painted);
        }
    }
}

TEST(PictureZoom, ADoubleTapZoomsInTwiceAboutThePointAndAnotherShowsThePictureWhole) {
    for (const Shape& shape : {kWide, kTall}) {
        SCOPED_TRACE(shape.picture.width() > shape.picture.height() ? "wide" : "tall");
        PictureZoom zoom;
        layOut(zoom, shape.picture);
        const QRectF whole = painted(zoom, shape.fitted);
        zoom.doubleTap(shape.centre.x(), shape.centre.y());
        expectRect(painted(zoom, shape.fitted), shape.zoomed);
        EXPECT_TRUE(zoom.zoomed());
        EXPECT_EQ(zoom.decodeStep(), 2);

        // Tapped away from the first point on purpose: going back to the whole picture does not
        // depend on where the tap falls.
        zoom.doubleTap(300, 100);
        expectRect(painted(zoom, shape.fitted), whole);
        EXPECT_FALSE(zoom.zoomed());
        EXPECT_EQ(zoom.decodeStep(), 1);
    }
}

TEST(PictureZoom, ZoomedADragPansThePictureAsFarAsItStillCoversOrStaysWithinTheStage) {
    struct Case {
        const char* what;
        const Shape& shape;
        QPointF drag;
        QPointF topLeft;
    };
    // The limits follow from the zoomed size. kWide, 720 × 540, may have its left from 400 - 720 =
    // -320 to 0 and its top from 0 to 600 - 540 = 60. kTall, 480 × 960, may have its left from -80
    // to 0 and its top from -360 to 0.
    const Case cases[] = {
        {"within", kWide, {-100, -30}, {-260, 30}},
        {"far left: its right edge at the stage's", kWide, {-1000, 0}, {-320, 60}},
        {"far right and down: its left edge and bottom at the stage's",
         kWide,
         {1000, 1000},
         {0, 60}},
        {"far up: its top at the stage's", kWide, {0, -1000}, {-160, 0}},
        {"higher than the stage, within", kTall, {-20, 50}, {-60, -90}},
        {"higher than the stage, far left and down", kTall, {-1000, 1000}, {-80, 0}},
        {"higher than the stage, far right and up", kTall, {1000, -1000}, {0, -360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureZoom zoom;
        layOut(zoom, c.shape.picture);
        zoom.doubleTap(c.shape.centre.x(), c.shape.centre.y());
        zoom.beginDrag();
        // Two moves show that dragTo takes the whole distance since beginDrag, not an increment:
        // added up, the first case would end at x = -310 instead of -260.
        zoom.dragTo(c.drag.x() / 2, c.drag.y() / 2);
        zoom.dragTo(c.drag.x(), c.drag.y());
        const QRectF moved(c.topLeft, c.shape.zoomed.size());
        expectRect(painted(zoom, c.shape.fitted), moved);
        EXPECT_EQ(zoom.swipeShift(), 0);
        EXPECT_EQ(zoom.endDrag(), 0) << "zoomed, a drag is no swipe";
        expectRect(painted(zoom, c.shape.fitted), moved);
    }
}

TEST(PictureZoom, AGestureEndsOnZoom1OrAboveAndIsDecodedForAPowerOfTwo) {
    struct Case {
        qreal scale;
        qreal zoom;
        int decodeStep;
    };
    // Near enough to 1 a pinch falls back to the whole picture (1.05 does, 1.1 does not).
    // Otherwise the decode step is the next power of two at or above the zoom, so 2.5 is decoded
    // for 4.
    const Case cases[] = {
        {1.05, 1, 1},  {1.1, 1.1, 2}, {1.5, 1.5, 2}, {2, 2, 2},
        {2.5, 2.5, 4}, {9, 4, 4},     {0.5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        PictureZoom zoom;
        layOut(zoom);
        zoom.beginPinch(200, 500);
        zoom.updatePinch(c.scale, 200, 500);
        // While the fingers are down the zoom is only clamped to 1 to 4; 1.05 stays 1.05 until
        // endPinch settles it.
        EXPECT_DOUBLE_EQ(zoom.zoom(), std::clamp<qreal>(c.scale, 1, 4));
        EXPECT_EQ(zoom.decodeStep(), 1) << "not while the fingers move";
        zoom.endPinch();
        EXPECT_DOUBLE_EQ(zoom.zoom(), c.zoom);
        EXPECT_EQ(zoom.decodeStep(), c.decodeStep);
        if (c.zoom == 1) expectRect(painted(zoom), kWhole);
    }
}

TEST(PictureZoom, PlusAndMinusZoomInAndOutTwiceAsFar) {
    PictureZoom zoom;
    layOut(zoom);
    struct Step {
        int key;
        bool taken;
        qreal zoom;
    };
    // Zoom keys count as taken even at the limits, where nothing changes. Other keys return false,
    // which leaves Right free for the caller.
    const Step steps[] = {
        {Qt::Key_Plus, true, 2},   {Qt::Key_Equal, true, 4}, {Qt::Key_Plus, true, 4},
        {Qt::Key_Minus, true, 2},  {Qt::Key_Minus, true, 1}, {Qt::Key_Minus, true, 1},
        {Qt::Key_Right, false, 1}, {Qt::Key_A, false, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        EXPECT_EQ(zoom.zoomByKey(step.key), step.taken);
        EXPECT_DOUBLE_EQ(zoom.zoom(), step.zoom);
        EXPECT_EQ(zoom.decodeStep(), static_cast<int>(step.zoom));
    }
}

TEST(PictureZoom, ASwipeStepsPastASixthOfTheStageAtLeastAndGivesALittleTowardsNoPicture) {
    struct Case {
        const char* what;
        qreal stageWidth;
        bool hasPrevious;
        bool hasNext;
        qreal dx;
        qreal shift;
        int step;
    };
    // A sixth of 400 is about 67, so 70 steps and 60 does not. A sixth of 240 is 40, yet 46 is
    // still too short there: a fixed minimum takes over. Dragging left gives step 1, right gives
    // -1.
    const Case cases[] = {
        {"left past a sixth: the next", 400, true, true, -70, -70, 1},
        {"right past it: the previous", 400, true, true, 70, 70, -1},
        {"short of it", 400, true, true, -60, -60, 0},
        {"towards no next: a quarter, and no step", 400, true, false, -80, -20, 0},
        {"towards no previous", 400, false, true, 80, 20, 0},
        {"on a narrow stage, a touch target's width", 240, true, true, -50, -50, 1},
        {"short of that", 240, true, true, -46, -46, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureZoom zoom;
        layOut(zoom);
        zoom.setStageWidth(c.stageWidth);
        zoom.setProperty("hasPrevious", c.hasPrevious);
        zoom.setProperty("hasNext", c.hasNext);
        zoom.beginDrag();
        // The sideways part alone makes the shift; the 30 downwards must not change it.
        zoom.dragTo(c.dx, 30);
        EXPECT_DOUBLE_EQ(zoom.swipeShift(), c.shift);
        EXPECT_FALSE(zoom.zoomed());
        EXPECT_EQ(zoom.endDrag(), c.step);
        EXPECT_EQ(zoom.swipeShift(), 0) << "back in its place";
        // A late move, after the drag has ended, must not push the picture aside again.
        zoom.dragTo(c.dx, 0);
        EXPECT_EQ(zoom.swipeShift(), 0) << "moved after the drag";
    }

    // A second finger that zooms during a swipe makes it no swipe.
    PictureZoom zoom;
    layOut(zoom);
    zoom.beginDrag();
    // Past a sixth of the stage, so without the pinch endDrag would report a step to the next
    // picture.
    zoom.dragTo(-100, 0);
    zoom.beginPinch(200, 500);
    EXPECT_EQ(zoom.swipeShift(), 0);
    zoom.updatePinch(2, 200, 500);
    zoom.endPinch();
    EXPECT_EQ(zoom.endDrag(), 0);
}

TEST(PictureZoom, ANewStageSizeOrPictureShowsThePictureWhole) {
    struct Case {
        const char* what;
        std::function<void(PictureZoom&)> change;
        bool whole;
    };
    // Setting the width it already has must keep the zoom, so only a real change of stage size
    // resets it.
    const Case cases[] = {
        {"wider", [](PictureZoom& z) { z.setStageWidth(410); }, true},
        {"higher", [](PictureZoom& z) { z.setStageHeight(610); }, true},
        {"the same", [](PictureZoom& z) { z.setStageWidth(400); }, false},
        {"reset", [](PictureZoom& z) { z.reset(); }, true},
        {"another picture", [](PictureZoom& z) { z.setSource(QUrl("qrc:/another.svg")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureZoom zoom;
        layOut(zoom);
        zoom.doubleTap(200, 445);
        c.change(zoom);
        EXPECT_EQ(zoom.zoomed(), !c.whole);
        EXPECT_EQ(zoom.decodeStep(), c.whole ? 1 : 2);
        if (c.whole) {
            expectRect(painted(zoom), kWhole);
        }
    }
}

TEST(PictureZoom, TheSharpPictureIsAskedForAfterTheZoomedFrameAndKeptForThePictureAndStage) {
    const QUrl picture("qrc:/picture.svg");
    struct Case {
        const char* what;
        std::function<void(PictureZoom&)> change;
        QUrl kept;
    };
    const Case cases[] = {
        {"shown whole again", [](PictureZoom& z) { z.doubleTap(200, 445); }, picture},
        {"another picture", [](PictureZoom& z) { z.setSource(QUrl("qrc:/another.svg")); }, {}},
        {"a new stage size", [](PictureZoom& z) { z.setStageWidth(410); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the zoom, so the window outlives the object that is given its address.
        QQuickWindow window;
        PictureZoom zoom;
        layOut(zoom);
        zoom.setSource(picture);
        zoom.setWindow(&window);
        zoom.doubleTap(200, 445);
        QCoreApplication::processEvents();
        EXPECT_TRUE(zoom.sharpSource().isEmpty()) << "asked for before the zoom is shown";
        // Emitted by hand, as the window is never shown. The signal may come from Qt's render
        // thread, so it only queues the request; the source changes when this thread next
        // processes events.
        emit window.frameSwapped();
        EXPECT_TRUE(zoom.sharpSource().isEmpty()) << "asked for on the render thread";
        QCoreApplication::processEvents();
        EXPECT_EQ(zoom.sharpSource(), picture);
        // The fitted 360 × 270 times the decode step of 2.
        EXPECT_EQ(zoom.sharpAskedSize(), QSize(720, 540));

        c.change(zoom);
        EXPECT_EQ(zoom.sharpSource(), c.kept);
        EXPECT_EQ(zoom.sharpAskedSize().isEmpty(), c.kept.isEmpty());
        // Zoomed in again: at once where it was kept, after a frame where it was not.
        zoom.doubleTap(200, 445);
        // The kept picture is there before any new frame; a dropped one is still empty here and
        // needs the frame below.
        EXPECT_EQ(zoom.sharpSource(), c.kept);
        emit window.frameSwapped();
        QCoreApplication::processEvents();
        EXPECT_EQ(zoom.sharpSource(), zoom.source());
        EXPECT_EQ(zoom.sharpAskedSize(), zoom.currentSharpSourceSize());
    }
}

TEST(PictureZoom, WithoutAWindowTheSharpPictureIsAskedForAtOnceForEachZoomAndDroppedBeyond2) {
    PictureZoom zoom;
    layOut(zoom);
    zoom.setSource(QUrl("qrc:/picture.svg"));
    zoom.zoomBy(2);
    EXPECT_EQ(zoom.sharpAskedSize(), QSize(720, 540));
    zoom.zoomBy(2);
    EXPECT_EQ(zoom.sharpAskedSize(), QSize(1440, 1080));
    // Back from 4 to 1. The large decode is given up, unlike the 720 × 540 one of a double tap,
    // which the test above finds kept at zoom 1.
    zoom.zoomBy(0.25);
    EXPECT_TRUE(zoom.sharpAskedSize().isEmpty()) << "kept at zoom 1 only for a double tap's";
}

TEST(PictureZoom, TheSharpPictureIsDecodedAtTheSizeItIsShownWithinTheLimits) {
    struct Case {
        const char* what;
        QSizeF picture;
        qreal zoom;
        qreal devicePixelRatio;
        QSize decoded;
    };
    // Sizes are in points, and the limits apply to points times the pixel ratio. At ratio 2, 1440
    // × 1080 is 2880 × 2160, about 6.2 million pixels, and passes. At ratio 3 it would be 4320 ×
    // 3240, so it shrinks to about 3266 × 2449.5, or 1089 × 817 points. The long picture would be
    // 4320 wide; 4096 / 3 is 1365.3, rounded up to 1366.
    const Case cases[] = {
        {"whole: fitted", {400, 300}, 1, 1, {360, 270}},
        {"before the picture has a size: the canvas", {0, 0}, 1, 1, {360, 480}},
        {"zoomed 2", {400, 300}, 2, 1, {720, 540}},
        {"zoomed 3, for 4", {400, 300}, 3, 1, {1440, 1080}},
        {"on a screen of 2 pixels a point", {400, 300}, 3, 2, {1440, 1080}},
        {"of 3: 8 million pixels at most", {400, 300}, 3, 3, {1089, 817}},
        {"a long picture: 4096 pixels a side", {800, 100}, 3, 3, {1366, 171}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureZoom zoom;
        layOut(zoom, c.picture);
        zoom.zoomBy(c.zoom);
        EXPECT_EQ(zoom.sharpSourceSize(c.devicePixelRatio), c.decoded);
    }
}

TEST(PictureZoom, APictureIsDecodedFittedToTheProportionsQtReadsInIt) {
    // An SVG's proportions come from its root element where it gives them as numbers;
    // they are the ones Qt's reader finds in the whole drawing.
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' ";
    // Starts with the bracket that closes the root tag, so each case can put its own attributes in
    // between.
    const QByteArray drawing = "><rect width='10' height='10' fill='red'/></svg>";
    struct Case {
        const char* what;
        const char* file;
        QByteArray content;
    };
    const Case cases[] = {
        {"a viewBox", "box.svg", svg + "viewBox='0 0 800 500'" + drawing},
        {"a viewBox in commas, after a declaration", "commas.svg",
         "<?xml version='1.0'?>\n<!-- a tall one -->\n" + svg + "viewBox='0,0,300,600'" + drawing},
        {"a width and height over the viewBox", "sized.svg",
         svg + "width='200' height='100' viewBox='0 0 50 50'" + drawing},
        {"a width and height in units", "units.svg", svg + "width='40mm' height='30mm'" + drawing},
        {"a width alone", "wide.svg", svg + "width='300' viewBox='0 0 100 200'" + drawing},
        {"a PNG", "picture.png", {}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Written ahead of the loop; its case has empty content, which makes the loop skip writing.
    QImage(30, 20, QImage::Format_RGB32).save(dir.filePath("picture.png"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(c.file);
        if (!c.content.isEmpty()) {
            // Closed by its destructor at the end of this block, so the content is on disk before
            // the readers below open the file.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.content);
        }
        const QSizeF natural = QImageReader(path).size();
        // Stops here if Qt cannot read a size, for instance without its SVG image plugin, as there
        // would be nothing to compare with.
        ASSERT_FALSE(natural.isEmpty());
        PictureZoom zoom;
        layOut(zoom);
        // Set after layOut's 400 × 300, so the fitted size has to come from the file: the 800 ×
        // 500 viewBox gives 360 × 225, not 360 × 270.
        zoom.setSource(QUrl::fromLocalFile(path));
        const QSizeF fitted = natural.scaled(kCanvas.size(), Qt::KeepAspectRatio);
        EXPECT_NEAR(zoom.fittedSourceSize().width(), fitted.width(), 1);
        EXPECT_NEAR(zoom.fittedSourceSize().height(), fitted.height(), 1);
    }
}
