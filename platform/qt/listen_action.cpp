#include "platform/qt/listen_action.h"

#include <QQuickItem>

#include "platform/qt/item_element.h"
#include "platform/qt/tap_control.h"

namespace platform::qt {

namespace {

// The texts shown in `item` and inside it, in tree order; a control's own label is
// its name, not a text of the topic, and what says `readAloud: false` (the drawn parts
// of a text that is read as the whole it is) is left out.
void collectShownTexts(const QQuickItem* item, QStringList& out) {
    if (!item->isVisible() || qobject_cast<const TapControl*>(item)) return;
    if (const QVariant read = item->property("readAloud"); read.isValid() && !read.toBool()) return;
    if (ItemElement::isText(item)) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out << text;
    }
    for (const QQuickItem* child : item->childItems()) collectShownTexts(child, out);
}

}  // namespace

ListenAction::~ListenAction() {
    stopReading();
}

void ListenAction::setReads(const QVariantList& reads) {
    reads_ = reads;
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
    for (const QVariant& entry : reads_) {
        if (const auto* item = qobject_cast<const QQuickItem*>(entry.value<QObject*>()))
            collectShownTexts(item, texts);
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
