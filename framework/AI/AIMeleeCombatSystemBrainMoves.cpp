#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AIMeleeCombatSystemBrain.h"
#include "framework/AI/Private/randomWalk.h"
#include "framework/AI/Private/roll.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/AbilitiesSystem/dashSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

// Blocks, rolls and short walks: the three moves that take turns with the attacks.

namespace Velmora {

using namespace engine;

namespace {
constexpr float blockAfterRoll = 1.0f;  ///< Seconds after a roll before a random block may be timed.
constexpr float minExtraWait = 0.1f;  ///< Seconds, the range of the pause added before the next block or roll.
constexpr float maxExtraWait = 0.5f;
}  // namespace

// Whose turn it is. Blocks and rolls take turns, and each start draws the next turn; with only one of them on, the
// other's turn would never pass, so it always has the turn.

bool AIMeleeCombatSystemBrain::blocksTurn() const {
    return currentActionPriority == 1 || !rollEnabled;
}

bool AIMeleeCombatSystemBrain::rollsTurn() const {
    return currentActionPriority == 2 || !blockEnabled;
}

// Blocks.

void AIMeleeCombatSystemBrain::checkBlockState() {
    if (blockEnabled) updateBlockState();
}

void AIMeleeCombatSystemBrain::updateBlockState() {
    const float now = Time::now();
    if (rollEnabled && now < lastTimeRollActive + blockAfterRoll) return;
    if (walkActive || waitingRollActive || mainGrabbedObjectMeleeAttackSystem->attackInProcess) return;

    if (!insideMinDistanceToMelee) {
        if (blockActive) {
            resetBlockState();
            lastTimeBlockActive = 0;
        }
        return;
    }

    if (!waitingBlockActive) {
        if (now > lastTimeBlockActive + randomWaitTime && blocksTurn()) {
            currentBlockWaitTime = Random::range(randomBlockWaitTime.x, randomBlockWaitTime.y);
            currentBlockDuration = Random::range(randomBlockDuration.x, randomBlockDuration.y);
            blockActive = false;
            waitingBlockActive = true;
            lastTimeBlockWaitActive = now;
            randomWaitTime = Random::range(minExtraWait, maxExtraWait);
            drawNewPriority();
        }
        return;
    }

    if (!blockActive) {
        if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
            lastTimeBlockActive = now;
            blockActive = true;
            mainGrabbedObjectMeleeAttackSystem->inputActivateBlock();
        }
        return;
    }

    if (now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
}

void AIMeleeCombatSystemBrain::resetBlockState() {
    waitingBlockActive = false;
    if (blockActive) mainGrabbedObjectMeleeAttackSystem->inputDeactivateBlock();
    blockActive = false;
    lastTimeBlockActive = Time::now();
}

// Rolls.

void AIMeleeCombatSystemBrain::checkRollState() {
    if (!rollEnabled || rollPaused) return;
    if (blockActive || waitingBlockActive || walkActive || mainGrabbedObjectMeleeAttackSystem->attackInProcess) return;

    if (!insideMinDistanceToMelee) {
        roll::clear(*this);
        return;
    }

    if (!waitingRollActive) {
        if (roll::rested(*this) && rollsTurn()) {
            roll::beginWait(*this);
            randomWaitTime = Random::range(minExtraWait, maxExtraWait);
            drawNewPriority();
        }
        return;
    }

    if (!roll::waitOver(*this)) return;
    // Unlike the other brains, every direction of the list can come up.
    if (!rollMovementDirectionList.empty()) roll::dash(*this, Random::range(0, rollMovementDirectionList.count()));
    roll::reset(*this);
}

void AIMeleeCombatSystemBrain::resetRollState() {
    roll::reset(*this);
}

void AIMeleeCombatSystemBrain::setPauseRollState(bool state) {
    rollPaused = state;
    if (state) roll::clear(*this);
}

// Short walks around the target.

void AIMeleeCombatSystemBrain::checkWalkState() {
    if (!randomWalkEnabled) return;
    if (blockActive || mainGrabbedObjectMeleeAttackSystem->attackInProcess) return;
    randomWalk::check(*this);
}

void AIMeleeCombatSystemBrain::startRandomWalk() {
    randomWalk::start(*this);
}

void AIMeleeCombatSystemBrain::resetRandomWalkState() {
    randomWalk::reset(*this);
}

}  // namespace Velmora
