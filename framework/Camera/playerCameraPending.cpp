#include "framework/Camera/playerCamera.h"

#include "engine/Scene/Scene.h"

// Lock-on, the locked views, the AI camera and the transitions between characters.

namespace Velmora {

using namespace engine;

// --- Lock-on ---

// --- Locked views ---

void playerCamera::updateLockedCamera() {
    notBuilt();
}

// --- Locked views: input, cursor and aim point ---

void playerCamera::setCurrentLockedCameraCursor(Ref<Widget>) {
    notBuilt();
}

void playerCamera::activateShowCameraCursorWhenNotAimingState() {
    notBuilt();
}

void playerCamera::setManualAimState(bool) {
    notBuilt();
}

void playerCamera::setManualAimStateOnLockedCamera(bool) {
    notBuilt();
}

void playerCamera::setCurrentAxisTransformValues(Ref<Transform>) {
    notBuilt();
}

void playerCamera::checkEventOnMoveCamera(Vec2) {
    notBuilt();
}

Vec3 playerCamera::getLookDirectionTransformRotationValue(Vec3) {
    notBuilt();
    return {};
}

Vec2 playerCamera::getIconPosition(Vec3) {
    notBuilt();
    return {};
}

void playerCamera::setLockedCameraRotationActiveToRight(bool) {
    notBuilt();
}

void playerCamera::setLockedCameraRotationActiveToLeft(bool) {
    notBuilt();
}

Routine playerCamera::rotateLockedCameraFixedRotationAmount(bool) {
    notBuilt();
    co_return;
}

void playerCamera::inputRotateLockedCameraToRight(bool) {
    notBuilt();
}

void playerCamera::inputRotateLockedCameraToLeft(bool) {
    notBuilt();
}

void playerCamera::inputMoveLockedCameraZoomOn() {
    notBuilt();
}

void playerCamera::inputMoveLockedCameraZoomOff() {
    notBuilt();
}

void playerCamera::inputMoveLockedCameraZoom(bool) {
    notBuilt();
}

void playerCamera::inputMoveSetRotateToLeftState(bool) {
    notBuilt();
}

void playerCamera::inputMoveSetRotateToRightState(bool) {
    notBuilt();
}

void playerCamera::stopRotateLockedCameraFixedRotationAmount() {
    notBuilt();
}

// --- AI camera and switching characters ---

void playerCamera::enableOrDisableAICamera(bool) {
    notBuilt();
}

void playerCamera::setPreviousCharacterControl(Ref<SceneObject>, Vec3, Quat, bool) {
    notBuilt();
}

void playerCamera::adjustCameraToPreviousCharacter() {
    notBuilt();
}

void playerCamera::adjustCameraToPreviousCharacterSmoothly() {
    notBuilt();
}

Routine playerCamera::adjustCameraToPreviousCharacterSmoothlyRoutine() {
    notBuilt();
    co_return;
}

void playerCamera::setExtraRotationToCamera() {
    notBuilt();
}

Routine playerCamera::setExtraRotationToCameraRoutine() {
    notBuilt();
    co_return;
}

void playerCamera::inputSetExtraCameraRotation() {
    notBuilt();
}

}  // namespace Velmora
