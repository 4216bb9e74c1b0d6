/*
 * Moves a character onto a vehicle or mount seat and off again, in place or through an animated
 * routine. The steps share two records: the seat record holds the free flag and IK values, and the
 * occupant record keeps the character's parts plus the weapons and animation ids it had on
 * boarding. Build the occupant record once per ride and keep it until leaving, since the saved
 * values live only there. The animated routine spans several frames, acts on the vehicle through
 * hooks, and ends by calling either the finish hook or the one that removes the passenger.
 */
#include "framework/Vehicles/riderSeatSteps.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/actionSystem.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora::riderSeatSteps {

using namespace engine;

namespace {

constexpr float getOffProbeRadius = 0.1f;

/// The side tried second is logged as the other side.
bool getOffSideIsClear(const IKDrivingSystem::seatInfo& seat, IKDrivingSystem::getOffSide side, LayerMask layers,
                       bool showDebugPrint, bool otherSide) {
    const bool right = side == IKDrivingSystem::getOffSide::right;
    const Transform& point = right ? *seat.rightGetOffPosition : *seat.leftGetOffPosition;
    const Vec3 target = point.position();
    // The sweep follows the seat's own sideways axis, not the line from seat to point, so a point
    // set higher or further forward is still approached level with itself.
    const Vec3 direction = (right ? seat.seatTransform->right() : -seat.seatTransform->right()).normalized();
    const float length = distance(seat.seatTransform->position(), target);
    // The sphere starts one length back from the get-off point and sweeps out to it. With the seat
    // at x = 0 and the right point at x = 2, the length is 2 and the sweep runs from x = 0 to x =
    // 2, covering the path the character would take.
    const List<RayHit> hits =
        Physics::castSphereAll(target - direction * length, getOffProbeRadius, direction, length, layers);
    if (showDebugPrint && !hits.empty()) {
        if (otherSide)
            Log::debug("Obstacle detected at the other side");
        else
            Log::debug("Obstacle detected at the {} side", right ? "right" : "left");
        for (const RayHit& hit : hits)
            Log::debug("Obstacle detected is {} at a distance of {}", hit.collider->object().name(), hit.distance);
    }
    return hits.empty() || hits.back().distance > length;
}

}  // namespace

// Each part is copied only if the character has it, so later steps must test every reference they
// use. Building a second record before restoreAnimationIds has run would save the zeros written
// below and lose the real ids.
Shared<occupantRecord> buildPassengerRecord(Ref<SceneObject> passenger) {
    auto record = std::make_shared<occupantRecord>();
    record->currentPassenger = passenger;
    // A character without this component still gets a record, but one that holds only the
    // character itself; the steps that need its parts then do nothing.
    if (const Ref<playerComponentsManager> parts = passenger->getComponent<playerComponentsManager>()) {
        record->mainPlayerComponentsManager = parts;
        record->playerControllerManager = parts->getPlayerController();
        record->usingDevicesManager = parts->getUsingDevicesSystem();
        record->playerCameraManager = parts->getPlayerCamera();
        // The camera object and its transforms are read through the camera, so they stay unset
        // when there is none.
        if (record->playerCameraManager) {
            record->playerCameraGameObject = Ref<SceneObject>(&record->playerCameraManager->object());
            record->mainCamera = record->playerCameraManager->mainCamera;
            record->mainCameraTransform = record->playerCameraManager->mainCameraTransform;
        }
        record->playerGravityManager = parts->getGravitySystem();
        record->playerWeaponManager = parts->getPlayerWeaponsManager();
        record->mainMeleeWeaponsGrabbedManager = parts->getMeleeWeaponsGrabbedManager();
        record->IKManager = parts->getIKSystem();
        record->mainFootStepManager = parts->getFootStepManager();
        record->healthManager = parts->getHealth();
        record->statesManager = parts->getPlayerStatesManager();
        record->pauseManager = parts->getPauseManager();
        record->mainPlayerHUDManager = parts->getPlayerHUDManager();
        record->mapManager = parts->getMapSystem();
        record->mainRagdollActivator = parts->getRagdollActivator();
        record->mainInventoryManager = parts->getInventoryManager();
        record->mainRemoteEventSystem = parts->getRemoteEventSystem();
        record->mainPlayerActionSystem = parts->getPlayerActionSystem();
    }
    // Noted at boarding because drawWeaponsAgain relies on it when the character leaves.
    if (record->playerWeaponManager)
        record->carryingFireWeaponsPrevioulsy = record->playerWeaponManager->isUsingWeapons();
    if (const Ref<playerController> controller = record->playerControllerManager) {
        record->mainRigidbody = controller->getRigidbody();
        record->carryingMeleeWeaponsPreviously = controller->playerUsingMeleeWeapons;
        // The three ids must be saved before they are zeroed a few lines down, or
        // restoreAnimationIds would give back zeros.
        record->previousPlayerStatusID = controller->playerStatusID;
        record->previousIdleID = controller->currentIdleID;
        record->previousStrafeID = controller->currentStrafeID;
        controller->playerStatusID = 0;
        controller->currentIdleID = 0;
        controller->currentStrafeID = 0;
        // Changing the fields is not enough: each id is also sent to the animator by its own call.
        controller->updatePlayerStatusIDOnAnimator();
        controller->updateIdleIDOnAnimator();
        controller->updateStrafeIDOnAnimator();
    }
    return record;
}

// Counterpart of the id part of buildPassengerRecord. It writes the fields first and then updates
// the animator, and it leaves the record unchanged, so a repeated call gives the same ids.
void restoreAnimationIds(const occupantRecord& passengerInfo) {
    const Ref<playerController> controller = passengerInfo.playerControllerManager;
    if (!controller) return;
    controller->playerStatusID = passengerInfo.previousPlayerStatusID;
    controller->currentIdleID = passengerInfo.previousIdleID;
    controller->currentStrafeID = passengerInfo.previousStrafeID;
    controller->updatePlayerStatusIDOnAnimator();
    controller->updateIdleIDOnAnimator();
    controller->updateStrafeIDOnAnimator();
}

// Callers must compare the result with refusedPosition before using it, because a refusal comes
// back as an ordinary point.
Vec3 searchGetOffPosition(const IKDrivingSystem::seatInfo& seat, LayerMask layers, Vec3 down, bool showDebugPrint) {
    using side = IKDrivingSystem::getOffSide;
    // getOffSideIsClear dereferences these transforms without a check, and either side may be
    // tried, so all three are required even when the preferred side is clear.
    if (!seat.seatTransform || !seat.leftGetOffPosition || !seat.rightGetOffPosition) return refusedPosition;
    side usable = seat.getOffPlace;
    if (!getOffSideIsClear(seat, usable, layers, showDebugPrint, false)) {
        if (showDebugPrint) Log::debug("Checking the other side to get off");
        // Swaps to the opposite side. With right preferred but blocked, left is tested, and the
        // point returned below is then the left one.
        usable = usable == side::right ? side::left : side::right;
        if (!getOffSideIsClear(seat, usable, layers, showDebugPrint, true)) return refusedPosition;
    }
    const Vec3 point = (usable == side::right ? seat.rightGetOffPosition : seat.leftGetOffPosition)->position();
    // The ray starts at the get-off point itself. With a distance of 3, a point 2 above the ground
    // drops onto it, while a point 5 above it finds nothing and is returned as it is, in the air.
    if (const std::optional<RayHit> ground = Physics::castRay(point, down, seat.getOffDistance, layers))
        return ground->point;
    return point;
}

// Here state means riding: true is passed on as false to the mesh list and the weapon meshes, so
// they are switched off.
void enableOrDisablePlayerVisibleInVehicle(bool state, const occupantRecord& passengerInfo) {
    const Ref<playerController> controller = passengerInfo.playerControllerManager;
    if (!controller) return;
    const Ref<playerCamera> camera = passengerInfo.playerCameraManager;
    // First person ignores state: the character mesh is switched off both on boarding and on
    // leaving, and the early return leaves the mesh list and the weapons untouched.
    if (camera && camera->isFirstPersonActive()) {
        controller->setCharacterMeshObjectState(false);
        return;
    }
    controller->setCharacterMeshesListToDisableOnEventState(!state);
    if (passengerInfo.playerWeaponManager) passengerInfo.playerWeaponManager->enableOrDisableWeaponsMesh(!state);
}

void showOrHideWeaponMeshes(bool visible, const occupantRecord& passengerInfo) {
    if (passengerInfo.playerWeaponManager)
        passengerInfo.playerWeaponManager->enableOrDisableEnabledWeaponsMesh(visible);
    if (const Ref<meleeWeaponsGrabbedManager> melee = passengerInfo.mainMeleeWeaponsGrabbedManager) {
        melee->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(visible);
        melee->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(visible);
    }
}

// A weapon is drawn only if the caller asks for it and the record says it was carried at boarding,
// so a character that boarded with empty hands leaves the same way.
void drawWeaponsAgain(const occupantRecord& passengerInfo, bool drawFireWeapon, bool drawMeleeWeapon) {
    if (drawFireWeapon && passengerInfo.carryingFireWeaponsPrevioulsy && passengerInfo.playerWeaponManager)
        passengerInfo.playerWeaponManager->checkIfDrawSingleOrDualWeapon();
    if (drawMeleeWeapon && passengerInfo.carryingMeleeWeaponsPreviously)
        VLM_Utils::drawMeleeWeaponGrabbed(passengerInfo.currentPassenger);
}

void pauseOrResumeWalking(bool riding, const occupantRecord& passengerInfo) {
    if (passengerInfo.mainFootStepManager) passengerInfo.mainFootStepManager->enableOrDisableFootSteps(!riding);
    const Ref<playerComponentsManager> parts = passengerInfo.mainPlayerComponentsManager;
    // The head bob is not kept in the record, so it is fetched through the components manager each
    // time. Without one, only the footsteps are switched.
    const Ref<headBob> bob = parts ? parts->getHeadBob() : nullptr;
    if (!bob) return;
    if (riding) {
        bob->playOrPauseHeadBob(false);
        bob->stopAllHeadbobMovements();
    } else {
        // The step of leaving would shake the view otherwise.
        constexpr float headBobPauseOnLeaving = 0.5f;
        bob->pauseHeadBodWithDelay(headBobPauseOnLeaving);
        bob->playOrPauseHeadBob(true);
    }
}

void turnCameraToForward(Transform& cameraObject, Vec3 forward) {
    // The angle between two directions carries no sign, so the cross product below decides which
    // way to turn.
    const Vec3 cameraForward = cameraObject.forward();
    const float degrees = angle(cameraForward, forward);
    // The sign comes from the up part, in the rig's own space, of forward × the rig's forward.
    const Vec3 across = cameraObject.directionToLocal(cross(forward, cameraForward));
    // With the rig facing +x and forward along +z, the cross product points up, so the sign is -1
    // and the rig turns by -90 degrees onto +z. When both already agree the angle is 0 and the
    // sign does not matter.
    const float sign = across.y < 0 ? 1.0f : -1.0f;
    cameraObject.rotate(Vec3::up, sign * degrees);
}

void callRemoteEvents(const occupantRecord& passengerInfo, const List<std::string>& eventNames) {
    const Ref<remoteEventSystem> events = passengerInfo.mainRemoteEventSystem;
    if (!events) return;
    for (int i = 0; i < int(eventNames.size()); i++) events->callRemoteEvent(eventNames[i]);
}

// Boarding and leaving in place

bool hasPlayerToStartIn(const Ref<SceneObject>& playerForVehicle) {
    if (playerForVehicle) return true;
    Log::warning(
        "Warning: assign the player to drive this car in the field Player For Vehicle in IK Driving System inspector");
    return false;
}

// One call toggles the seat, so boarding and leaving must each call it exactly once; a second call
// would undo the first.
bool takeOrFreeSeat(seatRecord& seat, const occupantRecord& passengerInfo) {
    // Read before the flip: a seat that was free means the character is getting on, and one that
    // was taken means it is getting off.
    const bool gettingOn = seat.vehicleSeatInfo.seatIsFree;
    seat.vehicleSeatInfo.seatIsFree = !seat.vehicleSeatInfo.seatIsFree;
    // These three values are set on leaving too; playSeatAnimation then reverses the first two
    // once the character starts to get off.
    seat.adjustPassengerPositionActive = true;
    seat.disableIKOnPassengerSmoothly = false;
    seat.currentDriveIkWeightValue = 1;
    if (const Ref<playerController> controller = passengerInfo.playerControllerManager) {
        controller->actionToGetOnVehicleActive = false;
        controller->actionToGetOffFromVehicleActive = false;
    }
    return gettingOn;
}

void setPlayerMenusRiding(bool riding, const occupantRecord& passengerInfo) {
    if (passengerInfo.pauseManager) passengerInfo.pauseManager->usingDevice = riding;
    if (passengerInfo.mainInventoryManager)
        passengerInfo.mainInventoryManager->enableOrDisableWeaponSlotsParentOutOfInventory(!riding);
}

// Riding is inverted for the collider but not for the other two: true turns the collider off while
// the body becomes kinematic and the IK starts driving.
void holdBodyOnSeat(bool riding, const occupantRecord& passengerInfo, const Shared<seatRecord>& seat) {
    if (passengerInfo.playerControllerManager) passengerInfo.playerControllerManager->setMainColliderState(!riding);
    if (passengerInfo.mainRigidbody) passengerInfo.mainRigidbody->setKinematic(riding);
    if (passengerInfo.IKManager) passengerInfo.IKManager->setDrivingState(riding, seat);
}

// The local reset comes first as a fallback: without a seat transform the character stays at the
// parent's origin. With one, the world pose set last overrides the reset, so the seat need not
// coincide with the parent.
void placeOnSeat(Transform& body, const Ref<Transform>& passengerParent, const seatRecord& seat) {
    body.setParent(passengerParent);
    body.setLocalPosition(Vec3::zero);
    body.setLocalRotation(Quat::identity);
    if (const Ref<Transform> seatTransform = seat.vehicleSeatInfo.seatTransform)
        body.setPose(seatTransform->position(), seatTransform->rotation());
}

void keepOnlyVehicleDevice(usingDevicesSystem& devices, const Ref<SceneObject>& vehicle) {
    devices.setDrivingState(true);
    devices.clearDeviceListButOne(vehicle);
    devices.checkIfSetOriginalShaderToPreviousDeviceFound(vehicle);
}

void showFirstPersonBodyRiding(bool riding, bool firstPerson, const occupantRecord& passengerInfo) {
    const Ref<playerController> controller = passengerInfo.playerControllerManager;
    // Outside first person nothing changes here; hideCharacterWhileRiding and
    // enableOrDisablePlayerVisibleInVehicle deal with the meshes in other cases.
    if (!firstPerson || !controller) return;
    controller->setCharacterMeshObjectState(riding);
    controller->setAnimatorState(riding);
}

void hideCharacterWhileRiding(bool riding, const occupantRecord& passengerInfo) {
    // The order matters in first person: the call below switches the mesh off again even when
    // riding is false, so a leaving character's body stays out of its own view.
    if (passengerInfo.playerControllerManager)
        passengerInfo.playerControllerManager->setCharacterMeshObjectState(!riding);
    enableOrDisablePlayerVisibleInVehicle(riding, passengerInfo);
}

// The animated seat change

namespace {

void setActionFlags(playerController& controller, bool state) {
    controller.actionToGetOnVehicleActive = state;
    controller.actionToGetOffFromVehicleActive = state;
}

}  // namespace

// Both parameters are taken by value, so they live in the coroutine's frame and stay valid after
// each co_await, when the caller has long moved on.
Routine playSeatAnimation(IKDrivingSystem::seatChange change, seatAnimationHooks hooks) {
    seatRecord& seat = *change.seat;
    IKDrivingSystem::seatInfo& info = seat.vehicleSeatInfo;
    const Shared<occupantRecord> record = change.passengerInfo;
    const Ref<SceneObject> character = change.currentPassenger;
    const Ref<playerController> controller = record->playerControllerManager;
    const Ref<playerActionSystem> actions = record->mainPlayerActionSystem;
    const Ref<usingDevicesSystem> devices = record->usingDevicesManager;
    const bool gettingOn = change.passengerIsGettingOn;

    bool cancelingEntering = false;
    bool jumpOff = false;
    // The flag is still set if an earlier change has not ended. A request to leave is then treated
    // as cancelling the entry, while a request to get on is only logged and carries on.
    if (info.enterExitActionInProcess) {
        if (gettingOn) {
            Log::debug("character entering from vehicle already in process");
        } else {
            Log::debug("character was entering on vehicle, but that is going to be cancelled");
            cancelingEntering = true;
        }
    }
    // Each way out of the routine must clear this flag, or the next request to leave would be
    // mistaken for a cancelled entry.
    info.enterExitActionInProcess = true;

    if (gettingOn) {
        if (controller) controller->currentTemporaVehicle = hooks.vehicle;
        info.eventOnActionToEnter();
        if (info.actionSystemToEnterVehicle) info.actionSystemToEnterVehicle->setPlayerActionActive(character);
        if (controller) controller->actionToGetOnVehicleActive = true;
    } else {
        // A cancelled entry skips the braking, since the character is not yet seated and no exit
        // animation will play.
        if (!cancelingEntering) {
            // The device key is taken from the leaver at once, not only once the vehicle has stopped for him:
            // pressed again while it brakes, it would seat him anew, stopping this routine with the brake on and the
            // seat free, and leave him stuck at the wheel of a car that nobody drives.
            if (devices) devices->setUseDeviceButtonEnabledState(false);
            // The absolute value makes reversing count as well: with a limit of 10, a speed of -12
            // leads to a jump-off. The jump-off releases the brake at once and does not wait for
            // the vehicle to stop.
            if (std::abs(hooks.vehicleSpeed()) > info.minSpeedToJumpOffFromVehicle) {
                jumpOff = true;
                if (hooks.brakeToStop) hooks.brakeToStop(false);
            } else if (hooks.brakeToStop) {
                hooks.brakeToStop(true);
                // The wait ends below stoppedSpeed or after longestWaitForStop seconds, whichever
                // comes first, so a vehicle that keeps rolling, say down a slope, cannot hold its
                // occupant forever. The brake is released in both cases.
                const float waitStart = Time::now();
                while (!(std::abs(hooks.vehicleSpeed()) < stoppedSpeed) &&
                       Time::now() - waitStart <= longestWaitForStop)
                    co_await nextFrame();
                hooks.brakeToStop(false);
            }
        }
        if (controller) controller->currentTemporaVehicle = nullptr;
        // Cancelling stops whatever action is running and fires neither the exit event nor the
        // exit hook.
        if (cancelingEntering) {
            if (actions) actions->stopAllActions();
        } else {
            info.eventOnActionToExit();
            const Ref<actionSystem> exit =
                jumpOff ? info.actionSystemToJumpOffFromVehicle : info.actionSystemToExitVehicle;
            if (exit) exit->setPlayerActionActive(character);
            if (hooks.exitStarts) hooks.exitStarts(jumpOff);
        }
        // Placement on the seat has to end before the exit animation, or the IK would keep putting
        // the character back on it.
        seat.adjustPassengerPositionActive = false;
        seat.disableIKOnPassengerSmoothly = true;
        if (controller) {
            // The controller is switched back on before the animation plays, because the waiting
            // loop below watches its action state.
            controller->setEnabled(true);
            controller->setUsingDeviceState(false);
            controller->setAnimatorState(true);
            controller->actionToGetOffFromVehicleActive = true;
        }
        if (record->mainRigidbody) record->mainRigidbody->setKinematic(false);
    }

    // A cancelled entry has no animation to play or wait for, so it goes straight to the clean-up
    // after this block.
    if (!cancelingEntering) {
        if (!gettingOn && devices) devices->setUseDeviceButtonEnabledState(false);
        if (actions) actions->playCurrentAnimation();
        bool parented = false;
        bool outside = false;

        const Ref<playerCamera> camera = record->playerCameraManager;
        // Only a player leaving the driver's seat with a free camera gets this delay; other
        // jump-offs go directly to the waiting loop.
        if (jumpOff && change.isPlayer && change.passengerOnDriverSeat && camera && camera->isCameraTypeFree()) {
            for (float waited = 0;; waited += Time::delta()) {
                // The velocity is given again each frame until the delay is over, so the character
                // keeps pace with the vehicle. With a delay of 0.5 and frames of 0.1 seconds that
                // takes about five passes; a delay of 0 takes none.
                if (waited >= info.delayToStartJumpOff) break;
                if (controller) controller->setExtraCharacterVelocity(hooks.carriedVelocity());
                co_await nextFrame();
            }
            co_await nextFrame();
            if (controller) controller->setExtraCharacterVelocity(Vec3::zero);
            // The character is detached before the hook runs, so the hook finds it already free of
            // the vehicle.
            character->transform().setParent(nullptr);
            if (hooks.afterJumpOffDelay) hooks.afterJumpOffDelay();
        }

        // Runs until both the animation and the walk to its starting point are over. Without a
        // controller there is nothing to wait for, and the change finishes at once.
        while (controller && (controller->actionActive || (actions && actions->walkingToDirectionActive))) {
            bool canBeCancelled = false;
            // Stays 0 when the seat's parent is missing, so the distance checks can never cancel
            // in that case.
            float distanceToSeat = 0;
            if (character && change.passengerParent)
                distanceToSeat = distance(character->transform().position(), change.passengerParent->position());
            if (gettingOn && !parented) {
                if (actions && (actions->walkingToDirectionActive || actions->rotatingTowardFacingDirection)) {
                    if (distanceToSeat > farthestWalkToSeat) {
                        outside = true;
                        canBeCancelled = true;
                    }
                } else {
                    // Reached once, when the walk and the turn are over. From here the character
                    // moves with the vehicle, and the device key is turned off for the rest of the
                    // entry.
                    if (hooks.vehicle) character->transform().setParent(Ref(hooks.vehicle->transform()));
                    parented = true;
                    if (devices) devices->setUseDeviceButtonEnabledState(false);
                }
            }
            // Only a boarding character is ever marked as parented here, so a leaving one gets no
            // vehicle velocity from this line.
            if (parented) controller->setExtraCharacterVelocity(hooks.carriedVelocity());

            // Only an entry is cancelled: a leaving character that gave up would stay listed with its switch undone.
            if (gettingOn && info.cancelActionEnterExitVehicleIfSpeedTooHigh) {
                if (hooks.body && hooks.body->velocity().length() > info.minSpeedToCancelActionEnterExitVehicle) {
                    canBeCancelled = true;
                    Log::debug("Vehicle too fast, stopping the action");
                }
                // The limit is tighter once carried: 6 units from the seat is fine during the
                // walk, where the limit is 20, but too far on the vehicle, where it is 5.
                if (parented && distanceToSeat > farthestFromSeatWhileCarried) {
                    Log::debug("Too far from vehicle, cancelling");
                    canBeCancelled = true;
                }
                // This picks the remote event on cancelling: a character still walking gets the
                // outside event, one already hanging on the vehicle the inside event.
                outside = !parented;
            } else {
                // With the setting off, or when leaving, this also drops the result of the walking
                // distance check above.
                canBeCancelled = false;
            }

            if (canBeCancelled) {
                // Detaching, freeing the seat and clearing the flags all come before the events
                // and removePassenger, so whatever they call sees a free seat and no change in
                // progress.
                if (parented) character->transform().setParent(nullptr);
                Log::debug("CANCELLING");
                record->passengerOnDriverSeat = false;
                info.seatIsFree = true;
                info.enterExitActionInProcess = false;
                // The controller can be dereferenced here because the loop condition has just
                // tested it.
                setActionFlags(*controller, false);
                // Only the entry system needs deactivating, since a leaving character never gets
                // into this branch.
                if (info.actionSystemToEnterVehicle)
                    info.actionSystemToEnterVehicle->setPlayerActionDeactivate(character);
                if (actions) actions->stopAllActions();
                Log::debug("Cancelling action outside of vehicle {}", outside ? "True" : "False");
                if (record->mainRemoteEventSystem)
                    record->mainRemoteEventSystem->callRemoteEvent(
                        outside ? info.remoteEventToCancelActionEnterExitOutsideVehicle
                                : info.remoteEventToCancelActionEnterExitInsideVehicle);
                info.eventToCancelActionEnterAndExit();
                hooks.removePassenger();
                co_return;
            }
            co_await nextFrame();
        }
    }

    // For a change that was not cancelled, the same two flags pick the same action system that was
    // activated above, so activation and deactivation stay paired.
    const Ref<actionSystem> used = gettingOn ? info.actionSystemToEnterVehicle
                                   : jumpOff ? info.actionSystemToJumpOffFromVehicle
                                             : info.actionSystemToExitVehicle;
    if (used) used->setPlayerActionDeactivate(character);
    if (controller) setActionFlags(*controller, false);
    info.enterExitActionInProcess = false;
    // An entry cancelled by a request to leave ends like the cancellation in the loop, except that
    // no remote event is called. Returning here keeps finish from running for a character that
    // never sat down.
    if (cancelingEntering) {
        character->transform().setParent(nullptr);
        record->passengerOnDriverSeat = false;
        info.seatIsFree = true;
        info.eventToCancelActionEnterAndExit();
        hooks.removePassenger();
        co_return;
    }
    // Reached only by a completed change; both cancelled paths return earlier through
    // removePassenger, so a run never calls both hooks.
    hooks.finish();
}

}  // namespace Velmora::riderSeatSteps
