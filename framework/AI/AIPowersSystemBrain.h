#pragma once

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class dashSystem;
class findObjectivesSystem;
class otherPowers;

/// The powers decisions of an AI character: when it aims its current power and fires it, pressing the inputs that a
/// player would press. In range it aims within the aim distance, fires within the shoot distance at a fixed rate and
/// lets go beyond the aim distance; attacking from where it stands, it fires every frame that it faces the target.
/// Between shots it can take short walks around the target and roll.
///
/// Place it on the AI character beside its decision loop, its `powersAIBehavior`, its navigation and its
/// `otherPowers`. Minimum and maximum pairs are 2D vectors, minimum first.
class AIPowersSystemBrain : public engine::Component {
public:
    bool systemEnabled = true;  ///< Off, activation does nothing.
    bool attackEnabled = false;  ///< Off, nothing is fired in range.
    float attackRate = 0.17f;  ///< Seconds between two shots in range.

    // Rolls.
    bool rollEnabled = false;
    Vec2 randomRollWaitTime;  ///< Seconds.
    float minWaitTimeAfterRollActive = 1.3f;  ///< Seconds without another action after a roll.
    List<Vec2> rollMovementDirectionList;  ///< Roll directions: x sideways, y forward.

    // Short walks around the target.
    bool randomWalkEnabled = false;
    Vec2 randomWalkWaitTime;  ///< Seconds.
    Vec2 randomWalkDuration;  ///< Seconds.
    Vec2 randomWalkRadius;  ///< Metres.
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;  ///< Walks while waiting for its turn to attack.

    bool useEventsOnCombatActive = false;
    CallbackList<> eventOnCombatActive;
    CallbackList<> eventOnCombatDeactivate;
    bool showDebugPrint = false;

    // References, on the same character.
    Ref<otherPowers> mainOtherPowers;
    Ref<dashSystem> mainDashSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // State.
    bool systemActive = false;
    bool AIPaused = false;  ///< The decision loop's, copied each frame.
    bool behaviorStatesPaused = false;
    bool aimingPower = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool attackStatePaused = false;
    bool cancelCheckAttackState = false;  ///< Out of the aim distance this frame: no attack check aims.
    bool waitToActivateAttackActive = false;
    float lastTimeAttackAtDistance = 0;
    float currentPathDistanceToTarget = 0;  ///< Copied from the decision loop in range.
    float minDistanceToAim = 0;
    float minDistanceToShoot = 0;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;

    // Roll and walk state.
    bool waitingRollActive = false;
    float lastTimeRollActive = 0;
    float lastTimeWaitRollActive = 0;
    float currentRollWaitTime = 0;
    float randomWaitTime = 0;  ///< Seconds added before the next roll wait.
    bool walkActive = false;
    bool waitingWalkActive = false;
    bool rollCoolDownActive = false;
    float lastTimeWaitWalkActive = 0;
    float currentWalkTime = 0;
    float lastTimeWalkActive = 0;
    float currentWalkDuration = 0;
    float currentWalkRadius = 0;

    // The decision loop's calls, through the behaviour.
    void updateAI();
    void updateBehavior();
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void resetAttackState() { aimingPower = false; }
    void stopAim();
    /// Kept for content that binds it; it changes nothing.
    void disableOnSpottedState() {}
    void setBehaviorStatesPausedState(bool state);
    void setSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);

    // The inputs of the powers, as a player presses them.
    /// Fires once whatever kind the current power is: a press, then a held button.
    void shootTarget();
    void startAimPower();
    void stopAimPower();
    void startShootPower();
    void stopShootPower();
    void holdShootPower();
    void setAimState(bool state);

    // Other operations.
    void pauseAttackDuringXTime(float newDuration);
    void checkEventsOnCombatStateChange(bool state);
    void resetRandomWalkState();
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();

private:
    void checkAttackState();
    void updateLookAtTargetIfBehaviorPaused();
    /// The aim distances of the range mode: looks at the target within the aim distance and lets it go well beyond;
    /// with `aim` it also starts and stops aiming there.
    void followAimDistance(bool aim);
    void checkWalkState();
    void checkRollState();
    void startRandomWalk();
    bool canFireNow();
};

}  // namespace Velmora
