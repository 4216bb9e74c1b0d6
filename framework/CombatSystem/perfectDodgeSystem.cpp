/*
 * Slows characters after a perfect dodge and raises events when the period starts and ends. Both
 * ways of activating lead to checkState, which tests the time limits, gathers the characters in
 * AIPlayerControllerList, applies the state to them and starts the timed routine. For a single
 * character the list is filled beforehand, and a flag tells checkState not to search the scene.
 */
#include "framework/CombatSystem/perfectDodgeSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/characterPropertiesSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float minTimeBetweenActivations = 0.5f;  ///< Seconds within which a running period is not restarted.

}  // namespace

void perfectDodgeSystem::activatePerfectDodge() {
    if (showDebugPrint) Log::debug("activating perfect dodge state");
    checkState();
}

void perfectDodgeSystem::activatePerfectDodgeToCharacter(Ref<SceneObject> newCharacter) {
    if (showDebugPrint) Log::debug("activating perfect dodge state to single character");
    const Ref<playerComponentsManager> hub =
        newCharacter ? newCharacter->getComponent<playerComponentsManager>() : nullptr;
    if (!hub) return;
    if (!AIPlayerControllerList.contains(hub)) AIPlayerControllerList.add(hub);
    checkingSingleCharacterActive = true;
    checkState();
}

void perfectDodgeSystem::checkState() {
    if (!perfectDogdeEnabled) return;
    const float now = Time::now();
    // With no cool-down and a period begun at 10 s, a call at 10.3 s is ignored and one at 10.6 s
    // starts it anew.
    if (perfectDodgeActive && now < lastTimePerfectDodgeActive + minTimeBetweenActivations) return;
    // The cool-down counts from the last activation, and from 0 before the first.
    if (useCoolDown && now < lastTimePerfectDodgeActive + coolDownAmount) return;
    lastTimePerfectDodgeActive = now;

    if (!checkingSingleCharacterActive) {
        AIPlayerControllerList.clear();
        for (const Ref<playerComponentsManager>& hub : findComponents<playerComponentsManager>())
            if (!AIPlayerControllerList.contains(hub)) AIPlayerControllerList.add(hub);
    }
    checkingSingleCharacterActive = false;

    // Walks backwards, so removing an entry that has become null does not shift those still to be
    // visited.
    for (int index = AIPlayerControllerList.count() - 1; index >= 0; --index) {
        const Ref<playerComponentsManager> hub = AIPlayerControllerList[index];
        if (!hub) {
            AIPlayerControllerList.removeAt(index);
            continue;
        }
        if (const Ref<characterPropertiesSystem> properties = hub->getCharacterPropertiesSystem())
            properties->activateStateAffected(characterStateAffectedName, slowDownSpeedDurationOnCharacters,
                                              slowDownSpeedOnCharacters);
    }

    if (activateSlowDownOnMainPlayer && mainPlayerController) {
        // The player's slowdown has its own duration, and stopping the period does not take it
        // back.
        mainPlayerController->setNewAnimSpeedMultiplierDuringXTime(slowDownSpeedDurationOnPlayer);
        mainPlayerController->setReducedVelocity(slowDownSpeedOnPlayer);
    }

    // The old period ends before the new one starts, so its disabled event comes before the next
    // enabled event.
    stopActivatePerfectDodgeCoroutine();
    periodCoroutine = start(runPeriod());
}

Routine perfectDodgeSystem::runPeriod() {
    // The flag is raised before the start event and dropped after the end event, so handlers of
    // both see the period as active.
    perfectDodgeActive = true;
    checkEventsOnStateChange(true);
    co_await seconds(slowDownSpeedDurationOnCharacters);
    checkEventsOnStateChange(false);
    perfectDodgeActive = false;
}

void perfectDodgeSystem::stopActivatePerfectDodgeCoroutine() {
    // Must be read before stop(), which ends the routine. If the period has already run out, its
    // end event has been raised and must not come twice.
    const bool running = periodCoroutine.isRunning();
    periodCoroutine.stop();
    if (!running) return;
    checkEventsOnStateChange(false);
    perfectDodgeActive = false;
}

void perfectDodgeSystem::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    state ? eventOnPerfectDodgeEnabled() : eventOnPerfectDodgeDisabled();
}

}  // namespace Velmora
