#pragma once

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "framework/AI/findObjectivesSystem.h"

// The short random walks that the combat brains take around their target. Each brain keeps its own authored fields
// (randomWalkEnabled, randomWalkWaitTime, randomWalkDuration, randomWalkRadius) and state (waitingWalkActive,
// walkActive, currentWalkTime, ...) under the same names, and checks its own guards before it calls these.

namespace Velmora::randomWalk {

constexpr float afterRoll = 0.7f;  ///< Seconds after a roll before a walk may be timed.

/// Draws the wait, the duration and the radius of the next walk.
template <class Brain>
void draw(Brain& brain) {
    brain.currentWalkTime = engine::Random::range(brain.randomWalkWaitTime.x, brain.randomWalkWaitTime.y);
    brain.currentWalkDuration = engine::Random::range(brain.randomWalkDuration.x, brain.randomWalkDuration.y);
    brain.currentWalkRadius = engine::Random::range(brain.randomWalkRadius.x, brain.randomWalkRadius.y);
}

/// Sends the character on its walk now.
template <class Brain>
void begin(Brain& brain) {
    brain.mainFindObjectivesSystem->setRandomWalkPositionState(brain.currentWalkRadius);
    brain.lastTimeWalkActive = engine::Time::now();
    brain.walkActive = true;
}

/// Once a frame: none while a roll has just ended; else times the next walk, and starts it once its wait is over.
template <class Brain>
void check(Brain& brain) {
    if (!brain.randomWalkEnabled) return;
    const float now = engine::Time::now();
    brain.rollCoolDownActive = now < brain.lastTimeRollActive + afterRoll;
    if (brain.rollCoolDownActive) return;

    if (!brain.waitingWalkActive) {
        draw(brain);
        brain.lastTimeWaitWalkActive = now;
        brain.waitingWalkActive = true;
        brain.walkActive = false;
    }
    if (!brain.walkActive && now > brain.lastTimeWaitWalkActive + brain.currentWalkTime) begin(brain);
}

/// Walks at once, without the wait.
template <class Brain>
void start(Brain& brain) {
    draw(brain);
    begin(brain);
}

/// Stops the walk and the wait for one.
template <class Brain>
void reset(Brain& brain) {
    brain.mainFindObjectivesSystem->setRandomWalkPositionState(0);
    brain.walkActive = false;
    brain.waitingWalkActive = false;
    brain.lastTimeWalkActive = engine::Time::now();
}

/// Marks the brain as waiting, or no more, for its turn to attack; where so authored, it walks while it waits.
template <class Brain>
void setWaitingToAttack(Brain& brain, bool state) {
    if (!brain.changeWaitToActivateAttackEnabled) return;
    brain.waitToActivateAttackActive = state;
    if (!brain.activateRandomWalkIfWaitToActivateAttackActive) return;
    if (state)
        start(brain);
    else if (brain.walkActive)
        reset(brain);
}

}  // namespace Velmora::randomWalk
