/*
 * Simulates speech as a countdown on a clock, in steps of at most half a second, and reports the
 * end through a callback. A nonzero timer_ marks a reading under way.
 */
#include "standins/silent_speaker.h"

#include <algorithm>
#include <utility>

namespace standins {

namespace {
constexpr double kStep = 0.5;
}

void SilentSpeaker::say(const std::string& text, const std::string& language,
                        std::function<void()> started,
                        std::function<void(platform::SpeechEnd)> ended) {
    // Drops an earlier reading, whose ended callback is then never called.
    stop();
    lastText_ = text;
    lastLanguage_ = language;
    said_.push_back(text);
    voiced_ = voices_.count(language) > 0;
    ended_ = std::move(ended);
    if (voiced_ && started) started();
    // An engine answers later, even to say it has no voice: so does this one.
    left_ = voiced_ ? static_cast<double>(text.size()) * kSecondsPerByte / speed_ : 0.0;
    run();
}

void SilentSpeaker::run() {
    // At speed 1, 24 bytes take 1.2 seconds: steps of 0.5, 0.5 and 0.2.
    timer_ = clock_.schedule(std::min(kStep, left_), [this] {
        timer_ = 0;
        left_ = std::max(0.0, left_ - kStep);
        if (left_ > 0) {
            run();
            return;
        }
        // Moved out before the call, so that a callback may start the next reading with say() and
        // keep its new ended_.
        auto ended = std::move(ended_);
        ended_ = nullptr;
        if (ended) ended(voiced_ ? platform::SpeechEnd::Finished : platform::SpeechEnd::NoVoice);
    });
}

void SilentSpeaker::stop() {
    paused_ = false;
    ended_ = nullptr;
    left_ = 0;
    if (timer_ == 0) return;
    clock_.cancel(timer_);
    timer_ = 0;
}

void SilentSpeaker::pause() {
    if (timer_ == 0) return;
    clock_.cancel(timer_);
    timer_ = 0;
    paused_ = true;
    // The whole length again, since resume will read from the start.
    if (!canPause_) left_ = static_cast<double>(lastText_.size()) * kSecondsPerByte / speed_;
}

void SilentSpeaker::resume() {
    if (!paused_) return;
    paused_ = false;
    run();
}

}  // namespace standins
