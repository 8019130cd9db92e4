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

// Reads topics aloud through one speaker, one topic at a time for the whole guide.
// Each control that reads a topic is a reader, known by a number the narrator gives it
// (never given twice, so a reader made where a gone one was is a stranger). Starting one
// reader stops the one before. A reader starts (Starting) until the speaker says its
// voice has begun (Speaking), so that a language without a voice is known before the
// reader is ever said to be speaking: such a reader is told so (NoVoice) and keeps that
// until it starts again or stops.
class Narrator {
  public:
    enum class State { Idle, Starting, Speaking, NoVoice };
    using Reader = std::uint64_t;
    static constexpr Reader kNoReader = 0;
    // Called for a reader when its state changed other than by its own stop().
    using Changed = std::function<void()>;

    explicit Narrator(Speaker& speaker) : speaker_(speaker) {}
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // A new reader's number.
    Reader enroll() { return ++lastReader_; }
    // Starts reading the texts for `reader`, or stops it where it is the one starting or
    // reading.
    void toggle(Reader reader, const std::vector<std::string>& shownTexts,
                const std::string& language, Changed changed);
    // Stops the reader if it is reading, and forgets its state; `changed` is not called.
    void stop(Reader reader);
    // Stops whoever is reading, as when the guide goes to the background.
    void stopAll();
    State stateOf(Reader reader) const;

  private:
    void settle(State state);

    Speaker& speaker_;
    Reader reader_ = kNoReader;  // the reader whose state is not Idle
    Reader lastReader_ = kNoReader;
    State state_ = State::Idle;
    Changed changed_;
    std::uint64_t reading_ = 0;  // counts readings, so that a stale end is told apart
};

}  // namespace platform
