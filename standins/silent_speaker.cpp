#include "standins/silent_speaker.h"

#include <utility>

namespace standins {

void SilentSpeaker::say(const std::string& text, const std::string& language,
                        std::function<void()> started,
                        std::function<void(platform::SpeechEnd)> ended) {
    stop();
    lastText_ = text;
    lastLanguage_ = language;
    const bool voiced = voices_.count(language) > 0;
    if (voiced && started) started();
    // An engine answers later, even to say it has no voice: so does this one.
    const double seconds = voiced ? static_cast<double>(text.size()) * kSecondsPerByte : 0.0;
    timer_ = clock_.schedule(seconds, [this, voiced, ended = std::move(ended)] {
        timer_ = 0;
        ended(voiced ? platform::SpeechEnd::Finished : platform::SpeechEnd::NoVoice);
    });
}

void SilentSpeaker::stop() {
    if (timer_ == 0) return;
    clock_.cancel(timer_);
    timer_ = 0;
}

}  // namespace standins
