#include <gtest/gtest.h>

#include <QPointer>
#include <QRegularExpression>

#include "devtools/crawl.h"
#include "devtools/wait.h"
#include "platform/qt/player_action.h"
#include "standins/silent_speaker.h"
#include "test_support.h"

// The reading player of an open topic, on the silent speaker: pause and resume, which
// part it reads, back and on by part, its speed, and reading on to the next topic.

namespace {

using platform::qt::ListenAction;
using platform::qt::PlayerAction;
using platform::qt::Session;
using platform::qt::TapControl;
using standins::SilentSpeaker;
using ui_test::listening;
using ui_test::shownListen;

// Longer than the silent speaker takes for the longest topic.
constexpr double kWholeTopic = 400;

SilentSpeaker& speakerOf(Session& s) {
    return dynamic_cast<SilentSpeaker&>(s.speaker());
}

// The shown control of the reading player for `step`, or null.
TapControl* step(Session& s, const char* name) {
    for (TapControl* c : s.host().controls()) {
        auto* action = qobject_cast<PlayerAction*>(c->action());
        if (action && action->name() == QLatin1String(name) && c->isVisible()) return c;
    }
    return nullptr;
}

// What the player shows of where the reading is ("2 of 3 · Tourist information").
QString shownPart(Session& s) {
    for (QQuickItem* text : ui_test::shownItems(s.window().contentItem(), "QQuickText")) {
        const QString shown = text->property("text").toString();
        if (QRegularExpression(QStringLiteral("^\\d+ of \\d+")).match(shown).hasMatch())
            return shown;
    }
    return {};
}

}  // namespace

TEST(ReadingPlayer, PausesResumesAndGoesBackAndOnByPart) {
    for (const bool canPause : {true, false}) {
        SCOPED_TRACE(canPause ? "an engine that pauses" : "one that cannot");
        auto s = ui_test::openTopic("Ai1_NatureEN");
        speakerOf(*s).setCanPause(canPause);
        TapControl* listen = shownListen(*s);
        ASSERT_TRUE(s->tap(listen));
        ListenAction* reading = listening(listen);
        EXPECT_EQ(reading->part(), 1);
        EXPECT_EQ(reading->parts(), 3);
        EXPECT_EQ(shownPart(*s), "1 of 3 · Feature");

        TapControl* pause = step(*s, "pauseResume");
        ASSERT_NE(pause, nullptr) << "the player shows while reading";
        devtools::waitSeconds(*s, 1);
        ASSERT_TRUE(s->tap(pause));
        EXPECT_TRUE(reading->paused());
        EXPECT_TRUE(speakerOf(*s).paused());
        EXPECT_EQ(ui_test::accessible(pause, "name"), "Resume");
        const double left = speakerOf(*s).secondsLeft();
        devtools::waitSeconds(*s, kWholeTopic);
        EXPECT_TRUE(reading->paused()) << "a paused reading waits";
        ASSERT_NE(step(*s, "pauseResume"), nullptr) << "the player stays while paused";
        ASSERT_TRUE(s->tap(step(*s, "pauseResume")));
        EXPECT_TRUE(reading->speaking());
        EXPECT_EQ(reading->part(), 1);
        // Where the engine cannot hold it, the part is read again from its start.
        const double whole = speakerOf(*s).lastText().size() * SilentSpeaker::kSecondsPerByte;
        EXPECT_NEAR(left, canPause ? whole - 1 : whole, 0.5);

        ASSERT_TRUE(s->tap(step(*s, "partOn")));
        EXPECT_EQ(reading->part(), 2);
        EXPECT_EQ(shownPart(*s), "2 of 3 · Tourist information");
        EXPECT_TRUE(speakerOf(*s).lastText().starts_with("Tourist information."));
        ASSERT_TRUE(s->tap(step(*s, "partBack")));
        EXPECT_EQ(reading->part(), 1);
        EXPECT_TRUE(speakerOf(*s).lastText().starts_with("Halabala Forest."));

        // Read to its end, it stops, and the player goes.
        devtools::waitSeconds(*s, kWholeTopic);
        EXPECT_FALSE(reading->speaking());
        EXPECT_EQ(step(*s, "pauseResume"), nullptr);
    }
}

TEST(ReadingPlayer, ReadsOnToTheNextTopicOnlyWhenAskedAndKeepsTheSpeedForTheVisit) {
    auto s = ui_test::openTopic("Ai1_NatureEN");
    ASSERT_TRUE(s->tap(shownListen(*s)));
    EXPECT_FALSE(listening(shownListen(*s))->readsOn()) << "reading on is off at first";
    devtools::waitSeconds(*s, kWholeTopic);
    EXPECT_EQ(ui_test::accessible(shownListen(*s), "name"), "Listen to this topic")
        << "without reading on, the topic ends the reading";
    const std::size_t said = speakerOf(*s).said().size();

    ASSERT_TRUE(s->tap(shownListen(*s)));
    TapControl* speed = step(*s, "speed");
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(s->tap(speed));
    EXPECT_EQ(speakerOf(*s).speed(), 1.25);
    ASSERT_TRUE(s->tap(step(*s, "readOn")));
    EXPECT_TRUE(listening(shownListen(*s))->readsOn());
    // Until this topic's panel has gone and another reads.
    const QPointer<ListenAction> first = listening(shownListen(*s));
    auto another = [&] {
        return first.isNull() && shownListen(*s) && listening(shownListen(*s))->speaking();
    };
    for (int i = 0; i < kWholeTopic && !another(); ++i) {
        devtools::waitSeconds(*s, 1);
        ui_test::settle(*s);
    }
    // The next topic of the list is open and being read, from its first part, at the speed.
    ASSERT_NE(shownListen(*s), nullptr);
    EXPECT_TRUE(listening(shownListen(*s))->speaking());
    EXPECT_EQ(listening(shownListen(*s))->part(), 1);
    EXPECT_TRUE(speakerOf(*s).lastText().starts_with("Chaloemprakiat Waterfall."))
        << speakerOf(*s).lastText();
    EXPECT_GT(speakerOf(*s).said().size(), said);
    EXPECT_EQ(speakerOf(*s).speed(), 1.25);

    // Another scene, the same visit: the speed and reading on hold.
    ASSERT_TRUE(s->requestOpen("Phu1_NatureMy"));
    ASSERT_TRUE(devtools::openTopic(*s, "Phu1_NatureMy"));
    ASSERT_TRUE(s->tap(shownListen(*s)));
    EXPECT_EQ(speakerOf(*s).speed(), 1.25);
    EXPECT_TRUE(listening(shownListen(*s))->readsOn());
}

TEST(ReadingPlayer, TheLastTopicEndsTheReadingEvenReadingOn) {
    auto s = ui_test::makeSession();
    ASSERT_TRUE(s->host().open("Ai1_NatureEN"));
    const QVariantList topics = s->host().controllers().front().declaration->textOperations();
    ASSERT_TRUE(devtools::openTopic(*s, "Ai1_NatureEN", static_cast<int>(topics.size()) - 1));
    ASSERT_TRUE(s->tap(shownListen(*s)));
    listening(shownListen(*s))->setReadsOn(true);
    devtools::waitSeconds(*s, kWholeTopic);
    devtools::waitSeconds(*s, 0);
    EXPECT_FALSE(speakerOf(*s).speaking());
    EXPECT_FALSE(listening(shownListen(*s))->speaking());
}
