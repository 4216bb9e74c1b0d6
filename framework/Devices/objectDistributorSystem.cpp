/*
 * Hands out copies of a template through two routines that share one handle. A use runs the
 * opening routine, which shuts off the device's collider, fires the open event and makes the copy.
 * When that copy leaves the trigger, the closing routine fires the close event, waits for the clip
 * and turns the collider on again, or leaves it off once a limited stock is spent. The spawned
 * flag and the reference to the copy link the two halves.
 */
#include "framework/Devices/objectDistributorSystem.h"

#include "engine/Animation/ClipPlayer.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/WorldLabel.h"
#include "framework/Devices/electronicDevice.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float announceDelay = 0.01f;  ///< Seconds after the copy is made until it is handed to the event.

}  // namespace

void objectDistributorSystem::onCreate() {
    if (!useSpawnLimit) {
        if (unitsText) unitsText->object().setActive(false);
        return;
    }
    currentUnitsAmount = spawnLimit;
    showUnits();
}

void objectDistributorSystem::showUnits() {
    if (useUnitsText && unitsText) unitsText->text = std::to_string(currentUnitsAmount);
}

void objectDistributorSystem::spawnObject() {
    if (!distributorEnabled) return;
    if (useSpawnLimit) {
        // The stock drops on the request, before the copy exists: a limit of 3 shows 2 after the
        // first use.
        --currentUnitsAmount;
        showUnits();
    }
    restart(distributorRoutine, openAndSpawn());
}

Routine objectDistributorSystem::openAndSpawn() {
    objectSpawned = true;
    removeDeviceFromList();
    // Stays off until closeAfterTaken turns it on, so the device can't be used while a copy waits.
    if (mainCollider) mainCollider->setEnabled(false);
    eventOnOpenDistributor();
    if (objectToSpawn && positionToSpawn)
        currentObjectSpawned = instantiate(objectToSpawn, positionToSpawn->position(), positionToSpawn->rotation());
    co_await seconds(announceDelay);
    if (useEventOnObjectInstatiated && currentObjectSpawned) evenOnObjectInstantiated(currentObjectSpawned);
    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await nextFrame();
}

void objectDistributorSystem::onTriggerExit(Collider& other) {
    if (!objectSpawned || !currentObjectSpawned) return;
    if (!other.transform().isWithin(Ref(currentObjectSpawned->transform()))) return;
    // Cleared before closing starts, so further colliders of the same copy leaving the trigger end
    // at the first check.
    objectSpawned = false;
    currentObjectSpawned = nullptr;
    restart(distributorRoutine, closeAfterTaken());
}

Routine objectDistributorSystem::closeAfterTaken() {
    eventOnCloseDistributor();
    while (mainAnimation && mainAnimation->isPlaying(animationName)) co_await nextFrame();
    // Checked only after the clip has ended, so the empty event follows the close event.
    if (useSpawnLimit && currentUnitsAmount <= 0) {
        eventOnEmptyUnits();
        removeDeviceFromList();
        if (mainCollider) mainCollider->setEnabled(false);
        co_return;
    }
    if (mainCollider) mainCollider->setEnabled(true);
}

void objectDistributorSystem::stopDistributorCoroutine() {
    distributorRoutine.stop();
}

void objectDistributorSystem::removeDeviceFromList() {
    if (!electronicDeviceManager) return;
    currentPlayer = electronicDeviceManager->currentPlayer;
    if (!currentPlayer) return;
    usingDevicesManager = currentPlayer->getComponent<usingDevicesSystem>();
    if (usingDevicesManager) usingDevicesManager->removeDeviceFromListExternalCall(Ref<SceneObject>(object()));
}

}  // namespace Velmora
