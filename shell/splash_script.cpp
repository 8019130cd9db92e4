#include "shell/splash_script.h"

#include "shell/scene_registry.h"

namespace shell {

void splashScript::start() {
    loadingMain_ = loadingMain();
}

platform::Routine splashScript::loadingMain() {
    co_await platform::wait_seconds(kSplashSeconds);
    SceneRegistry::open("Main_EN");
}

void splashScript::describe(platform::ClassBuilder<splashScript>& cls) {
    cls.sceneStart(&splashScript::start);
}

}  // namespace shell
