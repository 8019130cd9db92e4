#pragma once

namespace platform {

// Base of every controller of the system. Scene data creates controllers by class
// name (see ClassRegistry); the scene owns them and they end with it.
class Controller {
  public:
    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;
};

}  // namespace platform
