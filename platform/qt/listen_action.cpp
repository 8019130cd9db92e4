/*
 * Turns taps on a listen control into calls on a shared narrator, and answers the state properties
 * by asking that narrator about this action's reader number. The first trigger() stores the
 * narrator and enrolls; until then the queries give resting values and the other controls do
 * nothing. Bindings refresh through listenStateChanged, which is sent both from here and from the
 * callback that trigger() gives to toggle().
 */
#include "platform/qt/listen_action.h"

namespace platform::qt {

ListenAction::~ListenAction() {
    stopReading();
}

void ListenAction::setTexts(const QStringList& texts) {
    texts_ = texts;
    emit bindingChanged();
}

void ListenAction::setLanguage(const QString& language) {
    language_ = language;
    emit bindingChanged();
}

bool ListenAction::starting() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::Starting;
}

bool ListenAction::speaking() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::Speaking;
}

bool ListenAction::noVoice() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::NoVoice;
}

bool ListenAction::paused() const {
    return narrator_ && narrator_->stateOf(reader_) == Narrator::State::Paused;
}

// The narrator counts parts from 0, so partOf() 2 of 5 shows as 3. The partsOf() test comes first
// so that having no parts gives 0, not 1.
int ListenAction::part() const {
    return narrator_ && narrator_->partsOf(reader_) > 0 ? narrator_->partOf(reader_) + 1 : 0;
}

int ListenAction::parts() const {
    return narrator_ ? narrator_->partsOf(reader_) : 0;
}

double ListenAction::speed() const {
    return narrator_ ? narrator_->speed() : 1.0;
}

bool ListenAction::readsOn() const {
    return narrator_ && narrator_->readsOn();
}

void ListenAction::setReadsOn(bool on) {
    // Before the first tap there is no narrator to hold the setting, so the value is dropped, not
    // kept for later.
    if (!narrator_ || narrator_->readsOn() == on) return;
    narrator_->setReadsOn(on);
    emit listenStateChanged();
}

void ListenAction::pauseResume() {
    if (narrator_) narrator_->pauseResume(reader_);
}

void ListenAction::step(int by) {
    if (narrator_) narrator_->step(reader_, by);
}

void ListenAction::nextSpeed() {
    if (!narrator_) return;
    narrator_->nextSpeed();
    emit listenStateChanged();
}

QStringList ListenAction::shownTexts() const {
    QStringList texts;
    for (const QString& text : texts_) {
        if (!text.isEmpty()) texts << text;
    }
    return texts;
}

void ListenAction::stopReading() {
    if (!narrator_ || narrator_->stateOf(reader_) == Narrator::State::Idle) return;
    narrator_->stop(reader_);
    emit listenStateChanged();
}

void ListenAction::trigger(const Services& services) {
    if (services.narrator == nullptr) return;
    // Enrolls once: later taps keep the same reader number, which the state queries and
    // stopReading() depend on.
    if (narrator_ == nullptr) {
        narrator_ = services.narrator;
        reader_ = narrator_->enroll();
    }
    std::vector<std::string> texts;
    for (const QString& text : shownTexts()) texts.push_back(text.toStdString());
    narrator_->toggle(reader_, texts, language_.toStdString(),
                      [self = QPointer<ListenAction>(this)] {
                          // The narrator can outlive this action, so the callback holds a QPointer
                          // and does nothing once the action is gone.
                          if (!self) return;
                          emit self->listenStateChanged();
                          // Tested again because a handler of the signal just sent may have
                          // destroyed this action.
                          if (self && self->narrator_->finished(self->reader_))
                              emit self->readingFinished();
                      });
    emit listenStateChanged();
}

}  // namespace platform::qt
