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
    if (narrator_ == nullptr) {
        narrator_ = services.narrator;
        reader_ = narrator_->enroll();
    }
    std::vector<std::string> texts;
    for (const QString& text : shownTexts()) texts.push_back(text.toStdString());
    narrator_->toggle(reader_, texts, language_.toStdString(),
                      [self = QPointer<ListenAction>(this)] {
                          if (self) emit self->listenStateChanged();
                      });
    emit listenStateChanged();
}

}  // namespace platform::qt
