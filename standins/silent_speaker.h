#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace standins {

// A speaker that reads without a sound, on a clock: each reading takes as long as an
// unhurried voice would, less at a higher speed. Where it has a voice it begins at once
// (an engine already open does); where it has none it says so a moment later, as an
// engine does. It pauses where it is, or (told it `cannotPause`, as some engines) stops
// and reads the text again from its start on resume. The tools and tests use it on
// their virtual clock, so that a reading can be watched start, go on and end without an
// engine or an audio device.
class SilentSpeaker : public platform::Speaker {
  public:
    static constexpr double kSecondsPerByte = 0.05;
    // The guide's languages, which it has voices for unless told otherwise.
    static inline const std::set<std::string> kVoices{"en", "ms", "th"};

    explicit SilentSpeaker(platform::Clock& clock, std::set<std::string> voices = kVoices)
        : clock_(clock), voices_(std::move(voices)) {}
    ~SilentSpeaker() override { stop(); }

    void say(const std::string& text, const std::string& language, std::function<void()> started,
             std::function<void(platform::SpeechEnd)> ended) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setSpeed(double speed) override { speed_ = speed; }

    // The languages it has a voice for.
    void setVoices(std::set<std::string> voices) { voices_ = std::move(voices); }
    void setCanPause(bool can) { canPause_ = can; }
    bool speaking() const { return timer_ != 0; }
    bool paused() const { return paused_; }
    double speed() const { return speed_; }
    // The seconds left of the reading under way or paused.
    double secondsLeft() const { return left_; }
    // The last text it was given, and its language.
    const std::string& lastText() const { return lastText_; }
    const std::string& lastLanguage() const { return lastLanguage_; }
    // Every text it was given, in order.
    const std::vector<std::string>& said() const { return said_; }

  private:
    // Lets the reading run on, a short step at a time, so that a pause holds it where
    // it is.
    void run();

    platform::Clock& clock_;
    std::set<std::string> voices_;
    platform::TimerId timer_ = 0;
    bool canPause_ = true;
    bool paused_ = false;
    bool voiced_ = false;
    double speed_ = 1.0;
    double left_ = 0;
    std::function<void(platform::SpeechEnd)> ended_;
    std::string lastText_;
    std::string lastLanguage_;
    std::vector<std::string> said_;
};

}  // namespace standins
