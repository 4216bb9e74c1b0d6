/*
 * Fades a renderer's alpha to nothing and then destroys its object or returns it to the pool.
 * activeVanish finds the renderer, settles the speed and the starting colour, and then starts the
 * vanish routine, which does the waiting, fading and removal.
 */
#include "framework/Devices/fadeObject.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"

namespace Velmora {

using namespace engine;

void fadeObject::activeVanish(float speed) {
    if (!vanishEnabled) return;
    if (!meshRenderer) meshRenderer = getComponentInChildren<Renderer>(Inactive::Include);
    if (!meshRenderer) return;
    if (speed > 0) vanishSpeed = speed;

    const Shared<Material> material = meshRenderer->ownMaterial();
    // A pooled mark comes back with the colour it had before its first fade.
    if (sendObjectToPoolSystemToDisable) {
        if (originalColorStored) {
            material->color = originalColor;
        } else {
            // The colour is stored before any fade lowers its alpha; otherwise a reused object
            // would start out transparent.
            originalColor = material->color;
            originalColorStored = true;
        }
    }
    // On an inactive object the colour is still restored, but no fade starts.
    if (object().isActiveInHierarchy()) start(vanish());
}

Routine fadeObject::vanish() {
    if (vanishAtOnce) {
        co_await seconds(delayToVanishAtOnce);
        if (sendObjectToPoolSystemToDisable)
            VLM_PoolingSystem::Despawn(Ref(object()));
        else
            destroy(Ref(object()));
        co_return;
    }
    if (!meshRenderer) {
        co_await nextFrame();
        if (sendObjectToPoolSystemToDisable) VLM_PoolingSystem::Despawn(Ref(object()));
        co_return;
    }

    const Shared<Material> material = meshRenderer->ownMaterial();
    material->blend = Blend::Alpha;
    Color color = material->color;
    // Ends only with a positive vanishSpeed. From alpha 1 at speed 0.5, a frame of 0.02 s takes
    // off 0.01, so the fade lasts about 2 s.
    while (color.a > 0) {
        color.a -= Time::delta() * vanishSpeed;
        material->color = color;
        // A pooled object is handed back after the loop instead, one frame later.
        if (color.a <= 0 && !sendObjectToPoolSystemToDisable) destroy(Ref(object()));
        co_await nextFrame();
    }
    co_await nextFrame();
    if (sendObjectToPoolSystemToDisable) VLM_PoolingSystem::Despawn(Ref(object()));
}

}  // namespace Velmora
