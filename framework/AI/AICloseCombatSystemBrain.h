#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class closeCombatSystem;
class dashSystem;
class findObjectivesSystem;

/// The close-combat decisions of an AI character: which combo it uses, when it attacks, and when it blocks, rolls or
/// takes a short walk.
///
/// Place it on the AI character beside its decision loop and its `closeCombatSystem`; the decision loop reaches it
/// through a `closeCombatAIBehavior`. While the target is in range and an attack is allowed, it sends the combat
/// system attacks by combo name: a whole combo to its end, a random combo, always the same one, or the combos in turn,
/// after a fixed or random wait. Between attacks it blocks for random periods, rolls through the dash component and
/// walks a little.
class AICloseCombatSystemBrain : public engine::Component {
public:
    bool combatSystemEnabled = false;  ///< Kept for other components; the brain does not read it.
    bool controlledByAI = false;  ///< Kept for other components; the brain does not read it.

    // Attack timing, in seconds.
    bool useRandomTimeBetweenAttacks = false;
    float minRandomTimeBetweenAttacks = 0;
    float maxRandomTimeBetweenAttacks = 0;
    float minTimeBetweenAttacks = 0;  ///< The fixed wait, without random timing.
    /// After this long without an attack the waits are forgotten; 0 never.
    float maxTimeToResetAttacksState = 0;

    // Combo choice.
    bool makeFullCombos = false;
    bool useWaitTimeBetweenFullCombos = false;
    float minRandomTimeBetweenFullCombos = 0;  ///< Seconds.
    float maxRandomTimeBetweenFullCombos = 0;  ///< Seconds.
    bool useRandomAttack = false;
    bool useAlwaysSameAttackType = false;
    std::string sameAttackTypeName;  ///< A combo of the current combat type.
    bool alternateAttackTypes = false;

    // Block.
    bool blockEnabled = false;
    Vec2 randomBlockWaitTime;  ///< Seconds, min and max.
    Vec2 randomBlockDuration;  ///< Seconds, min and max.

    // Roll.
    bool rollEnabled = false;
    Vec2 randomRollWaitTime;  ///< Seconds, min and max.
    List<Vec2> rollMovementDirectionList;  ///< Directions on the ground plane; the last is never drawn.

    // Random walk.
    bool randomWalkEnabled = false;
    Vec2 randomWalkWaitTime;  ///< Seconds, min and max.
    Vec2 randomWalkDuration;  ///< Seconds, min and max.
    Vec2 randomWalkRadius;  ///< Metres, min and max.
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;

    bool checkIfAttackInProcessBeforeCallingNextAttack = true;  ///< Skip while the next combo step must wait.
    bool debugPauseAttackActivation = false;  ///< Choose attacks, but never send them.
    bool useEventsOnStateChange = false;
    CallbackList<> evenOnStateEnabled;
    CallbackList<> eventOnStateDisabled;
    bool showDebugPrint = false;

    // References, on the same character.
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<dashSystem> mainDashSystem;  ///< Needed only with rolls.

    // State.
    bool closeCombatSystemActive = false;
    bool behaviorStatesPaused = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool attackStatePaused = false;
    bool canActivateAttack = false;
    bool waitingForAttackActive = false;  ///< A random wait was drawn for the next attack.
    float currentRandomTimeToAttack = 0;  ///< Seconds.
    float lastTimeAttack = 0;
    float currentMinWaitTimeToNextAttack = 0;  ///< Seconds; the wait of the combo's step, replacing the others.
    bool waitingForFullComboComplete = false;
    bool checkComboCompleteState = false;
    float currentRandomTimeToFullCombo = 0;  ///< Seconds of rest after a whole combo.
    int currentComboInProcess = -1;  ///< Into the combat system's combos.
    std::string currentComboNameSelected;
    int temporalComboToCheck = -1;  ///< Into the combat system's combos.
    int currentAttackTypeToAlternateIndex = 0;

    bool blockActive = false;
    bool waitingBlockActive = false;
    float lastTimeBlockActive = 0;
    float lastTimeBlockWaitActive = 0;
    float currentBlockWaitTime = 0;
    float currentBlockDuration = 0;
    float randomWaitTime = 0;  ///< Before the next block wait begins.

    bool waitingRollActive = false;
    float lastTimeRollActive = 0;
    float lastTimeWaitRollActive = 0;
    float currentRollWaitTime = 0;

    bool waitToActivateAttackActive = false;
    bool walkActive = false;
    bool waitingWalkActive = false;
    bool rollCoolDownActive = false;
    float lastTimeWaitWalkActive = 0;
    float currentWalkTime = 0;
    float lastTimeWalkActive = 0;
    float currentWalkDuration = 0;
    float currentWalkRadius = 0;

    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;
    float originalMinRandomTimeBetweenAttacks = 0;
    float originalMaxRandomTimeBetweenAttacks = 0;
    bool originalRandomWalkEnabled = false;

    // The decision loop's calls, through the behaviour.
    void updateAI();
    void updateMainCloseCombatBehavior();
    void updateMainCloseCombatAttack(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void resetBehaviorStates();
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    void setCloseCombatSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void setOriginalUseRandomWalkEnabledState() { randomWalkEnabled = originalRandomWalkEnabled; }
    bool isAIBehaviorAttackInProcess();

    /// False also ends a running block.
    void setBlockEnabledState(bool state);
    void setRollEnabledState(bool state);
    void setMinRandomTimeBetweenAttacks(float value) { minRandomTimeBetweenAttacks = value; }
    void setMaxRandomTimeBetweenAttacks(float value) { maxRandomTimeBetweenAttacks = value; }
    void setOriginalMinRandomTimeBetweenAttacks() { minRandomTimeBetweenAttacks = originalMinRandomTimeBetweenAttacks; }
    void setOriginalMaxRandomTimeBetweenAttacks() { maxRandomTimeBetweenAttacks = originalMaxRandomTimeBetweenAttacks; }
    /// Suspends attacks for that many seconds.
    void pauseAttackDuringXTime(float newDuration);
    void startOverride() { controlledByAI = false; }
    void stopOverride() { controlledByAI = true; }
    void overrideTurretControlState(bool state) { controlledByAI = !state; }
    void checkBlockState();
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();
    void resetAttackState() {}
    void checkEventsOnStateChange(bool state);
    void resetRandomWalkState();
    void resetBlockState();

protected:
    void onStart() override;

private:
    void AICloseCombatAttack();
    bool chooseFullCombo();
    void sendNextAttack();
    bool sendRandomAttack();
    bool sendAlternateAttack();
    void activateAttack(const std::string& attackName);
    void updateBlockState();
    void checkWalkState();
    void checkRollState();
    void startRandomWalk();
    bool recentlyRolled(float seconds) const;
    bool ofCurrentCombatType(int comboIndex) const;
};

}  // namespace Velmora
