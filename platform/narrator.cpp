/*
 * Turns a topic's shown texts into parts to speak and plays them through the speaker one after
 * another. toggle() prepares the parts and hands over to sayPart(), whose callbacks mark the voice
 * as begun, move on to the next part or settle the reading at its end. Each call of sayPart()
 * takes a new number from `reading_`, and a callback that holds an older one is ignored. One
 * reader at a time owns the state; pausing, stepping or stopping under another reader's number
 * does nothing.
 */
#include "platform/narrator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace platform {

namespace {

// Line breaks are not among these, since spokenText() has split the text at them already. Bytes of
// multi-byte UTF-8 characters are never equal to one of these, so Thai text passes through whole.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The marks after which a voice pauses anyway (the last two are "…" and "ฯ").
bool endsWithPause(std::string_view line) {
    // Strings rather than chars, because the last two marks take three bytes each in UTF-8.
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
            // Stays false before the first word, which drops leading blanks. A gap is written only
            // ahead of a further character, which drops trailing ones: "  Opening \t hours "
            // becomes "Opening hours.".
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
        // "\r\n" counts as two breaks with an empty line between them, which appendLine() drops.
        // `start` may equal the size after a final break; the search then finds nothing and the
        // loop ends.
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

std::vector<std::string> spokenParts(const std::vector<std::string>& shownTexts) {
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < shownTexts.size(); ++i) {
        std::vector<std::string> texts{shownTexts[i]};
        // Takes the second text along with the title and moves `i` past it: "Temple", "Old hall",
        // "Open daily" give the parts "Temple. Old hall." and "Open daily.".
        if (i == 0 && shownTexts.size() > 1) texts.push_back(shownTexts[++i]);
        std::string part = spokenText(texts);
        if (!part.empty()) parts.push_back(std::move(part));
    }
    return parts;
}

Narrator::~Narrator() {
    if (active()) speaker_.stop();
}

void Narrator::toggle(Reader reader, const std::vector<std::string>& shownTexts,
                      const std::string& language, Changed changed) {
    // A reader in NoVoice is not active, so toggling it starts a new attempt instead of stopping
    // it.
    if (reader == reader_ && active()) {
        stop(reader);
        return;
    }
    if (reader_ != kNoReader && reader_ != reader && changed_) {
        // The reader before hears that it is idle again, once this one has started.
        Changed before = std::move(changed_);
        reader_ = reader;
        before();
    }
    reader_ = reader;
    finished_ = kNoReader;
    changed_ = std::move(changed);
    state_ = State::Idle;
    parts_ = spokenParts(shownTexts);
    // Keeps `part_` a valid index for sayPart() when no text has anything to say.
    if (parts_.empty()) parts_.push_back(std::string());
    language_ = language;
    part_ = 0;
    sayPart();
}

void Narrator::sayPart() {
    // Only the first part waits for the voice to begin: once it has, the reader speaks
    // until the topic ends.
    if (state_ != State::Speaking && state_ != State::Paused) state_ = State::Starting;
    // A paused reader that steps goes straight to Speaking, so the begin callback below finds no
    // Starting state and reports nothing.
    if (state_ == State::Paused) state_ = State::Speaking;
    // Captured by both callbacks: once a later part, a stop or a settled end has raised
    // `reading_`, what the speaker still reports for this one no longer matches.
    const std::uint64_t reading = ++reading_;
    speaker_.setSpeed(speed_);
    speaker_.say(
        parts_[static_cast<std::size_t>(part_)], language_,
        [this, reading] {
            if (reading != reading_ || state_ != State::Starting) return;
            state_ = State::Speaking;
            if (changed_) changed_();
        },
        [this, reading](SpeechEnd end) {
            if (reading != reading_ || state_ == State::Idle || state_ == State::NoVoice) return;
            if (end == SpeechEnd::NoVoice) {
                settle(State::NoVoice);
                return;
            }
            // With three parts, the ends of parts 0 and 1 lead on to the next; at part 2, 2 + 1 <
            // 3 fails and the topic is finished.
            if (part_ + 1 < static_cast<int>(parts_.size())) {
                ++part_;
                sayPart();
                if (changed_) changed_();
                return;
            }
            // Set before settle(), which clears `reader_` and then calls the listener, so that the
            // listener can already ask finished().
            finished_ = reader_;
            settle(State::Idle);
        });
}

void Narrator::pauseResume(Reader reader) {
    if (reader == kNoReader || reader != reader_) return;
    if (state_ == State::Speaking) {
        speaker_.pause();
        state_ = State::Paused;
    } else if (state_ == State::Paused) {
        speaker_.resume();
        state_ = State::Speaking;
    } else {
        return;
    }
    if (changed_) changed_();
}

void Narrator::step(Reader reader, int by) {
    if (reader == kNoReader || reader != reader_ || !active()) return;
    const int last = static_cast<int>(parts_.size()) - 1;
    // On from the last part there is nothing to go to; back from the first reads it again.
    if (by > 0 && part_ == last) return;
    // Clamped to the topic: from part 1 of three, by -5 goes to 0 and by 4 goes to 2.
    const int to = std::max(0, std::min(last, part_ + by));
    speaker_.stop();
    part_ = to;
    sayPart();
    if (changed_) changed_();
}

void Narrator::stop(Reader reader) {
    if (reader == kNoReader || reader != reader_) return;
    if (active()) speaker_.stop();
    ++reading_;
    reader_ = kNoReader;
    state_ = State::Idle;
    changed_ = nullptr;
}

void Narrator::stopAll() {
    if (reader_ == kNoReader) return;
    if (active()) speaker_.stop();
    settle(State::Idle);
}

Narrator::State Narrator::stateOf(Reader reader) const {
    return reader != kNoReader && reader == reader_ ? state_ : State::Idle;
}

int Narrator::partOf(Reader reader) const {
    return stateOf(reader) == State::Idle ? 0 : part_;
}

int Narrator::partsOf(Reader reader) const {
    return stateOf(reader) == State::Idle ? 0 : static_cast<int>(parts_.size());
}

void Narrator::nextSpeed() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < std::size(kSpeeds); ++i) {
        // Wraps round: 1.25 at index 2 gives (2 + 1) % 3 = 0, which is 0.75.
        if (kSpeeds[i] == speed_) next = (i + 1) % std::size(kSpeeds);
    }
    speed_ = kSpeeds[next];
    speaker_.setSpeed(speed_);
}

void Narrator::settle(State state) {
    ++reading_;
    state_ = state;
    // Copied first, as going idle drops `changed_`, and called last, so that the listener sees the
    // settled state. NoVoice keeps the reader and its listener, so stateOf() still tells it.
    Changed changed = changed_;
    if (state == State::Idle) {
        reader_ = kNoReader;
        changed_ = nullptr;
    }
    if (changed) changed();
}

}  // namespace platform
