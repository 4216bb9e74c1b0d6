/*
 * Gives the camera and the surface's material one shared render texture at start, so that whatever
 * the camera draws appears on the surface.
 */
#include "fundamentals/Core/Fundamentals/Extensions/Object/CameraTextureVisual.h"

#include "engine/Rendering/Camera.h"
#include "engine/Rendering/RenderTexture.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

void CameraTextureVisual::onStart() {
    picture = makeShared<RenderTexture>(int(Resolution.x), int(Resolution.y));
    getComponent<Camera>()->target = picture;
    Renderer->ownMaterial()->texture = picture;
}

}  // namespace Fundamentals
