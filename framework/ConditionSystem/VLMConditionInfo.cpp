/*
 * Turns trigger contacts into condition tests. An accepted visitor becomes the current player, and
 * the test then runs either once, by way of the visitor's condition system, or on every physics
 * step in a routine. The test itself lies in the virtual methods that subclasses override; they
 * hand their verdict to `setConditionResult`, which fires the matching list and may end the
 * routine. Leaving clears the player before the exit hook runs.
 */
#include "framework/ConditionSystem/VLMConditionInfo.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/ConditionSystem/VLMConditionSystem.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

void VLMConditionInfo::onTriggerEnter(Collider& other) {
    checkTriggerInfo(other, true);
}

void VLMConditionInfo::onTriggerExit(Collider& other) {
    checkTriggerInfo(other, false);
}

void VLMConditionInfo::checkTriggerInfo(Ref<Collider> collider, bool isEnter) {
    if (!conditionCheckEnabled || checkConditionPaused || !collider) return;
    const Ref<SceneObject> visitor = collider->object();
    if (!layermaskToCheck.contains(visitor->layer())) return;

    if (!isEnter) {
        // A second visitor takes over as current player on entering, so the first one's exit is
        // ignored here.
        if (visitor != currentPlayer) return;
        setCurrentPlayer(nullptr);
        checkFunctionOnTriggerExit();
        fireIf(useEventOnTriggerExit, eventOnTriggerExit);
        return;
    }

    setCurrentPlayer(visitor);
    // Without a hub or condition system no test starts and the enter list stays silent, but the
    // visitor remains the current player, so its exit is still handled.
    const Ref<playerComponentsManager> hub = visitor->getComponent<playerComponentsManager>();
    if (!hub || !hub->mainVLMConditionSystem) return;
    VLMConditionSystem& conditions = *hub->mainVLMConditionSystem;
    if (conditions.conditionSystemEnabled) conditions.setCurrentVLMConditionInfo(this);
    if (checkConditionCompleteOnTriggerEnterEnabled) {
        // The routine tests this condition directly; the single test goes through the character's
        // system, which does nothing while disabled.
        if (checkConditionOnCoroutine)
            restart(conditionCoroutine, checkOnEveryPhysicsStep());
        else
            conditions.checkIfConditionComplete();
    }
    fireIf(useEventOnTriggerEnter, eventOnTriggerEnter);
}

void VLMConditionInfo::setCurrentPlayer(Ref<SceneObject> newPlayer) {
    currentPlayer = newPlayer;
    playerAssignedProperly = static_cast<bool>(newPlayer);
}

void VLMConditionInfo::findPlayerOnScene() {
    if (searchPlayerOnSceneIfNotAssigned) setCurrentPlayer(VLM_Utils::findMainPlayerOnScene());
}

bool VLMConditionInfo::checkIfPlayerAssigned() {
    if (playerAssignedProperly) return true;
    // A player authored into the field without passing through `setCurrentPlayer` does not count.
    if (currentPlayer) return false;
    findPlayerOnScene();
    if (currentPlayer) return true;
    Log::warning(
        "WARNING: no player controller has been assigned to the mission. Make sure to use a trigger to "
        "activate the mission or assign the player manually");
    return false;
}

void VLMConditionInfo::setConditionResult(bool state) {
    if (showDebugPrint) Log::debug("Condition result: {}", state ? "True" : "False");
    if (state)
        eventOnConditionComplete();
    else
        eventOnConditionNotComplete();
    // Each result has its own stop switch: with only `stopCoroutineOnConditionComplete` set, false
    // results keep the routine going and the first true one ends it.
    const bool stop = state ? stopCoroutineOnConditionComplete : stopCoroutineOnConditionNotComplete;
    if (checkConditionOnCoroutine && stop) stopUpdateCoroutine();
}

void VLMConditionInfo::stopUpdateCoroutine() {
    conditionCoroutine.stop();
    coroutineUpdateInProcess = false;
}

void VLMConditionInfo::checkFunctionOnTriggerExit() {
    if (checkConditionOnCoroutine) stopUpdateCoroutine();
}

void VLMConditionInfo::setCheckConditionPausedState(bool state) {
    // Only contacts read this flag; a per-step test already running goes on.
    checkConditionPaused = state;
}

Ref<playerComponentsManager> VLMConditionInfo::currentHub() const {
    return currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
}

void VLMConditionInfo::reportOnStep(bool result, bool reportChangesOnly, bool& completeReported,
                                    bool& notCompleteReported) {
    if (!reportChangesOnly) {
        if (result) setConditionResult(true);
        return;
    }
    // The two flags remember the last report, and each report clears the other. From both false,
    // the results false, false, true, true, false report not complete, nothing, complete, nothing,
    // not complete.
    if (result && !completeReported) {
        completeReported = true;
        notCompleteReported = false;
        setConditionResult(true);
    } else if (!result && !notCompleteReported) {
        notCompleteReported = true;
        completeReported = false;
        setConditionResult(false);
    }
}

Routine VLMConditionInfo::checkOnEveryPhysicsStep() {
    coroutineUpdateInProcess = true;
    // Has no end of its own: it runs until its handle is stopped or restarted.
    while (true) {
        checkConditionOnUpdateState();
        co_await afterPhysicsStep();
    }
}

}  // namespace Velmora
