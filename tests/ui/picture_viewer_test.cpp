#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QThread>

#include "app/scene_directory.h"
#include "test_support.h"

using platform::qt::Session;
using platform::qt::TapControl;

namespace {

constexpr int kPictures = 7;  // Ai1_NatureEN's gallery

// The picture the page controller shows (from 1), 0 for none; fails on more than one.
int shownPicture(Session& s) {
    const auto& page = s.host().controllers().front();
    int shown = 0;
    for (std::size_t i = 0; i < page.cls->fields.size(); ++i) {
        if (page.cls->fields[i].name != "image") continue;
        const auto& elements = page.fields[i]->elements;
        for (std::size_t j = 0; j < elements.size(); ++j) {
            if (!elements[j]->shown()) continue;
            EXPECT_EQ(shown, 0) << "two pictures shown";
            shown = static_cast<int>(j) + 1;
        }
    }
    return shown;
}

// The pictures drawn in the open viewer: the one fitted for zoom 1, and the one
// decoded for the zoom where it is ready.
std::vector<QQuickItem*> shownImages(Session& s) {
    QQuickItem* viewer = s.focus().openOverlay();
    return viewer ? ui_test::shownItems(viewer, "QQuickImage") : std::vector<QQuickItem*>();
}

// Where the picture is painted on the window (its letterbox left out).
QRectF paintedRect(Session& s) {
    s.host().settle();
    QRectF united;
    for (QQuickItem* image : shownImages(s)) {
        const qreal w = image->property("paintedWidth").toReal();
        const qreal h = image->property("paintedHeight").toReal();
        // Centred across, at the bottom.
        const QRectF local((image->width() - w) / 2, image->height() - h, w, h);
        united |= image->mapRectToScene(local);
    }
    return united;
}

// The widest a shown picture is decoded, in pixels.
int decodedWidth(Session& s) {
    int widest = 0;
    for (QQuickItem* image : shownImages(s))
        widest = std::max(widest, static_cast<int>(image->implicitWidth()));
    return widest;
}

// Lets the sharp picture decode (on Qt's loader thread) until `done` holds.
template <typename Done>
bool waitFor(Done done) {
    for (QDeadlineTimer deadline(5000); !deadline.hasExpired(); QThread::msleep(5)) {
        QCoreApplication::processEvents();
        if (done()) return true;
    }
    return done();
}

// A finger (the primary pointer) on the window, with times a hand would take.
class Finger {
  public:
    explicit Finger(Session& s) : s_(s) {}

    void drag(QPointF from, QPointF to) {
        time_ += 1000;
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        constexpr int kSteps = 12;
        for (int i = 1; i <= kSteps; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::NoButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
        finish();
    }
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
        pressed_ = type == QEvent::MouseButtonPress || (pressed_ && type == QEvent::MouseMove);
        QMouseEvent event(type, at, at, s_.window().mapToGlobal(at), button,
                          pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(time_);
        time_ += 16;
        QCoreApplication::sendEvent(&s_.window(), &event);
    }
    // What the gesture asked for once it is over, as the event loop would.
    void finish() {
        QCoreApplication::processEvents();
        s_.host().performPendingSwitch();
        s_.host().settle();
    }

    Session& s_;
    ulong time_ = 10000;
    bool pressed_ = false;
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
    auto s = std::make_unique<Session>(ui_test::testClasses(), guideScenes(), devtools::standIns(),
                                       size);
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
        ASSERT_FALSE(atRest.isEmpty());
        Finger(*s).drag(atRest.center(), atRest.center() + c.move);
        EXPECT_EQ(shownPicture(*s), c.shown);
        EXPECT_NE(s->focus().openOverlay(), nullptr);
        EXPECT_EQ(paintedRect(*s), atRest) << "the picture is back in its place";
    }
}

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
        EXPECT_TRUE(waitFor([&] {
            return shownImages(*s).size() == 1 && decodedWidth(*s) >= zoomed.width() - 1;
        })) << "decoded "
            << decodedWidth(*s) << " px wide, shown " << zoomed.width();

        // Another picture, and back: each opening shows the picture whole.
        ASSERT_TRUE(s->tap(viewerControl(*s, "image3")));
        EXPECT_EQ(shownPicture(*s), 3);
        ASSERT_TRUE(s->tap(viewerControl(*s, "image2")));
        EXPECT_EQ(shownPicture(*s), 2);
        EXPECT_EQ(paintedRect(*s), atRest);
        EXPECT_EQ(decodedWidth(*s), restWidth);

        // The phone turned: decoded anew for the size it is shown at now.
        s->window().resize(size.transposed());
        QCoreApplication::processEvents();
        const QRectF turned = paintedRect(*s);
        EXPECT_NE(turned.width(), atRest.width());
        EXPECT_NEAR(decodedWidth(*s), turned.width(), 2);
    }
}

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
    EXPECT_NEAR(paintedRect(*s).right(), s->window().width(), 1);
    EXPECT_GE(paintedRect(*s).left(), zoomed.left() - zoomed.width());

    finger.doubleTap(atRest.center());
    EXPECT_EQ(paintedRect(*s), atRest) << "a second double tap shows it whole";
}

TEST(PictureViewer, KeysStepThroughTheSameControlsAndZoom) {
    auto s = openPicture(2);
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
