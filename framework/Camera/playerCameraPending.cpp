/*
 * Forms the part of playerCamera that handles lock-on, locked views, the AI camera and character
 * transitions, with each body calling notBuilt() as its first step. Bodies with a result follow
 * that call with false or a value-initialised object, and the coroutines follow it with co_return.
 * Apart from that call, no member field is read or written here, and parameters stay unnamed
 * because no body uses them. Control arrives here from the camera's input methods too: inputZoom()
 * and inputChangeCameraView() hand over to this part when the camera is not of the free type.
 */
#include "framework/Camera/playerCamera.h"

#include "engine/Scene/Scene.h"

// Lock-on, the locked views, the AI camera and the transitions between characters.

namespace Velmora {

using namespace engine;

// --- Lock-on ---

void playerCamera::setLookAtTargetState(bool, Ref<Transform>) {
    notBuilt();
}

void playerCamera::setLookAtTargetStateInput(bool) {
    notBuilt();
}

void playerCamera::setLookAtTargetStateManual(bool, Ref<Transform>) {
    notBuilt();
}

void playerCamera::inputLookAtTarget() {
    notBuilt();
}

void playerCamera::checkIfPlayerIsLookingAtDeadTarget(bool) {
    notBuilt();
}

bool playerCamera::getClosestTargetToLook() {
    notBuilt();
    // False reads as "no target" to a caller that tests the result, and it keeps the function from
    // running off its end without a value, which is undefined behaviour in C++.
    return false;
}

bool playerCamera::getClosestTargetToLookOnLockedCamera() {
    notBuilt();
    return false;
}

void playerCamera::checkChangeCurrentTargetToLook() {
    notBuilt();
}

void playerCamera::lookAtTarget() {
    notBuilt();
}

void playerCamera::inputCheckActivateStrafeModeIfNoTargetsToLookFound() {
    notBuilt();
}

void playerCamera::checkEventOnLockedOnStart() {
    notBuilt();
}

void playerCamera::checkEventOnLockOnEnd() {
    notBuilt();
}

void playerCamera::setLookAtTargetEnabledStateDuration(bool, float, bool) {
    notBuilt();
}

Routine playerCamera::setLookAtTargetEnabledStateDurationRoutine(bool, float, bool) {
    notBuilt();
    // The co_return is what turns this function into a coroutine. Without any co_ keyword it would
    // be a plain function that ends without returning its Routine.
    co_return;
}

Vec2 playerCamera::getScreenCenter() {
    notBuilt();
    // Empty braces value-initialise the result, so the caller gets a defined value rather than
    // leftover memory.
    return {};
}

void playerCamera::removeTargetOutline() {
    notBuilt();
}

// --- Locked views ---

void playerCamera::placeLockedCameraAxisAtZoneAxis() {
    notBuilt();
}

// This is a const member, so whatever it calls, notBuilt() included, must be callable on a const
// camera.
bool playerCamera::lockedZoneUsesCustomPivotHeightOffset() const {
    notBuilt();
    return false;
}

// inputChangeCameraView() ends here when the camera is not free, or when
// temporalCameraViewToLockedCameraActive is set. By then it has already ruled out a busy player
// and one who can't move.
void playerCamera::switchLockedZoneViewByInput() {
    notBuilt();
}

// inputZoom() calls this in place of setZoom() while the camera is not free. On that path only
// cameraActionsInputEnabled has been tested, not cameraCanBeUsed or settings.zoomEnabled.
void playerCamera::toggleLockedZoneZoom() {
    notBuilt();
}

void playerCamera::parentLockedCameraPivot(Ref<Transform>) {
    notBuilt();
}

void playerCamera::assignPlayerToPlacedLockedCamera() {
    notBuilt();
}

void playerCamera::setCameraToFreeOrLocked(typeOfCamera, Shared<cameraAxis>) {
    notBuilt();
}

void playerCamera::followPlayerPositionOnLockedCamera(float) {
    notBuilt();
}

Vec3 playerCamera::getPositionToLimit(bool) {
    notBuilt();
    return {};
}

Vec3 playerCamera::calculateBoundPosition(bool) {
    notBuilt();
    return {};
}

// All three arguments share one type, so the compiler accepts them in any order. Check a call
// against the declaration.
Vec3 playerCamera::projectOnSegment(Vec3, Vec3, Vec3) {
    notBuilt();
    return {};
}

void playerCamera::calculateLockedCameraLookAtPlayerPosition() {
    notBuilt();
}

void playerCamera::setLockedMainCameraTransformRotation(Vec3) {
    notBuilt();
}

// Four bools, four floats, a Vec3 and two more floats: neighbours of the same type can be swapped
// without a compile error, and a number converts silently to bool. Check the order of arguments at
// each call.
void playerCamera::setCameraLimit(bool, bool, bool, bool, float, float, float, float, Vec3, float, float) {
    notBuilt();
}

void playerCamera::setNewCameraForwardPosition(float) {
    notBuilt();
}

void playerCamera::movePlayerToDefaultHorizontalValue2_5d() {
    notBuilt();
}

Routine playerCamera::movePlayerToDefaultHorizontalValue2_5dRoutine() {
    notBuilt();
    co_return;
}

void playerCamera::lockedCameraMovement(bool) {
    notBuilt();
}

Routine playerCamera::lockedCameraMovementRoutine(bool) {
    notBuilt();
    co_return;
}

void playerCamera::stopLockedCameraMovementCoroutine() {
    notBuilt();
}

void playerCamera::setLockedCameraAxisPositionOnGravityChange(Vec3) {
    notBuilt();
}

// The vector is taken by value, so the coroutine frame holds its own copy. A reference parameter
// could dangle once the coroutine has been suspended and the caller has moved on.
Routine playerCamera::setLockedCameraAxisPositionOnGravityChangeRoutine(Vec3) {
    notBuilt();
    co_return;
}

void playerCamera::setFollowingMultipleTargetsState(bool, bool) {
    notBuilt();
}

// The list comes as a pointer, so null is a possible argument, and it stays owned by the caller.
void playerCamera::setMultipleTargetsToFollowList(const List<Ref<Transform>>*, bool) {
    notBuilt();
}

Ray playerCamera::getCameraRaycastDirection() {
    notBuilt();
    return {};
}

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
    // As in the other Routine bodies, co_return gives the caller a coroutine that finishes without
    // waiting for a frame of its own.
    co_return;
}

void playerCamera::inputSetExtraCameraRotation() {
    notBuilt();
}

}  // namespace Velmora
