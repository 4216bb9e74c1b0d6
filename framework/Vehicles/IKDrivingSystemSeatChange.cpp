#include "engine/Physics/Collider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Gravity/gravitySystem.h"
#include "framework/Health/health.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Map/mapSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/playerHUDManager.h"
#include "framework/Vehicles/riderSeatSteps.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// Metres from its seat within which a character that played its exit animation is still on the seat.
constexpr float stillSeatedDistance = 0.6f;
}  // namespace

bool IKDrivingSystem::startOrStopVehicle(Ref<SceneObject> currentPassenger, Ref<Transform> passengerParent, Vec3 normal,
                                         Vec3 nextPlayerPos) {
    if (passengerGameObjectList.empty()) {
        if (vehicleCameraManager) {
            vehicleCameraManager->setCameraPosition(false);
            vehicleCameraManager->changeCameraDrivingState(false, false);
        }
        return false;
    }
    const Shared<IKDrivingInformation> seat = getIKVehiclePassengerInfo(currentPassenger);
    const Shared<passengerComponents> record = passengerRecordOf(currentPassenger);
    if (!seat || !record) return false;
    seatInfo& info = seat->vehicleSeatInfo;
    // A wreck seats nobody. A character whose seat is already free is getting off, as when the crash that wrecks the
    // vehicle threw him out the moment before: his get-off goes on to its end rather than seating him again.
    if (vehicleDestroyed && info.seatIsFree) return false;

    const bool gettingOn = riderSeatSteps::takeOrFreeSeat(*seat, *record);
    const Ref<playerController> controller = record->playerControllerManager;
    if (showDebugPrint) Log::debug("passenger is getting on {}", gettingOn ? "True" : "False");

    const bool isDriver = info.isDriverSeat;
    if (isDriver) currentPassengerDriverComponents = record;
    if (showDebugPrint) Log::debug("is driver seat {}", isDriver ? "True" : "False");
    record->passengerOnDriverSeat = isDriver;

    const bool isPlayer = controller && !controller->usedByAI;
    const bool isBeingDriven = gettingOn && isDriver;
    if (isPlayer && !(gettingOn && isDriver) && controlsMenuOpened) openOrCloseControlsMenu(false);

    bool firstPerson = false;
    if (gettingOn)
        firstPerson = record->playerCameraManager && record->playerCameraManager->isFirstPersonActive();
    else
        firstPerson = vehicleCameraManager && vehicleCameraManager->isFirstPersonActive();

    record->actionSystemCoroutine.stop();

    seatChange change{currentPassenger, passengerParent, normal,   nextPlayerPos, record,       seat,
                      gettingOn,        isPlayer,        isDriver, false,         isBeingDriven};
    if (!info.useActionSystemToEnterExitSeat || vehicleDestroyed || firstPerson) {
        setPassengerOnVehicleState(change);
        return isDriver;
    }

    if (gettingOn && HUDManager) HUDManager->setIgnoreSettingPassengerStateActiveState(true);
    const bool animationWasRunning = info.enterExitActionInProcess;
    change.useActionSystemToEnterExitSeat = true;
    record->actionSystemCoroutine = start(enterExitActionSystemOnPassengerCoroutine(change));
    return isDriver && !gettingOn && !animationWasRunning;
}

Routine IKDrivingSystem::enterExitActionSystemOnPassengerCoroutine(seatChange change) {
    riderSeatSteps::seatAnimationHooks hooks;
    hooks.vehicle = vehicle;
    hooks.body = vehicle ? vehicle->getComponent<Rigidbody>() : nullptr;
    hooks.vehicleSpeed = [this] { return HUDManager ? HUDManager->getCurrentSpeed() : 0.0f; };
    hooks.carriedVelocity = [this] { return HUDManager ? HUDManager->currentVehicleVelocity() : Vec3::zero; };
    hooks.brakeToStop = [this](bool braking) {
        if (!HUDManager) return;
        if (braking)
            HUDManager->startBrakeVehicleToStopCompletely();
        else
            HUDManager->endBrakeVehicleToStopCompletely();
    };
    const Shared<passengerComponents> record = change.passengerInfo;
    const Shared<IKDrivingInformation> seat = change.seat;
    const Ref<SceneObject> character = change.currentPassenger;
    // The seats' animations play in place: a character that stood up or jumped on its seat would do it through the
    // roof, and one let go there would drop through the floor and be driven over. It goes out at the free side as
    // the animation starts. Out there the seat's hand and foot goals are out of reach, so they let go at once rather
    // than fade: fading, they would hold it sitting in the air, reaching back in for the wheel and the pedals.
    // A player who steps out has his camera back with him at once, where it would otherwise look on at the vehicle
    // until the animation ends; one who jumps off rides on with the vehicle a moment first, and gets it after that.
    // The driving panel and keys go as the player starts to get out, and his own HUD comes back: on foot beside the
    // vehicle they would otherwise stay up until the animation ends.
    hooks.exitStarts = [this, seat, record, character, isPlayer = change.isPlayer,
                        driver = change.passengerOnDriverSeat](bool jumpOff) {
        if (!character) return;
        if (isPlayer) showOnFootHudAsExitStarts(*record, driver);
        if (stepOutIfStillSeated(*seat, character->transform())) seat->currentDriveIkWeightValue = 0;
        const Ref<playerCamera> camera = record->playerCameraManager;
        if (jumpOff || !isPlayer || !camera || !camera->isCameraTypeFree()) return;
        if (stillOnSeat(*seat, character->transform())) return;
        handCameraBackToLeaver(*record);
        record->cameraBackOnFoot = true;
    };
    hooks.afterJumpOffDelay = [this, record] { handCameraBackToLeaver(*record); };
    hooks.removePassenger = [this, seat] { removePassengerInfo(seat); };
    hooks.finish = [this, change] {
        const bool onDriverSeat = setPassengerOnVehicleState(change);
        if (!HUDManager) return;
        if (change.passengerIsGettingOn)
            HUDManager->setPassengerState(onDriverSeat);
        else
            HUDManager->updatePassengersInVehicleCheckState();
    };
    return riderSeatSteps::playSeatAnimation(change, hooks);
}

void IKDrivingSystem::showOnFootHudAsExitStarts(const passengerComponents& record, bool driver) {
    const Ref<playerHUDManager> hud = record.mainPlayerHUDManager;
    if (hud) hud->enableOrDisableHUDElement(hud->playerHUDName, true, false);
    if (!driver) return;
    if (hud && HUDManager && HUDManager->showVehicleHUD) hud->enableOrDisableVehicleHUD(false);
    checkActivateActionScreen(false, record.playerControllerManager);
}

bool IKDrivingSystem::setPassengerOnVehicleState(const seatChange& change) {
    passengerComponents& record = *change.passengerInfo;
    IKDrivingInformation& seat = *change.seat;
    const bool on = change.passengerIsGettingOn;
    const Ref<SceneObject> character = change.currentPassenger;
    const Ref<playerController> controller = record.playerControllerManager;
    const Ref<playerCamera> camera = record.playerCameraManager;
    const Ref<usingDevicesSystem> devices = record.usingDevicesManager;
    const bool playerDriver = change.isPlayer && change.passengerOnDriverSeat;

    if (controller)
        controller->setDrivingState(on, vehicle, HUDManager ? HUDManager->vehicleName : std::string(),
                                    vehicleCameraManager ? Ref(vehicleCameraManager->transform()) : nullptr);

    isBeingDrivenRemotely = change.isPlayer && canBeDrivenRemotely;
    const bool inPlace = !isBeingDrivenRemotely;
    if (isBeingDrivenRemotely) {
        if (controller) controller->changeScriptState(!on);
        if (record.mapManager) record.mapManager->player = on ? vehicle : character;
    } else {
        if (controller) {
            controller->setEnabled(!on);
            controller->changeScriptState(!on);
            controller->playerSetAsChildOfParent = on;
        }
        record.passengerPhysicallyOnVehicle = true;
    }
    if (controller) controller->setUsingDeviceState(on);

    if (change.isPlayer) riderSeatSteps::setPlayerMenusRiding(on, record);
    if (inPlace) riderSeatSteps::holdBodyOnSeat(on, record, change.seat);

    if (playerDriver && vehicleCameraManager) vehicleCameraManager->getPlayer(character);
    const bool fp = camera && camera->isFirstPersonActive();
    if (on && playerDriver && vehicleCameraManager) vehicleCameraManager->setCameraPosition(fp);
    // A camera already on its way back to a character stepping out glides on.
    if (camera && !record.cameraBackOnFoot) camera->getVehicleCameraMovementCoroutine().stop();

    const Ref<playerHUDManager> hud = record.mainPlayerHUDManager;
    if (change.isPlayer && hud) hud->enableOrDisableHUDElement(hud->playerHUDName, !on, false);
    if (playerDriver) {
        if (hud && HUDManager) {
            if (HUDManager->showVehicleHUD) hud->enableOrDisableVehicleHUD(change.isBeingDriven);
            HUDManager->getHUDBars(hud, hud->hudElements, change.isBeingDriven);
        }
        checkActivateActionScreen(on, controller);
        if (on && useEventOnDriverGetOn) eventOnDriverGetOn(character);
        if (!on && useEventOnDriverGetOff)
            eventOnDriverGetOff(currentPassengerDriverComponents ? currentPassengerDriverComponents->currentPassenger
                                                                 : character);
    }

    if (record.healthManager) record.healthManager->setSliderVisibleState(!on);

    if (playerDriver && actionManager) actionManager->enableOrDisableInput(change.isBeingDriven, character);

    riderSeatSteps::pauseOrResumeWalking(on, record);
    if (seat.setNewScaleOnPassenger && character)
        character->transform().setLocalScale(on ? seat.newScaleOnPassenger : Vec3::one);

    const bool cameraFree = camera && camera->isCameraTypeFree();
    riderSeatSteps::showFirstPersonBodyRiding(on, fp, record);
    if (isBeingDrivenRemotely && controller) controller->drivingRemotely = on;
    if (devices) devices->setUseDeviceButtonEnabledState(true);

    if (on)
        getOnVehicle(change, fp, cameraFree);
    else
        getOffVehicle(change, fp, cameraFree);

    if (inPlace) {
        if (!playerVisibleInVehicle) riderSeatSteps::hideCharacterWhileRiding(on, record);
        if (hidePlayerWeaponsWhileDriving) riderSeatSteps::showOrHideWeaponMeshes(!on, record);
    }
    if (change.passengerOnDriverSeat && vehicleCameraManager) vehicleCameraManager->setCheckCameraShakeActiveState(on);

    if (!change.isPlayer) {
        if (camera) camera->pauseOrPlayCamera(!on);
    } else if (cameraFree && !record.cameraBackOnFoot) {
        checkCameraTranslation(on, record);
    }

    if (!on) {
        // The seat is released last: the record still serves the steps above, and the list may now be empty.
        const bool onDriverSeat = change.passengerOnDriverSeat;
        const Shared<passengerComponents> keep = change.passengerInfo;
        removePassengerInfo(change.seat);
        canBeDrivenRemotely = originalCanBeDrivenRemotelyValue;
        if (useRemoteEventsOnPassengers) riderSeatSteps::callRemoteEvents(*keep, remoteEventNameListGetOff);
        return onDriverSeat;
    }
    if (useRemoteEventsOnPassengers) riderSeatSteps::callRemoteEvents(record, remoteEventNameListGetOn);
    return change.passengerOnDriverSeat;
}

void IKDrivingSystem::getOnVehicle(const seatChange& change, bool, bool cameraFree) {
    passengerComponents& record = *change.passengerInfo;
    const Ref<SceneObject> character = change.currentPassenger;
    const Ref<playerCamera> camera = record.playerCameraManager;
    const Ref<usingDevicesSystem> devices = record.usingDevicesManager;
    const bool playerDriver = change.isPlayer && change.passengerOnDriverSeat;
    const bool inPlace = !isBeingDrivenRemotely;

    if (record.statesManager) record.statesManager->checkPlayerStates();
    if (playerDriver && record.mainPlayerHUDManager) {
        record.mainPlayerHUDManager->setControlList(actionManager);
        record.mainPlayerHUDManager->setCurrentVehicleHUD(vehicle);
    }
    if (playerDriver && vehicleCameraManager)
        vehicleCameraManager->changeCameraDrivingState(true, resetCameraRotationWhenGetOn);
    if (cameraFree) camera->pauseOrPlayCamera(false);
    record.cameraBackOnFoot = false;
    if (change.isPlayer && camera) {
        record.originalCameraParentTransform =
            camera->mainCameraTransform ? camera->mainCameraTransform->parent() : nullptr;
        if (cameraFree && vehicleCameraManager) {
            vehicleCameraManager->adjustCameraToCurrentCollisionDistance();
            if (record.mainCameraTransform)
                record.mainCameraTransform->setParent(vehicleCameraManager->currentState.cameraTransform);
        }
    }
    if (inPlace && character) riderSeatSteps::placeOnSeat(character->transform(), change.passengerParent, *change.seat);
    mainCameraTargetRotation = Quat::identity;
    if (change.passengerOnDriverSeat && camera) {
        camera->lookAngle = Vec2::zero;
        if (vehicleCameraManager) camera->transform().setRotation(vehicleCameraManager->transform().rotation());
    }
    if (devices) riderSeatSteps::keepOnlyVehicleDevice(*devices, vehicle);
    if (playerDriver && camera) {
        if (camera->pivotCameraTransform && vehicleCameraManager && vehicleCameraManager->currentState.pivotTransform)
            camera->pivotCameraTransform->setLocalRotation(
                vehicleCameraManager->currentState.pivotTransform->localRotation());
        camera->resetMainCameraTransformLocalPosition();
        camera->resetPivotCameraTransformLocalPosition();
        camera->resetCurrentCameraStateAtOnce();
    } else if (change.isPlayer && camera && resetCameraRotationWhenGetOn && vehicle) {
        riderSeatSteps::turnCameraToForward(camera->transform(), vehicle->transform().forward());
    }
    if (isBeingDrivenRemotely) {
        if (mainCollider) mainCollider->setEnabled(false);
    } else if (!change.useActionSystemToEnterExitSeat && change.seat->useAnimationActionIDOnDriveIdle &&
               record.mainPlayerActionSystem) {
        record.mainPlayerActionSystem->setNewActionIDExternally(change.seat->animationActionID);
    }
}

void IKDrivingSystem::getOffVehicle(const seatChange& change, bool firstPerson, bool cameraFree) {
    passengerComponents& record = *change.passengerInfo;
    const Ref<SceneObject> character = change.currentPassenger;
    const Ref<playerController> controller = record.playerControllerManager;
    const Ref<playerCamera> camera = record.playerCameraManager;
    const Ref<usingDevicesSystem> devices = record.usingDevicesManager;
    const Ref<gravitySystem> gravity = record.playerGravityManager;
    const bool playerDriver = change.isPlayer && change.passengerOnDriverSeat;
    const bool withExitAnimation = change.useActionSystemToEnterExitSeat;
    // The framework's characters fall along plain gravity when they carry no gravity of their own.
    const bool characterOnRegularGravity = !gravity || gravity->isUsingRegularGravity();

    if (controller) controller->currentTemporaVehicle = nullptr;
    if (playerDriver && record.mainPlayerHUDManager) record.mainPlayerHUDManager->setCurrentVehicleHUD(nullptr);

    if (!isBeingDrivenRemotely && character) {
        Transform& body = character->transform();
        body.setParent(nullptr);
        if (change.isPlayer && !change.passengerOnDriverSeat && cameraFree && record.mainCameraTransform &&
            !record.cameraBackOnFoot)
            record.mainCameraTransform->setParent(nullptr);
        if (!withExitAnimation) {
            body.setPosition(change.nextPlayerPos);
            if (record.mainPlayerActionSystem)
                record.mainPlayerActionSystem->setNewActionIDExternally(resetAnimatorDrivingStateID);
        }
        // An exit animation that did not carry the character off its seat (one without root motion) would leave it
        // inside the vehicle, to be pushed out on whichever side is nearer, a wall's included: it steps out on the
        // side that the get-off search finds free. That happens as the animation starts; here, where the vehicle is at
        // its end, it is tried again when both sides were blocked then.
        const bool leftOnTheSeat = withExitAnimation && change.seat && stepOutIfStillSeated(*change.seat, body);

        bool groundFixDue = false;
        if (vehicleGravityManager && vehicleGravityManager->changeDriverGravityWhenGetsOff) {
            if (gravity) gravity->setNormal(change.normal);
        } else if (characterOnRegularGravity) {
            body.setRotation(Quat::identity);
        } else {
            groundFixDue = true;
        }

        if (camera) {
            Transform& cameraObject = camera->transform();
            if (!withExitAnimation) cameraObject.setPosition(change.nextPlayerPos);
            if (leftOnTheSeat) cameraObject.setPosition(body.position());
            // A camera that came back as the exit started is the player's to turn by now.
            if (!record.cameraBackOnFoot) {
                if (resetCameraRotationWhenGetOff && vehicle)
                    riderSeatSteps::turnCameraToForward(cameraObject, vehicle->transform().forward());
                else if (change.passengerOnDriverSeat)
                    setPlayerCameraDirectionWithVehicleCameraDirection(record);
            }

            if (vehicleGravityManager && !vehicleGravityManager->changeDriverGravityWhenGetsOff &&
                !vehicleGravityManager->isUsingRegularGravity()) {
                if (characterOnRegularGravity)
                    cameraObject.setRotation(Quat::identity);
                else
                    groundFixDue = true;
            }
        }
        if (groundFixDue) {
            body.setPosition(getGetOffPosition(*change.seat));
            if (camera) camera->transform().setPosition(body.position());
            if (gravity) gravity->setNormal(gravity->getCurrentNormal());
        }
        if (change.isPlayer) mainCameraTargetRotation = Quat::identity;
        riderSeatSteps::drawWeaponsAgain(record, drawFireWeaponIfCarryingPreviously,
                                         drawMeleeWeaponIfCarryingPreviously);
    }

    // Leaving a wreck in first person: the camera is let go here and the rest of the release follows, since the
    // vehicle camera is about to go with the wreck.
    if (vehicleDestroyed && firstPerson && cameraFree) camera->pauseOrPlayCamera(true);

    if (isBeingDrivenRemotely) setPlayerCameraDirectionWithVehicleCameraDirection(record);

    if (playerDriver && cameraFree) {
        if (setPlayerCameraStateOnGetOff && !vehicleDestroyed) {
            if (setPlayerCameraStateOnFirstPersonOnGetOff) {
                if (!camera->isFirstPersonActive()) camera->changeCameraToThirdOrFirstView(true);
            } else {
                if (camera->isFirstPersonActive()) camera->changeCameraToThirdOrFirstView(false);
                camera->setCameraState(playerCameraStateOnGetOff);
            }
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
        }
        if (record.mainCameraTransform) record.mainCameraTransform->setParent(record.originalCameraParentTransform);
    }
    if (playerDriver && vehicleCameraManager)
        vehicleCameraManager->changeCameraDrivingState(false, resetCameraRotationWhenGetOn);
    if (devices) devices->setDrivingState(false);
    if (isBeingDrivenRemotely) {
        if (devices) {
            devices->removeVehicleFromList();
            devices->removeCurrentVehicle(vehicle);
            devices->iconButtonCanBeShown = false;
        }
        if (mainCollider) mainCollider->setEnabled(true);
    }
}

bool IKDrivingSystem::stillOnSeat(const IKDrivingInformation& seat, const Transform& body) const {
    const Ref<Transform> seatTransform = seat.vehicleSeatInfo.seatTransform;
    return seatTransform && distance(body.position(), seatTransform->position()) < stillSeatedDistance;
}

bool IKDrivingSystem::stepOutIfStillSeated(const IKDrivingInformation& seat, Transform& body) const {
    if (!stillOnSeat(seat, body)) return false;
    const Vec3 stepOutAt = searchGetOffPosition(seat);
    if (stepOutAt == riderSeatSteps::refusedPosition) return false;
    body.setPosition(stepOutAt);
    return true;
}

void IKDrivingSystem::enableOrDisablePlayerVisibleInVehicle(bool state, const passengerComponents& passengerInfo) {
    riderSeatSteps::enableOrDisablePlayerVisibleInVehicle(state, passengerInfo);
}

}  // namespace Velmora
