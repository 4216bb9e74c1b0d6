/*
 * Keeps an AI character tied to a partner it follows: findPartner records who that is, and
 * checkPartnerRemoval lets go on distance, elapsed time or hostility. checkPartnerState reads the
 * partner's playerController to follow it into a vehicle and out again. currentVehicle tells which
 * vehicle is concerned and characterOnVehicle whether the AI has boarded it, so the first can be
 * set while the second is still false. takeObject and checkAIParent stand apart, using a device on
 * demand and straightening the AI's parent once.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIPatrolSystem.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

// Finding and losing the partner.

void findObjectivesSystem::findPartner(Ref<SceneObject> character) {
    // With onSpotted set, the event is held back and the partner is merely noted in the navigation
    // below, leaving the target type as it is.
    if (useEventOnPartnerFound && !onSpotted) eventOnPartnerFound();
    partner = character;
    playerControllerPartner = character->getComponent<playerController>();

    AINavMesh& navigation = *AINavMeshManager;
    const Ref<Transform> partnerTransform = Ref(character->transform());
    if (onSpotted) {
        navigation.setPartnerFoundInfo(partnerTransform);
    } else {
        navigation.partnerFound(partnerTransform);
        navigation.setTargetType(true, false);
    }
    partnerFound = true;
    // Restarts the countdown used by removePartnerAfterDelay, so finding the partner again extends
    // its stay.
    lastTimePartnerFound = Time::now();
}

void findObjectivesSystem::addPlayerAsPartner(Ref<SceneObject> newPartner) {
    followPartnerOnTrigger = true;
    checkObject(newPartner);
}

void findObjectivesSystem::removeCurrentPartner() {
    followPartnerOnTrigger = false;
    removePartner();
}

void findObjectivesSystem::setFollowPartnerOnTriggerState(bool state) {
    followPartnerOnTrigger = state;
    Log::info("followPartnerOnTrigger {}", state);
}

void findObjectivesSystem::removePartner() {
    partnerFound = false;
    AINavMeshManager->removePartner();
    partner = nullptr;
    playerControllerPartner = nullptr;
    lastTimePartnerFound = 0;
}

void findObjectivesSystem::checkPartnerRemoval() {
    if (!partner) return;
    const bool tooFar =
        removePartnerIfTooFarFromAI &&
        distance(AIGameObject->transform().position(), partner->transform().position()) > minDistanceToRemovePartner;
    // With a last sighting at 100 and a delay of 20, the time is up past 120, not at 120 itself.
    const bool timeIsUp = removePartnerAfterDelay && Time::now() > lastTimePartnerFound + delayToRemoveCurrentPartner;
    if (tooFar || timeIsUp) {
        removePartner();
        // Runs before wandering is restored, because the patrol branch in there requires
        // wanderEnabled to be false. If the distance is exceeded as well, wandering is not
        // restored here even when the time has run out.
        checkIfResumeAfterRemovingPartner();
        if (!tooFar && originalWanderEnabled) wanderEnabled = true;
        return;
    }
    // A partner turned enemy is dropped without resuming patrol or returning to a position.
    // getOffFromVehicle works from the vehicle state alone, so it can follow the clearing of
    // partner.
    if (fullEnemyList.contains(partner)) {
        removePartner();
        getOffFromVehicle();
    }
}

void findObjectivesSystem::checkIfResumeAfterRemovingPartner() {
    AINavMesh& navigation = *AINavMeshManager;
    // An unpaused patrol takes precedence over the return position, which serves as the fallback.
    // The closest waypoint is picked before patrolling is switched on.
    if (AIPatrolManager && !AIPatrolManager->paused && !wanderEnabled) {
        navigation.patrollingPaused = false;
        AIPatrolManager->setClosestWayPoint();
        navigation.patrolling = true;
        AIPatrolManager->setReturningToPatrolState(true);
        navigation.setTargetType(false, true);
    } else if (returnToPositionWhenPartnerRemoved) {
        returnToPosition(positionToReturnAfterPartnerRemoved, adjustPlayerRotationAfterPlayerRemoved);
    }
}

// Following, and the partner's vehicle.

void findObjectivesSystem::checkPartnerState() {
    if (!playerControllerPartner) return;
    AINavMesh& navigation = *AINavMeshManager;

    if (!navigation.waiting) {
        const playerController& partnerController = *playerControllerPartner;
        // An attack takes the AI out even while the partner drives on. The branch below can then
        // register the same vehicle again once the attack ends.
        if (!partnerController.driving || navigation.attacking) {
            getOffFromVehicle();
            // Whatever the partner drove is forgotten once it stops, boarded or not, so that the next ride is the
            // partner's own and the distances are those of a walk.
            if (!partnerController.driving && currentVehicle) removeStateOnVehicle();
        } else if (!characterOnVehicle) {
            if (!currentVehicle && partnerController.currentVehicle) {
                // A ridden character sets the partner driving too, but has no hub and no seat: keep following.
                if (const Ref<vehicleHUDManager> hub =
                        partnerController.currentVehicle->getComponent<vehicleHUDManager>()) {
                    currentVehicle = partnerController.currentVehicle;
                    currentVehicleHUDManagerToGetOn = hub;
                    setExtraMinDistanceState(true, hub->vehicleRadius);
                    navigation.setExtraMinDistanceState(true, hub->vehicleRadius);
                    if (!notEnemies.contains(partner)) notEnemies.add(partner);
                }
            }
            // Boarding waits until the navigation has stopped following its target. With no free
            // seat nothing changes, and since currentVehicle stays set, later checks try again.
            if (currentVehicle && currentVehicleHUDManagerToGetOn && !navigation.followingTarget &&
                usingDevicesManager && playerControllerManager->canGetOnVehicles &&
                !currentVehicleHUDManagerToGetOn->isVehicleFull()) {
                // Keeps later checks from using the device a second time, which is also how the AI
                // gets off.
                characterOnVehicle = true;
                navigation.pauseAI(true);
                usingDevicesManager->addDeviceToList(currentVehicle);
                usingDevicesManager->getclosestDevice(false, false);
                usingDevicesManager->setCurrentVehicle(currentVehicle);
                usingDevicesManager->useCurrentDevice(currentVehicle);
            }
        }
    }

    if (removePartnerIfDead && playerControllerPartner && playerControllerPartner->isDead) removePartner();
}

void findObjectivesSystem::getOffFromVehicle() {
    // Lets callers ask for this on every check, whether or not the AI is aboard.
    if (!characterOnVehicle) return;
    if (playerControllerManager->canGetOnVehicles && usingDevicesManager) {
        usingDevicesManager->useDevice();
        AINavMeshManager->pauseAI(false);
    }
    removeStateOnVehicle();
}

void findObjectivesSystem::removeStateOnVehicle() {
    currentVehicle = nullptr;
    currentVehicleHUDManagerToGetOn = nullptr;
    characterOnVehicle = false;
    // Undoes both vehicleRadius extensions made when the vehicle was registered; clearing one
    // alone would leave the two distances disagreeing.
    setExtraMinDistanceState(false, 0);
    AINavMeshManager->setExtraMinDistanceState(false, 0);
}

void findObjectivesSystem::takeObject(Ref<SceneObject> newObject) {
    if (!usingDevicesManager || !newObject) return;
    usingDevicesManager->addDeviceToList(newObject);
    usingDevicesManager->getclosestDevice(false, false);
    usingDevicesManager->useCurrentDevice(newObject);
}

// The AI's parent at its first frame.

void findObjectivesSystem::checkAIParent() {
    if (AIParentChecked) return;
    // Set before the parent is tested, so an AI without a parent is not examined again either.
    AIParentChecked = true;
    if (!AIParent) return;

    Transform& AITransform = AIGameObject->transform();
    const Ref<SceneObject> camera = playerControllerManager->playerCameraGameObject;
    // The AI and its camera are detached while the parent is turned to identity, since children
    // would turn along with it.
    AITransform.setParent(nullptr);
    if (camera) camera->transform().setParent(nullptr);
    AIParent->setRotation(Quat::identity);
    AITransform.setParent(AIParent);
    if (camera) {
        camera->transform().setParent(AIParent);
        if (resetCameraRotationOnStart) camera->transform().setRotation(Quat::identity);
    }
}

}  // namespace Velmora
