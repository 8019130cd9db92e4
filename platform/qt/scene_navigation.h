#pragma once

#include <QObject>

namespace platform::qt {

// The system's own ways between its scenes, beyond the scene links and the scenes' back
// keys, one for each session (made by SceneDirectory::navigation): the host tells it
// once each scene is ready, and the window's back key asks it first. Scene types of the
// system reach it through their engine's Services.
class SceneNavigation : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // The host's scene is built, bound and started, and the host's sceneBuilt has been
    // emitted (its listeners have seen the new scene).
    virtual void sceneReady() = 0;
    // The back key, while no overlay is open: true where this went back itself; the
    // scene's own back key acts otherwise.
    virtual bool back() = 0;
};

}  // namespace platform::qt
