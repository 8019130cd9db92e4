/*
 * Opens a film in its panel, acts on it through controls, keys, mouse events or direct calls, and
 * compares what the player then reports or the panel shows. Each test makes a session and passes
 * it to watch(), which opens the panel, waits for playback and returns a Film, the handle the rest
 * of the test works through. Film looks up controls and reads the player's state afresh at each
 * call, so its methods can serve as conditions for waitFor(), which keeps the event loop running
 * meanwhile. The session must outlive the Film, which holds only a reference to it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "platform/qt/player_action.h"
#include "platform/qt/session.h"
#include "platform/qt/tap_control.h"
#include "test_support.h"

// The film's player on a main menu: play and pause, going to a moment, playing again
// once it ended, and full screen; by pointer, keys and a screen reader. The film plays
// in real time, so each check waits for what the player reports, within a limit.

namespace {

using platform::qt::PlayerAction;
using platform::qt::Session;
using platform::qt::TapControl;

// Lets real time pass until `done`, at most `seconds`.
bool waitFor(const std::function<bool()>& done, double seconds = 10) {
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
    // The condition is tested before the deadline, so one that is already true returns at once,
    // and one that came true during the last pause still counts.
    while (!done()) {
        if (deadline.hasExpired()) return false;
        // The player's signals and timers are delivered on this thread, so without this call the
        // awaited state would never arrive. The short sleep after it keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

struct Film {
    Session& s;
    QQuickItem* panel = nullptr;

    QObject* controls() const { return panel->property("playerControls").value<QObject*>(); }
    // Finds a control by its action's name and skips hidden ones, so null means either absent or
    // not shown. The result is good for the present state only: entering or leaving full screen
    // can change which controls are found.
    TapControl* step(const char* name) const {
        for (TapControl* c : s.host().controls()) {
            auto* action = qobject_cast<PlayerAction*>(c->action());
            if (action && action->name() == QLatin1String(name) && c->isVisible()) return c;
        }
        return nullptr;
    }
    // A property that the object lacks reads as false or 0 instead of raising an error, so a
    // renamed one shows up as a wait that runs out.
    bool playing() const { return controls()->property("playing").toBool(); }
    bool ended() const { return controls()->property("ended").toBool(); }
    double position() const { return controls()->property("position").toDouble(); }
    double length() const { return controls()->property("length").toDouble(); }
    bool fullScreen() const { return panel->property("fullScreen").toBool(); }
};

// Opens the video panel on the English main menu and waits until the film plays.
Film watch(Session& s) {
    // EXPECT is used throughout because the ASSERT macros return without a value and cannot stand
    // in a function that returns a Film.
    EXPECT_TRUE(s.requestOpen("Main_EN"));
    EXPECT_TRUE(s.tap(ui_test::control(s, "OpenVDO")));
    Film film{s, s.focus().openOverlay()};
    EXPECT_NE(film.panel, nullptr);
    // The length is awaited as well as playback, because tests work out moments from it: while it
    // is 0, three quarters along would be moment 0.
    EXPECT_TRUE(waitFor([&] { return film.playing() && film.length() > 0; }))
        << "the film plays once the panel shows";
    return film;
}

// Sends one raw event, so that a press, its moves and its release can be given separately as a
// drag. The button state is the one after the event: none held after a release, the left one
// otherwise. The event is handled before the call returns.
void mouse(QWindow& window, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// A point of the position bar, `fraction` of the way along it.
QPointF alongBar(TapControl* bar, double fraction) {
    return bar->mapToScene(QPointF(bar->width() * fraction, bar->height() / 2));
}

}  // namespace

TEST(VideoPlayer, PausesAndPlaysOnByTapAndBySpace) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    TapControl* play = film.step("playPause");
    ASSERT_NE(play, nullptr);

    ASSERT_TRUE(s->tap(play));
    ASSERT_TRUE(waitFor([&] { return !film.playing(); })) << "a tap pauses the film";
    const double paused = film.position();
    // A condition that is never true makes this a plain delay of 0.4 s with events still running.
    // A film that had gone on playing would be about 0.4 s further, well beyond the 0.05 allowed.
    waitFor([] { return false; }, 0.4);
    EXPECT_NEAR(film.position(), paused, 0.05) << "a paused film stays where it is";

    ASSERT_TRUE(s->tap(play));
    // The extra 0.2 s shows that the position really advances, not just that the player says it is
    // playing.
    EXPECT_TRUE(waitFor([&] { return film.playing() && film.position() > paused + 0.2; }))
        << "a second tap plays on from where it paused";

    // The panel's first control has the keyboard's focus: Space pauses and plays.
    play->forceActiveFocus();
    s->pressKey(Qt::Key_Space);
    EXPECT_TRUE(waitFor([&] { return !film.playing(); })) << "Space pauses";
    s->pressKey(Qt::Key_Space);
    EXPECT_TRUE(waitFor([&] { return film.playing(); })) << "Space plays on";
}

TEST(VideoPlayer, ThePositionBarGoesToAMomentByTapDragAndKeys) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    TapControl* bar = film.step("position");
    ASSERT_NE(bar, nullptr);
    // Paused first, so that from here on the position changes only through the seeks under test.
    ASSERT_TRUE(s->tap(film.step("playPause")));
    ASSERT_TRUE(waitFor([&] { return !film.playing(); }));
    const double length = film.length();

    const QPointF threeQuarters = alongBar(bar, 0.75);
    mouse(s->window(), QEvent::MouseButtonPress, threeQuarters);
    mouse(s->window(), QEvent::MouseButtonRelease, threeQuarters);
    EXPECT_TRUE(waitFor([&] { return std::abs(film.position() - 0.75 * length) < 0.6; }))
        << "a tap three quarters along goes there: " << film.position() << " of " << length;
    EXPECT_FALSE(film.playing()) << "going to a moment does not play a paused film";

    // The drag starts at 0.1 and ends at 0.5, away from both its own start and the 0.75 reached
    // before, so a leftover position cannot satisfy the wait.
    mouse(s->window(), QEvent::MouseButtonPress, alongBar(bar, 0.1));
    mouse(s->window(), QEvent::MouseMove, alongBar(bar, 0.3));
    mouse(s->window(), QEvent::MouseMove, alongBar(bar, 0.5));
    mouse(s->window(), QEvent::MouseButtonRelease, alongBar(bar, 0.5));
    EXPECT_TRUE(waitFor([&] { return std::abs(film.position() - 0.5 * length) < 0.6; }))
        << "a drag ends where it let go: " << film.position();

    bar->forceActiveFocus();
    // Read once, as the base for both key checks. With 7 s here, Right must give 12 s, and the two
    // Lefts then go back 10 s to 2 s, which is before - 5. The film therefore needs about five
    // seconds on either side of its middle.
    const double before = film.position();
    s->pressKey(Qt::Key_Right);
    EXPECT_TRUE(waitFor([&] { return std::abs(film.position() - (before + 5)) < 0.6; }))
        << "Right steps on 5 s: " << film.position();
    s->pressKey(Qt::Key_Left);
    s->pressKey(Qt::Key_Left);
    EXPECT_TRUE(waitFor([&] { return std::abs(film.position() - (before - 5)) < 0.6; }))
        << "Left steps back 5 s: " << film.position();

    // A screen reader reads and sets the bar as a slider in seconds.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->maximumValue().toDouble(), length, 0.1);
    value->setCurrentValue(2.0);
    EXPECT_TRUE(waitFor([&] { return std::abs(film.position() - 2.0) < 0.6; }))
        << "setting the slider's value goes there: " << film.position();
}

// The bar paints only when the film is at another whole second: the player reports its
// position several times a second, and each change of the bar would paint a frame
// between the film's own.
TEST(VideoPlayer, TheBarMovesInWholeSecondsWhileTheFilmPlays) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    TapControl* bar = film.step("position");
    ASSERT_NE(bar, nullptr);
    QQuickItem* knob = nullptr;
    // The knob is recognised by shape, as the child rectangle as wide as it is high. Another
    // square rectangle in the bar would confuse the search.
    for (QQuickItem* child : bar->childItems()) {
        if (child->inherits("QQuickRectangle") && child->width() == child->height()) knob = child;
    }
    ASSERT_NE(knob, nullptr);
    std::map<int, std::set<double>> knobAt;  // whole second -> the knob's places
    // In 2.5 s a playing film enters at least two new whole seconds: from 0.3 to 2.8 it passes
    // through seconds 0, 1 and 2.
    QDeadlineTimer deadline(2500);
    while (!deadline.hasExpired() && film.playing()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Position and knob are read together right after events ran, so both belong to the same
        // moment. The set keeps exact values, so even a tiny move within a second adds a second
        // entry.
        knobAt[int(std::floor(film.position()))].insert(knob->x());
        QThread::msleep(10);
    }
    ASSERT_GE(knobAt.size(), 2u) << "the film played on for two seconds or more";
    std::set<double> places;
    for (const auto& [second, at] : knobAt) {
        EXPECT_EQ(at.size(), 1u) << "the knob moved within second " << second;
        places.insert(at.begin(), at.end());
    }
    // Equal counts mean that no two seconds share a place: knob places 0, 8 and 8 for three
    // seconds would give 2 against 3.
    EXPECT_EQ(places.size(), knobAt.size()) << "the knob moves on with each second";
}

// The titles under the film are those of the slide it shows, and leave for the dip to
// black between two slides.
TEST(VideoPlayer, TheTitlesAreTheSlidesAndLeaveForTheDipBetweenThem) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    // The film is held still so that it stays at each sought moment while the titles are read.
    ASSERT_TRUE(s->tap(film.step("playPause")));
    ASSERT_TRUE(waitFor([&] { return !film.playing(); }));
    auto* videoFilm = film.controls()->property("film").value<QObject*>();
    ASSERT_NE(videoFilm, nullptr);
    const QStringList subtitles = {"Two subdistricts of the far south",
                                   "Betong district, Yala province",
                                   "Sukhirin district, Narathiwat province"};
    // These times follow the film's own cut: the middle of a slide where a title is expected, a
    // dip where none is. A film cut differently needs new ones.
    const struct {
        double at;
        int slide;  // -1: none
    } moments[] = {{1.0, 0}, {4.0, -1}, {6.0, 1}, {8.0, -1}, {10.0, 2}};
    for (const auto& moment : moments) {
        // Seeks on the film object itself, not through the bar, so the moment does not depend on
        // pixel rounding.
        QMetaObject::invokeMethod(videoFilm, "seek", Q_ARG(double, moment.at));
        ASSERT_TRUE(waitFor([&] { return std::abs(film.position() - moment.at) < 0.2; }))
            << "the film went to " << moment.at << " s: " << film.position();
        ui_test::settle(*s);
        QStringList shown;
        for (QQuickItem* text : ui_test::shownItems(film.panel, "QQuickText")) {
            // Other texts of the panel are ignored; only the three subtitles count.
            if (subtitles.contains(text->property("text").toString()))
                shown << text->property("text").toString();
        }
        // The whole list is compared, so two subtitles shown at once fail as surely as a missing
        // or wrong one.
        const QStringList expected =
            moment.slide < 0 ? QStringList() : QStringList{subtitles[moment.slide]};
        EXPECT_EQ(shown, expected) << "at " << moment.at << " s";
    }
}

TEST(VideoPlayer, AnEndedFilmPlaysAgainFromItsStart) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    // Stepping by the full length from wherever the film is overshoots the end: 0.5 s into a 12 s
    // film asks for 12.5 s. The player has to take that as reaching the end.
    QMetaObject::invokeMethod(film.controls(), "seekBy", Q_ARG(double, film.length()));
    ASSERT_TRUE(waitFor([&] { return film.ended(); })) << "the film ends once and stays ended";
    TapControl* play = film.step("playPause");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(s->tap(play));
    // The bound of 2 s tells a restart from a film that resumes at its end.
    EXPECT_TRUE(waitFor([&] { return film.playing() && film.position() < 2; }))
        << "a tap on the ended film plays it from its start: " << film.position();
}

TEST(VideoPlayer, FullScreenByItsControlAndTheBackKeyLeavesItFirst) {
    auto s = ui_test::makeSession();
    Film film = watch(*s);
    const auto* picture = film.panel->findChild<QQuickItem*>("film");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(film.fullScreen());
    ASSERT_TRUE(s->tap(film.step("fullScreen")));
    ui_test::settle(*s);
    EXPECT_TRUE(film.fullScreen());
    EXPECT_EQ(picture->width(), s->window().width()) << "full screen, the film fills the window";
    EXPECT_EQ(picture->height(), s->window().height());
    // Looked up only now, after the switch to full screen, because step() finds shown controls
    // only.
    TapControl* titles = film.step("titles");
    ASSERT_NE(titles, nullptr) << "the titles over the film can be hidden";
    ASSERT_TRUE(s->tap(titles));
    EXPECT_FALSE(film.panel->property("titlesShown").toBool());

    EXPECT_TRUE(s->backKeys().back());
    ui_test::settle(*s);
    EXPECT_FALSE(film.fullScreen()) << "back leaves full screen first";
    EXPECT_TRUE(film.panel->isVisible()) << "and keeps the panel";
    EXPECT_TRUE(s->backKeys().back());
    ui_test::settle(*s);
    EXPECT_FALSE(film.panel->isVisible()) << "back then closes the panel";
}

TEST(VideoPlayer, APhoneOnItsSideShowsTheFilmFullScreenOfItsOwn) {
    for (const QSize size : {QSize(640, 360), QSize(568, 320)}) {
        // Each size gets a session of its own, which ends with the loop's turn, so no open panel
        // carries over.
        ui_test::SizedSession sized(size, 1.0);
        Session& s = *sized.session;
        Film film = watch(s);
        EXPECT_TRUE(film.fullScreen()) << size.width() << "x" << size.height();
        EXPECT_EQ(film.step("fullScreen"), nullptr) << "no control leaves it";
        ASSERT_NE(film.panel->property("closeControl").value<QObject*>(), nullptr);
        EXPECT_TRUE(film.panel->property("closeControl").value<TapControl*>()->isVisible())
            << "the panel's Close shows over the film";
        // One back is enough here, unlike after the full screen control: this full screen comes
        // from the window's size, so there is no earlier state to return to.
        EXPECT_TRUE(s.backKeys().back());
        ui_test::settle(s);
        EXPECT_FALSE(film.panel->isVisible()) << "back closes the panel";
    }
    // Also wider than high, so this case shows that the shape of the window alone does not bring
    // full screen.
    ui_test::SizedSession tablet(QSize(1280, 800), 1.0);
    Film film = watch(*tablet.session);
    EXPECT_FALSE(film.fullScreen()) << "a tablet on its side has room for the titles beside";
}
