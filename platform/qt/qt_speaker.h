#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <string>

#include "platform/speaker.h"

namespace platform::qt {

class SpeechEngine;

// The platform's speech engine through Qt TextToSpeech: speech-dispatcher on a Linux
// desktop, the system's own engine on Android. The engine runs on a thread of its
// own, made at the first reading: opening it lists every voice of the system, which
// takes a second that the visitor's taps must not wait for. A reading is said to have
// started once the engine speaks it, so that a language without a voice is told as such
// before the reading is ever shown as under way.
class QtSpeaker : public QObject, public Speaker {
    Q_OBJECT

  public:
    QtSpeaker();
    ~QtSpeaker() override;

    void say(const std::string& text, const std::string& language, std::function<void()> started,
             std::function<void(SpeechEnd)> ended) override;
    void stop() override;
    void pause() override;
    void resume() override;
    void setSpeed(double speed) override;

  private:
    void readingStarted(quint64 reading);
    void readingEnded(quint64 reading, bool noVoice);

    QThread thread_;
    SpeechEngine* engine_ = nullptr;  // lives on thread_
    quint64 reading_ = 0;
    double speed_ = 1.0;
    std::function<void()> started_;
    std::function<void(SpeechEnd)> ended_;
};

}  // namespace platform::qt
