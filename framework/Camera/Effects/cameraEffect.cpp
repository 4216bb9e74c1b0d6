#include "framework/Camera/Effects/cameraEffect.h"

#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void cameraEffect::renderEffect(Shared<RenderTexture>, Shared<RenderTexture>, Ref<Camera>) {
    // The base is only the slot in the effect list; each effect derived from it draws its own pass.
}

void cameraEffect::copyThroughScreenEffect(Shared<RenderTexture> source, Shared<RenderTexture> destination,
                                           Ref<Camera> camera) {
    if (source && destination) Graphics::blit(*source, *destination, screenEffect(camera));
}

ScreenEffect cameraEffect::screenEffect(Ref<Camera>) {
    return {};
}

}  // namespace Velmora
