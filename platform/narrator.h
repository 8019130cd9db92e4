#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/speaker.h"

namespace platform {

// The shown texts of a topic as they are read aloud: each line break, tab and run of
// spaces becomes a pause. A line that ends without a mark of its own ends with a full
// stop, so that the voice pauses there as a reader's eye does; empty lines go.
std::string spokenText(const std::vector<std::string>& shownTexts);

// The parts a topic is read in, each spoken as spokenText() says: the first shown text (its
// title) with the one after it, then each further text on its own. A text with nothing to
// say makes no part.
std::vector<std::string> spokenParts(const std::vector<std::string>& shownTexts);

// Reads topics aloud through one speaker, one topic at a time for the whole guide.
// Each control that reads a topic is a reader, known by a number the narrator gives it
// (never given twice, so a reader made where a gone one was is a stranger). Starting one
// reader stops the one before. A reader starts (Starting) until the speaker says its
// voice has begun (Speaking), so that a language without a voice is known before the
// reader is ever said to be speaking: such a reader is told so (NoVoice) and keeps that
// until it starts again or stops.
//
// A topic is read a part at a time (spokenParts), one after the other; the reader can be
// paused (Paused) and resumed, and go back or on by part. The speed, and whether a
// reader that finished its topic should read on to the next, hold for the whole visit.
class Narrator {
  public:
    enum class State { Idle, Starting, Speaking, Paused, NoVoice };
    using Reader = std::uint64_t;
    static constexpr Reader kNoReader = 0;
    // Called for a reader when its state changed other than by its own stop().
    using Changed = std::function<void()>;
    static constexpr double kSpeeds[] = {0.75, 1.0, 1.25};

    explicit Narrator(Speaker& speaker) : speaker_(speaker) {}
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // A new reader's number.
    Reader enroll() { return ++lastReader_; }
    // Starts reading the texts for `reader` from their first part, or stops it where it is
    // the one starting, reading or paused.
    void toggle(Reader reader, const std::vector<std::string>& shownTexts,
                const std::string& language, Changed changed);
    // Pauses the reader where it reads, or resumes it where it is paused.
    void pauseResume(Reader reader);
    // Goes `by` parts back or on (within the topic) and reads from the start of that
    // part; a paused reader reads on from there.
    void step(Reader reader, int by);
    // Stops the reader if it is reading, and forgets its state; `changed` is not called.
    void stop(Reader reader);
    // Stops whoever is reading, as when the guide goes to the background.
    void stopAll();
    State stateOf(Reader reader) const;
    // The part it reads or holds (0 for the first), and how many its topic has; 0 and 0
    // for a reader that is idle.
    int partOf(Reader reader) const;
    int partsOf(Reader reader) const;
    // True where the reader's last reading went on to the end of its last part (it did not
    // stop, nor find no voice), until it starts again.
    bool finished(Reader reader) const { return reader != kNoReader && reader == finished_; }

    double speed() const { return speed_; }
    // The next of kSpeeds after the one now, round again after the last.
    void nextSpeed();
    bool readsOn() const { return readsOn_; }
    void setReadsOn(bool on) { readsOn_ = on; }

  private:
    // Reads the part `part_`.
    void sayPart();
    void settle(State state);
    bool active() const {
        return state_ == State::Speaking || state_ == State::Starting || state_ == State::Paused;
    }

    Speaker& speaker_;
    Reader reader_ = kNoReader;  // the reader whose state is not Idle
    Reader lastReader_ = kNoReader;
    Reader finished_ = kNoReader;
    State state_ = State::Idle;
    Changed changed_;
    std::vector<std::string> parts_;
    std::string language_;
    int part_ = 0;
    double speed_ = 1.0;
    bool readsOn_ = false;
    std::uint64_t reading_ = 0;  // counts readings, so that a stale end is told apart
};

}  // namespace platform
