/*
 * Compares the camera's distance with the limit each frame; at exactly the limit the renderers are
 * shown.
 */
#include "game/shooter/World/RenderOffViewCamera.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void RenderOffViewCamera::onUpdate() {
    dist = distance(cameraTransform->position(), targetTransform->position());
    ActiveRenderer(dist >= distanceOffView);
}

void RenderOffViewCamera::ActiveRenderer(bool isActive) {
    // Already shown, so nothing moves. `isOn` starts true, so the first far frame still sets the
    // layer.
    if (isActive && !isOn) return;

    isOn = !isActive;
    moveToLayer(isActive ? layerOnView : layerOffView);
}

void RenderOffViewCamera::moveToLayer(int layer) {
    for (const Ref<Renderer> renderer : renderers)
        if (renderer) renderer->object().setLayer(layer);
}

}  // namespace Brackwater
