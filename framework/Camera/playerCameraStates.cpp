/*
 * Holds the camera's named states and moves between them. setCameraState() copies an entry of
 * playerCameraStates into lerpState, which is the target, while currentState holds the values that
 * slerpCameraState() can ease towards it. The *AtOnce methods skip the easing, and the transform
 * methods write offsets from one of the two records to the scene. As lerpState is a copy, changing
 * it leaves the list alone; setOverrideCameraPosition() is the one that edits a list entry itself.
 */
#include "engine/Core/Format.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

bool differs(Vec3 a, Vec3 b) {
    // Compares squared lengths to avoid a square root: 1e-10 squared means a distance of 1e-5, and
    // anything closer counts as equal.
    return (a - b).lengthSquared() >= 1e-10f;
}

}  // namespace

// --- The state record ---

cameraStateInfo cameraStateInfo::copyOf(const cameraStateInfo& state) {
    // Takes over everything except the two gizmo fields, which go back to the defaults of a fresh
    // record.
    cameraStateInfo copy = state;
    const cameraStateInfo defaults;
    copy.showGizmo = defaults.showGizmo;
    copy.gizmoColor = defaults.gizmoColor;
    return copy;
}

// A positive lerpSpeed eases the offsets and vertical limits by that fraction of the remaining
// gap; zero or less copies them exactly. With 0.25, a value at 0 heading for 10 goes to 2.5 and
// then to 4.375, so it needs repeated calls and slows down as it nears the target. All other
// fields switch over on the first call in both cases.
void cameraStateInfo::assignCameraStateValues(const cameraStateInfo& from, float lerpSpeed) {
    Name = from.Name;
    if (lerpSpeed > 0) {
        // Clamping to 1 prevents overshoot: a lerpSpeed of 3 closes the whole gap in one step
        // instead of passing the target.
        const float t = clamp01(lerpSpeed);
        const auto ease = [t](Vec3& value, Vec3 target) {
            if (differs(value, target)) value += (target - value) * t;
        };
        ease(camPositionOffset, from.camPositionOffset);
        ease(pivotPositionOffset, from.pivotPositionOffset);
        ease(pivotParentPositionOffset, from.pivotParentPositionOffset);
        if (yLimits.x != from.yLimits.x) yLimits.x += (from.yLimits.x - yLimits.x) * t;
        if (yLimits.y != from.yLimits.y) yLimits.y += (from.yLimits.y - yLimits.y) * t;
    } else {
        camPositionOffset = from.camPositionOffset;
        pivotPositionOffset = from.pivotPositionOffset;
        pivotParentPositionOffset = from.pivotParentPositionOffset;
        yLimits = from.yLimits;
    }

    initialFovValue = from.initialFovValue;
    fovTransitionSpeed = from.fovTransitionSpeed;
    maxFovValue = from.maxFovValue;
    minFovValue = from.minFovValue;
    originalCamPositionOffset = from.originalCamPositionOffset;
    leanEnabled = from.leanEnabled;
    maxLeanAngle = from.maxLeanAngle;
    leanSpeed = from.leanSpeed;
    leanResetSpeed = from.leanResetSpeed;
    leanRaycastDistance = from.leanRaycastDistance;
    leanAngleOnSurfaceFound = from.leanAngleOnSurfaceFound;
    leanHeight = from.leanHeight;
    headTrackActive = from.headTrackActive;
    lookInPlayerDirection = from.lookInPlayerDirection;
    lookInPlayerDirectionSpeed = from.lookInPlayerDirectionSpeed;
    allowRotationWithInput = from.allowRotationWithInput;
    timeToResetRotationAfterInput = from.timeToResetRotationAfterInput;
    useYLimitsOnLookAtTargetActive = from.useYLimitsOnLookAtTargetActive;
    YLimitsOnLookAtTargetActive = from.YLimitsOnLookAtTargetActive;
    cameraCollisionActive = from.cameraCollisionActive;
    pivotRotationOffset = from.pivotRotationOffset;
    ignoreCameraShakeOnRunState = from.ignoreCameraShakeOnRunState;
}

// --- Selecting a state ---

void playerCamera::setCameraState(const std::string& stateName) {
    // The end event belongs to the state being left, so it must run before lerpState is
    // overwritten below. An empty name means no state has been selected yet, so there is nothing
    // to end.
    if (useEventsOnCameraStateChange && !lerpState.Name.empty()) {
        const cameraStateEventInfo* record = cameraStateEventInfoList.find(
            [&](const cameraStateEventInfo& info) { return equalIgnoringCase(info.Name, lerpState.Name); });
        if (record) record->eventOnCameraEnd();
    }

    // Walks the whole list: with duplicate names the last state wins.
    bool found = false;
    for (const cameraStateInfo& state : playerCameraStates) {
        if (state.Name != stateName) continue;
        // A name that matches nothing leaves lerpState and currentStateName as they were.
        lerpState = cameraStateInfo::copyOf(state);
        currentStateName = stateName;
        found = true;
    }
    if (found) {
        if (moveCameraPositionWithMouseWheelActive && useCameraMouseWheelStates)
            updateCurrentMouseWheelCameraStateByDistance();
        // A lean in progress has to fit the new state. If that state allows leaning, the pivot is
        // detached and the lean is set up again with the new values; if not, leaning ends and a
        // flag is left to ask for the detaching later.
        if (leanActive) {
            if (lerpState.leanEnabled) {
                removeMainCameraPivotFromLeanPivot();
                setLeanState();
            } else {
                leanActive = false;
                checkToRemoveMainCameraPivotFromLeanPivot = true;
            }
        }
    }

    // The start event is looked up by the requested name, whether or not a state with that name
    // was found.
    if (useEventsOnCameraStateChange) {
        if (const cameraStateEventInfo* record = findByName(cameraStateEventInfoList, stateName))
            record->eventOnCameraStart();
    }

    if (ignoreMainCameraFovOnSetCameraState) return;
    const Ref<Camera> camera = getMainCamera();
    // The field of view is touched only when the camera is free and its value differs from the one
    // the state asks for.
    if (!camera || camera->fieldOfView == lerpState.initialFovValue || !isCameraTypeFree()) return;
    // While zoomed in, the change goes through setZoom(false), so that the rotation speeds and the
    // scanner leave the zoom together with the field of view.
    if (usingZoomOn) {
        setZoom(false);
    } else {
        setMainCameraFov(lerpState.initialFovValue, lerpState.fovTransitionSpeed);
    }
}

// Ignores the request in first person or with a camera that is not free, so callers needn't test
// the view themselves.
void playerCamera::setCameraStateOnlyOnThirdPerson(const std::string& stateName) {
    if (!isFirstPersonActive() && isCameraTypeFree()) setCameraState(stateName);
}

void playerCamera::setDefaultCameraStateOnlyOnThirdPerson() {
    setCameraStateOnlyOnThirdPerson(defaultThirdPersonStateName);
}

// --- Copies ---

void playerCamera::slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float lerpSpeed) {
    to.assignCameraStateValues(from, lerpSpeed);
}

void playerCamera::slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from) {
    // Zero selects the copying branch of assignCameraStateValues(), so the values arrive exactly.
    to.assignCameraStateValues(from, 0);
}

// Changes only the record. To make the view jump as well, call
// configureCameraAndPivotPositionAtOnce() afterwards, since that method reads currentState.
void playerCamera::resetCurrentCameraStateAtOnce() {
    slerpCameraStateAtOnce(currentState, lerpState);
}

void playerCamera::configureCameraAndPivotPositionAtOnce() {
    if (pivotCameraTransform) pivotCameraTransform->setLocalPosition(currentState.pivotPositionOffset);
    if (mainCameraTransform) mainCameraTransform->setLocalPosition(currentState.camPositionOffset);
}

// Uses the target offset from lerpState, not the partly eased one in currentState, so the camera
// lands where the transition would end.
void playerCamera::resetMainCameraTransformLocalPosition() {
    if (mainCameraTransform) mainCameraTransform->setLocalPosition(lerpState.camPositionOffset);
}

void playerCamera::resetPivotCameraTransformLocalPosition() {
    if (pivotCameraTransform) pivotCameraTransform->setLocalPosition(lerpState.pivotPositionOffset);
}

// Redirects the current transition without touching the stored states. The next successful
// setCameraState() replaces both offsets.
void playerCamera::configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset) {
    lerpState.pivotPositionOffset = pivotOffset;
    lerpState.camPositionOffset = cameraOffset;
}

// --- Rewriting the default state ---

void playerCamera::setOverrideCameraPosition(bool state) {
    // Keeps the last match, in line with setCameraState(), so with duplicate names the entry
    // edited here is also the one selected below.
    cameraStateInfo* defaultState = nullptr;
    for (cameraStateInfo& candidate : playerCameraStates)
        if (candidate.Name == defaultStateName) defaultState = &candidate;
    if (!defaultState) return;

    // Must come before setCameraState(), which copies the entry. The new offset stays in the list,
    // so later selections of the default state use it too, until this method is called with the
    // opposite value.
    defaultState->camPositionOffset = state ? offsetInitialPosition : cameraInitialPosition;
    const Vec3 offset = defaultState->camPositionOffset;
    setCameraState(defaultStateName);
    // Places the camera at once rather than leaving it to ease towards the new offset.
    if (mainCameraTransform) mainCameraTransform->setLocalPosition(offset);
}

void playerCamera::startOverride() {
    usedByAI = false;
}

void playerCamera::stopOverride() {
    usedByAI = true;
    setOverrideCameraPosition(true);
}

// True has the effect of startOverride(), false that of stopOverride(). Taking control does not
// move the camera; only giving it back applies the override position.
void playerCamera::overrideTurretControlState(bool state) {
    usedByAI = !state;
    if (!state) setOverrideCameraPosition(true);
}

// The index must lie within playerCameraStates, as it isn't checked. Only lerpState changes:
// currentStateName keeps its value and no state events run.
void playerCamera::updateCameraStateValuesOnEditor(int stateIndex) {
    lerpState = cameraStateInfo::copyOf(playerCameraStates[stateIndex]);
}

}  // namespace Velmora
