#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/class_registry.h"
#include "shell/scene_registry.h"

namespace shell {

// An operation whose one step is to open a fixed scene, named exactly as the
// operation passes it.
struct Route {
    std::string_view operation;
    std::string_view scene;
};

template <class C, std::size_t N>
void addRoutes(platform::ClassBuilder<C>& cls, const std::array<Route, N>& routes) {
    for (const Route& route : routes) {
        cls.operation(std::string(route.operation), [scene = route.scene](C&, platform::Step step) {
            SceneRegistry::open(step, scene);
        });
    }
}

}  // namespace shell
