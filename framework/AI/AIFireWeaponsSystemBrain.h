#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class dashSystem;
class findObjectivesSystem;
class playerWeaponsManager;

/// One weapon that the brain may change to, by the name that the weapon manager knows it by.
struct AIWeaponInfo {
    std::string Name;
    bool weaponEnabled = false;  ///< The entry may be chosen.
    bool isCurrentWeapon = false;
    float minTimeToUseNewWeaponAfterChange = 1.8f;  ///< Seconds that the brain holds fire after changing to it.
};

/// The fire-weapons decisions of an AI character: when it draws, aims and fires, when it changes weapon, and where it
/// fetches one when it has none.
///
/// Place it on the AI character beside its decision loop, navigation and weapon manager; the decision loop reaches it
/// through a `weaponsAIBehavior`. Every frame of an attack it turns the loop's distances into requests to the weapon
/// manager. Without a usable weapon it walks to the first weapon pickup of the scene that it can use, or takes the
/// weapon its target holds. In range it may take short random walks and dodge rolls through the dash component.
class AIFireWeaponsSystemBrain : public engine::Component {
public:
    // General.
    bool weaponsSystemEnabled = true;  ///< Off, activation and weapon choice by name do nothing.
    bool attackEnabled = false;  ///< Off, the brain never fires in range mode.
    float fireWeaponAttackRate = 0.17f;  ///< Least seconds between two shots in range mode.
    bool drawWeaponsWhenResumingAI = false;  ///< Draws when the AI can move again after getting up.
    bool drawWeaponWhenAttackModeSelected = false;  ///< Draws as soon as the brain is made active.
    bool keepWeaponsIfNotTargetsToAttack = false;  ///< On a reset, holsters (true) or only stops aiming (false).
    bool canDropWeaponExternallyEnabled = true;
    bool showDebugPrint = false;

    // Weapon change.
    bool changeWeaponAfterTimeEnabled = false;
    bool changeWeaponRandomly = false;
    Vec2 randomChangeWeaponRate;  ///< Seconds, min and max, between changes while spotted.
    int currentWeaponIndex = 0;  ///< Into `AIWeaponInfoList`.
    List<Shared<AIWeaponInfo>> AIWeaponInfoList;

    // Roll.
    bool rollEnabled = false;
    Vec2 randomRollWaitTime;  ///< Seconds, min and max.
    float minWaitTimeAfterRollActive = 1.3f;  ///< Seconds without any other action after a roll.
    List<Vec2> rollMovementDirectionList;  ///< Directions on the ground plane; the last is never drawn.

    // Random walk.
    bool randomWalkEnabled = false;
    Vec2 randomWalkWaitTime;  ///< Seconds, min and max.
    Vec2 randomWalkDuration;  ///< Seconds, min and max.
    Vec2 randomWalkRadius;  ///< Metres, min and max.
    bool changeWaitToActivateAttackEnabled = true;
    bool activateRandomWalkIfWaitToActivateAttackActive = false;

    // Weapon search, when no weapon is available.
    bool searchWeaponsPickupsOnLevelIfNoWeaponsAvailable = false;
    bool useMaxDistanceToGetPickupWeapon = false;
    float maxDistanceToGetPickupWeapon = 0;  ///< Metres, straight.
    bool useEventOnNoWeaponToPickFromScene = false;
    CallbackList<> eventOnNoWeaponToPickFromScene;
    bool useEventsOnNoWeaponsAvailable = false;
    CallbackList<> eventOnNoWeaponsAvailable;
    bool useEventsOnNoWeaponsAvailableAfterCheckWeaponsOnScene =
        false;  ///< Fire that list after the search, not before.

    // Steal.
    bool stealWeaponFromCurrentTarget = false;
    float probabilityToStealWeapon = 0;  ///< Percent.
    bool stealWeaponOnlyIfNotPickupsLocated = false;
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;  ///< Metres, straight.
    bool useEventOnSteal = false;
    CallbackList<> eventOnStealWeapon;

    // Combat events.
    bool useEventsOnCombatActive = false;
    CallbackList<> eventOnCombatActive;
    CallbackList<> eventOnCombatDeactivate;

    // References, on the same character.
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<dashSystem> mainDashSystem;  ///< Needed only with rolls.
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;

    // State.
    bool weaponsSystemActive = false;
    bool AIPaused = false;
    bool behaviorStatesPaused = false;
    bool weaponEquiped = false;
    bool aimingWeapon = false;
    bool shootingWeapon = false;
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool attackStatePaused = false;
    bool cancelCheckAttackState = false;
    bool checkIfDrawWeaponActive = false;
    bool checkIfAICarryingWeapon = false;
    bool characterHasWeapons = false;
    bool searchingWeapon = false;
    bool checkIfSearchWeapon = false;  ///< A scene search ran, and nothing was picked since.
    bool onSpotted = false;
    bool checkingToChangeWeaponActive = false;
    bool changeWeaponCheckActive = false;  ///< A change was made and its hold time runs.
    bool waitToActivateAttackActive = false;
    bool walkActive = false;
    bool waitingWalkActive = false;
    bool waitingRollActive = false;
    bool rollCoolDownActive = false;
    bool originalRandomWalkEnabled = false;

    // Times, in game seconds, and the durations drawn.
    float lastTimeWeaponEquippedChecked = 0;
    float lastTimeFireWeaponAttackAtDistance = 0;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;
    float lastTimeChangeWeapon = 0;
    float timeToChangeWeapon = 0;
    float currentMinTimeToUseNewWeaponAfterChange = 0;
    float lastTimeWeaponPicked = 0;
    float lastTimeRollActive = 0;
    float lastTimeWaitRollActive = 0;
    float currentRollWaitTime = 0;
    float randomWaitTime = 0;  ///< Before the next roll wait begins.
    float lastTimeWaitWalkActive = 0;
    float currentWalkTime = 0;
    float lastTimeWalkActive = 0;
    float currentWalkDuration = 0;
    float currentWalkRadius = 0;

    // The decision loop's distances, copied each frame in range mode; metres.
    float currentPathDistanceToTarget = 0;
    float minDistanceToAim = 0;
    float minDistanceToDraw = 0;
    float minDistanceToShoot = 0;

    Shared<AIWeaponInfo> currentAIWeaponInfo;  ///< None until a weapon is chosen.
    Ref<SceneObject> currentWeaponToGet;  ///< The pickup being walked to.
    std::string currentWeaponNameToPick;

    // The decision loop's calls, through the behaviour.
    void updateAI();
    void updateMainFireWeaponsBehavior();
    void updateMainFireWeaponsAttack(bool state) { canUseAttackActive = state; }
    void updateInsideMinDistance(bool state);
    void dropWeapon();
    void checkIfDrawWeaponsWhenResumingAI();
    void resetBehaviorStates();
    /// Flags only: nothing is holstered.
    void resetAttackState();
    void stopAim();
    void disableOnSpottedState() {}
    void updateWeaponsAvailableState();
    void setBehaviorStatesPausedState(bool state);
    void setWeaponsSystemActiveState(bool state);
    bool isWeaponEquiped() const { return weaponEquiped; }
    void updateIfCarryingWeapon();
    void setWaitToActivateAttackActiveState(bool state);
    void setUseRandomWalkEnabledState(bool state) { randomWalkEnabled = state; }
    void setOriginalUseRandomWalkEnabledState() { randomWalkEnabled = originalRandomWalkEnabled; }
    void checkNoFireWeaponsAvailableState();

    // Weapon choice.
    /// Makes the entry of exactly that name current; the weapon manager is not called.
    void setNewWeaponByName(const std::string& weaponName);
    void setNextWeapon();

    // Weapon manager requests.
    void setDrawOrHolsterWeaponState(bool state);
    void setAimWeaponState(bool state);
    /// True presses the trigger; it is released only before a change, a drop and a melee hit.
    void setShootWeaponState(bool state);
    void shootTarget() { setShootWeaponState(true); }
    void inputWeaponMeleeAttack();

    /// Suspends the range-mode attack check for that many seconds.
    void pauseAttackDuringXTime(float newDuration);
    void checkEventsOnCombatStateChange(bool state);
    void checkEventOnNoWeaponsAvailable();
    bool checkIfStealWeaponFromCurrentTarget();
    void resetRandomWalkState();
    void resetRollState();
    void resetStates();
    void checkIfResetStatsOnRandomWalk();

protected:
    void onStart() override;

private:
    bool readyToShoot();
    bool weaponReadyToAim();
    bool weaponChangePending() const;
    bool holdingFireAfterWeaponChange();
    bool attackDirectly();
    bool attackAtRange();
    void checkAttackState();
    void checkWeaponChange();
    void checkWalkState();
    void checkRollState();
    void startRandomWalk();
    void updateLookAtTargetIfBehaviorPaused();
    void copyDistancesFromDecisionLoop();
    void checkIfWeaponPicked();
    bool searchWeaponsOnScene();
    bool stealFromTarget(Ref<SceneObject> target);
    float straightDistanceTo(const SceneObject& other) const;
};

}  // namespace Velmora
