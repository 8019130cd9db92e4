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
};

}  // namespace platform
