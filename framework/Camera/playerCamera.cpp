#include "framework/Camera/playerCamera.h"

#include "engine/Audio/AudioListener.h"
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

void playerCamera::enableOrDisableCameraAudioListener(bool state) {
    const Ref<Camera> camera = getMainCamera();
    if (!camera) return;
    if (const Ref<AudioListener> listener = camera->getComponent<AudioListener>()) listener->setEnabled(state);
}

void playerCamera::setPreviousCharacterControl(Ref<SceneObject>, Vec3, Quat, bool) {
    notBuilt();
}

bool playerCamera::isPlayerLookingAtTarget() {
    notBuilt();
    return false;
}

Ref<Transform> playerCamera::getCurrentTargetToLook() {
    notBuilt();
    return nullptr;
}

void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool) {
    notBuilt();
}

void playerCamera::checkEventOnLockOnEnd() {
    notBuilt();
}

void playerCamera::setFollowingMultipleTargetsState(bool, bool) {
    notBuilt();
}

void playerCamera::setMultipleTargetsToFollowList(const List<Ref<Transform>>*, bool) {
    notBuilt();
}

void playerCamera::death(bool, bool) {
    notBuilt();
}

void playerCamera::setLastTimeMoved() {
    notBuilt();
}

bool playerCamera::isCurrentCameraStateHeadTrackActive() {
    notBuilt();
    return false;
}

}  // namespace Velmora
