#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <functional>
#include <set>

#include "app/fonts.h"
#include "app/scene_directory.h"
#include "platform/qt/overlay.h"
#include "standins/devices.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;

namespace {

constexpr int kPictures = 7;  // Ai1_NatureEN's gallery

// The picture the page controller shows (from 1), 0 for none; fails on more than one.
int shownPicture(Session& s) {
    const auto& page = s.host().controllers().front();
    int shown = 0;
    // The class's field declarations and the page's field values run in parallel, so one index
    // serves both.
    for (std::size_t i = 0; i < page.cls->fields.size(); ++i) {
        if (page.cls->fields[i].name != "image") continue;
        const auto& elements = page.fields[i]->elements;
        for (std::size_t j = 0; j < elements.size(); ++j) {
            if (!elements[j]->shown()) continue;
            // The check is non-fatal: with two pictures shown, the later one's number is returned.
            EXPECT_EQ(shown, 0) << "two pictures shown";
            // Elements count from 0 and pictures from 1, which leaves 0 free to mean none.
            shown = static_cast<int>(j) + 1;
        }
    }
    return shown;
}

// The pictures drawn in the open viewer: the one fitted for zoom 1, and the one
// decoded for the zoom where it is ready.
std::vector<QQuickItem*> shownImages(Session& s) {
    QQuickItem* viewer = s.focus().openOverlay();
    std::vector<QQuickItem*> images;
    // With no viewer open the list stays empty, which makes paintedRect a null rectangle and
    // decodedWidth 0.
    if (viewer == nullptr) return images;
    for (QQuickItem* image : ui_test::shownItems(viewer, "QQuickImage")) {
        // The neighbour in a swipe would stretch the union in paintedRect across both pictures, so
        // it is kept out here and looked up by besidePicture.
        if (image->objectName() != "besidePicture") images.push_back(image);
    }
    return images;
}

// The picture that a swipe under way brings in beside the shown one, or null.
QQuickItem* besidePicture(Session& s) {
    QQuickItem* viewer = s.focus().openOverlay();
    if (viewer == nullptr) return nullptr;
    for (QQuickItem* image : ui_test::shownItems(viewer, "QQuickImage")) {
        if (image->objectName() == "besidePicture") return image;
    }
    return nullptr;
}

// Where an image paints its picture, fitted and centred in its box, on the window.
QRectF paintedOf(QQuickItem* image) {
    const qreal w = image->property("paintedWidth").toReal();
    const qreal h = image->property("paintedHeight").toReal();
    // The letterbox is split evenly: in a box of 360 × 640 a picture painted 360 × 225 starts at
    // (0, 207.5). Mapping to the scene applies the transforms of the item and its parents, so a
    // picture scaled or moved by them is measured where it is seen.
    return image->mapRectToScene(QRectF((image->width() - w) / 2, (image->height() - h) / 2, w, h));
}

// Where the picture is painted on the window (its letterbox left out).
QRectF paintedRect(Session& s) {
    s.host().settle();
    QRectF united;
    // A null rectangle leaves the other operand of the union as it is. The fitted and the sharp
    // image should lie on each other; where they don't, the union grows and the comparisons made
    // with it notice.
    for (QQuickItem* image : shownImages(s)) united |= paintedOf(image);
    return united;
}

// The widest a shown picture is decoded, in pixels.
int decodedWidth(Session& s) {
    int widest = 0;
    // An Image's implicit width follows from the pixels it loaded, not from the width it is laid
    // out at, which is what makes it a measure of the decoding.
    for (QQuickItem* image : shownImages(s))
        widest = std::max(widest, static_cast<int>(image->implicitWidth()));
    return widest;
}

// Lets the sharp picture decode (on Qt's loader thread) until `done` holds.
template <typename Done>
bool waitFor(Done done) {
    // Polls at intervals of 5 ms for up to 5 seconds. Events are processed in each round because a
    // finished load is handed to this thread through its event loop; sleeping alone would not let
    // it arrive.
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(5)) {
        QCoreApplication::processEvents();
        if (done()) return true;
    }
    // One last look, for a condition that came true as the time ran out.
    return done();
}

// A finger (the primary pointer) on the window, with times a hand would take.
class Finger {
  public:
    // Keeps a reference, so the Session has to outlive the Finger.
    explicit Finger(Session& s) : s_(s) {}

    void drag(QPointF from, QPointF to) {
        press(from);
        moveTo(to);
        release();
    }
    // A drag in its parts: down, moved on in steps, lifted where it came to.
    void press(QPointF at) {
        // A second's gap sets this press apart from the gesture before it, so that two drags in a
        // row are not taken for a double tap.
        time_ += 1000;
        at_ = at;
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    }
    void moveTo(QPointF to) {
        constexpr int kSteps = 12;
        const QPointF from = at_;
        // Counting from 1 to 12 skips a move on the spot and lands exactly on `to`. A drag of 160
        // goes about 13 at a time, so handlers see the movement grow instead of one jump.
        for (int i = 1; i <= kSteps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::NoButton);
        at_ = to;
        // Stops short of finish(), so a test can look at the swipe while the finger is still down.
        QCoreApplication::processEvents();
    }
    void release() {
        send(QEvent::MouseButtonRelease, at_, Qt::LeftButton);
        finish();
    }
    // The events are 16 ms apart, which puts the second press 32 ms after the first and at the
    // same point, as a double tap needs.
    void doubleTap(QPointF at) {
        time_ += 1000;
        for (int i = 0; i < 2; ++i) {
            send(QEvent::MouseButtonPress, at, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
        }
        finish();
    }

  private:
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button) {
        // Has to be worked out before the event is built, since a mouse event carries the buttons
        // held after it: left for a press and the moves that follow, none for a release.
        pressed_ = type == QEvent::MouseButtonPress || (pressed_ && type == QEvent::MouseMove);
        QMouseEvent event(type, at, at, s_.window().mapToGlobal(at), button,
                          pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        // The synthetic clock replaces real time in the event, so intervals and speeds taken from
        // timestamps don't depend on how fast the test runs.
        event.setTimestamp(time_);
        time_ += 16;
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QCoreApplication::sendEvent(&s_.window(), &event);
    }
    // What the gesture asked for once it is over, as the event loop would.
    void finish() {
        // Queued events run first, as they may still ask for a scene switch; then the pending
        // switch is carried out, and what it leaves is settled last.
        QCoreApplication::processEvents();
        s_.host().performPendingSwitch();
        s_.host().settle();
    }

    Session& s_;
    ulong time_ = 10000;
    bool pressed_ = false;
    QPointF at_;
};

// The control for `operation` that a visitor can tap: the open viewer's, not the
// gallery's under it.
TapControl* viewerControl(Session& s, const QString& operation) {
    for (TapControl* c : s.host().controls()) {
        if (c->operation() == operation && c->actionable()) return c;
    }
    return nullptr;
}

// Ai1_NatureEN on a window of `size` with its picture `number` open.
std::unique_ptr<Session> openPicture(int number, QSize size = QSize(360, 640)) {
    auto s =
        std::make_unique<Session>(ui_test::testClasses(), guideScenes(), standins::devices(), size);
    s->window().show();
    EXPECT_TRUE(s->requestOpen("Ai1_NatureEN"));
    TapControl* opener = ui_test::control(*s, "image" + QString::number(number), true);
    EXPECT_NE(opener, nullptr);
    if (opener) {
        EXPECT_TRUE(s->tap(opener));
    }
    QCoreApplication::processEvents();
    s->host().settle();
    EXPECT_EQ(shownPicture(*s), number);
    return s;
}

}  // namespace

TEST(PictureViewer, ASwipeShowsThePictureBesideItAndNoneBeyondTheEnds) {
    struct Case {
        const char* what;
        int from;
        QPointF move;
        int shown;
    };
    // The vertical case moves 20 sideways as well, as a hand would, and that must not count as a
    // swipe to the previous picture. At the ends, 1 and kPictures, a full swipe leaves the number
    // as it was.
    const Case cases[] = {
        {"left: the next", 2, {-160, 0}, 3},
        {"right: the previous", 2, {160, 0}, 1},
        {"right from the first", 1, {160, 0}, 1},
        {"left from the last", kPictures, {-160, 0}, kPictures},
        {"too short to be a swipe", 2, {-30, 0}, 2},
        {"up and down", 2, {20, 160}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = openPicture(c.from);
        const QRectF atRest = paintedRect(*s);
        // Fatal, because an empty rectangle would give the drag no real place to start.
        ASSERT_FALSE(atRest.isEmpty());
        Finger(*s).drag(atRest.center(), atRest.center() + c.move);
        EXPECT_EQ(shownPicture(*s), c.shown);
        EXPECT_NE(s->focus().openOverlay(), nullptr);
        // The picture shown now may be another than the one measured at rest, so equality also
        // relies on the gallery's pictures sharing one shape.
        EXPECT_EQ(paintedRect(*s), atRest) << "the picture is back in its place";
    }
}

// One session per window size goes through zoom 1, 2 and 4, a change of picture and a turn of the
// window. Each stage starts from what the last one left, so their order matters. In portrait a
// picture 360 wide is shown at 720 and then 1440.
TEST(PictureViewer, ZoomedThePictureIsDecodedAtTheSizeItIsShownUntilItChanges) {
    // At rest as at each zoom, in portrait as in landscape, a picture is decoded at the
    // size it is shown, not to cover its frame.
    for (const QSize size : {QSize(360, 640), QSize(640, 360)}) {
        SCOPED_TRACE(size.width() > size.height() ? "landscape" : "portrait");
        auto s = openPicture(2, size);
        const QRectF atRest = paintedRect(*s);
        const int restWidth = decodedWidth(*s);
        // Within Qt's rounding of a fitted size: covering would be hundreds of pixels.
        EXPECT_NEAR(restWidth, atRest.width(), 2);

        Finger(*s).doubleTap(atRest.center());
        EXPECT_NEAR(paintedRect(*s).width(), 2 * atRest.width(), 1);
        EXPECT_TRUE(paintedRect(*s).contains(atRest.center()));
        s->pressKey(Qt::Key_Plus);
        const QRectF zoomed = paintedRect(*s);
        EXPECT_NEAR(zoomed.width(), 4 * atRest.width(), 1) << "zoomed as far as it goes";
        s->pressKey(Qt::Key_Plus);
        EXPECT_EQ(paintedRect(*s), zoomed);
        // The fitted image can still be drawn while the sharp one loads, so the wait ends when a
        // single image is left and it is wide enough. Shown at 1440, a decoded width of 1439 will
        // do, the 1 allowing for rounding.
        EXPECT_TRUE(waitFor([&] {
            return shownImages(*s).size() == 1 && decodedWidth(*s) >= zoomed.width() - 1;
        })) << "decoded "
            << decodedWidth(*s) << " px wide, shown " << zoomed.width();

        // Another picture, and back: each opening shows the picture whole.
        ASSERT_TRUE(s->tap(viewerControl(*s, "image3")));
        EXPECT_EQ(shownPicture(*s), 3);
        ASSERT_TRUE(s->tap(viewerControl(*s, "image2")));
        EXPECT_EQ(shownPicture(*s), 2);
        // Neither the zoom of 4 nor the sharp decoding may carry over to a picture that is opened
        // again.
        EXPECT_EQ(paintedRect(*s), atRest);
        EXPECT_EQ(decodedWidth(*s), restWidth);

        // The phone turned: decoded anew for the size it is shown at now.
        s->window().resize(size.transposed());
        QCoreApplication::processEvents();
        const QRectF turned = paintedRect(*s);
        // Guards the next check: had the turn not reached the viewer, the old painted width would
        // still match the old decoding. A 16:10 picture that fills a width of 360 becomes 576 wide
        // at a height of 360.
        EXPECT_NE(turned.width(), atRest.width());
        EXPECT_NEAR(decodedWidth(*s), turned.width(), 2);
    }
}

TEST(PictureViewer, ADoubleTapZoomsInTheNextFrameAndTheSharpPictureTakesItsPlaceAfterIt) {
    auto s = openPicture(2);
    const QRectF atRest = paintedRect(*s);
    const int restWidth = decodedWidth(*s);
    QQuickItem* viewer = s->focus().openOverlay();
    ASSERT_NE(viewer, nullptr);
    // Any picture in the viewer asked for larger than the fitted one, shown or not.
    const auto sharpAsked = [&] {
        std::vector<QQuickItem*> items{viewer};
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (QQuickItem* child : items[i]->childItems()) items.push_back(child);
            if (items[i]->inherits("QQuickImage") &&
                items[i]->property("sourceSize").toSize().width() > restWidth + 2 &&
                !items[i]->property("source").toUrl().isEmpty())
                return true;
        }
        return false;
    };
    // The first frame after the tap, as it reaches the screen.
    struct {
        bool shown = false;
        QRectF painted;
        bool sharpAsked = true;
    } frame;
    const QMetaObject::Connection seen = QObject::connect(
        &s->window(), &QQuickWindow::frameSwapped, &s->window(),
        [&] {
            if (frame.shown) return;
            frame.shown = true;
            for (QQuickItem* image : shownImages(*s)) frame.painted |= paintedOf(image);
            frame.sharpAsked = sharpAsked();
        },
        Qt::DirectConnection);
    Finger(*s).doubleTap(atRest.center());
    const QRectF zoomed = paintedRect(*s);
    EXPECT_NEAR(zoomed.width(), 2 * atRest.width(), 1);
    ASSERT_TRUE(waitFor([&] { return frame.shown; })) << "no frame after the tap";
    QObject::disconnect(seen);
    EXPECT_EQ(frame.painted, zoomed) << "zoomed in that frame";
    EXPECT_FALSE(frame.sharpAsked) << "the sharp picture asked for before the zoom was shown";

    EXPECT_TRUE(waitFor([&] {
        return shownImages(*s).size() == 1 && decodedWidth(*s) >= zoomed.width() - 1;
    })) << "decoded "
        << decodedWidth(*s) << " px wide, shown " << zoomed.width();
    EXPECT_EQ(paintedRect(*s), zoomed) << "in the same place";
}

// On a window 360 wide, a picture of that width zoomed 2 about its centre spans -180 to 540. A
// drag of -100 then brings its left edge to -280, where at zoom 1 the same kind of drag would
// swipe.
TEST(PictureViewer, ZoomedADragMovesThePictureWithinTheScreenInsteadOfSwiping) {
    auto s = openPicture(2);
    const QRectF atRest = paintedRect(*s);
    Finger finger(*s);
    finger.doubleTap(atRest.center());
    const QRectF zoomed = paintedRect(*s);
    ASSERT_GT(zoomed.width(), s->window().width());

    finger.drag(atRest.center(), atRest.center() + QPointF(-100, 0));
    EXPECT_EQ(shownPicture(*s), 2);
    EXPECT_NEAR(paintedRect(*s).left(), zoomed.left() - 100, 1);

    // Far past the picture's edge, it stops there.
    finger.drag(atRest.center(), atRest.center() + QPointF(-1000, -1000));
    EXPECT_EQ(shownPicture(*s), 2);
    // With the right edge held at 360, the left one stops at 360 - 720 = -360, however far the
    // finger goes on.
    EXPECT_NEAR(paintedRect(*s).right(), s->window().width(), 1);
    EXPECT_GE(paintedRect(*s).left(), zoomed.left() - zoomed.width());

    finger.doubleTap(atRest.center());
    EXPECT_EQ(paintedRect(*s), atRest) << "a second double tap shows it whole";
}

TEST(PictureViewer, KeysStepThroughTheSameControlsAndZoom) {
    auto s = openPicture(2);
    // The steps share one session, each starting from the picture the last one reached. The second
    // Left to 1 presses on at the first picture and must change nothing.
    const std::pair<int, int> steps[] = {
        {Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 1}};
    for (const auto& [key, shown] : steps) {
        s->pressKey(key);
        QCoreApplication::processEvents();
        EXPECT_EQ(shownPicture(*s), shown);
    }
    const QRectF atRest = paintedRect(*s);
    s->pressKey(Qt::Key_Plus);
    EXPECT_NEAR(paintedRect(*s).width(), 2 * atRest.width(), 1);
    s->pressKey(Qt::Key_Minus);
    EXPECT_EQ(paintedRect(*s), atRest);
}

TEST(PictureViewer, ThePictureIsCentredAndAsLargeAsTheWindowAllowsWithTheControlsOverIt) {
    struct Case {
        QSize window;
        double textScale;
    };
    const Case cases[] = {
        {{360, 640}, 1},   {{320, 568}, 2},  {{640, 360}, 1},
        {{640, 360}, 1.5}, {{1280, 800}, 1}, {{800, 1280}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.window.width() << "x" << c.window.height() << ", text x" << c.textScale);
        // The application's font is global, so it is kept here and put back below for the cases
        // and tests that follow.
        const QFont standard = QGuiApplication::font();
        app::useBundledFonts(c.textScale);
        {
            // The inner block ends the Session before the standard font is put back, so no open
            // window has to be laid out anew for the change.
            auto s = openPicture(2, c.window);
            const QRectF window(QPointF(0, 0), c.window);
            const QRectF painted = paintedRect(*s);
            EXPECT_NEAR(painted.center().x(), window.center().x(), 1);
            EXPECT_NEAR(painted.center().y(), window.center().y(), 1);
            EXPECT_TRUE(window.adjusted(-1, -1, 1, 1).contains(painted));
            // The gallery's pictures are wider than high (16:10): a portrait window's
            // width, a landscape one's height.
            const bool byWidth = c.window.width() * 10 < c.window.height() * 16;
            // The shape is compared in whole numbers: 360 × 640 gives 3600 < 10240, so the width
            // is filled; 640 × 360 gives 6400 against 5760, so the height is. At 1280 × 800 both
            // products are 12800 and the picture fills both sides, so either check would do.
            EXPECT_NEAR(byWidth ? painted.width() : painted.height(),
                        byWidth ? window.width() : window.height(), 1);

            // Close, ‹, › and the caption lie over the picture's screen, not beside it.
            for (const char* operation : {"closeImage", "image1", "image3"}) {
                // Picture 2 has a neighbour on both sides, so all three controls are expected.
                TapControl* control = viewerControl(*s, operation);
                ASSERT_NE(control, nullptr) << operation;
                EXPECT_TRUE(window.contains(control->mapRectToScene(control->boundingRect())))
                    << operation;
            }
        }
        QGuiApplication::setFont(standard);
    }
}

TEST(PictureViewer, MidSwipeThePictureBesideSlidesInAlongside) {
    struct Case {
        const char* what;
        int from;
        qreal move;
        int beside;  // the picture that comes in, 0 for none
    };
    const Case cases[] = {
        {"left: the next from the right", 2, -120, 3},
        {"right: the previous from the left", 2, 120, 1},
        {"right from the first: none", 1, 120, 0},
        {"left from the last: none", kPictures, -120, 0},
    };
    for (const QSize size : {QSize(360, 640), QSize(640, 360)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.what << ", " << size.width() << "x" << size.height());
            auto s = openPicture(c.from, size);
            const QRectF atRest = paintedRect(*s);
            Finger finger(*s);
            finger.press(atRest.center());
            finger.moveTo(atRest.center() + QPointF(c.move, 0));
            // Looked up with the finger still down. It stays down until everything is measured,
            // because the release completes the swipe.
            QQuickItem* beside = besidePicture(*s);
            if (c.beside == 0) {
                EXPECT_EQ(beside, nullptr);
                finger.release();
                continue;
            }
            ASSERT_NE(beside, nullptr);
            // Status 1 is Image.Ready. The painted size and implicit width depend on the loaded
            // picture, so this wait comes before they are measured.
            EXPECT_TRUE(waitFor([&] { return beside->property("status").toInt() == 1; }))
                << "decoded";
            const QRectF shown = paintedRect(*s);
            const QRectF in = paintedOf(beside);
            EXPECT_NEAR(shown.left(), atRest.left() + c.move, 1)
                << "the picture follows the finger";
            EXPECT_NEAR(in.height(), atRest.height(), 1) << "at the size it will be shown";
            EXPECT_NEAR(beside->implicitWidth(), in.width(), 2) << "and decoded at that size";
            EXPECT_NEAR(in.top(), atRest.top(), 1);
            const QRectF window(QPointF(0, 0), size);
            EXPECT_TRUE(window.intersects(in)) << "in view";
            // The gap is taken on the side the neighbour comes from. In portrait, a move of -120
            // leaves the shown picture's right edge at 240, so the next one has to start between
            // 240 and 280.
            const qreal apart = c.move < 0 ? in.left() - shown.right() : shown.left() - in.right();
            EXPECT_GT(apart, 0);
            EXPECT_LT(apart, 40) << "alongside, not a screen away";
            // Read before the release, after which this item need no longer hold the picture that
            // came in.
            const QUrl source = beside->property("source").toUrl();
            finger.release();
            EXPECT_EQ(shownPicture(*s), c.beside);
            ASSERT_FALSE(shownImages(*s).empty());
            EXPECT_EQ(shownImages(*s).front()->property("source").toUrl(), source)
                << "the picture that came in is the one shown";
        }
    }
}

TEST(PictureViewer, ClosedFocusIsOnTheThumbnailOfThePictureLastShown) {
    enum Step { kSwipeLeft, kSwipeRight, kRightKey, kTapNext };
    enum Close { kEscape, kTapClose };
    struct Case {
        const char* what;
        int from;
        std::vector<Step> steps;
        Close close;
        int thumbnail;
    };
    const Case cases[] = {
        {"none: Escape", 2, {}, kEscape, 2},
        {"swiped on: Escape", 3, {kSwipeLeft}, kEscape, 4},
        {"swiped on: Close", 3, {kSwipeLeft}, kTapClose, 4},
        {"swiped back: Escape", 3, {kSwipeRight}, kEscape, 2},
        {"Right key twice: Escape", 1, {kRightKey, kRightKey}, kEscape, 3},
        {"›, then a swipe: Close", 4, {kTapNext, kSwipeLeft}, kTapClose, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = openPicture(c.from);
        Finger finger(*s);
        for (const Step step : c.steps) {
            // Measured afresh for each step, since the centre is where the next drag starts;
            // measuring also settles the step before.
            const QPointF centre = paintedRect(*s).center();
            const int before = shownPicture(*s);
            switch (step) {
                case kSwipeLeft:
                    finger.drag(centre, centre + QPointF(-150, 0));
                    break;
                case kSwipeRight:
                    finger.drag(centre, centre + QPointF(150, 0));
                    break;
                case kRightKey:
                    s->pressKey(Qt::Key_Right);
                    break;
                case kTapNext:
                    // The control's operation names the picture it leads to: from 4 it is image5,
                    // and the swipe that follows in that case reaches 6.
                    ASSERT_TRUE(s->tap(viewerControl(*s, "image" + QString::number(before + 1))));
                    break;
            }
            QCoreApplication::processEvents();
            // Each step must really change the picture, or a wrong thumbnail at the end could come
            // from a lost gesture instead of from closing.
            ASSERT_NE(shownPicture(*s), before);
        }
        if (c.close == kEscape)
            s->pressKey(Qt::Key_Escape);
        else
            ASSERT_TRUE(s->tap(viewerControl(*s, "closeImage")));
        QCoreApplication::processEvents();
        s->host().settle();
        // With the viewer closed the controller shows no picture, which shownPicture reports as 0.
        ASSERT_EQ(shownPicture(*s), 0);
        // The cast gives null both when nothing has focus and when the focused item is no
        // TapControl.
        auto* focused = qobject_cast<TapControl*>(s->window().activeFocusItem());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->operation(), "image" + QString::number(c.thumbnail));
        // As far into view as Tab brings a control: its centre.
        const QRectF window(QPointF(0, 0), s->window().size());
        EXPECT_TRUE(window.contains(focused->mapRectToScene(focused->boundingRect()).center()))
            << "scrolled into view";
    }
}

// The gallery's thumbnail that opens picture `n`, under the open viewer (the viewer's own
// step to it acts; the thumbnail does not); null if there is none.
TapControl* coveredThumbnail(Session& s, int n) {
    TapControl* thumbnail = nullptr;
    for (TapControl* c : s.host().controls()) {
        if (c->operation() == "image" + QString::number(n) && !c->actionable()) thumbnail = c;
    }
    return thumbnail;
}

// How opaque an item is drawn: its opacity and its ancestors'.
qreal drawnOpacity(QQuickItem* item) {
    qreal opacity = 1;
    for (; item != nullptr; item = item->parentItem()) opacity *= item->opacity();
    return opacity;
}

TEST(PictureViewer, ThePageUnderItIsNotDrawnWhileItShowsAndIsBackWhenItCloses) {
    auto s = openPicture(2);
    // The gallery's thumbnail of the picture, under the viewer: still there for the tools.
    TapControl* const thumbnail = coveredThumbnail(*s, 2);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_TRUE(thumbnail->isVisible());
    EXPECT_EQ(drawnOpacity(thumbnail), 0);
    QQuickItem* viewer = s->focus().openOverlay();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(drawnOpacity(viewer), 1);

    // Stepping hands the page on from one viewer to the next, to either side.
    for (const char* step : {"image3", "image2"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(s->tap(viewerControl(*s, step)));
        ui_test::settle(*s);
        EXPECT_EQ(shownPicture(*s), QString(step).back().digitValue());
        EXPECT_EQ(drawnOpacity(thumbnail), 0);
        EXPECT_EQ(drawnOpacity(s->focus().openOverlay()), 1);
    }

    ASSERT_TRUE(s->tap(viewerControl(*s, "closeImage")));
    ui_test::settle(*s);
    EXPECT_EQ(s->focus().openOverlay(), nullptr);
    EXPECT_EQ(drawnOpacity(thumbnail), 1);
}

namespace {

// Whether screen readers are kept from `item`.
bool hiddenFromReaders(QQuickItem* item) {
    return QQmlProperty(item, QStringLiteral("Accessible.ignored"), qmlContext(item))
        .read()
        .toBool();
}

// The sources of every picture that the viewers hold, shown or not.
QStringList viewerSources(QQuickItem* item, bool inViewer = false) {
    QStringList sources;
    inViewer = inViewer || qobject_cast<platform::qt::Overlay*>(item) != nullptr;
    if (inViewer && item->inherits("QQuickImage"))
        sources << item->property("source").toUrl().toString();
    for (QQuickItem* child : item->childItems()) sources << viewerSources(child, inViewer);
    return sources;
}

}  // namespace

TEST(PictureViewer, SteppingKeepsThePageInertAndUnreadAndOnlyTheOpenViewerActs) {
    auto s = openPicture(2);
    TapControl* const thumbnail = coveredThumbnail(*s, 2);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_TRUE(hiddenFromReaders(thumbnail));

    // Forwards (one viewer hidden before the next is shown) and back (shown before).
    for (const char* step : {"image3", "image4", "image3", "image2"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(s->tap(viewerControl(*s, step)));
        ui_test::settle(*s);
        QQuickItem* open = s->focus().openOverlay();
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(thumbnail->actionable());
        EXPECT_TRUE(hiddenFromReaders(thumbnail));
        int acting = 0;
        for (TapControl* c : s->host().controls()) {
            if (!c->actionable()) continue;
            ++acting;
            EXPECT_TRUE(open->isAncestorOf(c)) << c->operation().toStdString();
        }
        EXPECT_EQ(acting, 3) << "close, ‹ and ›";
        QStringList shown = viewerSources(s->host().root());
        shown.removeAll(QString());
        EXPECT_FALSE(shown.isEmpty());
    }

    ASSERT_TRUE(s->tap(viewerControl(*s, "closeImage")));
    ui_test::settle(*s);
    EXPECT_EQ(s->focus().openOverlay(), nullptr);
    EXPECT_TRUE(thumbnail->actionable());
    EXPECT_FALSE(hiddenFromReaders(thumbnail));
    // Closed, the viewers hold no picture decoded.
    for (const QString& source : viewerSources(s->host().root()))
        EXPECT_TRUE(source.isEmpty()) << source.toStdString();
}

namespace {

// Every item of the viewer parts in the open viewer, at any depth; empty for none.
std::set<QQuickItem*> partsItems(Session& s) {
    std::set<QQuickItem*> items;
    QQuickItem* viewer = s.focus().openOverlay();
    if (viewer == nullptr) return items;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        items.insert(item);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    for (QQuickItem* child : viewer->childItems()) {
        if (QByteArray(child->metaObject()->className()).startsWith("ViewerParts")) collect(child);
    }
    return items;
}

}  // namespace

TEST(PictureViewer, StepsToTheEndsAndBackMakeAndRemoveNoItemAndOfferOnlyTheStepsThereAre) {
    auto s = openPicture(1);
    const std::set<QQuickItem*> made = partsItems(*s);
    ASSERT_FALSE(made.empty());
    // From the first picture to the last by ›, and back by ‹.
    std::vector<int> route;
    for (int n = 1; n <= kPictures; ++n) route.push_back(n);
    for (int n = kPictures - 1; n >= 1; --n) route.push_back(n);
    for (std::size_t i = 0; i < route.size(); ++i) {
        const int n = route[i];
        SCOPED_TRACE(n);
        if (i > 0) {
            ASSERT_TRUE(s->tap(viewerControl(*s, "image" + QString::number(n))));
            ui_test::settle(*s);
        }
        ASSERT_EQ(shownPicture(*s), n);
        EXPECT_EQ(partsItems(*s), made) << "a step made or removed an item";
        QStringList acting;
        for (TapControl* c : s->host().controls()) {
            if (c->actionable()) acting << c->operation();
        }
        QStringList expected{"closeImage"};
        if (n > 1) expected << "image" + QString::number(n - 1);
        if (n < kPictures) expected << "image" + QString::number(n + 1);
        acting.sort();
        expected.sort();
        EXPECT_EQ(acting, expected);
    }
}
