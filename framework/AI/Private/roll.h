#pragma once

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "framework/AbilitiesSystem/dashSystem.h"

// The rolls that the combat brains take near their target: a drawn wait, then a dash in one of the authored
// directions. Each brain keeps its own fields (randomRollWaitTime, rollMovementDirectionList, waitingRollActive,
// lastTimeRollActive, lastTimeWaitRollActive, currentRollWaitTime) under the same names, and keeps its own guards,
// its own rest before a wait and its own draw of the direction.

namespace Velmora::roll {

/// Out of reach of the target: no wait, and nothing holds the next roll back.
template <class Brain>
void clear(Brain& brain) {
    brain.waitingRollActive = false;
    brain.lastTimeRollActive = 0;
}

/// Whether the rest drawn into randomWaitTime has passed since the last roll.
template <class Brain>
bool rested(const Brain& brain) {
    return engine::Time::now() > brain.lastTimeRollActive + brain.randomWaitTime;
}

/// Draws the wait before the next roll and begins it.
template <class Brain>
void beginWait(Brain& brain) {
    brain.currentRollWaitTime = engine::Random::range(brain.randomRollWaitTime.x, brain.randomRollWaitTime.y);
    brain.waitingRollActive = true;
    brain.lastTimeWaitRollActive = engine::Time::now();
}

template <class Brain>
bool waitOver(const Brain& brain) {
    return engine::Time::now() > brain.lastTimeWaitRollActive + brain.currentRollWaitTime;
}

/// Dashes along the direction at `index` of the list: x sideways, y forward.
template <class Brain>
void dash(Brain& brain, int index) {
    const auto direction = brain.rollMovementDirectionList[index];
    brain.mainDashSystem->activateDashStateWithCustomDirection({direction.x, direction.y, 0});
}

/// The roll is over, or given up; the next wait counts from now.
template <class Brain>
void reset(Brain& brain) {
    brain.waitingRollActive = false;
    brain.lastTimeRollActive = engine::Time::now();
}

}  // namespace Velmora::roll
