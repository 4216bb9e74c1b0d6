#include "framework/Camera/playerCamera.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<Camera> playerCamera::getMainCamera() {
    if (!mainCamera) mainCamera = Camera::main();
    return mainCamera;
}

bool playerCamera::isFirstPersonActive() {
    notBuilt();
    return false;
}

void playerCamera::changeCameraToThirdOrFirstView(bool) {
    notBuilt();
}

void playerCamera::setCameraState(const std::string&) {
    notBuilt();
}

void playerCamera::resetCameraRotation() {
    notBuilt();
}

void playerCamera::setOriginalUseLookTargetIconValue() {
    notBuilt();
}

void playerCamera::setZoom(bool) {
    notBuilt();
}

void playerCamera::setZoomStateDuration(bool, float, bool) {
    notBuilt();
}

void playerCamera::setLookAtTargetStateManual(bool, Ref<Transform>) {
    notBuilt();
}

void playerCamera::setLookAtTargetEnabledStateDuration(bool, float, bool) {
    notBuilt();
}

void playerCamera::setOriginalmaxDistanceToFindTargetValue() {
    notBuilt();
}

}  // namespace Velmora
