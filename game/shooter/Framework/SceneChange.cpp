/*
 * Holds two independent routines for a change of scene. One polls the load in each frame; the
 * other moves a bar by game time and never asks how far the load is.
 */
#include "game/shooter/Framework/SceneChange.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"

using namespace engine;

namespace Brackwater {

namespace {
constexpr float loadDelay = 0.1f;  ///< Seconds.
constexpr float readyProgress = 0.9f;  ///< Where a load waits for its activation.
}  // namespace

Routine loadSceneSoon(int buildIndex) {
    co_await seconds(loadDelay);
    const Shared<SceneLoad> load = Scenes::loadAsync(buildIndex);
    if (!load) co_return;

    // Held back first, so that the new scene takes over only once the loop has seen 0.9.
    load->allowActivation = false;
    while (!load->isDone()) {
        if (load->progress() >= readyProgress) load->allowActivation = true;
        co_await nextFrame();
    }
}

Routine runLoadingBar(std::function<void(float)> show) {
    for (float progress = 0; progress < 1;) {
        show(progress);
        progress += Time::delta();
        co_await nextFrame();
    }
    // The last step can pass 1, as 0.99 + 0.03 does, so the loop leaves it out and the end is
    // shown as exactly 1.
    show(1);
}

}  // namespace Brackwater
