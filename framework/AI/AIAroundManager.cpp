/*
 * Keeps two parallel lists, the characters around and their decision loops, and passes the right
 * to attack among them. The second character to arrive starts a routine that, at a set interval,
 * draws one index, releases that decision loop and holds the others back. Removals and choices
 * also purge entries that are gone and stop the routine once fewer than two remain. Both lists
 * must change together at the same index, and currentTargetsAmount must be refreshed before
 * checkIfStillActive or a draw reads it.
 */
#include "framework/AI/AIAroundManager.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIBehaviorInfo.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Draws before the choice of the attacker gives up on finding one other than the last.
constexpr int maxAttackerDraws = 101;

// The answer is unset both for a character without a hub and for a hub without a decision loop, so
// callers have to test it.
Ref<findObjectivesSystem> decisionLoopOf(const Transform& character) {
    const Ref<playerComponentsManager> hub = character.object().getComponent<playerComponentsManager>();
    return hub ? hub->mainFindObjectivesSystem : nullptr;
}

}  // namespace

// Adding and removing

void AIAroundManager::addCharacterAround(Ref<Transform> newCharacter) {
    // A second announcement of the same character is ignored, so one removal is enough to take it
    // out.
    if (!AIManagerEnabled || !newCharacter || charactersAround.contains(newCharacter)) return;

    charactersAround.add(newCharacter);
    // The newcomer has no entry in the second list yet, which the bounds check in dropEmptyEntries
    // allows for. Purging before the count is read lets it be 1 again when the earlier characters
    // were all destroyed.
    dropEmptyEntries();
    if (charactersAround.count() == 1) fireIf(useEventOnFirstTargetDetected, eventOnFirstTargetDetected);
    fireIf(useEventsOnTargetsChange, eventOnTargetsDetected);
    if (showDebugPrint) Log::debug("Adding target {}", newCharacter->object().name());

    // Kept at the same index as its character, also when it has none, so that the two lists stay paired.
    const Ref<findObjectivesSystem> loop = decisionLoopOf(*newCharacter);
    findObjectivesSystemList.add(loop);
    currentTargetsAmount = charactersAround.count();
    if (onlyStoreAIAndIgnoreToSetStates) return;

    // A lone character needs no turns and is left free. The second one starts the routine; a later
    // one is held back until a choice picks it.
    if (!AIManagerActive) {
        if (currentTargetsAmount >= 2) {
            restart(choosing, chooseAttackers());
            AIManagerActive = true;
        }
    } else if (loop) {
        holdBack(*loop);
    }
}

// A character that is not in the list is handled too: its decision loop is still released and the
// turn is still reset.
void AIAroundManager::removeCharacterAround(Ref<Transform> newCharacter) {
    if (!AIManagerEnabled) return;

    const int index = newCharacter ? charactersAround.indexOf(newCharacter) : -1;
    if (index >= 0) {
        charactersAround.removeAt(index);
        if (index < findObjectivesSystemList.count()) findObjectivesSystemList.removeAt(index);
        dropEmptyEntries();
        if (showDebugPrint) Log::debug("Removing target {}", newCharacter->object().name());
    }

    if (const Ref<findObjectivesSystem> loop = newCharacter ? decisionLoopOf(*newCharacter) : nullptr) {
        if (!onlyStoreAIAndIgnoreToSetStates) {
            if (!pauseAttacksOnAllAIAround && loop->currentAIBehavior)
                loop->currentAIBehavior->setWaitToActivateAttackActiveState(false);
            if (useDynamicObstacleDetection) loop->AINavMeshManager->setOriginalUseDynamicObstacleDetection();
            if (useRandomWalkEnabled) loop->setOriginalUseRandomWalkEnabledState();
        }
    }

    currentTargetsAmount = charactersAround.count();
    checkIfStillActive();
    // Entries behind the removed one have shifted, so the last attacker's index may now mean
    // another character. Time 0 makes the next choice due early: with 5 seconds between choices
    // and a game time of 100, 100 > 0 + 5 already holds.
    lastTimeAttackStateAssigned = 0;
    lastAIAttackAssignedIndex = -1;
    if (charactersAround.empty()) fireListEmptied();
}

void AIAroundManager::stopUpdateCoroutine() {
    choosing.stop();
}

void AIAroundManager::dropEmptyEntries() {
    // Runs from the back, so that a removal shifts only entries already visited.
    for (int index = charactersAround.count() - 1; index >= 0; --index) {
        if (charactersAround[index]) continue;
        charactersAround.removeAt(index);
        if (index < findObjectivesSystemList.count()) findObjectivesSystemList.removeAt(index);
    }
}

// Reads the stored amount and not the list itself. chooseNextAttacker calls this too, so the stop
// can come from inside the routine that it ends.
void AIAroundManager::checkIfStillActive() {
    if (currentTargetsAmount > 1 || !AIManagerActive) return;
    choosing.stop();
    AIManagerActive = false;

    // The one left was told to hold back at the last choice; alone, nothing else would ever let it attack.
    if (currentTargetsAmount == 1 && findObjectivesSystemList.count() == 1) {
        if (const Ref<findObjectivesSystem> survivor = findObjectivesSystemList[0]) {
            survivor->setWaitToActivateAttackActiveState(false);
            if (useRandomWalkEnabled) survivor->setOriginalUseRandomWalkEnabledState();
        }
    }
}

void AIAroundManager::fireListEmptied() {
    fireIf(useEventsOnTargetsChange, eventOnTargetsRemoved);
    fireIf(useEventOnLastTargetRemoved, eventOnLastTargetRemoved);
}

// Choosing the attacker

Routine AIAroundManager::chooseAttackers() {
    while (true) {
        // Compared with game time after each physics step, so a changed interval counts at once
        // and not only after the current one.
        if (Time::now() > lastTimeAttackStateAssigned + timeToAssignAttackToNextAI) {
            chooseNextAttacker();
            lastTimeAttackStateAssigned = Time::now();
        }
        co_await afterPhysicsStep();
    }
}

void AIAroundManager::chooseNextAttacker() {
    const int chosen = drawAttackerIndex();

    // Each choice sets the state of everyone again, not just of the old and the new attacker, so
    // an AI that was changed elsewhere falls back in line.
    for (int index = 0; index < currentTargetsAmount && index < findObjectivesSystemList.count(); ++index) {
        const Ref<findObjectivesSystem> loop = findObjectivesSystemList[index];
        if (!loop) continue;
        if (index == chosen) {
            if (!pauseAttacksOnAllAIAround) loop->setWaitToActivateAttackActiveState(false);
            if (useRandomWalkEnabled) loop->setOriginalUseRandomWalkEnabledState();
        } else {
            loop->setWaitToActivateAttackActiveState(true);
            if (useRandomWalkEnabled) loop->setUseRandomWalkEnabledState(true);
        }
        if (useDynamicObstacleDetection) setAvoidanceOn(*loop);
    }

    // Comes after the turns are given out, because the drawn index is a position in the list as it
    // stood at the draw. Removing someone earlier could hand the turn to a neighbour.
    dropDeadCharacters();
    currentTargetsAmount = charactersAround.count();
    checkIfStillActive();
    if (charactersAround.empty()) {
        fireListEmptied();
        lastTimeAttackStateAssigned = 0;
        lastAIAttackAssignedIndex = -1;
    }
    if (showDebugPrint) Log::debug("AI to attack selected {}", chosen);
}

// Draws again while the result equals the last attacker. With three around and 1 as the last
// index, a draw of 1 is thrown away, and a 2 is taken and remembered. The cap keeps a run of
// repeats from stalling the frame; index 0 is then used and the remembered index stays as it was.
int AIAroundManager::drawAttackerIndex() {
    for (int draw = 0; draw < maxAttackerDraws; ++draw) {
        const int drawn = Random::range(0, currentTargetsAmount);
        if (lastAIAttackAssignedIndex == -1 || drawn != lastAIAttackAssignedIndex) {
            lastAIAttackAssignedIndex = drawn;
            return drawn;
        }
    }
    if (showDebugPrint) Log::debug("COUNTER LOOP");
    return 0;
}

void AIAroundManager::dropDeadCharacters() {
    // A character destroyed since the last addition or removal is as gone as a dead one.
    for (int index = charactersAround.count() - 1; index >= 0; --index) {
        const Ref<Transform> character = charactersAround[index];
        if (character && !applyDamage::checkIfDead(Ref(character->object()))) continue;
        charactersAround.removeAt(index);
        if (index < findObjectivesSystemList.count()) findObjectivesSystemList.removeAt(index);
    }
}

void AIAroundManager::holdBack(findObjectivesSystem& loop) {
    loop.setWaitToActivateAttackActiveState(true);
    if (useDynamicObstacleDetection) setAvoidanceOn(loop);
    if (useRandomWalkEnabled) loop.setUseRandomWalkEnabledState(true);
}

// Writes straight into the AI's navigation. As each choice repeats it, changed angles of the
// manager reach the AIs at the next turn.
void AIAroundManager::setAvoidanceOn(findObjectivesSystem& loop) {
    AINavMesh& navigation = *loop.AINavMeshManager;
    navigation.useDynamicObstacleDetection = true;
    navigation.minObstacleRotation = minObstacleRotation;
    navigation.mediumObstacleRotation = mediumObstacleRotation;
    navigation.maximumObstacleRotation = maximumObstacleRotation;
}

}  // namespace Velmora
