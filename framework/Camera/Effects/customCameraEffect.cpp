/*
 * Supplies the pass straight from an assigned material; renderEffect reaches it through the base,
 * which calls screenEffect.
 */
#include "framework/Camera/Effects/customCameraEffect.h"

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void customCameraEffect::renderEffect(Shared<RenderTexture> source, Shared<RenderTexture> destination,
                                      Ref<Camera> camera) {
    copyThroughScreenEffect(std::move(source), std::move(destination), camera);
}

ScreenEffect customCameraEffect::screenEffect(Ref<Camera>) {
    // Without a material the result is an empty ScreenEffect, not an error.
    return mainMaterial ? ScreenEffect::of(*mainMaterial) : ScreenEffect();
}

}  // namespace Velmora
