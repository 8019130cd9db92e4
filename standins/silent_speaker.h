#pragma once

#include <set>
#include <string>

#include "platform/clock.h"
#include "platform/speaker.h"

namespace standins {

// A speaker that reads without a sound, on a clock: each reading takes as long as an
// unhurried voice would. Where it has a voice it begins at once (an engine already
// open does); where it has none it says so a moment later, as an engine does. The tools and tests
// use it on their virtual clock, so that a reading can be watched start, go on and end without an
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

    // The languages it has a voice for.
    void setVoices(std::set<std::string> voices) { voices_ = std::move(voices); }
    bool speaking() const { return timer_ != 0; }
    // The last text it was given, and its language.
    const std::string& lastText() const { return lastText_; }
    const std::string& lastLanguage() const { return lastLanguage_; }

  private:
    platform::Clock& clock_;
    std::set<std::string> voices_;
    platform::TimerId timer_ = 0;
    std::string lastText_;
    std::string lastLanguage_;
};

}  // namespace standins
