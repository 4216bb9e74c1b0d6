/*
 * Lets the player take over another character, vehicle or loose rigid body, and puts the player
 * back in the scene afterwards. overrideElementControl settles what is driven and through which
 * input and camera, then pauses and perhaps hides the player; startOverride is the separate step
 * that hands over the input. Stopping reads the same current members to choose a place for the
 * player, so they have to stay valid until resetOverrideValues has run. controllingVehicle splits
 * almost every step in two, because vehicles are driven through their seats and not through an
 * override input manager.
 */
#include "framework/OverrideSystem/overrideElementControlSystem.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/Camera/headBob.h"
#include "framework/Camera/playerCamera.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Devices/electronicDevice.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/FootStep/footStepManager.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/health.h"
#include "framework/Input/inputManager.h"
#include "framework/Map/mapSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/sharedMoves.h"
#include "framework/OverrideSystem/objectToOverrideSystem.h"
#include "framework/OverrideSystem/overrideCameraController.h"
#include "framework/OverrideSystem/overrideController.h"
#include "framework/OverrideSystem/overrideInputManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Player/playerStatesManager.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/VLMRiderSocketSystem.h"
#include "framework/Vehicles/VLMSimpleRiderSystem.h"
#include "framework/Vehicles/mainRiderSystem.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void overrideElementControlSystem::onCreate() {
    if (!mainPlayerTransform && playerControllerManager)
        mainPlayerTransform = Ref<Transform>(&playerControllerManager->transform());
}

void overrideElementControlSystem::onUpdate() {
    if (!startFunctionCalled) {
        // The attempt is made in the first update only. The flag below is set whether or not it
        // succeeded, so a refused object is not tried again.
        if (startControllingCharacter && characterToControlAtStart) overrideElementControl(characterToControlAtStart);
        startFunctionCalled = true;
    }
    // Carries the player's root and camera rig along with the driven character, position only;
    // their rotations are left alone. A vehicle is excluded here.
    if (followingTargetPosition && !controllingVehicle && currentCharacter) {
        const Vec3 position = currentCharacter->transform().position();
        if (mainPlayerTransform) mainPlayerTransform->setPosition(position);
        if (playerCameraTransform) playerCameraTransform->setPosition(position);
    }
    // A destroyed vehicle ends control without any input, and so also while the stop input is
    // paused.
    if (controllingVehicle && currentVehicleHUDManager && currentVehicleHUDManager->destroyed)
        stopCurrentOverrideControl();
}

// Taking control -----------------------------------------------------------------------------------------------------

void overrideElementControlSystem::checkElementToControl() {
    checkElementToControl(raycastPosition);
}

// The ray finds a point and the sphere around it finds candidates, so a near miss still reaches a
// small object. Candidates are tried in the order the overlap returns them, and the first that
// accepts control ends the search.
void overrideElementControlSystem::checkElementToControl(Ref<Transform> aim) {
    if (!aim) return;
    hit = Physics::castRay(aim->position(), aim->forward(), raycastDistance, layer);
    if (!hit) return;
    for (const Ref<Collider>& found : Physics::overlapSphere(hit->point, raycastRadius, layer))
        if (found && overrideElementControl(Ref<SceneObject>(&found->object()))) return;
}

// Returns true once the object is under control or its rider seat has been used. Everything that
// is to be controlled must pass the tag list or carry a marker that allows it, except for seats,
// which are tried first.
bool overrideElementControlSystem::overrideElementControl(Ref<SceneObject> objectToCheck) {
    if (!objectToCheck) return false;
    if (showDebugPrint) Log::debug("Checking to control {}", objectToCheck->name());
    if (checkForExternalObjectsToDriveOrRideEnabled && enterRiderSeat(objectToCheck)) return true;

    // What is controlled: the character or vehicle that the object belongs to, or the object itself as a rigid body
    // or as something with an input component of its own.
    currentCharacter = applyDamage::getCharacterOrVehicle(objectToCheck);
    // A Rigidbody on the object itself outweighs the character it belongs to, but not a vehicle. A
    // loose body held by a character is therefore taken alone, while a vehicle's hull still leads
    // to the vehicle.
    const bool hasBody = static_cast<bool>(objectToCheck->getComponent<Rigidbody>());
    if (!currentCharacter || (hasBody && !applyDamage::isVehicle(currentCharacter))) {
        currentCharacter = nullptr;
        if (hasBody) {
            objectToControlIsRigidbody = true;
            currentCharacter = objectToCheck;
        } else if (objectToCheck->getComponent<overrideInputManager>()) {
            objectToControlIsRigidbody = false;
            currentCharacter = objectToCheck;
        }
    }
    // Has to come before takeOverRigidbody, which sets these flags again for the new target.
    resetValues();
    if (!currentCharacter) return false;

    const Ref<objectToOverrideSystem> marker = currentCharacter->getComponent<objectToOverrideSystem>();
    // An allowed tag takes the object as it is, even without a marker. Otherwise the marker
    // decides, and it may name a different object to control.
    const bool acceptedByTag = useTagsToCheck && allowedTagsToControl.contains(currentCharacter->tag());
    if (!acceptedByTag) {
        if (!marker || !marker->canBeOverridenActive()) return false;
        currentCharacter = marker->getObjectToOverride();
    }
    // Kept for an object accepted by tag too, so its remote events still fire; it may be null, and
    // checkRemoteEvents then does nothing.
    currentObjectToOverrideSystem = marker;

    if (const Ref<Transform> placeToShoot = applyDamage::getPlaceToShoot(currentCharacter)) {
        targetTransformPosition = placeToShoot;
    } else {
        // Set before takeOverRigidbody swaps currentCharacter for a controller object, so this
        // target remains the body itself.
        targetTransformPosition = Ref<Transform>(&currentCharacter->transform());
        if (objectToControlIsRigidbody) takeOverRigidbody(currentCharacter);
    }

    // The input manager is looked for on the character first and then through its component hub.
    currentOverrideInputManager = currentCharacter->getComponent<overrideInputManager>();
    if (!currentOverrideInputManager)
        if (const Ref<playerComponentsManager> hub = currentCharacter->getComponent<playerComponentsManager>())
            currentOverrideInputManager = hub->mainOverrideInputManager;
    if (currentOverrideInputManager)
        currentOverrideCameraController = currentOverrideInputManager->getOverrideCameraControllerManager();
    currentVehicleHUDManager = currentCharacter->getComponent<vehicleHUDManager>();
    // The vehicle's HUD manager is what marks the target as a vehicle. Anything else needs an
    // override input manager, or there would be nothing to pass the player's input to.
    if (currentVehicleHUDManager)
        controllingVehicle = true;
    else if (!currentOverrideInputManager)
        return false;

    // controllingVehicle must be settled by now, because pausing uses it to choose which player
    // flag to set and whether the minimap goes.
    pauseOrPlayPlayerComponents(true);
    launchCameraToTarget(true);
    checkCharacterMesh(true);
    checkRemoteEvents(true);
    return true;
}

// Sends the player into a seat through the ordinary device system instead of an override. The seat
// is sought among the object's children, directly or through a rider socket, and it needs an
// electronicDevice below it; false means nothing was changed.
bool overrideElementControlSystem::enterRiderSeat(Ref<SceneObject> objectToCheck) {
    Ref<mainRiderSystem> seat = objectToCheck->getComponentInChildren<mainRiderSystem>();
    if (!seat)
        if (const Ref<VLMRiderSocketSystem> socket = objectToCheck->getComponentInChildren<VLMRiderSocketSystem>())
            if (socket->riderSystem) seat = Ref<mainRiderSystem>(*socket->riderSystem);
    if (!seat) return false;
    const Ref<electronicDevice> device = seat->getComponentInChildren<electronicDevice>();
    if (!device) return false;

    const Ref<SceneObject> player(&object());
    device->setPlayerManually(player);
    const Ref<SceneObject> vehicle = seat->getVehicleGameObject();
    if (devicesManager) devicesManager->clearDeviceList();
    seat->setEnteringOnVehicleFromDistanceState(true);
    if (devicesManager) {
        // The list was emptied above, so the vehicle is added to a fresh list and made current
        // before it is used.
        devicesManager->addDeviceToList(vehicle);
        devicesManager->setCurrentVehicle(vehicle);
        devicesManager->useCurrentDevice(vehicle);
    }
    if (showDebugPrint && vehicle) Log::debug("Controlling {}", vehicle->name());
    return true;
}

// Puts a controller object in charge of a plain body: one the target carries, even inactive, or
// else a shared default that is created once and reused. From here on currentCharacter is the
// controller's object, and controllerMesh is the body that the player sees.
void overrideElementControlSystem::takeOverRigidbody(Ref<SceneObject> target) {
    controllerMesh = target;
    if (const Ref<overrideController> carried = target->getComponentInChildren<overrideController>(Inactive::Include)) {
        currentCharacter = Ref<SceneObject>(&carried->object());
        controllerFoundOnMesh = true;
        // The target is about to be hung below this controller, so the controller must first leave
        // the target's hierarchy; otherwise each would be the other's ancestor.
        carried->transform().setParent(nullptr);
    } else {
        const Transform& from = target->transform();
        if (!currentOverrideControllerObject) {
            // Happens on the first use only. Later targets get the same instance, switched on
            // again and moved to where they are.
            currentOverrideControllerObject = instantiate(defaultOverrideController, from.position(), from.rotation());
        } else {
            currentOverrideControllerObject->setActive(true);
            currentOverrideControllerObject->transform().setRotation(Quat::identity);
            currentOverrideControllerObject->transform().setPosition(from.position());
        }
        currentCharacter = currentOverrideControllerObject;
    }

    currentOverrideController = currentCharacter->getComponent<overrideController>();
    // The controller turns to the target's rotation before the target is hung below it, so the two
    // start out aligned.
    currentCharacter->transform().setRotation(target->transform().rotation());
    if (currentOverrideController) currentOverrideController->setControllerMesh(target);

    // The controller's body drives the target while it hangs below it; the target gets its own back at the end.
    if (const Ref<Rigidbody> body = target->getComponent<Rigidbody>()) {
        // The speed passes to the controller's body below, so a barrel rolling at (3, 0, 0) goes
        // on at that speed when it is taken over.
        currentOverrideControllerVelocity = body->velocity();
        removedBody.mass = body->mass();
        removedBody.drag = body->drag;
        removedBody.angularDrag = body->angularDrag;
        removedBody.maxAngularSpeed = body->maxAngularSpeed;
        removedBody.useGravity = body->usesGravity();
        removedBody.interpolate = body->interpolate;
        removedBody.collisionDetection = static_cast<int>(body->collisionDetection);
        const FrozenAxes frozen = body->frozen();
        removedBody.frozenPosition[0] = frozen.positionX;
        removedBody.frozenPosition[1] = frozen.positionY;
        removedBody.frozenPosition[2] = frozen.positionZ;
        removedBody.frozenRotation[0] = frozen.rotationX;
        removedBody.frozenRotation[1] = frozen.rotationY;
        removedBody.frozenRotation[2] = frozen.rotationZ;
        // Everything kept in removedBody has to be read before this, since the component is gone
        // at once.
        destroyNow(Ref<SceneNode>(body.get()));
    }
    if (const Ref<Rigidbody> own = currentCharacter->getComponent<Rigidbody>()) {
        // Made dynamic first, because a kinematic body is not moved by a velocity set on it.
        own->setKinematic(false);
        own->setVelocity(currentOverrideControllerVelocity);
    }
    // Set for a carried controller too, not just for the default one. It means that the target is
    // driven through a controller object, and checkRemoteEvents relies on it to find the real
    // body.
    isDefaultController = true;
}

// Pausing the player and hiding it ---------------------------------------------------------------------------------

void overrideElementControlSystem::pauseOrPlayPlayerComponents(bool state) {
    // True pauses the player and false brings it back, which is why most of the calls below pass
    // the negation.
    playerComponentsPaused = state;
    if (playerControllerManager) {
        playerControllerManager->changeScriptState(!state);
        playerControllerManager->headTrackCanBeUsed = !state;
        playerControllerManager->setUsingDeviceState(state);
    }
    if (pauseManager) {
        pauseManager->usingDevice = state;
        pauseManager->enableOrDisablePlayerHUD(!state);
    }
    if (headBoManager) {
        headBoManager->stopAllHeadbobMovements();
        headBoManager->headBobCanBeUsed = !state;
    }
    if (playerControllerManager) {
        // Exactly one of the two flags follows the state, so the player can tell remote driving
        // from any other override.
        if (controllingVehicle)
            playerControllerManager->drivingRemotely = state;
        else
            playerControllerManager->overridingElement = state;
    }
    // Comes after the flags above, so that the states are checked against their new values.
    if (statesManager) statesManager->checkPlayerStates();
    if (playerCameraManager) playerCameraManager->pauseOrPlayCamera(!state);
    if (disableMapOnOverride && !controllingVehicle && mapSystemManager)
        mapSystemManager->enableOrDisableMiniMap(!state);
    // The controlled character's own health slider is hidden while the player drives it and shown
    // again after.
    if (currentCharacter)
        if (const Ref<health> bar = currentCharacter->getComponent<health>()) bar->setSliderVisibleState(!state);
    if (weaponsManager) weaponsManager->updateCanMoveValue();
}

// Called with true when control begins and with false when it ends. In first person the body is
// shown for the time of control, unless hidePlayerWhileControlling keeps it hidden. Otherwise the
// body, weapons, footsteps and main collider go off together, or nothing changes at all when
// hiding is not wanted.
void overrideElementControlSystem::checkCharacterMesh(bool hide) {
    if (!playerControllerManager) return;
    playerController& controller = *playerControllerManager;
    const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
    if (firstPerson) {
        // The body that a first-person camera never shows is seen, and moves, while the camera is away.
        controller.setCharacterMeshObjectState(hide);
        controller.setAnimatorState(hide);
        if (hidePlayerWhileControlling) {
            // Overrules the mesh state set just above in both directions: with hiding on, a
            // first-person body is invisible during control and after it. Only the weapons and the
            // collider follow the argument here.
            controller.setCharacterMeshObjectState(false);
            if (weaponsManager) weaponsManager->enableOrDisableWeaponsMesh(!hide);
            if (mainMeleeWeaponsGrabbedManager) {
                mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!hide);
                mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!hide);
            }
            controller.setMainColliderState(!hide);
        }
    } else if (hidePlayerWhileControlling) {
        controller.setCharacterMeshObjectState(!hide);
        controller.setCharacterMeshesListToDisableOnEventState(!hide);
        if (stepManager) stepManager->enableOrDisableFootStepsComponents(!hide);
        if (weaponsManager) weaponsManager->enableOrDisableWeaponsMesh(!hide);
        if (mainMeleeWeaponsGrabbedManager) {
            mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(!hide);
            mainMeleeWeaponsGrabbedManager->enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(!hide);
        }
        controller.setMainColliderState(!hide);
    } else {
        return;
    }
    if (showDebugPrint) Log::debug("setting character visible state {}", toText(hide));
}

// Control begins and ends ------------------------------------------------------------------------------------------

void overrideElementControlSystem::startOverride() {
    // Opens the gate for stopCurrentOverrideControl, which does nothing until this is set.
    usingOverride = true;
    if (showDebugPrint) Log::debug("Override Active");
    fireIf(useEventsOnStateChange, evenOnStateEnabled);
    const Ref<SceneObject> player(&object());
    if (controllingVehicle) {
        if (currentVehicleHUDManager && currentVehicleHUDManager->IKDrivingManager) {
            // Remote driving is allowed before the player is named as the driver. The vehicle path
            // then ends, leaving the device list and the override input untouched.
            currentVehicleHUDManager->IKDrivingManager->canBeDrivenRemotely = true;
            currentVehicleHUDManager->IKDrivingManager->setDriverExternally(player);
        }
        return;
    }
    if (!currentOverrideInputManager) return;
    if (devicesManager) {
        devicesManager->clearDeviceList();
        devicesManager->disableIcon();
    }
    currentOverrideInputManager->overrideControlState(true, player);
}

// The pause holds back only the player's own request; code that calls stopCurrentOverrideControl
// directly gets through.
void overrideElementControlSystem::inputStopOverrideControl() {
    if (inputStopOverrideControlPaused) return;
    stopCurrentOverrideControl();
}

// A second call after control has ended returns at once, so the events for the end fire once per
// override.
void overrideElementControlSystem::stopCurrentOverrideControl() {
    if (!usingOverride) return;
    // The flag is cleared before the ability is pressed and released, so the second stop takes the
    // normal path below. usingOverride stays true here, or that second stop would be turned away.
    if (currentOverrideActivatedByAbility) {
        // The ability lets go in its own way, through a second stop.
        currentOverrideActivatedByAbility = false;
        if (!abilityNameUsedToActivateOverride.empty() && mainPlayerAbilitiesSystem) {
            mainPlayerAbilitiesSystem->inputSelectAndPressDownNewAbilityTemporally(abilityNameUsedToActivateOverride,
                                                                                   false);
            mainPlayerAbilitiesSystem->inputPressUpUseCurrentAbility();
        }
        abilityNameUsedToActivateOverride.clear();
        return;
    }

    if (controllingVehicle) {
        if (reapearCloseToControllerObject && currentVehicleHUDManager) {
            const Ref<IKDrivingSystem> seats = currentVehicleHUDManager->IKDrivingManager;
            if (seats && playerCameraManager) seats->stopCameraTranslationByPlayerCamera(playerCameraManager);
            // Read before reapear moves the player and the camera rig, which could carry the
            // camera along.
            const Vec3 cameraPosition = mainCamera ? mainCamera->position() : Vec3::zero;
            reapear();
            if (mainCamera && playerCameraTransform && currentVehicleHUDManager->vehicleCameraManager) {
                // The camera stays where it was in the world while the rig moves and turns under it, and the seat
                // then glides it home.
                const Ref<Transform> cameraParent = mainCamera->parent();
                mainCamera->setParent(nullptr);
                mainCamera->setPosition(cameraPosition);
                playerCameraTransform->setRotation(
                    currentVehicleHUDManager->vehicleCameraManager->transform().rotation());
                mainCamera->setParent(cameraParent);
            }
            if (seats && playerCameraManager) seats->checkCameraTranslationByPlayerCamera(false, playerCameraManager);
        }
        checkCharacterMesh(false);
        // Has to follow reapear, which still needs controllingVehicle to pick the vehicle's
        // position.
        resetOverrideValues();
        playerComponentsPaused = false;
        fireIf(useEventsOnStateChange, eventOnStateDisabled);
    } else {
        // The object may be destroyed only after stopOverride, because reapear inside it works out
        // the player's place from the object's transforms.
        const Ref<overrideInputManager> released = currentOverrideInputManager;
        stopOverride();
        if (released && released->destroyObjectOnStopOverride) released->eventToDestroy();
    }
    followingTargetPosition = false;
}

// The player is placed first, then the camera is sent back, and only then is the state cleared.
// Each step uses what the next would change.
void overrideElementControlSystem::stopOverride() {
    if (!controllingVehicle) {
        reapear();
        launchCameraToTarget(false);
    }
    resetOverrideValues();
    fireIf(useEventsOnStateChange, eventOnStateDisabled);
    showStopTouchButton(false);
}

void overrideElementControlSystem::resetOverrideValues() {
    usingOverride = false;
    if (showDebugPrint) Log::debug("Override Deactivate");
    controllingVehicle = false;
    // Must run while the marker is still set, since the names of the closing events are read from
    // it.
    checkRemoteEvents(false);
    currentObjectToOverrideSystem = nullptr;
}

// Puts the player at the controlled object, turned as its camera is. Without a vehicle or an
// override camera there is nothing to derive a place from, and the player stays where it is.
void overrideElementControlSystem::reapear() {
    if (!reapearCloseToControllerObject || !currentCharacter) return;
    Vec3 position;
    Quat rotation;
    if (controllingVehicle && currentVehicleHUDManager) {
        const Transform& vehicle = currentVehicleHUDManager->transform();
        // The offset goes along the vehicle's own up axis. An upright vehicle at (10, 0, 5) with
        // radius 3 puts the player at (10, 3, 5), while one lying on its side puts it out
        // sideways.
        position = vehicle.position() + vehicle.up() * currentVehicleHUDManager->vehicleRadius;
        rotation = currentVehicleHUDManager->vehicleCameraManager
                       ? currentVehicleHUDManager->vehicleCameraManager->transform().rotation()
                       : vehicle.rotation();
    } else if (currentOverrideCameraController) {
        const overrideCameraController& camera = *currentOverrideCameraController;
        // A fixed place wins if the camera controller asks for one. Otherwise the offset follows
        // the camera controller's up, so a radius of 2 lifts a character at (4, 1, 0) to (4, 3, 0)
        // when that axis is vertical.
        position = camera.reapearInCertainPositionActive() ? camera.getPositionToReapear()
                                                           : currentCharacter->transform().position() +
                                                                 camera.transform().up() * camera.getControllerRadius();
        rotation = camera.transform().rotation();
    } else {
        return;
    }
    if (mainPlayerTransform) mainPlayerTransform->setPose(position, rotation);
    if (playerCameraTransform) playerCameraTransform->setPosition(position);
    if (!addForceOnReapear || !playerControllerManager || !mainPlayerTransform) return;

    playerController& controller = *playerControllerManager;
    // Measured once, at the new place. In the air playerOnGround is cleared before the animator
    // calls; on the ground it is set after them.
    const bool onGround = controller.checkIfPlayerOnGroundWithRaycast();
    controller.setCheckOnGroungPausedState(false);
    if (!onGround) controller.playerOnGround = false;
    controller.setPlayerOnGroundAnimatorStateOnOverrideOnGroundWithTime(true);
    controller.disableOverrideOnGroundAnimatorValue();
    controller.setPauseResetAnimatorStateFOrGroundAnimatorState(true);
    if (onGround) controller.playerOnGround = true;
    controller.setOnGroundAnimatorIDValue(onGround);
    // The sum of the two unit axes is not normalised: its length is about 1.41, so a
    // forceOnReapear of 100 pushes with about 141, halfway between up and forward.
    controller.useJumpPlatform((mainPlayerTransform->up() + mainPlayerTransform->forward()) * forceOnReapear,
                               ForceMode::Force);
}

// Fires the marker's named events on the controlled object and on the player, each side with its
// own switch and list for start and end.
void overrideElementControlSystem::checkRemoteEvents(bool atStart) {
    if (!currentObjectToOverrideSystem || !currentCharacter) return;
    const objectToOverrideSystem& marker = *currentObjectToOverrideSystem;
    const bool onObject = atStart ? marker.useRemoteEventsOnObjectOnStart : marker.useRemoteEventsOnObjectOnEnd;
    // The lists are taken by value before any event runs, so a handler that alters the marker does
    // not disturb the loops.
    const List<std::string> objectEvents =
        atStart ? marker.remoteEventNameListOnObjectOnStart : marker.remoteEventNameListOnObjectOnEnd;
    const bool onPlayer = atStart ? marker.useRemoteEventsOnPlayerOnStart : marker.useRemoteEventsOnPlayerOnEnd;
    const List<std::string> playerEvents =
        atStart ? marker.remoteEventNameListOnPlayerOnStart : marker.remoteEventNameListOnPlayerOnEnd;
    // A plain body is driven through a controller object, but the events are the body's own.
    const Ref<SceneObject> controlled = isDefaultController && controllerMesh ? controllerMesh : currentCharacter;
    if (onObject)
        if (const Ref<remoteEventSystem> events = controlled->getComponent<remoteEventSystem>())
            for (const std::string& name : objectEvents) events->callRemoteEvent(name);
    if (onPlayer && mainRemoteEventSystem)
        for (const std::string& name : playerEvents) mainRemoteEventSystem->callRemoteEvent(name);
}

void overrideElementControlSystem::showStopTouchButton(bool state) {
    if (!pauseManager || !pauseManager->useTouchControls) return;
    // Looked up on first need and kept, so without touch controls the search never happens.
    if (!input) input = findComponent<inputManager>();
    if (input) input->enableOrDisableTouchButtonByName(state, stopOverrideTouchButtonName);
}

// Temporary objects ------------------------------------------------------------------------------------------------

void overrideElementControlSystem::addNewTemporalObject(Ref<SceneObject> newObject) {
    // Keeps each object in the list once, so a single removal is enough to take it out.
    if (!temporalObjectList.contains(newObject)) temporalObjectList.add(newObject);
}

void overrideElementControlSystem::removeNewTemporalObject(Ref<SceneObject> objectToRemove) {
    const int index = temporalObjectList.indexOf(objectToRemove);
    // An object that is not in the list has a negative index, and removing it does nothing.
    if (index >= 0) temporalObjectList.removeAt(index);
}

bool overrideElementControlSystem::checkIfTemporalObjectOnList(Ref<SceneObject> objectToCheck) const {
    return temporalObjectList.contains(objectToCheck);
}

// Forgets how the previous target was driven, so its controller mesh is not mistaken for the new
// target when events are sent.
void overrideElementControlSystem::resetValues() {
    isDefaultController = false;
    controllerFoundOnMesh = false;
}

}  // namespace Velmora
