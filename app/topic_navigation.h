#pragma once

#include <QString>
#include <optional>

#include "platform/qt/scene_host.h"
#include "platform/qt/scene_navigation.h"

namespace app {

// The guide's way from a search result to its topic and back: a result opens its page
// and then the topic on it; the back key there (or a ReturnToOrigin control) opens the
// scene the result was on again and hands it back what it showed (the query).
class TopicNavigation : public platform::qt::SceneNavigation {
    Q_OBJECT

  public:
    explicit TopicNavigation(platform::qt::SceneHost& host) : host_(host) {}

    // Asks for a page's scene as a scene link does, then, once it is built, calls the
    // topic operation of its controller of class `className`. Back on that page
    // (returnToOrigin) then opens the scene this was asked from again, which is handed
    // `returnState` (takeReturnState).
    void openTopic(const QString& scene, const QString& className, const QString& operation,
                   const QString& returnState);
    // On the page a topic link opened: opens the scene it was opened from and gives it
    // its state back. False elsewhere.
    bool returnToOrigin();
    // Whether the running scene is the page a topic link opened.
    bool returnsToOrigin() const;
    // What the scene being built is handed back; empty, after the first call, and for
    // any other scene.
    QString takeReturnState();

    // Ends the return on any other scene than the link's page, and opens the topic on it.
    void sceneReady() override;
    bool back() override { return returnToOrigin(); }

  signals:
    // A scene is ready: whether it returns to where a topic link was tapped may have
    // changed.
    void returnChanged();

  private:
    platform::qt::SceneHost& host_;
    // A topic link: the topic to open once its page is built, and where back returns.
    struct TopicReturn {
        QString page, className, operation;
        QString origin, state;
        bool opened = false;
    };
    std::optional<TopicReturn> topicReturn_;
    QString returnState_;  // for the scene being built
};

}  // namespace app
