/*
 * Keeps the four strings that a scene binds to a topic link, and trigger hands them together to
 * TopicNavigation, which opens the page.
 */
#include "app/topic_link_qml.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "app/topic_navigation.h"

namespace app {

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

void TopicLinkAction::trigger(const platform::qt::Services& services) {
    // Where the navigation service is null or of another class, the link does nothing and leaves
    // the keyboard as it is.
    auto* navigation = qobject_cast<TopicNavigation*>(services.navigation);
    if (navigation == nullptr) return;
    QGuiApplication::inputMethod()->hide();
    navigation->openTopic(scene_, className_, operation_, returnState_);
}

}  // namespace app
