/*
 * Raises and lowers the fighter's block and keeps the health component, the custom block action
 * and the block events in step with it. Input requests pass the checks in the first two methods
 * and end in setBlockActiveState or lowerBlock, with blockActive as the shared record of the
 * result. A request made during a blow is kept in blockActivePreviously, from which
 * pauseBlockInputFor later raises the block. The two healing methods at the end reward blocked
 * hits and need blockActive to be set.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/closeCombatSystem.h"
#include "framework/Health/healthManagement.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Player/playerController.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float blockRaiseDelay = 0.3f;  ///< Seconds after a pause of the block input before a remembered block rises.

}  // namespace

void closeCombatSystem::inputSetBlockState(bool state) {
    if (canUseCombat()) setBlockStateWithoutInputCheck(state);
}

void closeCombatSystem::setBlockStateWithoutInputCheck(bool state) {
    // A request made while the input is paused is dropped, not remembered, so
    // blockActivePreviously keeps the value it had.
    if (!blockEnabled || blockInputPaused) return;
    if (!currentPlayerMode) {
        blockActivePreviously = false;
        return;
    }
    // During a blow the request waits until its hit windows are over.
    if (combatPlaying) {
        blockActivePreviously = state;
        return;
    }
    blockActive = state;
    setBlockActiveState(state);
}

void closeCombatSystem::setBlockActiveState(bool state) {
    if (!blockEnabled) return;
    if (!state) {
        lowerBlock();
        return;
    }
    playerControllerManager->activateCustomAction(blockActionName);
    if (mainHealth) {
        mainHealth->setBlockDamageActiveState(true);
        // The two factors multiply: a general multiplier of 0.5 and a chosen amount of 0.8 give
        // health a protection of 0.4.
        mainHealth->setBlockDamageProtectionAmount(
            generalBlockProtectionMultiplier *
            (reducedBlockDamageProtectionActive ? reducedBlockDamageProtectionAmount : blockDamageProtectionAmount));
        mainHealth->setBlockDamageRangleAngleState(useMaxBlockRangeAngle, maxBlockRangeAngle);
        mainHealth->setHitReactionBlockIDValue(blockID);
    }
    // Set here as well because pauseBlockInputFor comes straight to this method, without the
    // assignment made in setBlockStateWithoutInputCheck.
    blockActive = true;
    checkEventsOnBlockDamage(true);
}

// Does not look at blockEnabled, so disableBlockState can still take a block down after blocking
// has been switched off.
void closeCombatSystem::lowerBlock() {
    playerControllerManager->stopCustomAction(blockActionName);
    if (mainHealth) mainHealth->setBlockDamageActiveState(false);
    blockActive = false;
    checkEventsOnBlockDamage(false);
    if (mainHealth) mainHealth->setHitReactionBlockIDValue(-1);
}

void closeCombatSystem::disableBlockState() {
    lowerBlock();
}

void closeCombatSystem::checkIfBlockActive() {
    if (blockActive) setBlockActiveState(true);
}

void closeCombatSystem::disableBlockStateInProcess() {
    if (blockActive) disableBlockState();
    blockActivePreviously = false;
}

void closeCombatSystem::checkIfBlockInputIsCurrentlyInUse() {
    const bool pressed =
        playerInput && playerInput->isKeyboardButtonPressed(blockInputGroupName, mainMeleeCombatBlockInputName);
    if (pressed) {
        if (showDebugPrint) Log::debug("block is being pressed");
        return;
    }
    if (showDebugPrint) Log::debug("block is not being pressed, disabling block.");
    if (!blockActive) return;
    blockActivePreviously = false;
    setBlockActiveState(false);
}

// The choice is stored before the checks so that a block raised later picks it up; a block that is
// already up gets the new amount at once.
void closeCombatSystem::setBlockDamageProtectionValue(bool reduced) {
    reducedBlockDamageProtectionActive = reduced;
    if (!blockActive || !currentPlayerMode || !blockEnabled || !mainHealth) return;
    mainHealth->setBlockDamageProtectionAmount(
        generalBlockProtectionMultiplier *
        (reduced ? reducedBlockDamageProtectionAmount : blockDamageProtectionAmount));
}

void closeCombatSystem::disableBlockInputPausedStateWithDuration(float duration) {
    restart(blockInputPauseCoroutine, pauseBlockInputFor(duration));
}

void closeCombatSystem::stopDisableBlockInputPausedStateWithDurationCoroutine() {
    blockInputPauseCoroutine.stop();
}

Routine closeCombatSystem::pauseBlockInputFor(float duration) {
    blockInputPaused = true;
    co_await seconds(duration);
    blockInputPaused = false;
    if (!blockActivePreviously) co_return;
    // Cleared before the delay so that one remembered request raises one block. With a duration of
    // 0.5 the block rises about 0.8 seconds after the pause began.
    blockActivePreviously = false;
    co_await seconds(blockRaiseDelay);
    setBlockActiveState(true);
}

void closeCombatSystem::checkOnAttackBlocked() {
    if (!blockActive || !getHealthFromBlocks || healthAmountFromBlocks <= 0 || !mainHealth) return;
    // At full health the block earns nothing; the amount is not saved for later.
    if (mainHealth->checkIfMaxHealthWithHealthManagement()) return;
    mainHealth->setHealWithHealthManagement(healthAmountFromBlocks);
}

void closeCombatSystem::checkOnAttackBlockedPerfectly() {
    if (!blockActive || !getHealthFromPerfectBlocks || healthAmountFromPerfectBlocks <= 0 || !mainHealth) return;
    if (mainHealth->checkIfMaxHealthWithHealthManagement()) return;
    mainHealth->setHealWithHealthManagement(healthAmountFromPerfectBlocks);
}

void closeCombatSystem::checkEventsOnBlockDamage(bool state) {
    if (!useEventsOnBlockDamage) return;
    state ? eventOnBlockActivate() : eventOnBlockDeactivate();
}

}  // namespace Velmora
