// Locking the camera to an authored zone and back, and how the locked camera follows and looks at its character.
#include "engine/Physics/Collider.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/cameraAxis.h"
#include "framework/Camera/lockedCameraSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Camera/setTransparentSurfaces.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/playerController.h"
#include "framework/PointAndClick/playerNavMeshSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Second pass and its step of the nearest point of a path spline.
constexpr int splineSecondPassIterations = 30;
constexpr float splineSecondPassStep = 0.025f;
/// A coordinate of the character this close to the 2.5D line counts as on it.
constexpr float onTheLineTolerance = 0.01f;
/// The vertical of a following view is measured at its pivot's height.
constexpr float segmentTooShort = 1e-5f;

// Drops pitch and roll, so that whatever takes this rotation stays upright: euler angles of (30,
// 90, 5) come out as (0, 90, 0).
Quat yawOnly(Quat rotation) {
    return Quat::euler({0, rotation.eulerAngles().y, 0});
}

/// The centre and half extents of the box around the transforms that still exist; false when none does.
bool boxAround(const List<Ref<Transform>>& targets, Vec3& centre, Vec3& halfExtents) {
    bool found = false;
    Vec3 low, high;
    for (const Ref<Transform>& target : targets) {
        if (!target) continue;
        const Vec3 point = target->position();
        // The first target that exists seeds both corners, so the starting values of low and high
        // never stretch the box. Targets at x 2 and x 6 give low 2 and high 6, hence a centre of 4
        // and a half extent of 2.
        low = found ? minPerAxis(low, point) : point;
        high = found ? maxPerAxis(high, point) : point;
        found = true;
    }
    // These are written even when no target was found, so a caller may use them only after a true
    // result.
    centre = (low + high) * 0.5f;
    halfExtents = (high - low) * 0.5f;
    return found;
}

}  // namespace

// A null zone is ignored. A lock request goes through even while another zone is in force, which
// is how the camera passes from zone to zone. A free request is dropped once the type is free, so
// the zone lists do not run again for it.
void playerCamera::setCameraToFreeOrLocked(typeOfCamera state, Shared<cameraAxis> lockedCameraInfo) {
    if (!lockedCameraInfo) return;
    if (state == typeOfCamera::locked) {
        lockCameraToZone(lockedCameraInfo);
    } else if (!isCameraTypeFree()) {
        unlockCameraFromZone(lockedCameraInfo);
    }
}

// Builds the locked rig for a zone and hands the camera over to it. The order matters: the zone is
// recorded first because placing the pivot reads it, the rig is placed before the camera is
// parented to it, and the previous zone stays recorded until its settings have been undone.
void playerCamera::lockCameraToZone(Shared<cameraAxis> zone) {
    currentLockedCameraAxisInfo = zone;
    // While the player has switched to the free view by input, entering a zone only records it.
    // switchLockedZoneViewByInput then locks to the zone recorded last.
    if (temporalCameraViewToLockedCameraActive) return;
    currentLockedCameraAxisTransform = zone->axis;
    followFixedCameraPosition = zone->followFixedCameraPosition;
    // Without this return, a repeated lock to the zone in force would restart the transition and
    // run its event lists again. unlockCameraFromZone clears the previous zone, so the same zone
    // can be locked again after that.
    if (zone == previousLockedCameraAxisInfo) return;

    stopRotateLockedCameraFixedRotationAmount();
    // Only a lock out of the free view may record the parent. Between two zones the camera hangs
    // from the locked rig, and recording that would make unlockIntoFreeCamera return it to the
    // wrong parent. This must also run before rememberFreeCameraBeforeLocking sets the flag it
    // tests.
    if (!cameraCurrentlyLocked) freeCameraParent = mainCameraTransform->parent();
    // Detached, the camera keeps its place in the world while the rig is moved below, so a smooth
    // transition starts from where the view is now.
    mainCameraTransform->setParent(nullptr);
    lockedCameraPosition->setLocalPose(zone->cameraPosition->localPosition(), zone->cameraPosition->localRotation());
    lockedCameraAxis->setLocalPose(zone->axis->localPosition(), zone->axis->localRotation());
    placeLockedPivotForZone(*zone);

    lookCameraParent->setLocalPose(Vec3::zero, Quat());
    if (!cameraCurrentlyLocked) rememberFreeCameraBeforeLocking();
    // A lock that comes while the camera still glides back to the free rig has no previous axis yet.
    const Ref<Transform> reference =
        previousLockedCameraAxisTransform ? previousLockedCameraAxisTransform : playerCameraTransform;
    lockedMainCameraTransform->setPose(reference->position(), yawOnly(reference->rotation()));
    lockedCameraCanFollow = false;

    applyZoneViewKind(*zone);

    useMouseInputToRotateCameraHorizontally = false;
    // Has to be read before the type changes on the next line. applyZoneControllerSettings uses it
    // to drop a weapon's aim only when the camera comes from the free view.
    previouslyOnFreeCamera = isCameraTypeFree();
    cameraType = typeOfCamera::locked;
    mainCameraTransform->setParent(lockedCameraPosition);
    moveCameraIntoZone(*zone);

    if (playerControllerManager)
        playerControllerManager->setLockedCameraState(
            true, zone->useTankControls, zone->useRelativeMovementToLockedCamera, zone->playerCanMoveOnAimInTankMode);
    // Runs after moveCameraIntoZone, which still needs to know whether the old zone was zoomed,
    // and before applyZoneControllerSettings, so that the original root motion is restored first
    // and the new zone's own choice then replaces it.
    leavePreviousZone();

    // The zone that is left runs its exit list, then the zone that is entered runs its enter list.
    const Shared<cameraAxis> leftZone = previousLockedCameraAxisInfo;
    // The new zone is recorded before either list runs, so an event that asks for this same zone
    // again returns early instead of locking recursively.
    previousLockedCameraAxisInfo = zone;
    if (leftZone) leftZone->fireZoneEventOnExit();
    zone->fireZoneEventOnEnter();

    if (zone->lockedCameraPivot) {
        newVerticalPosition = zone->lockedCameraPivot->position().y;
        newHorizontalPosition =
            moveInXAxisOn2_5d ? zone->lockedCameraPivot->position().x : zone->lockedCameraPivot->position().z;
    }
    // Solved only now because the angles are measured from the placed pivot, axis and position.
    // Pitch goes to the position node and yaw to the axis node, which is why the two are set
    // apart.
    if (zone->lookAtPlayerPosition) {
        calculateLockedCameraLookAtPlayerPosition();
        lockedCameraPosition->setLocalRotation(Quat::euler({currentLockedLimitLookAngle.x, 0, 0}));
        lockedCameraAxis->setLocalRotation(Quat::euler({0, currentLockedLimitLookAngle.y, 0}));
    }
    // The smoothed offsets live across frames. Cleared here, the shift built up in one zone does
    // not carry over into the next.
    horizontalOffsetOnSide = Vec3::zero;
    horizontalOffsetOnSideOnMoving = Vec3::zero;
    verticalOffsetOnMove = Vec3::zero;
    if (!setTransparentSurfacesManager && playerControllerGameObject)
        setTransparentSurfacesManager = playerControllerGameObject->getComponentInChildren<setTransparentSurfaces>();
    if (setTransparentSurfacesManager) {
        setTransparentSurfacesManager->setCheckSurfaceActiveState(zone->useTransparetSurfaceSystem);
        setTransparentSurfacesManager->setLockedCameraActiveState(true);
        usingSetTransparentSurfacesPreviously = zone->useTransparetSurfaceSystem;
    }
    // An empty name means that no free state is waiting to be restored, so a change from zone to
    // zone keeps the one from the first lock. The choice reads previouslyInFirstPerson, since
    // firstPersonActive may already have been changed by rememberFreeCameraBeforeLocking.
    if (previousFreeCameraStateName.empty()) {
        previousFreeCameraStateName =
            previouslyInFirstPerson ? defaultFirstPersonStateName : defaultThirdPersonStateName;
        setCameraState(defaultLockedCameraStateName);
        resetCurrentCameraStateAtOnce();
    }
    applyZoneControllerSettings(*zone);
    // The holder is made once and reused. It takes the camera's pose before the camera becomes its
    // child, so the view does not jump, and from then on the camera no longer moves with
    // lockedCameraPosition.
    if (zone->putCameraOutsideOfPivot) {
        if (!putCameraOutsideOfPivotTransform)
            putCameraOutsideOfPivotTransform = Ref(
                SceneObject::create("Put Camera Outside Of Pivot Transform", lockedCameraElementsParent).transform());
        putCameraOutsideOfPivotTransform->setPose(mainCameraTransform->position(), mainCameraTransform->rotation());
        mainCameraTransform->setParent(putCameraOutsideOfPivotTransform);
    }
}

// Decides where the pivot starts. On a return by input to a following zone it goes straight to the
// character, since the authored place may be far from where the character has walked meanwhile.
// The flag for this is set only during the call in switchLockedZoneViewByInput.
void playerCamera::placeLockedPivotForZone(const cameraAxis& zone) {
    const bool followFromInput = activatingLockedCameraByInputActive && zone.followPlayerPosition;
    const Vec3 player = targetToFollow->position();
    if (zone.lockedCameraPivot) {
        if (followFromInput) {
            lockedCameraPivot->setPosition(player);
            return;
        }
        lockedCameraPivot->setRotation(zone.lockedCameraPivot->rotation());
        // With a zero transition the pivot starts at the point that following would give, within
        // the camera limits but without the run-time offsets. getPositionToLimit reads the current
        // zone, so that must already be the zone being entered.
        if (zone.useZeroCameraTransition) {
            lockedCameraPivot->setPosition(player);
            lockedCameraPivot->setPosition(getPositionToLimit(false));
        } else {
            lockedCameraPivot->setPosition(zone.lockedCameraPivot->position());
        }
        return;
    }
    if (followFromInput) {
        lockedCameraPivot->setPosition(player);
        return;
    }
    // A zone without a pivot gives no frame for local poses, so the world poses of its axis and
    // position replace the local ones copied in lockCameraToZone.
    lockedCameraAxis->setPose(zone.axis->position(), zone.axis->rotation());
    lockedCameraPosition->setPose(zone.cameraPosition->position(), zone.cameraPosition->rotation());
}

// Runs once per stay in locked cameras. The first person flag is stored before the switch to third
// person, because afterwards it would read false and unlocking would not return to first person.
// cameraCurrentlyLocked stays set until a glide back to the free rig has ended.
void playerCamera::rememberFreeCameraBeforeLocking() {
    previousLockedCameraAxisTransform = playerCameraTransform;
    previouslyInFirstPerson = firstPersonActive;
    if (firstPersonActive) changeCameraToThirdOrFirstView(false);
    if (headBobManager) stopAllHeadbobMovements();
    stopShakeCamera();
    cameraCurrentlyLocked = true;
}

void playerCamera::applyZoneViewKind(const cameraAxis& zone) {
    if (zone.use2_5dView) {
        lookCameraPivot->setLocalPose(zone.pivot2_5d->localPosition(), zone.pivot2_5d->localRotation());
        lookCameraDirection->setLocalPose(zone.lookDirection2_5d->localPosition(),
                                          zone.lookDirection2_5d->localRotation());
        if (playerControllerManager) playerControllerManager->set3dOr2_5dWorldType(false);
        using2_5ViewActive = true;
        // The line and the scrolling axis must be stored before
        // movePlayerToDefaultHorizontalValue2_5d is called, because that method reads both to find
        // where the character belongs.
        originalLockedCameraPivotPosition = zone.originalLockedCameraPivotPosition;
        moveInXAxisOn2_5d = zone.moveInXAxisOn2_5d;
        if (zone.useDefaultZValue2_5d) movePlayerToDefaultHorizontalValue2_5d();
        clampAimDirections = zone.clampAimDirections;
        numberOfAimDirections = static_cast<int>(zone.numberOfAimDirections);
        horizontalCameraLimitActiveOnGround = false;
    } else {
        if (playerControllerManager) playerControllerManager->set3dOr2_5dWorldType(true);
        using2_5ViewActive = false;
        horizontalCameraLimitActiveOnGround = true;
    }

    // The navigation system is switched only on a change, so moving between two point and click
    // zones leaves it running. The flag is updated together with the switch, and
    // leaveLockedModeOnController relies on it to turn off just what was turned on.
    const bool navigationOn = usingPlayerNavMeshPreviously;
    if (zone.usePointAndClickSystem != navigationOn && playerNavMeshManager) {
        playerNavMeshManager->setPlayerNavMeshEnabledState(zone.usePointAndClickSystem);
        usingPlayerNavMeshPreviously = zone.usePointAndClickSystem;
    }

    // The top-down view shares lookCameraPivot and lookCameraDirection with the 2.5D view. In a
    // zone that sets both, the poses written here are the ones that remain.
    if (zone.useTopDownView) {
        lookCameraPivot->setLocalPose(zone.topDownPivot->localPosition(), zone.topDownPivot->localRotation());
        lookCameraDirection->setLocalPose(zone.topDownLookDirection->localPosition(),
                                          zone.topDownLookDirection->localRotation());
        useTopDownView = true;
        if (zone.showCameraCursorWhenNotAiming) setLookDirection = true;
    } else {
        useTopDownView = false;
        setLookAtTargetState(false, nullptr);
    }
}

void playerCamera::moveCameraIntoZone(const cameraAxis& zone) {
    // Zoom counts only when a zone is being left. It is read here because leavePreviousZone clears
    // the flag shortly afterwards.
    const bool lockedZoomWasOn = previousLockedCameraAxisInfo && usingLockedZoomOn;
    if (zone.smoothCameraTransition) {
        lockedCameraMovement(true);
        if (zone.useDifferentCameraFov) setMainCameraFov(zone.fovValue, zoomSpeed);
        if (lockedZoomWasOn) setMainCameraFov(currentState.initialFovValue, zoomSpeed);
        return;
    }
    // A glide still running from an earlier change would go on writing the camera's local pose, so
    // it is stopped before the camera is put at the rig. lockedCameraChanged is set directly here,
    // whereas on the smooth path the glide sets it at its end.
    stopLockedCameraMovementCoroutine();
    mainCameraTransform->setLocalPose(Vec3::zero, Quat());
    lockedCameraChanged = true;
    if (zone.useDifferentCameraFov) quickChangeFovValue(zone.fovValue);
    if (lockedZoomWasOn) quickChangeFovValue(currentState.initialFovValue);
}

void playerCamera::leavePreviousZone() {
    if (!previousLockedCameraAxisInfo) return;
    const cameraAxis& left = *previousLockedCameraAxisInfo;
    if (usingLockedZoomOn || left.cameraCanRotate || left.canMoveCamera) resetLockedRotationAndMovement();
    if (left.changeRootMotionActive && playerControllerManager)
        playerControllerManager->setOriginalUseRootMotionActiveState();
}

// A true result also guarantees that weaponsManager exists. The callers depend on that when they
// call inputAimWeapon without a check of their own.
bool playerCamera::isAimingAWeapon() {
    // The character also aims with its powers; only a weapon's aim is toggled off.
    return playerAiming && weaponsManager && weaponsManager->isAimingWeapons();
}

// Clears the player's own turning, shifting and zoom of a locked view, so that the next zone
// starts from its authored pose. The field of view itself is not touched here; moveCameraIntoZone
// sets it back beforehand.
void playerCamera::resetLockedRotationAndMovement() {
    currentLockedLoonAngle = Vec2();
    currentLockedCameraRotation = Quat();
    currentLockedPivotRotation = Quat();
    lastTimeLockedSpringRotation = 0;
    currentLockedMoveCameraPosition = Vec2();
    currentLockedCameraMovementPosition = Vec3::zero;
    lastTimeLockedSpringMovement = 0;
    usingLockedZoomOn = false;
}

void playerCamera::applyZoneControllerSettings(const cameraAxis& zone) {
    if (zone.changeRootMotionActive && playerControllerManager)
        playerControllerManager->setUseRootMotionActiveState(zone.useRootMotionActive);
    // The aim input is a toggle, so it may be sent only while a weapon is really aimed; otherwise
    // it would start an aim instead of ending one.
    if (previouslyOnFreeCamera && !firstPersonActive && isAimingAWeapon()) weaponsManager->inputAimWeapon();
    enableOrDisableMainCameraReticle(false);
    lockedCameraZoomMovingCameraValue = 0;
    if (zone.disablePreviousCameraLimitSystem) useCameraLimit = false;
    if (!playerControllerManager) return;
    if (zone.setDeactivateRootMotionOnStrafeActiveOnLockedViewValue)
        playerControllerManager->setDeactivateRootMotionOnStrafeActiveOnLockedViewState(
            zone.deactivateRootMotionOnStrafeActiveOnLockedView);
    if (zone.setCanMoveWhileAimLockedCameraState)
        playerControllerManager->setCanMoveWhileAimLockedCameraValue(zone.canMoveWhileAimLockedCamera);
}

// Returns the camera to a vehicle or to the free rig, then undoes what the zones changed. The zone
// handed in gives the heading and the transition, while the previous zone tells which settings
// have to be restored. The two may differ.
void playerCamera::unlockCameraFromZone(Shared<cameraAxis> zone) {
    stopRotateLockedCameraFixedRotationAmount();
    if (driving)
        unlockIntoVehicle();
    else
        unlockIntoFreeCamera(zone);

    setLookAtTargetState(false, nullptr);
    // Unlocking runs the list of the zone handed in, then the exit list of the zone that was in force.
    zone->fireZoneEventOnEnter();
    if (previousLockedCameraAxisInfo) {
        previousLockedCameraAxisInfo->fireZoneEventOnExit();
        if (previousLockedCameraAxisInfo->changeRootMotionActive && playerControllerManager)
            playerControllerManager->setOriginalUseRootMotionActiveState();
    }
    // Cleared only after unlockIntoFreeCamera has checked this zone's field of view and its exit
    // list has run. Left set, it would make lockCameraToZone refuse the same zone next time.
    previousLockedCameraAxisInfo = nullptr;
    useCameraLimit = false;
    if (setTransparentSurfacesManager) {
        // The surface check is switched off only if the locked zone had switched it on; the locked
        // state is reported as ended in either case.
        if (usingSetTransparentSurfacesPreviously) setTransparentSurfacesManager->setCheckSurfaceActiveState(false);
        setTransparentSurfacesManager->setLockedCameraActiveState(false);
    }
    usingSetTransparentSurfacesPreviously = false;
    enableOrDisableMainCameraReticle(true);
    lockedCameraZoomMovingCameraValue = 0;
    if (playerControllerManager) {
        playerControllerManager->setDeactivateRootMotionOnStrafeActiveOnLockedViewState(false);
        playerControllerManager->setOriginalCanMoveWhileAimLockedCameraValue();
    }
}

// Clearing the navigation flag along with the system keeps the comparison in applyZoneViewKind
// true to the real state, so the next point and click zone turns navigation on again.
void playerCamera::leaveLockedModeOnController() {
    if (playerControllerManager) playerControllerManager->setLockedCameraState(false, false, false, true);
    if (usingPlayerNavMeshPreviously && playerNavMeshManager) {
        playerNavMeshManager->setPlayerNavMeshEnabledState(false);
        usingPlayerNavMeshPreviously = false;
    }
}

// There is no glide here: the type turns free at once and the vehicle takes over the placing of
// the camera.
void playerCamera::unlockIntoVehicle() {
    cameraType = typeOfCamera::free;
    cameraCurrentlyLocked = false;
    previousLockedCameraAxisTransform = nullptr;
    leaveLockedModeOnController();
    const Ref<SceneObject> vehicleObject =
        playerControllerManager ? playerControllerManager->getCurrentVehicle() : Ref<SceneObject>();
    const Ref<vehicleHUDManager> vehicle = applyDamage::getVehicleHUDManager(vehicleObject);
    if (vehicle) vehicle->setPlayerCameraParentAndPosition(mainCameraTransform, Ref(*this));
    // The driver gets back the state from before the lock. A passenger gets the passenger state,
    // and so does a character for whom no vehicle was found, since isDriver is then false.
    const bool isDriver = vehicle && vehicle->getCurrentDriver() == playerControllerGameObject;
    setCameraState(isDriver ? previousFreeCameraStateName : defaultVehiclePassengerStateName);
    // The free camera is back: a later lock must remember the state to return to afresh.
    previousFreeCameraStateName.clear();
}

// Prepares the free rig first and moves the camera onto it afterwards, so the glide runs towards
// the final pose. On the smooth path the type stays locked until lockedCameraMovementRoutine ends;
// otherwise it changes here.
void playerCamera::unlockIntoFreeCamera(Shared<cameraAxis> zone) {
    currentLockedCameraAxisInfo = zone;
    if (showDebugPrint) Log::debug("previous free camera state {}", previousFreeCameraStateName);
    if (!previousFreeCameraStateName.empty()) {
        setCameraState(previousFreeCameraStateName);
        resetCurrentCameraStateAtOnce();
        configureCameraAndPivotPositionAtOnce();
        previousFreeCameraStateName.clear();
    }
    // The free rig takes over the view direction of the zone: its heading goes to the camera root
    // in world angles, its pitch to the pivot in local angles. This comes before the camera is
    // parented, or the turn would drag the camera along.
    if (zone->axis) {
        Vec3 yaw = playerCameraTransform->eulerAngles();
        yaw.y = zone->axis->eulerAngles().y;
        playerCameraTransform->setEulerAngles(yaw);
        Vec3 pitch = pivotCameraTransform->localEulerAngles();
        pitch.x = zone->axis->localEulerAngles().x;
        pivotCameraTransform->setLocalEulerAngles(pitch);
    }
    mainCameraTransform->setParent(freeCameraParent ? freeCameraParent : pivotCameraTransform);
    // True when the left zone had its own field of view or the player had zoomed. Only then does
    // the state's initial value have to be brought back.
    const bool ownFieldOfView =
        (previousLockedCameraAxisInfo && previousLockedCameraAxisInfo->useDifferentCameraFov) || usingLockedZoomOn;
    if (zone->smoothCameraTransition) {
        lockedCameraMovement(false);
        if (ownFieldOfView) setMainCameraFov(currentState.initialFovValue, zoomSpeed);
    } else {
        stopLockedCameraMovementCoroutine();
        cameraType = typeOfCamera::free;
        cameraCurrentlyLocked = false;
        mainCameraTransform->setLocalPose(Vec3::zero, Quat());
        if (ownFieldOfView) quickChangeFovValue(currentState.initialFovValue);
    }
    previousLockedCameraAxisTransform = nullptr;
    lookAngle = Vec2();
    leaveLockedModeOnController();
    if (isAimingAWeapon()) {
        weaponsManager->inputAimWeapon();
        setCameraState(currentStateName);
    }
    // Comes last because the switch to first person needs the free rig and its state to be in
    // place. The flag was stored when the first zone was entered.
    if (previouslyInFirstPerson) changeCameraToThirdOrFirstView(true);
}

// The same input frees the camera and locks it again, alternating through
// temporalCameraViewToLockedCameraActive. The local copy of the zone is needed because the calls
// below reassign the member it came from.
void playerCamera::switchLockedZoneViewByInput() {
    const Shared<cameraAxis> zone = currentLockedCameraAxisInfo;
    if (!zone || !zone->canChangeCameraToFreeViewByInput) return;
    if (!temporalCameraViewToLockedCameraActive) {
        setCameraToFreeOrLocked(typeOfCamera::free, zone);
        // The zone stays recorded, so that the same input can return to it.
        currentLockedCameraAxisInfo = zone;
        temporalCameraViewToLockedCameraActive = true;
        return;
    }
    // Must be cleared before the lock, since lockCameraToZone does no more than record the zone
    // while it is set.
    temporalCameraViewToLockedCameraActive = false;
    activatingLockedCameraByInputActive = true;
    setCameraToFreeOrLocked(typeOfCamera::locked, zone);
    activatingLockedCameraByInputActive = false;
}

// Flips between the zone's zoom value and the state's initial field of view. Zones that zoom by
// moving the camera are left out. The flag also tells zone changes and unlocking that the field of
// view must be set back.
void playerCamera::toggleLockedZoneZoom() {
    const Shared<cameraAxis> zone = currentLockedCameraAxisInfo;
    if (!zone || !zone->canUseZoom || zone->useZoomByMovingCamera) return;
    usingLockedZoomOn = !usingLockedZoomOn;
    setMainCameraFov(usingLockedZoomOn ? zone->zoomValue : currentState.initialFovValue, zoomSpeed);
}

bool playerCamera::lockedZoneUsesCustomPivotHeightOffset() const {
    return currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->useCustomPivotHeightOffset;
}

void playerCamera::placeLockedCameraAxisAtZoneAxis() {
    if (currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->axis)
        lockedCameraAxis->setPosition(currentLockedCameraAxisInfo->axis->position());
}

// Only the pivot of a following zone can be attached to something else. A null parent puts it back
// under the rig's own parent.
void playerCamera::parentLockedCameraPivot(Ref<Transform> newParent) {
    if (!currentLockedCameraAxisInfo || !currentLockedCameraAxisInfo->followPlayerPosition) return;
    lockedCameraPivot->setParent(newParent ? newParent : lockedCameraElementsParent);
}

void playerCamera::assignPlayerToPlacedLockedCamera() {
    const Ref<SceneObject> placed = VLM_Utils::getActiveGameObjectInEditor();
    if (!placed) return;
    const Ref<lockedCameraSystem> zones = placed->getComponent<lockedCameraSystem>();
    if (!zones) return;
    zones->assignPlayerToStartOnLockedCamera(playerControllerGameObject);
    Log::debug("Locked camera zone {} placed", placed->name());
}

// Following.

void playerCamera::followPlayerPositionOnLockedCamera(float deltaTimeToUse) {
    if (!currentLockedCameraAxisInfo || !currentLockedCameraAxisInfo->followPlayerPosition) return;
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    const Vec3 point = followedPointOnLockedCamera(zone);

    // The pivot and the upright reference transform get the same position on every path, so the
    // two never drift apart while following.
    if (!zone.followPlayerPositionSmoothly) {
        lockedCameraPivot->setPosition(point);
        lockedMainCameraTransform->setPosition(point);
        return;
    }
    Vec3 pivot = lockedCameraPivot->position();
    // This is a constant speed, not a blend: at speed 5 and a frame of 0.02 seconds the pivot
    // moves at most 0.1 units. The branches below ease instead and keep their velocities in
    // members between frames.
    if (zone.useLerpToFollowPlayerPosition) {
        pivot = moveTowards(pivot, point, zone.followPlayerPositionSpeed * deltaTimeToUse);
    } else if (zone.useSeparatedVerticalHorizontalSpeed) {
        pivot.y = smoothDamp(pivot.y, point.y, newVerticalPositionVelocity, zone.verticalFollowPlayerPositionSpeed,
                             deltaTimeToUse);
        // Only the height and the scrolling coordinate are eased. The third coordinate keeps the
        // pivot's present value, so a character stepping off the line does not pull the camera in
        // depth.
        float& scrolling = moveInXAxisOn2_5d ? pivot.x : pivot.z;
        const float target = moveInXAxisOn2_5d ? point.x : point.z;
        scrolling = smoothDamp(scrolling, target, newHorizontalPositionVelocity,
                               zone.horizontalFollowPlayerPositionSpeed, deltaTimeToUse);
    } else {
        pivot = smoothDamp(pivot, point, lockedCameraFollowPlayerPositionVelocity, zone.followPlayerPositionSpeed,
                           deltaTimeToUse);
    }
    lockedCameraPivot->setPosition(pivot);
    lockedMainCameraTransform->setPosition(pivot);
}

Vec3 playerCamera::followedPointOnLockedCamera(const cameraAxis& zone) {
    const Vec3 target = targetToFollow->position();
    // Paths take precedence over everything else: a spline or waypoint result is returned
    // directly, without offsets or camera limits. If the spline is missing, the waypoint list is
    // used.
    if (zone.useWaypoints && zone.useSpline && zone.mainSpline)
        return zone.mainSpline->FindNearestPointTo(target, zone.splineAccuracy, splineSecondPassIterations,
                                                   splineSecondPassStep);
    if (zone.useWaypoints) return nearestPointOnWaypoints(zone.waypointList, target);

    if (useCameraLimit)
        lookCameraParent->setPosition(target);
    else
        lookCameraParent->setLocalPosition(Vec3::zero);
    return getPositionToLimit(true);
}

// Finds the nearest waypoint, then projects the target on the one or two segments that touch it.
// With waypoints at x 0, 10 and 20 and a target at x 12, z 3, the waypoint at 10 is nearest. The
// segment before it gives x 10, the one after gives x 12, and the latter wins with a squared
// distance of 9 against 13.
Vec3 playerCamera::nearestPointOnWaypoints(const List<Ref<Transform>>& waypoints, Vec3 target) {
    int nearest = -1;
    float nearestDistance = infinity;
    for (int index = 0; index < waypoints.count(); index++) {
        if (!waypoints[index]) continue;
        const float distance = (waypoints[index]->position() - target).lengthSquared();
        // A later waypoint at the same distance wins, as authored paths have come to expect.
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    // An empty list, or one whose waypoints are all gone, makes the camera follow the character
    // itself.
    if (nearest < 0) {
        Log::warning(
            "WARNING: Closest position of the player to the waypoint list not found, make sure it is properly "
            "configured");
        return target;
    }
    closestWaypointIndex = nearest;
    closestWaypoint = waypoints[nearest];
    const Vec3 at = waypoints[nearest]->position();
    const int last = waypoints.count() - 1;
    // A missing neighbour is replaced by the nearest waypoint, which makes a segment of zero
    // length. projectOnSegment returns that waypoint for it.
    const auto position = [&](int index) { return waypoints[index] ? waypoints[index]->position() : at; };
    // A path of one waypoint has no segment: the camera stays at it.
    if (last == 0) return at;
    if (nearest == 0) return projectOnSegment(at, position(1), target);
    if (nearest == last) return projectOnSegment(at, position(last - 1), target);
    const Vec3 onPrevious = projectOnSegment(position(nearest - 1), at, target);
    const Vec3 onNext = projectOnSegment(at, position(nearest + 1), target);
    return (onNext - target).lengthSquared() < (onPrevious - target).lengthSquared() ? onNext : onPrevious;
}

Vec3 playerCamera::projectOnSegment(Vec3 segmentStart, Vec3 segmentEnd, Vec3 point) {
    const Vec3 segment = segmentEnd - segmentStart;
    // Two points that nearly coincide give no usable direction. With a zero direction the
    // projection is 0 and the start of the segment is returned.
    const Vec3 direction = segment.length() < segmentTooShort ? Vec3::zero : segment.normalized();
    const float along = dot(point - segmentStart, direction);
    if (along < 0) return segmentStart;
    // The projection is not negative here, so comparing squares is the same as comparing lengths.
    // On a segment of length 10, a projection of 12 gives 144 against 100 and ends at segmentEnd.
    if (along * along > segment.lengthSquared()) return segmentEnd;
    return segmentStart + direction * along;
}

// Gives the point the pivot should be at: the camera root or the middle of several targets, then
// offsets or the focus area, then the limits. False is for placing the pivot at once, which skips
// the smoothed offsets.
Vec3 playerCamera::getPositionToLimit(bool calculateOnRunTime) {
    Vec3 point = playerCameraTransform->position();
    if (followingMultipleTargets) {
        point = pointBetweenMultipleTargets(point);
    } else {
        point += extraPositionOffset;
    }
    if (calculateOnRunTime) {
        // The call may replace point itself, not just return an offset: with a focus area it
        // writes the new point and returns zero.
        const Vec3 offset = offsetsOnRunTime(point);
        point += offset;
    } else if (currentLockedCameraAxisInfo) {
        // Placing the pivot at once builds the focus area afresh, for the bound of this or a later camera.
        calculateBoundPosition(false);
    }
    // Clamping comes last, so no offset or focus area can push the point past the limits.
    if (useCameraLimit) point = clampToCameraLimits(point);
    return point;
}

Vec3 playerCamera::pointBetweenMultipleTargets(Vec3 point) {
    Vec3 centre, half;
    int existing = 0;
    for (const Ref<Transform>& target : multipleTargetsToFollowList)
        if (target) existing++;
    // A single target has no spread, so its position is taken as it is, with no change of height
    // or field of view.
    if (existing == 1) {
        for (const Ref<Transform>& target : multipleTargetsToFollowList)
            if (target) point = target->position();
        return point;
    }
    if (!boxAround(multipleTargetsToFollowList, centre, half)) return point;
    point = centre;
    currentMultipleTargetsFov = useTopDownView ? 2 * half.x : 2 * (moveInXAxisOn2_5d ? half.x : half.z);
    if (!useMultipleTargetFov) {
        // Half the diagonal of the box seen from above. Half extents of 3 and 4 give the root of
        // 36 + 64, halved, so 5. With a multiplier of 0.5 and a centre height of 1 the point rises
        // to 3.5, and the height limits then apply to that sum. The minimum must not exceed the
        // maximum.
        const float spread = std::sqrt(square(2 * half.x) + square(2 * half.z)) / 2;
        point.y = std::clamp(centre.y + spread * multipleTargetsHeightMultiplier, minMultipleTargetHeight,
                             maxMultipleTargetHeight);
        return point;
    }
    // The field of view grows with the spread until multipleTargetsFovSpeed is reached. A spread
    // of 5 with a value of 10 there lies halfway, so limits of 40 and 60 give 50.
    mainCamera->fieldOfView = multipleTargetsMinFov + clamp01(currentMultipleTargetsFov / multipleTargetsFovSpeed) *
                                                          (multipleTargetsMaxFov - multipleTargetsMinFov);
    const float shift = multipleTargetsMaxHeight * clamp01(currentMultipleTargetsFov / multipleTargetsYPositionSpeed);
    // Selects the coordinate that takes the camera away from the targets: height from above,
    // otherwise the one across the scrolling axis. It refers into point, so adding the shift
    // changes the result directly.
    float& moved = useTopDownView ? point.y : (moveInXAxisOn2_5d ? point.z : point.x);
    multipleTargetsCurrentYPosition = moved;
    moved += shift;
    return point;
}

Vec3 playerCamera::offsetsOnRunTime(Vec3& point) {
    if (!currentLockedCameraAxisInfo) return Vec3::zero;
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    if (zone.useBoundToFollowPlayer) {
        point = calculateBoundPosition(true);
        return Vec3::zero;
    }
    const float deltaTime = getCurrentDeltaTime();
    const bool faceSideOffsets = zone.useHorizontalOffsetOnFaceSide || zone.useHorizontalOffsetOnFaceSideOnMoving;
    Vec3 offset;
    if (using2_5ViewActive && faceSideOffsets && playerControllerManager) {
        const Vec3 scrollingAxis = moveInXAxisOn2_5d ? lockedCameraPivot->right() : lockedCameraPivot->forward();
        const float facing = angle(projectOnPlane(targetToFollow->forward(), playerCameraTransform->up()),
                                   projectOnPlane(scrollingAxis, playerCameraTransform->up()));
        // An angle below 90 degrees means that the character faces along the scrolling axis; at
        // 120 the offset turns to the negative side. Exactly 90 counts as backward along x and as
        // forward along z.
        const bool facingForward = moveInXAxisOn2_5d ? facing < 90 : facing <= 90;
        const Vec3 worldAxis = (moveInXAxisOn2_5d ? Vec3::right : Vec3::forward) * (facingForward ? 1.0f : -1.0f);
        // Moving and standing have separate tolerances, so an input between the two can satisfy
        // both conditions or neither.
        const bool moving = playerControllerManager->isPlayerMovingHorizontal(zone.inputToleranceOnFaceSideOnMoving);
        const bool still = !playerControllerManager->isPlayerMovingHorizontal(zone.inputToleranceOnFaceSide);
        offset += faceSideOffset(zone, worldAxis, moving, still, deltaTime);
    }
    if (using2_5ViewActive && zone.use2_5dVerticalOffsetOnMove && playerControllerManager) {
        const float vertical = playerControllerManager->getRawAxisValues().y;
        const Vec3 target = vertical > 0   ? Vec3::up * zone.verticalTopOffsetOnMove
                            : vertical < 0 ? Vec3::down * zone.verticalBottomOffsetOnMove
                                           : Vec3::zero;
        verticalOffsetOnMove = smoothDamp(verticalOffsetOnMove, target, verticalOffsetOnMoveVelocity,
                                          zone.verticalOffsetOnMoveSpeed, deltaTime);
        offset += verticalOffsetOnMove;
    }
    if (useTopDownView && faceSideOffsets && playerControllerManager) {
        const Vec3 facing = targetToFollow->forward();
        const bool moving = playerControllerManager->isPlayerMoving(zone.inputToleranceOnFaceSideOnMoving);
        const bool still = !playerControllerManager->isPlayerMoving(zone.inputToleranceOnFaceSide);
        offset += faceSideOffset(zone, facing, moving, still, deltaTime);
    }
    return offset;
}

// Eases the standing and the moving offset on every call, even when a target is zero. That way one
// fades out while the other fades in when the character starts or stops, and their sum has no
// jump.
Vec3 playerCamera::faceSideOffset(const cameraAxis& zone, Vec3 direction, bool moving, bool still, float deltaTime) {
    const Vec3 movingTarget = moving && zone.useHorizontalOffsetOnFaceSideOnMoving
                                  ? direction * zone.horizontalOffsetOnFaceSideOnMoving
                                  : Vec3::zero;
    const Vec3 stillTarget =
        still && zone.useHorizontalOffsetOnFaceSide ? direction * zone.horizontalOffsetOnFaceSide : Vec3::zero;
    horizontalOffsetOnSide = smoothDamp(horizontalOffsetOnSide, stillTarget, horizontalOffsetOnSideVelocity,
                                        zone.horizontalOffsetOnFaceSideSpeed, deltaTime);
    horizontalOffsetOnSideOnMoving =
        smoothDamp(horizontalOffsetOnSideOnMoving, movingTarget, horizontalOffsetOnSideOnMovingVelocity,
                   zone.horizontalOffsetOnFaceSideOnMovingSpeed, deltaTime);
    return horizontalOffsetOnSide + horizontalOffsetOnSideOnMoving;
}

Vec3 playerCamera::clampToCameraLimits(Vec3 point) const {
    const Vec3 axis = lockedCameraAxis->localPosition();
    const Vec3 limit = currentCameraLimitPosition;
    // The limits apply to the camera's axis, while point is for the pivot, so the axis's local
    // height is subtracted. A limit height of 10 with 2 below, 3 above and an axis height of 1.5
    // keeps the pivot between 6.5 and 11.5.
    if (useHeightLimit)
        point.y = std::clamp(point.y, limit.y - heightLimitLower - axis.y, limit.y + heightLimitUpper - axis.y);
    // Read from the zone and not from the member of the same name, because placeLockedPivotForZone
    // can get here before applyZoneViewKind has updated that member. Along x, width limits x and
    // depth limits z; otherwise they swap.
    const bool alongX = currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->moveInXAxisOn2_5d;
    if (alongX) {
        if (useWidthLimit)
            point.x = std::clamp(point.x, limit.x - widthLimitLeft - axis.x, limit.x + widthLimitRight - axis.x);
        if (useDepthLimit) point.z = std::clamp(point.z, limit.z - depthLimitBackward, limit.z + depthLimitFront);
    } else {
        if (useWidthLimit) point.z = std::clamp(point.z, limit.z - widthLimitLeft, limit.z + widthLimitRight);
        if (useDepthLimit) point.x = std::clamp(point.x, limit.x - depthLimitBackward, limit.x + depthLimitFront);
    }
    return point;
}

// Needs a current zone, which both callers check. A false argument rebuilds the focus area from
// the zone's sizes; otherwise the existing one is updated with the character's bounds. Without a
// collider the bounds shrink to the target's position.
Vec3 playerCamera::calculateBoundPosition(bool calculateOnRunTime) {
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    const Bounds bounds = mainCollider ? mainCollider->bounds() : Bounds{targetToFollow->position(), Vec3::zero};
    if (!calculateOnRunTime)
        focusArea = FocusArea(bounds, zone.heightBoundTop, zone.widthBoundRight, zone.widthBoundLeft,
                              zone.depthBoundFront, zone.depthBoundBackward);
    focusArea.Update(bounds);
    focusTargetPosition = focusArea.centre + zone.boundOffset;
    return focusTargetPosition;
}

void playerCamera::calculateLockedCameraLookAtPlayerPosition() {
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    Vec3 from = lockedCameraPosition->position();
    if (zone.usePositionOffset)
        from += lockedCameraAxis->right() * zone.positionOffset.x + lockedCameraAxis->up() * zone.positionOffset.y +
                lockedCameraAxis->forward() * zone.positionOffset.z;
    Vec3 lookAt = targetToFollow->position();
    if (zone.lookAtCustomTarget && zone.customTargetToLook) {
        lookAt = zone.customTargetToLook->position();
    } else if (zone.lookAtCustomMultipleTargets) {
        Vec3 centre, half;
        // If none of the listed targets exists, the look stays on the character.
        if (boxAround(zone.lookAtCustomMultipleTargetsList, centre, half)) lookAt = centre;
    }
    const Vec3 angles = Quat::lookRotation(lookAt - from).eulerAngles();
    float pitch = angles.x;
    // The yaw is applied to the axis, below the pivot, so the pivot's own yaw is taken out to
    // avoid turning twice.
    float yaw = angles.y - lockedCameraPivot->localEulerAngles().y;
    if (zone.useRotationLimits) {
        // Euler angles above 180 stand for an upward pitch: 350 becomes -10, and a lower limit of
        // -5 then holds it at -5. The lower limit must not be above 0, because 0 is the upper
        // bound in this branch.
        if (pitch > 180)
            pitch = std::clamp(pitch - 360, zone.rotationLimitsX.x, 0.0f);
        else
            pitch = std::clamp(pitch, zone.rotationLimitsX.x, zone.rotationLimitsX.y);
        yaw = std::clamp(yaw, zone.rotationLimitsY.x, zone.rotationLimitsY.y);
    }
    currentLockedLimitLookAngle = {pitch, yaw};
}

// Adapts the locked rig to a new up direction. The pivot is turned for a moment to find where the
// axis would sit under it, then gets its old rotation back, and the axis moves to that place over
// the next frames.
void playerCamera::setLockedMainCameraTransformRotation(Vec3 normal) {
    if (isCameraTypeFree() || !currentLockedCameraAxisInfo) return;
    const cameraAxis& zone = *currentLockedCameraAxisInfo;
    const Quat pivotRotation = lockedCameraPivot->rotation();
    const bool alongX = moveInXAxisOn2_5d;
    // The roll of a look along the scrolling axis with the new up; along z that roll is a turn about world x.
    const Vec3 scrolling = alongX ? Vec3::forward : Vec3::right;
    const float roll = Quat::lookRotation(scrolling, normal).eulerAngles().z;
    lockedCameraPivot->setEulerAngles(alongX ? Vec3{0, 0, roll} : Vec3{roll, 0, 0});

    float f = 0, g = 0;
    // With an up direction practically equal to the world's, both angles stay 0. Otherwise they
    // depend on the range of the tilt: a signed angle of 45 gives -45 for both, and one of -45
    // gives 45 for both.
    if ((normal - Vec3::up).lengthSquared() >= 1e-10f) {
        const Vec3 about = alongX ? Vec3::forward : Vec3::right;
        const float h = signedAngle(normal, Vec3::up, about);
        const float v = signedAngle(normal, Vec3::right, about);
        if ((h > 0 && h < 85) || (h > 85 && h < 95))
            f = -h;
        else if (h > 90 && h < 175)
            f = 360 - h;
        else
            f = std::abs(h);
        if (h > 0 && h < 85)
            g = -h;
        else if (h > 90 && h < 175)
            g = 90 - v;
        else if (h > 175 && h < 185)
            g = 0;
        else if (h < -90)
            g = h + 90;
        else
            g = std::abs(h);
    }
    const Vec3 reference = lockedMainCameraTransform->eulerAngles();
    lockedMainCameraTransform->setEulerAngles({reference.x, reference.y, g});
    lookCameraParent->setLocalEulerAngles(alongX ? Vec3{0, 0, f} : Vec3{f, 0, 0});

    // Where the authored axis would sit under the turned pivot, kept in place while the pivot turns back.
    auxLockedCameraAxis->setParent(lockedCameraPivot);
    auxLockedCameraAxis->setLocalPosition(zone.originalCameraAxisLocalPosition);
    auxLockedCameraAxis->setParent(nullptr);
    lockedCameraPivot->setRotation(pivotRotation);
    auxLockedCameraAxis->setParent(lockedCameraPivot);
    Vec3 newPosition = auxLockedCameraAxis->localPosition();
    // The coordinate across the scrolling axis is restored to its authored value, so the change of
    // up does not alter the camera's distance from the line.
    if (alongX)
        newPosition.z = zone.originalCameraAxisLocalPosition.z;
    else
        newPosition.x = zone.originalCameraAxisLocalPosition.x;
    auxLockedCameraAxis->setParent(lockedCameraElementsParent);
    setLockedCameraAxisPositionOnGravityChange(newPosition);
}

// Stores the limits without moving the camera; they take effect when getPositionToLimit next runs.
// The six extents are distances from the limit position, each subtracted or added in
// clampToCameraLimits, so they are normally given as positive numbers.
void playerCamera::setCameraLimit(bool useCameraLimitValue, bool useWidthLimitValue, bool useHeightLimitValue,
                                  bool depthLimitEnabled, float newWidthLimitRight, float newWidthLimitLeft,
                                  float newHeightLimitUpper, float newHeightLimitLower, Vec3 newCameraLimitPosition,
                                  float newDepthLimitFront, float newDepthLimitBackward) {
    useCameraLimit = useCameraLimitValue;
    useWidthLimit = useWidthLimitValue;
    useHeightLimit = useHeightLimitValue;
    useDepthLimit = depthLimitEnabled;
    widthLimitRight = newWidthLimitRight;
    widthLimitLeft = newWidthLimitLeft;
    heightLimitUpper = newHeightLimitUpper;
    heightLimitLower = newHeightLimitLower;
    currentCameraLimitPosition = newCameraLimitPosition;
    depthLimitFront = newDepthLimitFront;
    depthLimitBackward = newDepthLimitBackward;
}

void playerCamera::setNewCameraForwardPosition(float newCameraForwardPosition) {
    if (!currentLockedCameraAxisInfo) return;
    // The camera is detached while the axis jumps to its new distance, then parented again, so
    // that the change is seen as a glide. The zone's stored axis position is updated too, or the
    // next change of up would bring back the old distance.
    mainCameraTransform->setParent(nullptr);
    Vec3 axis = lockedCameraAxis->localPosition();
    (moveInXAxisOn2_5d ? axis.z : axis.x) = newCameraForwardPosition;
    lockedCameraAxis->setLocalPosition(axis);
    currentLockedCameraAxisInfo->originalCameraAxisLocalPosition = axis;
    mainCameraTransform->setParent(lockedCameraPosition);
    lockedCameraMovement(true);
}

void playerCamera::setFollowingMultipleTargetsState(bool state, bool activatingFunctionFromEditor) {
    followingMultipleTargets = state;
    if (activatingFunctionFromEditor) updateComponent();
}

void playerCamera::setMultipleTargetsToFollowList(const List<Ref<Transform>>* targets,
                                                  bool activatingFunctionFromEditor) {
    // A null or empty list clears the targets, after which the point of the camera root is used
    // even if following several targets stays on.
    if (targets && !targets->empty())
        multipleTargetsToFollowList = *targets;
    else
        multipleTargetsToFollowList.clear();
    if (activatingFunctionFromEditor) updateComponent();
}

Ray playerCamera::getCameraRaycastDirection() {
    // With a locked camera and a cursor the ray goes through the cursor's pixel, as the middle of
    // the view says nothing about where the player points. In the other cases it runs along the
    // camera's forward direction.
    if (!isCameraTypeFree() && currentLockedCameraCursor) return mainCamera->screenRay(lockedCursorPixel());
    return {mainCameraTransform->position(), mainCameraTransform->forward().normalized()};
}

// Timed moves of the locked camera.

float playerCamera::transitionStep(const cameraAxis& zone) {
    // A camera authored without a speed switches at once: at 0 the blend would never grow, and the rig would stay
    // between its views for good.
    if (zone.cameraTransitionSpeed <= 0) return 1;
    // The share of the blend covered this frame: speed 2 and a frame of 0.02 seconds give 0.04, so
    // the whole transition takes half a second.
    return getCurrentDeltaTime() * zone.cameraTransitionSpeed;
}

void playerCamera::lockedCameraMovement(bool isBeingSetToLocked) {
    stopRotateLockedCameraFixedRotationAmount();
    stopLockedCameraMovementCoroutine();
    restart(lockedCameraCoroutine, lockedCameraMovementRoutine(isBeingSetToLocked));
}

// Brings the camera's local pose to zero under its present parent, so the parent must be set
// before the glide starts. Being local, it still arrives at the rig when the rig itself moves
// meanwhile.
Routine playerCamera::lockedCameraMovementRoutine(bool isBeingSetToLocked) {
    lockedCameraMoving = true;
    const Quat startRotation = mainCameraTransform->localRotation();
    const Vec3 startPosition = mainCameraTransform->localPosition();
    float progress = 0;
    while (progress < 1) {
        progress += transitionStep(*currentLockedCameraAxisInfo);
        mainCameraTransform->setLocalRotation(slerp(startRotation, Quat(), progress));
        mainCameraTransform->setLocalPosition(lerp(startPosition, Vec3::zero, progress));
        if (progress >= 1) break;
        co_await nextFrame();
    }
    // The result is applied only at the end. A glide to the free rig that is cut short leaves
    // cameraCurrentlyLocked set, so a new lock does not record the half-way camera as a free one.
    if (isBeingSetToLocked) {
        lockedCameraChanged = true;
    } else {
        cameraType = typeOfCamera::free;
        cameraCurrentlyLocked = false;
    }
    lockedCameraMoving = false;
}

void playerCamera::stopLockedCameraMovementCoroutine() {
    // A stopped routine does not reach its own last line, so the flag is cleared here. Otherwise
    // the routine that places the character on the 2.5D line could wait on it without end.
    lockedCameraMoving = false;
    lockedCameraCoroutine.stop();
}

void playerCamera::setLockedCameraAxisPositionOnGravityChange(Vec3 newPosition) {
    restart(lockedCameraAxisPositionCoroutine, setLockedCameraAxisPositionOnGravityChangeRoutine(newPosition));
}

Routine playerCamera::setLockedCameraAxisPositionOnGravityChangeRoutine(Vec3 newPosition) {
    float progress = 0;
    while (progress < 1) {
        progress += transitionStep(*currentLockedCameraAxisInfo);
        // Blends from the present position, not from a stored start, so the move runs ahead of a
        // linear one. Towards 8 in steps of 0.25 it passes 2, 5 and 7.25 before it reaches 8.
        lockedCameraAxis->setLocalPosition(lerp(lockedCameraAxis->localPosition(), newPosition, progress));
        co_await nextFrame();
    }
}

void playerCamera::movePlayerToDefaultHorizontalValue2_5d() {
    const Vec3 player = playerControllerGameObject->transform().position();
    // The fixed coordinate is the one across the scrolling axis: z when the view scrolls along x,
    // otherwise x.
    const float current = moveInXAxisOn2_5d ? player.z : player.x;
    const float line = moveInXAxisOn2_5d ? originalLockedCameraPivotPosition.z : originalLockedCameraPivotPosition.x;
    // The difference decides, so a character at -3 is not taken to be on a line at 3.
    if (std::abs(current - line) < onTheLineTolerance) return;
    restart(movePlayerToDefaultHorizontalValue2_5dCoroutine, movePlayerToDefaultHorizontalValue2_5dRoutine());
}

Routine playerCamera::movePlayerToDefaultHorizontalValue2_5dRoutine() {
    constexpr float turnTolerance = 0.2f;  // Degrees.
    constexpr float extraSecondsWithTurn = 2;
    constexpr float extraSecondsWithoutTurn = 1;
    constexpr float waitWhenCameraStill = 0.6f;  // Seconds before the character may move again.

    const Ref<playerController> controller = playerControllerManager;
    Transform& character = playerControllerGameObject->transform();
    if (controller) {
        // The character must not be steered while it is being placed. Each normal end of this
        // routine passes the last line, which gives control back.
        controller->setCanMoveState(false);
        controller->resetPlayerControllerInput();
    }
    const Vec3 startPosition = character.position();
    Vec3 target = startPosition;
    (moveInXAxisOn2_5d ? target.z : target.x) =
        moveInXAxisOn2_5d ? originalLockedCameraPivotPosition.z : originalLockedCameraPivotPosition.x;
    const float speed = currentLockedCameraAxisInfo->adjustPlayerPositionToFixed2_5dPosition;
    // A distance of 3 at speed 2 takes 1.5 seconds. Without a speed the duration is 0, and the
    // first step then covers the whole way. The zone is read only before the loop, so a later
    // change of zone does not redirect a move under way.
    const float duration = speed > 0 ? distance(startPosition, target) / speed : 0;

    const bool turn = currentLockedCameraAxisInfo->rotatePlayerToward2dCameraOnTriggerEnter;
    const Quat startRotation = character.rotation();
    Quat targetRotation = startRotation;
    if (turn && currentLockedCameraAxisInfo->axis) {
        const Vec3 toAxis = currentLockedCameraAxisInfo->axis->position() - character.position();
        const float side = signedAngle(character.forward(), toAxis, character.up());
        const float degrees = moveInXAxisOn2_5d ? (side < 0 ? -90.0f : 90.0f) : (side < 0 ? 180.0f : -180.0f);
        targetRotation = Quat::euler(character.eulerAngles() + character.up() * degrees);
    }

    float progress = 0;
    float elapsed = 0;
    // Upper bound on the wait, so that a character which cannot reach its place is not left
    // without control. A move of 1.5 seconds with a turn ends after 3.5 seconds at the latest,
    // give or take a frame.
    const float limit = duration + (turn ? extraSecondsWithTurn : extraSecondsWithoutTurn);
    while (true) {
        const float step = getCurrentDeltaTime();
        elapsed += step;
        progress += duration > 0 ? step / duration : 1;
        character.setPosition(lerp(startPosition, target, progress));
        if (turn) character.setRotation(slerp(startRotation, targetRotation, progress));
        const bool placed = distance(character.position(), target) < onTheLineTolerance;
        const bool turned = !turn || angle(character.rotation(), targetRotation) < turnTolerance;
        if ((placed && turned) || elapsed > limit) break;
        co_await nextFrame();
    }

    // Control returns only when the camera has settled, since input relative to the camera would
    // change direction during the glide. If no glide is running, a fixed pause takes its place.
    if (lockedCameraMoving) {
        while (lockedCameraMoving) co_await nextFrame();
        co_await nextFrame();
    } else {
        co_await seconds(waitWhenCameraStill);
    }
    if (controller) controller->setCanMoveState(true);
}

}  // namespace Velmora
