#include "platform/narrator.h"

#include <gtest/gtest.h>

#include "standins/silent_speaker.h"

#include "standins/virtual_clock.h"

namespace {

using platform::Narrator;
using platform::SpeechEnd;
using State = Narrator::State;

// A speaker that keeps what it is asked, begins at once unless told to wait, and ends a
// reading when the test says so.
class FakeSpeaker : public platform::Speaker {
  public:
    void say(const std::string& text, const std::string& language, std::function<void()> started,
             std::function<void(SpeechEnd)> ended) override {
        said.push_back(language + ": " + text);
        started_ = std::move(started);
        ended_ = std::move(ended);
        if (beginsAtOnce) begin();
    }
    void stop() override {
        ++stops;
        started_ = nullptr;
        ended_ = nullptr;
    }
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
    void setSpeed(double s) override { speed = s; }
    // The voice begins, as an engine says it has; false when nothing waits to begin.
    bool begin() {
        if (!started_) return false;
        auto started = std::move(started_);
        started_ = nullptr;
        started();
        return true;
    }
    // Ends the current reading as an engine would; false when nothing is being read.
    bool end(SpeechEnd how) {
        if (!ended_) return false;
        auto ended = std::move(ended_);
        ended_ = nullptr;
        ended(how);
        return true;
    }
    std::vector<std::string> said;
    int stops = 0;
    int pauses = 0;
    int resumes = 0;
    double speed = 1.0;
    bool beginsAtOnce = true;

  private:
    std::function<void()> started_;
    std::function<void(SpeechEnd)> ended_;
};

TEST(SpokenText, TurnsLayoutIntoPauses) {
    struct Case {
        std::vector<std::string> shown;
        std::string spoken;
    };
    const Case cases[] = {
        // A heading line, a blank line, a paragraph: the heading ends with a pause.
        {{"Feature\r\n\r\nIt’s the wildest forest."}, "Feature. It’s the wildest forest."},
        // The title comes first; each text is its own sentence.
        {{"Halabala Forest", "Feature\r\n\r\nOld trees"}, "Halabala Forest. Feature. Old trees."},
        // Tabs and runs of spaces are one space; lines are trimmed.
        {{"  Tel.\t0-7328-5111   \n\tFax  073-000"}, "Tel. 0-7328-5111. Fax 073-000."},
        // Lone CR and LF break lines as CR LF does; a mark of its own is kept.
        {{"Where?\rHere:\nYes!"}, "Where? Here: Yes!"},
        // Thai: its spaces are pauses already; the line break becomes one.
        {{"น้ำตก  ฮาลาบาลา\r\nป่าดิบ…"}, "น้ำตก ฮาลาบาลา. ป่าดิบ…"},
        // Nothing to read.
        {{"", " \r\n\t"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::spokenText(c.shown), c.spoken);
}

TEST(Narrator, ReadsOneTopicAtATimeAndStopsOnTheSecondTap) {
    FakeSpeaker speaker;
    Narrator narrator(speaker);
    int first = 0, second = 0;
    const Narrator::Reader a = narrator.enroll(), b = narrator.enroll();
    narrator.toggle(a, {"Halabala"}, "en", [&] { ++first; });
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);
    ASSERT_EQ(speaker.said, std::vector<std::string>{"en: Halabala."});

    // Each hears that its voice began; another topic takes the voice: the first hears
    // that it is idle.
    EXPECT_EQ(first, 1);
    narrator.toggle(b, {"Hala-Bala"}, "ms", [&] { ++second; });
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_EQ(narrator.stateOf(b), State::Speaking);
    EXPECT_EQ(first, 2);

    // Its own second tap stops it, without telling it what it did itself.
    narrator.toggle(b, {"Hala-Bala"}, "ms", [&] { ++second; });
    EXPECT_EQ(narrator.stateOf(b), State::Idle);
    EXPECT_EQ(speaker.stops, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(speaker.end(SpeechEnd::Finished));
}

TEST(Narrator, TellsTheReaderHowItEnded) {
    FakeSpeaker speaker;
    speaker.beginsAtOnce = false;
    Narrator narrator(speaker);
    int changes = 0;
    const Narrator::Reader a = narrator.enroll();
    // Without a voice it is never said to speak: it starts, then hears there is none.
    narrator.toggle(a, {"Betong"}, "th", [&] { ++changes; });
    EXPECT_EQ(narrator.stateOf(a), State::Starting);
    ASSERT_TRUE(speaker.end(SpeechEnd::NoVoice));
    EXPECT_EQ(narrator.stateOf(a), State::NoVoice);
    EXPECT_EQ(changes, 1);

    // The message stays until the reader tries again; a voice may have come since.
    narrator.toggle(a, {"Betong"}, "th", [&] { ++changes; });
    EXPECT_EQ(narrator.stateOf(a), State::Starting);
    ASSERT_TRUE(speaker.begin());
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(speaker.end(SpeechEnd::Finished));
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_EQ(changes, 3);

    // A second tap while it starts stops it, and its voice never begins.
    narrator.toggle(a, {"Betong"}, "th", [&] { ++changes; });
    narrator.toggle(a, {"Betong"}, "th", [&] { ++changes; });
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_FALSE(speaker.begin());
    EXPECT_EQ(changes, 3);
}

TEST(Narrator, LeavingStopsTheVoice) {
    FakeSpeaker speaker;
    {
        Narrator narrator(speaker);
        const Narrator::Reader a = narrator.enroll(), b = narrator.enroll();
        // A reader that is left (hidden, covered, destroyed) stops only itself.
        narrator.toggle(a, {"Hot spring"}, "en", [] {});
        narrator.stop(b);
        EXPECT_EQ(speaker.stops, 0);
        narrator.stop(a);
        EXPECT_EQ(speaker.stops, 1);
        EXPECT_EQ(narrator.stateOf(a), State::Idle);

        // The guide going to the background stops whoever reads, and tells it.
        int told = 0;
        narrator.toggle(b, {"Hot spring"}, "en", [&] { ++told; });
        EXPECT_EQ(told, 1);  // its voice began
        narrator.stopAll();
        EXPECT_EQ(speaker.stops, 2);
        EXPECT_EQ(told, 2);
        EXPECT_EQ(narrator.stateOf(b), State::Idle);

        narrator.toggle(a, {"Hot spring"}, "en", [] {});
    }
    // And the narrator's end stops the voice it started.
    EXPECT_EQ(speaker.stops, 3);
}

TEST(Narrator, AStaleEndChangesNothing) {
    // An engine that answers late: the end of a reading comes after the next began.
    struct LateSpeaker : platform::Speaker {
        void say(const std::string&, const std::string&, std::function<void()> started,
                 std::function<void(SpeechEnd)> ended) override {
            started();
            pending.push_back(std::move(ended));
        }
        void stop() override {}
        void pause() override {}
        void resume() override {}
        void setSpeed(double) override {}
        std::vector<std::function<void(SpeechEnd)>> pending;
    } speaker;
    Narrator narrator(speaker);
    const Narrator::Reader a = narrator.enroll(), b = narrator.enroll();
    narrator.toggle(a, {"Waterfall"}, "en", [] {});
    narrator.toggle(b, {"Air terjun"}, "ms", [] {});
    speaker.pending[0](SpeechEnd::NoVoice);
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_EQ(narrator.stateOf(b), State::Speaking);

    // Nor does one that comes after its reader stopped.
    narrator.stop(b);
    speaker.pending[1](SpeechEnd::Finished);
    EXPECT_EQ(narrator.stateOf(b), State::Idle);
}

// A topic: its title, and two slots with their label lines.
const std::vector<std::string> kTopic{"Hot spring", "Feature\nWarm water",
                                      "Getting there\nBy road"};

TEST(Narrator, ReadsATopicPartByPartAndGoesBackAndOn) {
    FakeSpeaker speaker;
    Narrator narrator(speaker);
    int changes = 0;
    const Narrator::Reader a = narrator.enroll();
    EXPECT_EQ(
        platform::spokenParts(kTopic),
        (std::vector<std::string>{"Hot spring. Feature. Warm water.", "Getting there. By road."}))
        << "the title is read with the first slot, each other slot on its own";
    EXPECT_EQ(platform::spokenParts({"Title", "", "Body"}),
              (std::vector<std::string>{"Title.", "Body."}))
        << "an empty slot makes no part";

    narrator.toggle(a, kTopic, "en", [&] { ++changes; });
    EXPECT_EQ(narrator.partOf(a), 0);
    EXPECT_EQ(narrator.partsOf(a), 2);
    ASSERT_EQ(speaker.said.back(), "en: Hot spring. Feature. Warm water.");

    // On and back by part, each read from its start; on from the last goes nowhere, back
    // from the first reads it again.
    narrator.step(a, 1);
    EXPECT_EQ(narrator.partOf(a), 1);
    EXPECT_EQ(speaker.said.back(), "en: Getting there. By road.");
    const std::size_t said = speaker.said.size();
    narrator.step(a, 1);
    EXPECT_EQ(speaker.said.size(), said);
    narrator.step(a, -1);
    narrator.step(a, -1);
    EXPECT_EQ(narrator.partOf(a), 0);
    EXPECT_EQ(speaker.said.back(), "en: Hot spring. Feature. Warm water.");
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);

    // A part read to its end goes on to the next; the last ends the reading, which is then
    // said to have finished until the reader starts again.
    ASSERT_TRUE(speaker.end(SpeechEnd::Finished));
    EXPECT_EQ(narrator.partOf(a), 1);
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);
    EXPECT_FALSE(narrator.finished(a));
    const int before = changes;
    ASSERT_TRUE(speaker.end(SpeechEnd::Finished));
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_TRUE(narrator.finished(a));
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(narrator.partsOf(a), 0);
    narrator.toggle(a, kTopic, "en", [] {});
    EXPECT_FALSE(narrator.finished(a));
    // A reading stopped is not finished.
    narrator.toggle(a, kTopic, "en", [] {});
    EXPECT_FALSE(narrator.finished(a));
}

TEST(Narrator, PausesAndResumesWhereItIs) {
    FakeSpeaker speaker;
    Narrator narrator(speaker);
    int changes = 0;
    const Narrator::Reader a = narrator.enroll(), b = narrator.enroll();
    narrator.toggle(a, kTopic, "en", [&] { ++changes; });
    narrator.pauseResume(b);
    EXPECT_EQ(speaker.pauses, 0) << "another reader pauses nothing";

    narrator.pauseResume(a);
    EXPECT_EQ(narrator.stateOf(a), State::Paused);
    EXPECT_EQ(speaker.pauses, 1);
    EXPECT_EQ(changes, 2);
    narrator.pauseResume(a);
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);
    EXPECT_EQ(speaker.resumes, 1);
    EXPECT_EQ(narrator.partOf(a), 0);

    // Going on while paused reads on from the next part.
    narrator.pauseResume(a);
    narrator.step(a, 1);
    EXPECT_EQ(narrator.stateOf(a), State::Speaking);
    EXPECT_EQ(speaker.said.back(), "en: Getting there. By road.");

    // A paused reader stops at its second tap, or when another starts.
    narrator.pauseResume(a);
    narrator.toggle(a, kTopic, "en", [] {});
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    narrator.toggle(a, kTopic, "en", [] {});
    narrator.pauseResume(a);
    narrator.toggle(b, kTopic, "ms", [] {});
    EXPECT_EQ(narrator.stateOf(a), State::Idle);
    EXPECT_EQ(narrator.stateOf(b), State::Speaking);
}

TEST(Narrator, TheSpeedAndReadingOnHoldForTheVisit) {
    FakeSpeaker speaker;
    Narrator narrator(speaker);
    EXPECT_EQ(narrator.speed(), 1.0);
    EXPECT_FALSE(narrator.readsOn()) << "reading on is off until asked for";
    std::vector<double> speeds;
    for (int i = 0; i < 3; ++i) {
        narrator.nextSpeed();
        speeds.push_back(narrator.speed());
    }
    EXPECT_EQ(speeds, (std::vector<double>{1.25, 0.75, 1.0}));
    narrator.nextSpeed();
    narrator.setReadsOn(true);
    // Every reader after reads at it.
    const Narrator::Reader a = narrator.enroll();
    speaker.speed = 1.0;
    narrator.toggle(a, kTopic, "en", [] {});
    EXPECT_EQ(speaker.speed, 1.25);
    EXPECT_TRUE(narrator.readsOn());
}

TEST(SilentSpeaker, PausesWhereItIsOrReadsTheTextAgain) {
    // Runs what falls due up to `until`, then sets the clock there.
    auto runUntil = [](standins::VirtualClock& clock, double until) {
        while (clock.runNextDue(until)) {
        }
        clock.advanceTo(until);
    };
    for (const bool canPause : {true, false}) {
        SCOPED_TRACE(canPause ? "an engine that pauses" : "an engine that cannot");
        standins::VirtualClock clock;
        standins::SilentSpeaker speaker(clock);
        speaker.setCanPause(canPause);
        int ends = 0;
        speaker.say(
            std::string(40, 'a'), "en", [] {}, [&](SpeechEnd) { ++ends; });  // 2 s
        runUntil(clock, 1.0);
        speaker.pause();
        EXPECT_TRUE(speaker.paused());
        runUntil(clock, 10.0);
        EXPECT_EQ(ends, 0) << "a paused reading does not end";
        speaker.resume();
        const double left = canPause ? 1.0 : 2.0;
        runUntil(clock, 10.0 + left - 0.01);
        EXPECT_EQ(ends, 0);
        runUntil(clock, 10.0 + left);
        EXPECT_EQ(ends, 1);
    }
    // At a higher speed a reading takes less time.
    standins::VirtualClock clock;
    standins::SilentSpeaker speaker(clock);
    speaker.setSpeed(1.25);
    int ends = 0;
    speaker.say(
        std::string(40, 'a'), "en", [] {}, [&](SpeechEnd) { ++ends; });
    runUntil(clock, 1.6);
    EXPECT_EQ(ends, 1);
}

TEST(SilentSpeaker, TakesItsTimeAndAnswersForMissingVoices) {
    standins::VirtualClock clock;
    standins::SilentSpeaker speaker(clock, {"en"});
    std::vector<SpeechEnd> ends;
    int starts = 0;
    speaker.say(
        "0123456789", "en", [&] { ++starts; }, [&](SpeechEnd end) { ends.push_back(end); });
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(speaker.speaking());
    EXPECT_FALSE(clock.runNextDue(0.4));
    EXPECT_TRUE(clock.runNextDue(0.5));
    speaker.say(
        "0123456789", "th", [&] { ++starts; }, [&](SpeechEnd end) { ends.push_back(end); });
    EXPECT_TRUE(clock.runNextDue(clock.now()));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, (std::vector<SpeechEnd>{SpeechEnd::Finished, SpeechEnd::NoVoice}));
    EXPECT_FALSE(speaker.speaking());
}

}  // namespace
