#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class dashSystem;
class findObjectivesSystem;
class grabbedObjectMeleeAttackSystem;

/// The melee decisions of an AI character that fights with carried melee weapons: which attack it sends, when it
/// blocks (at random, or in reaction to its target's attack), when it rolls and takes a short walk, and where it gets
/// a weapon when it has none: a melee pickup, a loose weapon lying about, or its target's own.
///
/// Place it on the AI character beside its decision loop, its `meleeAIBehavior`, its navigation and its
/// `grabbedObjectMeleeAttackSystem`. Minimum and maximum pairs are 2D vectors, minimum first.
class AIMeleeCombatSystemBrain : public engine::Component {
public:
    // Switches.
    bool combatSystemEnabled = true;  ///< Off, activation does nothing.
    bool attackEnabled = false;  ///< Off, no attack is sent.

    // Attack timing and choice.
    bool useRandomTimeBetweenAttacks = false;
    float minRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float maxRandomTimeBetweenAttacks = 0;  ///< Seconds.
    float minTimeBetweenAttacks = 0;  ///< Seconds between attacks without random timing.
    bool makeFullCombos = false;  ///< Plays every attack of one type in a row.
    bool useWaitTimeBetweenFullCombos = false;
    float minRandomTimeBetweenFullCombos = 0;  ///< Seconds.
    float maxRandomTimeBetweenFullCombos = 0;  ///< Seconds.
    bool useRandomAttack = false;
    bool useAlwaysSameAttackType = false;
    std::string sameAttackTypeName;
    bool alternateAttackTypes = false;
    List<std::string> meleeAttackTypes;  ///< The attack-type names that the brain sends.
    /// Attacks of each type, entry by entry; the weapon's own list replaces it when a weapon is first carried.
    List<int> meleeAttackTypesAmount;
    bool checkIfAttackInProcessBeforeCallingNextAttack = true;  ///< Waits out the weapon's cool-down to the next.

    // Attacks at a distance, with a weapon that throws or shoots; the scene wires the lists to the weapon.
    float meleeAttackAtDistanceRate = 0;  ///< Seconds between two distance attacks.
    float minWaitTimeToAimMeleeWeaponAfterDraw = 2;  ///< Seconds after the draw before aiming starts.
    CallbackList<> eventToStartAimMeleeWeapon;
    CallbackList<> eventToStopAimMeleeWeapon;
    CallbackList<> eventToMeleeAttackAtDistance;

    // Blocking at random moments.
    bool blockEnabled = false;
    Vec2 randomBlockWaitTime;  ///< Seconds.
    Vec2 randomBlockDuration;  ///< Seconds.

    // Blocking in reaction to the target's attack.
    bool checkCurrentTargetState = false;
    bool activateBlockIfTargetAttack = false;
    float probabilityToActiveBlockIfTargetAttack = 100;  ///< Percent.
    float reactionTimeToActiveBlockIfTargetAttack = 0;  ///< Seconds from the target's attack to the block.
    Vec2 randomBlockDurationIfTargetAttack;  ///< Seconds.
    Vec2 randomWaitTimeToActivateBlockIfTargetAttack;  ///< Seconds before another reaction block may start.
    bool useEventToCancelAttackToActivateAutoBlock = false;
    CallbackList<> eventToCancelAttackToActivateBlock;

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

    // Dropping the weapon.
    bool canDropWeaponExternallyEnabled = true;
    bool drawRandomWeaponOnWeaponDrop = false;  ///< Off: the next weapon carried.

    // Without a weapon: searching the scene and stealing.
    bool searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = false;
    bool useMaxDistanceToGetPickupWeapon = false;
    float maxDistanceToGetPickupWeapon = 0;  ///< Metres.
    bool useEventOnNoWeaponToPickFromScene = false;
    CallbackList<> eventOnNoWeaponToPickFromScene;
    bool useEventsOnNoWeaponsAvailable = false;
    bool useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene = false;  ///< Off: before the scene search.
    CallbackList<> eventOnNoWeaponsAvailable;
    bool stealWeaponFromCurrentTarget = false;
    float probabilityToStealWeapon = 0;  ///< Percent.
    bool stealWeaponOnlyIfNotPickupsLocated = false;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;  ///< Metres.
    bool useEventOnSteal = false;
    CallbackList<> eventOnStealWeapon;

    // Events and diagnostics.
    bool useEventsOnCombatActive = false;
    CallbackList<> eventOnCombatActive;
    CallbackList<> eventOnCombatDeactivate;
    bool showDebugPrint = false;  ///< Search, steal and reaction-block lines.
    bool showAttackDebugPrint = false;  ///< Attack and pause lines.

    // References, on the same character.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<dashSystem> mainDashSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // State.
    bool combatSystemActive = false;
    bool behaviorStatesPaused = false;
    bool weaponEquiped = false;
    bool weaponInfoStored = false;
    bool characterHasWeapons = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToMelee = false;
    bool attackStatePaused = false;
    int currentActionPriority = 1;  ///< Whose turn it is: 1 block, 2 roll.
    bool currentMeleeWeaponAtDistance = false;
    bool aimingMeleeWeapon = false;
    float lastTimeMeleeAttackAtDistance = 0;
    bool waitToActivateAttackActive = false;
    bool checkIfDrawMeleeWeaponActive = false;
    bool originalRandomWalkEnabled = false;

    // Attack timing state.
    bool waitingForAttackActive = false;
    float currentRandomTimeToAttack = 0;
    float lastTimeAttack = 0;
    bool waitingForFullComboComplete = false;
    float currentRandomTimeToFullCombo = 0;
    int currentAttackTypeIndex = 0;
    std::string currentComboNameSelected;
    int currentAttackIndex = 0;
    int currentAttackTypeToAlternateIndex = 0;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;

    // Block state.
    bool blockActive = false;
    bool waitingBlockActive = false;
    float lastTimeBlockActive = 0;
    float lastTimeBlockWaitActive = 0;
    float currentBlockWaitTime = 0;
    float currentBlockDuration = 0;
    float randomWaitTime = 0;  ///< Seconds added before the next block or roll wait.

    // Reaction-block state.
    Ref<SceneObject> currentTarget;
    Ref<SceneObject> previousTarget;
    bool currentTargetAssigned = false;
    Ref<grabbedObjectMeleeAttackSystem> targetGrabbedObjectMeleeAttackSystem;
    bool targetCurrentlyAttacking = false;
    bool waitingToActivateBlockFromAttack = false;
    float lastTimeWaitingToActivateBlockFromAttack = 0;
    float currentWaitTimeToActivateBlockIfTargetAttack = 0;
    float lastTimeBlockActiveFromAttack = 0;

    // Roll and walk state.
    bool rollPaused = false;
    bool waitingRollActive = false;
    float lastTimeRollActive = 0;
    float lastTimeWaitRollActive = 0;
    float currentRollWaitTime = 0;
    bool walkActive = false;
    bool waitingWalkActive = false;
    bool rollCoolDownActive = false;
    float lastTimeWaitWalkActive = 0;
    float currentWalkTime = 0;
    float lastTimeWalkActive = 0;
    float currentWalkDuration = 0;
    float currentWalkRadius = 0;

    // Weapon search state.
    bool searchingWeapon = false;
    bool checkIfSearchWeapon = false;  ///< A scene search ran and nothing was picked since.
    Ref<SceneObject> currentWeaponToGet;
    std::string currentWeaponNameToPick;
    float lastTimeWeaponPicked = 0;

    // The decision loop's calls, through the behaviour.
    void updateAI();
    void updateMainMeleeBehavior();
    void updateMainMeleeAttack(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state);
    void resetBehaviorStates();
    void dropWeapon();
    void setBehaviorStatesPausedState(bool state) { behaviorStatesPaused = state; }
    void setCombatSystemActiveState(bool state);
    bool isWeaponEquiped() const { return weaponEquiped; }
    void setWaitToActivateAttackActiveState(bool state);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void setOriginalUseRandomWalkEnabledState();
    /// The melee weapon plays an attack.
    bool isAIBehaviorAttackInProcess();
    void checkNoMeleeWeaponsAvailableState();

    // Other operations.
    /// False also stops aiming.
    void setCurrentMeleeWeaponAtDistanceState(bool state);
    void checkIfDrawMeleeWeaponAfterResumingAI();
    void setPauseRollState(bool state);
    void setSameAttackTypeNameValue(const std::string& value) { sameAttackTypeName = value; }
    void pauseAttackDuringXTime(float newDuration);
    void setAimMeleeWeaponState(bool state);
    void useAttack(const std::string& attackType);
    bool checkIfStealWeaponFromCurrentTarget();
    void checkEventOnNoWeaponsAvailable();
    void checkEventsOnCombatStateChange(bool state);
    void checkBlockState();
    void checkIfResetStatsOnRandomWalk();
    void resetStates();
    void resetBlockState();
    void resetRollState();
    void resetRandomWalkState();
    /// Kept for content that binds it; it changes nothing.
    void resetAttackState() {}
    void updateWeaponsAvailableState();

protected:
    void onStart() override;

private:
    void checkWeaponSearch();
    void checkReactionBlock();
    bool reactionBlockRefused();
    void checkAttackState();
    void checkAttackAtDistance();
    void updateBlockState();
    void checkRollState();
    void checkWalkState();
    void startRandomWalk();
    bool searchWeaponsOnScene();
    int carriedWeaponsCount();
    void drawNewPriority();
    bool blocksTurn() const;
    bool rollsTurn() const;
};

}  // namespace Velmora
