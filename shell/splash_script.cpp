#include "shell/splash_script.h"

#include "shell/scene_registry.h"

namespace shell {

void splashScript::start(platform::Step step) {
    loadingMain_ = loadingMain(step);
}

platform::Routine splashScript::loadingMain(platform::Step step) {
    co_await platform::wait_seconds(kSplashSeconds);
    SceneRegistry::open(step, "Main_EN");
}

void splashScript::declare(platform::ClassBuilder<splashScript>& cls) {
    cls.sceneStart(&splashScript::start);
}

}  // namespace shell
