#include "framework/Camera/playerCamera.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Camera> playerCamera::getMainCamera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera;
}

}  // namespace Velmora
