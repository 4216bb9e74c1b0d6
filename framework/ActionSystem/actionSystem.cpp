/*
 * Offers an action to characters, withdraws it, and starts it for those that currently hold it.
 * Offers go through the character's playerComponentsManager to its playerActionSystem, while
 * playerList records who is inside unless ignorePlayerList is set. The step index picks the entry
 * of actionInfoList in use and is kept in range by its setter. The remaining methods fire optional
 * events, retire the action and fill in steps during scene setup.
 */
#include "framework/ActionSystem/actionSystem.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/ActionSystem/playerActionSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/usingDevicesSystem.h"

namespace Velmora {

using namespace engine;

namespace {

// Gives null if the character, its components manager or its action system is absent, so callers
// need just one test.
Ref<playerActionSystem> actionPlayerOf(Ref<SceneObject> character) {
    if (!character) return nullptr;
    const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
    return hub ? hub->getPlayerActionSystem() : nullptr;
}

}  // namespace

// Offers.

void actionSystem::setPlayerActionActive(Ref<SceneObject> currentPlayer) {
    if (!currentPlayer) return;
    if (!ignorePlayerList) {
        // A character already inside is not offered the action again, for instance when a second
        // of its colliders enters.
        if (playerList.contains(currentPlayer)) return;
        // Tested before the add, so only the first character into an empty list fires the event.
        if (useEventsOnPlayerInsideOutside && playerList.empty()) eventOnPlayerInside();
        playerList.add(currentPlayer);
    }
    const Ref<playerComponentsManager> hub = currentPlayer->getComponent<playerComponentsManager>();
    if (!hub) return;
    const Ref<playerActionSystem> player = hub->getPlayerActionSystem();
    if (!actionTransform) actionTransform = transform();
    if (!player) return;
    if (showDebugPrint)
        Log::debug("Sending action to player action system {}",
                   actionInfoList.empty() ? std::string() : actionInfoList[0].Name);
    player->setPlayerActionActive(*this);
}

void actionSystem::activateCustomAction(Ref<SceneObject> currentPlayer) {
    // The flag stays set after this call, so a later withdrawal skips the list as well, and the
    // inside and outside events do not fire.
    if (!disableIgnorePlayerListChange) ignorePlayerList = true;
    setPlayerActionActive(currentPlayer);
}

void actionSystem::setPlayerActionDeactivate(Ref<SceneObject> currentPlayer) {
    if (!ignorePlayerList) {
        // Withdrawing a character that was never listed does nothing, so the outside event cannot
        // fire for it.
        if (!playerList.contains(currentPlayer)) return;
        playerList.remove(currentPlayer);
    }
    if (const Ref<playerActionSystem> player = actionPlayerOf(currentPlayer)) player->setPlayerActionDeactivate(*this);
    // Comes after the removal, so the list is empty exactly when the last character has left.
    if (!ignorePlayerList && useEventsOnPlayerInsideOutside && playerList.empty()) eventOnPlayerOutside();
}

// Steps.

actionInfo& actionSystem::getCurrentactionInfo() {
    // Needs at least one step: with an empty list the index rests at 0, which refers to nothing.
    return actionInfoList[currentActionInfoIndex];
}

void actionSystem::increaseCurrentActionInfoIndex() {
    setCurrentActionInfoIndex(currentActionInfoIndex + 1);
}

void actionSystem::decreaseCurrentActionInfoIndex() {
    setCurrentActionInfoIndex(currentActionInfoIndex - 1);
}

void actionSystem::setCurrentActionInfoIndex(int index) {
    // Stops at the ends instead of wrapping: with 3 steps, 3 becomes 2 and -1 becomes 0. The inner
    // max keeps the upper bound at 0 for an empty list, since std::clamp is undefined when the
    // upper bound is below the lower.
    currentActionInfoIndex = std::clamp(index, 0, std::max(0, actionInfoList.count() - 1));
}

void actionSystem::setPlayerParentDuringActionActiveValues(bool state, Ref<Transform> newParent) {
    setPlayerParentDuringActionActive = state;
    playerParentDuringAction = newParent;
}

void actionSystem::setUseMovingPlayerToPositionTargetValues(bool state, float speed, float delay) {
    // Only the first step is changed, whatever the current index. Switching the slide off keeps
    // its old speed and delay.
    if (actionInfoList.empty()) return;
    actionInfo& first = actionInfoList[0];
    first.useMovingPlayerToPositionTarget = state;
    if (!state) return;
    first.movingPlayerToPositionTargetSpeed = speed;
    first.movingPlayerToPositionTargetDelay = delay;
}

// Events.

void actionSystem::checkSendCurrentPlayerOnEvent(Ref<SceneObject> currentPlayer) {
    fireIf(sendCurrentPlayerOnEvent, eventToSendCurrentPlayer, currentPlayer);
}

void actionSystem::checkEventOnStartAction() {
    fireIf(useEventsOnStartEndAction, eventOnStartAction);
}

void actionSystem::checkEventOnEndAction() {
    fireIf(useEventsOnStartEndAction, eventOnEndAction);
}

void actionSystem::checkEventAfterResumePlayer() {
    fireIf(useEventAfterResumePlayer, eventAfterResumePlayer);
}

void actionSystem::checkEventOnEnableActionObject() {
    fireIf(useEventsToEnableDisableActionObject, eventToEnableActionObject);
}

void actionSystem::checkEventOnDisableActionObject() {
    fireIf(useEventsToEnableDisableActionObject, eventToDisableActionObject);
}

// The action's life.

void actionSystem::disableAction() {
    // Iterates over a copy because setPlayerActionDeactivate removes characters from playerList
    // during the loop.
    const List<Ref<SceneObject>> detected = playerList;
    for (const Ref<SceneObject>& character : detected) {
        if (!character) continue;
        if (const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>())
            if (const Ref<usingDevicesSystem> devices = hub->getUsingDevicesSystem())
                devices->removeDeviceFromListExternalCall(Ref<SceneObject>(object()));
        setPlayerActionDeactivate(character);
    }
    // Switching the trigger off keeps the object in the scene but stops the zone from detecting
    // more characters.
    if (!mainTrigger) mainTrigger = getComponent<Collider>();
    if (mainTrigger) mainTrigger->setEnabled(false);
}

void actionSystem::destroyAction() {
    // Objects meant for a character's bone may no longer hang below this object, so they are
    // destroyed separately.
    for (const actionInfo& step : actionInfoList)
        if (step.setObjectParent && step.objectToSetParent) destroy(step.objectToSetParent);
    destroy(Ref<SceneObject>(object()));
}

void actionSystem::inputPlayCurrentAnimation() {
    playOnDetectedCharacters(true);
}

void actionSystem::inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() {
    playOnDetectedCharacters(false);
}

void actionSystem::playOnDetectedCharacters(bool checkDeviceList) {
    // A copy, so that characters entering or leaving the list while an animation starts cannot
    // disturb the loop.
    const List<Ref<SceneObject>> detected = playerList;
    for (const Ref<SceneObject>& character : detected) {
        const Ref<playerActionSystem> player = actionPlayerOf(character);
        // Skips characters that have since taken another action as their current one, so this
        // input cannot start the wrong action.
        if (!player || player->getCurrentActionSystem() != Ref<actionSystem>(*this)) continue;
        // The components manager needs no null test here, because the action system above was
        // obtained through it. The device list is refreshed first so that the checked variant
        // works on current data.
        if (const Ref<usingDevicesSystem> devices =
                character->getComponent<playerComponentsManager>()->getUsingDevicesSystem())
            devices->updateClosestDeviceList();
        if (checkDeviceList)
            player->inputPlayCurrentAnimation();
        else
            player->inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
    }
}

// Scene setup.

void actionSystem::addNewAction() {
    actionInfo step;
    step.Name = "New Action";
    actionInfoList.add(std::move(step));
}

void actionSystem::addNewActionFromEditor(const std::string& name, float duration, float speed, bool useID, int id,
                                          const std::string& animationName) {
    // Ensures there is a first step to write to. If steps already exist, the first is overwritten
    // and none is added.
    if (actionInfoList.empty()) addNewAction();
    actionInfo& first = actionInfoList[0];
    first.Name = name;
    first.actionName = animationName;
    first.animationDuration = duration;
    first.animationSpeed = speed;
    first.useActionID = useID;
    first.actionID = id;
    // The ID and the state name exclude each other: useID true turns the name off, and false turns
    // it on.
    first.useActionName = !useID;
}

void actionSystem::addNewEvent(int index) {
    // The index is not checked, so it must refer to an existing step.
    actionInfoList[index].eventInfoList.add(eventInfo());
}

void actionSystem::addNewEventFirstPerson(int index) {
    actionInfoList[index].firstPersonEventInfoList.add(eventInfo());
}

void actionSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

void actionSystem::duplicateThirdPersonEventsOnFirstPerson(int index) {
    actionInfo& step = actionInfoList[index];
    // Clearing first means a repeated call does not pile up duplicates, but events authored only
    // for first person are lost.
    step.firstPersonEventInfoList.clear();
    for (const eventInfo& entry : step.eventInfoList) step.firstPersonEventInfoList.add(eventInfo::copyOf(entry));
}

}  // namespace Velmora
