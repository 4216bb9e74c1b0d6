/*
 * Keeps a list of objects detected by trigger or overlap sphere and runs the virtual applyEffect
 * on them. Each detection passes through checkObjectDetected, which filters the collider, settles
 * which object it stands for and records it. Without a rate the effect follows at once and the
 * object is dropped again; with one, onUpdate applies it to the whole list at intervals. Switching
 * the area on or off clears the lists, so every activation starts empty.
 */
#include "framework/Health/applyEffectOnArea.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

void applyEffectOnArea::onCreate() {
    if (!activateAreaEffectAtStart) return;
    // Without a positive duration the area stays on until something switches it off.
    if (areaEffectDuration > 0)
        setEffectActiveStateWithDuration();
    else
        setEffectActiveState(true);
}

void applyEffectOnArea::setEffectActiveState(bool state) {
    if (!effectEnabled) return;

    effectActive = state;
    // When the collider is left enabled on switch-off, the trigger handlers still ignore contacts
    // because they test effectActive.
    if (state || disableEffectAreaTriggerOnDisableArea) {
        if (mainCollider) mainCollider->setEnabled(state);
        if (showDebugPrint) Log::debug("Setting main collider on area effect as {}", state ? "True" : "False");
    }

    // Objects still listed are forgotten without their exit effect.
    detectedObjectList.clear();
    playerStatsSystemList.clear();
    objectsInside = false;
    lastTime = 0;

    if (state)
        eventOnEffectActive();
    else
        eventOnEffectDeactivate();

    // This comes last because it refills the lists cleared above; with useOverlapOnUpdate,
    // onUpdate does the search instead.
    if (state && !useOverlapOnUpdate) checkOverlap();
}

void applyEffectOnArea::setEffectActiveStateWithDuration() {
    setEffectActiveState(true);
    restart(durationCoroutine, switchOffAfterDuration());
}

Routine applyEffectOnArea::switchOffAfterDuration() {
    co_await seconds(areaEffectDuration);
    setEffectActiveState(false);
}

void applyEffectOnArea::onUpdate() {
    if (!effectActive) return;

    // lastTime starts at 0, so with a rate of 2 and the clock at 10 the first object is affected
    // on the next update, since 10 > 0 + 2. One entering at 11 then waits until the clock passes
    // 12.
    if (objectsInside && useEffectRate && Time::now() > lastTime + effectRate) {
        lastTime = Time::now();
        applyEffectToDetectedObjects();
        applyStats();
    }
    // Searching after the rate check means that an object found now is first affected in a later
    // frame.
    if (useOverlapOnUpdate) checkOverlap();
}

void applyEffectOnArea::checkOverlap() {
    if (!useOverlapSphereForDetection) return;
    if (!overlapCenterPosition) overlapCenterPosition = Ref(transform());

    const List<Ref<Collider>> colliders =
        Physics::overlapSphere(overlapCenterPosition->position(), overlapSphereRadius, layerToAffect);
    for (const Ref<Collider>& collider : colliders)
        if (collider && !collider->isTrigger()) checkObjectDetected(*collider);
}

void applyEffectOnArea::onTriggerEnter(Collider& other) {
    if (!effectActive || !useColliderTriggerForDetection) return;
    checkObjectDetected(other);
}

void applyEffectOnArea::setObjectToCheckManually(Ref<SceneObject> objectToCheck) {
    if (!useColliderTriggerForDetection || !objectToCheck) return;
    if (const Ref<Collider> collider = objectToCheck->getComponent<Collider>()) checkObjectDetected(*collider);
}

void applyEffectOnArea::checkObjectDetected(Collider& collider) {
    const Ref<SceneObject> found = Ref(collider.object());
    // A matching tag or a matching layer is enough; only failing both rejects the object.
    if (!tagToAffectList.contains(found->tag()) && !layerToAffect.contains(found->layer())) return;
    if (useObjectsToIgnoreList && objectsToIgnoreList.contains(found)) return;

    Ref<SceneObject> detected;
    if (applyDamage::isCharacter(found) || applyDamage::isVehicle(found)) {
        // Colliders of one character resolve to the same root, so a second one is turned away
        // while that root is listed.
        detected = applyDamage::getCharacterOrVehicle(found);
        if (!detected || detectedObjectList.contains(detected)) return;

        const Ref<playerComponentsManager> hub = detected->getComponent<playerComponentsManager>();
        if (hub && hub->mainPlayerStatsSystem) playerStatsSystemList.add(hub->mainPlayerStatsSystem);
        Ref<remoteEventSystem> events = detected->getComponent<remoteEventSystem>();
        // The object's own event system wins; the hub's is the fallback.
        if (!events && hub) events = hub->mainRemoteEventSystem;
        addDetectedObject(detected, events);
    } else {
        if (checkIfObjectHasRigidbody && !found->getComponent<Rigidbody>()) return;
        if (detectedObjectList.contains(found)) return;
        detected = found;
        addDetectedObject(detected, detected->getComponent<remoteEventSystem>());
    }

    if (useEffectRate) return;
    // Without a rate the effect acts once for each entry.
    applyEffectToDetectedObjects();
    // Stats must be applied before the removal below, which also takes the target's stats system
    // off its list.
    applyStats();
    removeDetectedObject(detected);
}

void applyEffectOnArea::addDetectedObject(Ref<SceneObject> detected, Ref<remoteEventSystem> events) {
    detectedObjectList.add(detected);
    if (showDebugPrint) Log::debug("Object detected {}", detected->name());
    objectsInside = true;

    if (!useRemoteEventOnObjectsFound || !events) return;
    // The names are copied first, so a handler that edits the list does not disturb this loop.
    for (const std::string& eventName : List<std::string>(removeEventNameList)) events->callRemoteEvent(eventName);
}

void applyEffectOnArea::onTriggerExit(Collider& other) {
    if (!effectActive || !useColliderTriggerForDetection) return;
    const Ref<SceneObject> leaving = Ref(other.object());
    // An object dropped earlier, such as one killed by a damage area, gets no exit effect.
    if (!detectedObjectList.contains(leaving)) return;

    checkApplyEffectOnExit(leaving);
    removeDetectedObject(leaving);
}

void applyEffectOnArea::removeDetectedObject(Ref<SceneObject> objectToRemove) {
    // An object that is not listed gives a negative index, so removing it twice does no harm.
    const int index = detectedObjectList.indexOf(objectToRemove);
    if (index >= 0) {
        detectedObjectList.removeAt(index);
        if (objectToRemove)
            if (const Ref<playerComponentsManager> hub = objectToRemove->getComponent<playerComponentsManager>())
                playerStatsSystemList.remove(hub->mainPlayerStatsSystem);
    }
    // Clearing the flag with the last entry stops the rate check in onUpdate.
    if (detectedObjectList.empty()) objectsInside = false;
}

void applyEffectOnArea::applyEffectToDetectedObjects() {
    // An effect may forget what it acts on, so walk a copy.
    const List<Ref<SceneObject>> detected = detectedObjectList;
    for (const Ref<SceneObject>& target : detected) {
        if (!target) continue;
        currentObject = target;
        // Reset for each target, so a change made while handling one does not carry over to the
        // next.
        valueToAdd = effectAmount;
        applyEffect(target);
    }
}

void applyEffectOnArea::applyStats() {
    // The copy is taken after the effects ran, so a target they removed gets no stat change in
    // this round. Two systems and three stats make six calls.
    const List<Ref<playerStatsSystem>> stats = playerStatsSystemList;
    for (const Ref<playerStatsSystem>& statsSystem : stats) {
        if (!statsSystem) continue;
        for (const statInfo& stat : List<statInfo>(statInfoList))
            statsSystem->addOrRemovePlayerStatAmount(stat.Name, stat.amountToAdd);
    }
}

void applyEffectOnArea::applyEffect(Ref<SceneObject> objectToAffect) {
    if (sendObjectsDetectedOnEvent) eventToSendObjectsDetected(objectToAffect);
}

}  // namespace Velmora
