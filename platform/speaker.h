#pragma once

#include <functional>
#include <string>

namespace platform {

// How a reading aloud ended by itself.
enum class SpeechEnd {
    Finished,  // the whole text was read
    NoVoice,   // no voice for the language could read it
};

// A voice that reads one text aloud at a time: the phone's speech engine, or a
// silent stand-in for the tools and tests. `language` is a language code: "en",
// "ms" or "th".
class Speaker {
  public:
    virtual ~Speaker() = default;
    // Reads `text`, ending whatever was being read. `started` is called once the voice
    // for the language has begun to read it (never where there is none), and `ended`
    // once when this reading ends by itself; both on the UI thread (`started` may be
    // called from within say()), never after stop(), nor once a later say() has
    // replaced it.
    virtual void say(const std::string& text, const std::string& language,
                     std::function<void()> started, std::function<void(SpeechEnd)> ended) = 0;
    virtual void stop() = 0;
    // Holds the reading where it is; resume() goes on from there. An engine that cannot
    // hold a reading stops it, and resume() reads its text again from the start. Neither
    // calls `started`; `ended` is still called once the reading ends after resume().
    virtual void pause() = 0;
    virtual void resume() = 0;
    // The voice's speed, 1 being the engine's own: 0.75 reads slower, 1.25 faster. It
    // holds for every reading after, and for one under way where the engine can.
    virtual void setSpeed(double speed) = 0;
};

}  // namespace platform
