#include "platform/qt/qt_speaker.h"

#include <QLocale>
#include <QTextToSpeech>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::qt {

// The engine's side, on its own thread. Each reading carries its number, and its end
// is told with it; the UI side drops ends of readings it has already let go.
class SpeechEngine : public QObject {
    Q_OBJECT

  public:
    void say(quint64 reading, const QString& text, const QString& language) {
        if (!speech_) {
            speech_ = new QTextToSpeech(this);
            connect(speech_, &QTextToSpeech::stateChanged, this, &SpeechEngine::stateChanged);
        }
        reading_ = reading;
        started_ = false;
        text_ = text;
        held_ = false;
        // An engine that cannot be reached has no locales. (One that could not take the
        // system's own locale reports an error, yet speaks once given one it has.)
        const QLocale locale = localeFor(language);
        if (locale == QLocale::c()) {
            emit ended(reading, true);
            return;
        }
        speech_->stop();
        speech_->setLocale(locale);
        speech_->setRate(rate_);
        speech_->say(text);
    }
    void stop() {
        reading_ = 0;
        held_ = false;
        if (speech_) speech_->stop();
    }
    // QTextToSpeech pauses where the engine says it can (Qt 6.6 on asks it). Qt 6.4 cannot
    // ask, and its speech-dispatcher engine pauses the voice without ever saying so, after
    // which it cannot resume it: there the reading stops instead and is held (`held_`),
    // and resume() reads its text again from the start. The narrator gives the engine a
    // topic a part at a time, so that the visitor hears again only the part that was cut
    // off.
    void pause() {
        if (!speech_ || reading_ == 0 || speech_->state() != QTextToSpeech::Speaking) return;
        if (canPause()) {
            speech_->pause();
            return;
        }
        held_ = true;
        speech_->stop();
    }
    void resume() {
        if (!speech_ || reading_ == 0) return;
        if (held_) {
            held_ = false;
            speech_->say(text_);
        } else if (speech_->state() == QTextToSpeech::Paused) {
            speech_->resume();
        }
    }
    bool canPause() const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        return speech_->engineCapabilities().testFlag(QTextToSpeech::Capability::PauseResume);
#else
        return false;
#endif
    }
    // QTextToSpeech's rate runs from -1 (half the engine's speed) to 1 (twice it).
    void setSpeed(double speed) {
        rate_ = std::clamp(std::log2(speed), -1.0, 1.0);
        if (speech_) speech_->setRate(rate_);
    }

  signals:
    void started(quint64 reading);
    void ended(quint64 reading, bool noVoice);

  private:
    // The engine's locale for a language code, its country's first ("ms" gives ms_MY);
    // the C locale where it has none.
    QLocale localeFor(const QString& language) const {
        const QLocale wanted(language);
        QLocale found = QLocale::c();
        for (const QLocale& locale : speech_->availableLocales()) {
            if (locale.language() != wanted.language()) continue;
            if (locale.territory() == wanted.territory()) return locale;
            if (found == QLocale::c()) found = locale;
        }
        return found;
    }
    void stateChanged(QTextToSpeech::State state) {
        if (reading_ == 0 || held_) return;
        if (state == QTextToSpeech::Speaking) {
            if (!started_) emit started(reading_);
            started_ = true;
        } else if (state == QTextToSpeech::Error) {
            emit ended(std::exchange(reading_, 0), true);
        } else if (state == QTextToSpeech::Ready && started_) {
            emit ended(std::exchange(reading_, 0), false);
        }
    }

    QTextToSpeech* speech_ = nullptr;
    quint64 reading_ = 0;
    bool started_ = false;
    QString text_;       // the reading's text, to read again where a pause stopped it
    bool held_ = false;  // stopped by a pause, to be read again on resume
    double rate_ = 0;
};

QtSpeaker::QtSpeaker() {
    thread_.setObjectName(QStringLiteral("speech"));
}

QtSpeaker::~QtSpeaker() {
    // The engine goes with its thread, on it (see the connection below).
    thread_.quit();
    thread_.wait();
}

void QtSpeaker::say(const std::string& text, const std::string& language,
                    std::function<void()> started, std::function<void(SpeechEnd)> ended) {
    if (!engine_) {
        engine_ = new SpeechEngine;
        engine_->moveToThread(&thread_);
        connect(engine_, &SpeechEngine::started, this, &QtSpeaker::readingStarted);
        connect(engine_, &SpeechEngine::ended, this, &QtSpeaker::readingEnded);
        connect(&thread_, &QThread::finished, engine_, &QObject::deleteLater);
        thread_.start();
    }
    started_ = std::move(started);
    ended_ = std::move(ended);
    const quint64 reading = ++reading_;
    QMetaObject::invokeMethod(engine_,
                              [engine = engine_, speed = speed_] { engine->setSpeed(speed); });
    QMetaObject::invokeMethod(
        engine_,
        [engine = engine_, reading, text = QString::fromStdString(text),
         language = QString::fromStdString(language)] { engine->say(reading, text, language); });
}

void QtSpeaker::stop() {
    ++reading_;
    started_ = nullptr;
    ended_ = nullptr;
    if (engine_) QMetaObject::invokeMethod(engine_, [engine = engine_] { engine->stop(); });
}

void QtSpeaker::pause() {
    if (engine_) QMetaObject::invokeMethod(engine_, [engine = engine_] { engine->pause(); });
}

void QtSpeaker::resume() {
    if (engine_) QMetaObject::invokeMethod(engine_, [engine = engine_] { engine->resume(); });
}

void QtSpeaker::setSpeed(double speed) {
    speed_ = speed;
    if (engine_)
        QMetaObject::invokeMethod(engine_, [engine = engine_, speed] { engine->setSpeed(speed); });
}

void QtSpeaker::readingStarted(quint64 reading) {
    if (reading != reading_ || !started_) return;
    auto started = std::move(started_);
    started_ = nullptr;
    started();
}

void QtSpeaker::readingEnded(quint64 reading, bool noVoice) {
    if (reading != reading_ || !ended_) return;
    started_ = nullptr;
    auto ended = std::move(ended_);
    ended_ = nullptr;
    ended(noVoice ? SpeechEnd::NoVoice : SpeechEnd::Finished);
}

}  // namespace platform::qt

#include "qt_speaker.moc"
