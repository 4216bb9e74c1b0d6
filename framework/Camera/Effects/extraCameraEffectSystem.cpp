/*
 * Mirrors the player's current effect onto a second camera, asking the main system for the pass
 * every frame. The second camera's own effect is saved when mirroring begins and put back when it
 * ends, with effectShown telling which of the two it holds.
 */
#include "framework/Camera/Effects/extraCameraEffectSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Camera/Effects/cameraEffectSystem.h"

namespace Velmora {

using namespace engine;

void extraCameraEffectSystem::onLateUpdate() {
    if (!mainCamera || !maincameraEffectSystem) return;
    const Ref<Camera> sceneCamera = Camera::main();
    const bool shown = maincameraEffectSystem->renderEffectActive && maincameraEffectSystem->cameraEffectActive &&
                       sceneCamera && sceneCamera->enabled();
    if (shown) {
        if (!effectShown) cameraOwnEffect = mainCamera->effect;
        mainCamera->effect = maincameraEffectSystem->currentScreenEffect();
        effectShown = true;
    } else if (effectShown) {
        mainCamera->effect = cameraOwnEffect;
        effectShown = false;
    }
}

// Restores the camera at once, since the branch in onLateUpdate that would do so no longer runs
// while disabled.
void extraCameraEffectSystem::onDisable() {
    if (!effectShown || !mainCamera) return;
    mainCamera->effect = cameraOwnEffect;
    effectShown = false;
}

}  // namespace Velmora
