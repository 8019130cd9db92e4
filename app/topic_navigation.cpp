/*
 * One optional TopicReturn carries a link through its steps: openTopic records it, sceneReady
 * marks it opened and invokes the topic, and returnToOrigin consumes it.
 */
#include "app/topic_navigation.h"

#include <utility>

namespace app {

void TopicNavigation::openTopic(const QString& scene, const QString& className,
                                const QString& operation, const QString& returnState) {
    // The origin is read before openLink asks for another scene.
    topicReturn_ = TopicReturn{scene, className, operation, host_.sceneName(), returnState, false};
    host_.openLink(scene);
}

bool TopicNavigation::returnsToOrigin() const {
    return topicReturn_ && topicReturn_->page == host_.sceneName();
}

bool TopicNavigation::returnToOrigin() {
    if (!topicReturn_ || !topicReturn_->opened || topicReturn_->page != host_.sceneName())
        return false;
    const TopicReturn back = *topicReturn_;
    topicReturn_.reset();
    host_.openLink(back.origin);
    returnState_ = back.state;
    return true;
}

QString TopicNavigation::takeReturnState() {
    return std::exchange(returnState_, QString());
}

void TopicNavigation::sceneReady() {
    // The link's page becoming ready a second time, with opened already true, drops the return
    // too.
    if (topicReturn_ && !(topicReturn_->page == host_.sceneName() && !topicReturn_->opened))
        topicReturn_.reset();  // any other scene than the link's page ends the return
    // A state not taken by now is dropped, so no later scene gets it.
    returnState_.clear();
    emit returnChanged();
    if (topicReturn_) {
        topicReturn_->opened = true;
        host_.invoke(topicReturn_->className, topicReturn_->operation);
    }
}

}  // namespace app
