/*
 * Turns shown texts into one string for a voice and keeps track of the single reader that has the
 * speaker. toggle() starts a reading, the speaker's two callbacks move it from Starting to
 * Speaking and on to its end, and settle() records the end and tells the reader. Each reading has
 * its own number, and a callback carrying an older one is dropped.
 */
#include "platform/narrator.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The marks after which a voice pauses anyway (the last two are "…" and "ฯ").
bool endsWithPause(std::string_view line) {
    static constexpr std::array<std::string_view, 8> kMarks{
        ".", "!", "?", ":", ";", ",", "\xE2\x80\xA6", "\xE0\xB8\xAF"};
    for (std::string_view mark : kMarks) {
        if (line.ends_with(mark)) return true;
    }
    return false;
}

// Appends one shown line, its runs of spaces and tabs as one space, to `out`.
void appendLine(std::string_view line, std::string& out) {
    std::string spoken;
    bool gap = false;
    for (char c : line) {
        if (isSpace(c)) {
            // Blanks only mark a gap, which is written before the next character, so leading and
            // trailing ones vanish: "  a   b " gives "a b".
            gap = !spoken.empty();
            continue;
        }
        if (gap) spoken += ' ';
        gap = false;
        spoken += c;
    }
    if (spoken.empty()) return;
    if (!endsWithPause(spoken)) spoken += '.';
    if (!out.empty()) out += ' ';
    out += spoken;
}

}  // namespace

std::string spokenText(const std::vector<std::string>& shownTexts) {
    std::string out;
    for (const std::string& text : shownTexts) {
        std::size_t start = 0;
        // The pair \r\n yields an empty line between its two marks, which appendLine() drops:
        // "Open\r\nDaily" becomes "Open. Daily."
        while (start <= text.size()) {
            const std::size_t end = text.find_first_of("\r\n", start);
            const std::size_t stop = end == std::string::npos ? text.size() : end;
            appendLine(std::string_view(text).substr(start, stop - start), out);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return out;
}

Narrator::~Narrator() {
    if (state_ == State::Speaking || state_ == State::Starting) speaker_.stop();
}

void Narrator::toggle(Reader reader, const std::vector<std::string>& shownTexts,
                      const std::string& language, Changed changed) {
    // A reader in NoVoice falls through here and tries its voice again.
    if (reader == reader_ && (state_ == State::Speaking || state_ == State::Starting)) {
        stop(reader);
        return;
    }
    if (reader_ != kNoReader && reader_ != reader && changed_) {
        // The reader before hears that it is idle again, once this one has started.
        Changed before = std::move(changed_);
        // Set before the callback runs, so that the old reader already finds itself Idle through
        // stateOf().
        reader_ = reader;
        before();
    }
    reader_ = reader;
    changed_ = std::move(changed);
    state_ = State::Starting;
    const std::uint64_t reading = ++reading_;
    speaker_.say(
        spokenText(shownTexts), language,
        [this, reading] {
            if (reading != reading_ || state_ != State::Starting) return;
            state_ = State::Speaking;
            if (changed_) changed_();
        },
        [this, reading](SpeechEnd end) {
            if (reading != reading_ || state_ == State::Idle || state_ == State::NoVoice) return;
            settle(end == SpeechEnd::NoVoice ? State::NoVoice : State::Idle);
        });
}

void Narrator::stop(Reader reader) {
    if (reader == kNoReader || reader != reader_) return;
    if (state_ == State::Speaking || state_ == State::Starting) speaker_.stop();
    // Makes later callbacks of the stopped reading stale.
    ++reading_;
    reader_ = kNoReader;
    state_ = State::Idle;
    changed_ = nullptr;
}

void Narrator::stopAll() {
    if (reader_ == kNoReader) return;
    // A reader in NoVoice has no speech to stop but is still settled and told.
    if (state_ == State::Speaking || state_ == State::Starting) speaker_.stop();
    settle(State::Idle);
}

Narrator::State Narrator::stateOf(Reader reader) const {
    return reader != kNoReader && reader == reader_ ? state_ : State::Idle;
}

void Narrator::settle(State state) {
    ++reading_;
    state_ = state;
    // Copied because the member may be cleared below, and called last so that the reader sees its
    // new state. NoVoice keeps both reader and callback, so stateOf() goes on reporting it.
    Changed changed = changed_;
    if (state == State::Idle) {
        reader_ = kNoReader;
        changed_ = nullptr;
    }
    if (changed) changed();
}

}  // namespace platform
