/*
 * Holds the four strings of a topic link and hands them together to the scene host when triggered.
 * Each setter emits bindingChanged, even for an unchanged value.
 */
#include "platform/qt/topic_link_action.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/qt/scene_host.h"

namespace platform::qt {

void TopicLinkAction::setScene(const QString& scene) {
    scene_ = scene;
    emit bindingChanged();
}

void TopicLinkAction::setClassName(const QString& name) {
    className_ = name;
    emit bindingChanged();
}

void TopicLinkAction::setOperation(const QString& operation) {
    operation_ = operation;
    emit bindingChanged();
}

void TopicLinkAction::setReturnState(const QString& state) {
    returnState_ = state;
    emit bindingChanged();
}

// Without a host this returns before touching the keyboard; otherwise the keyboard is hidden
// before the topic opens.
void TopicLinkAction::trigger(const Services& services) {
    if (services.host == nullptr) return;
    QGuiApplication::inputMethod()->hide();
    services.host->openTopic(scene_, className_, operation_, returnState_);
}

}  // namespace platform::qt
