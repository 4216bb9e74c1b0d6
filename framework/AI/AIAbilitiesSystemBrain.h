#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class findObjectivesSystem;
class playerAbilitiesSystem;

/// Lets an AI character use its abilities in a fight, beside its main combat behaviour: at a random rate, when the
/// spotted target is near enough and in front, it presses the input of its current ability, as one press, a press held
/// for a while or a press that toggles on and later off, and holds the main behaviour still for the ability's
/// duration. The current ability can change after random intervals, at random or in the list's order.
///
/// Place it on the AI character beside its decision loop, its `abilitiesAIBehavior` and its `playerAbilitiesSystem`,
/// and switch the loop's abilities option on. Minimum and maximum pairs are 2D vectors, minimum first.
class AIAbilitiesSystemBrain : public engine::Component {
public:
    /// One ability that the AI uses.
    struct AIAbilityInfo {
        std::string Name;  ///< The ability's name in the abilities system.
        bool useAbilityEnabled = true;  ///< May be chosen by a change of ability.
        bool isCurrentAbility = false;
        bool sendSignalToActivateAbilityEnabled = true;  ///< Presses the ability's input; off, only the events fire.
        bool useCustomAbilityDistance = false;
        float customAbilityDistance = 0;  ///< Metres of path beyond which this ability is not used.
        bool abilityInputHoldType = false;  ///< Press, hold, release.
        bool abilityInputToggleType = false;  ///< Press to start, press again to stop.
        float timeToHoldAndReleaseAbilityInput = 0;  ///< Seconds between the press and its release or second press.
        float abilityDuration = 0;  ///< Seconds that the main behaviour stays paused.
        bool useCustomRandomAttackRangeRate = false;
        Vec2 customRandomAttackRangeRate;  ///< Seconds between two uses of this ability.
        bool useEventsOnAbility = false;
        CallbackList<> eventOnAbilityStart;
        CallbackList<> eventOnAbilityEnd;  ///< Only held and toggled abilities fire it.
    };

    /// A distance profile.
    struct AIAbilityStatesInfo {
        std::string Name;
        float minDistanceToAttack = 7;  ///< Metres of path.
        bool isCurrentState = false;
    };

    bool systemEnabled = true;
    bool attackEnabled = false;  ///< Off, no ability is used.
    float currentMinDistanceToAttack = 7;  ///< Metres of path; the current profile replaces it.
    Vec2 randomAttackRangeRate;  ///< Seconds between two uses.
    bool changeAbilityAfterTimeEnabled = false;
    bool changeAbilityRandomly = false;  ///< Off: in the list's order.
    Vec2 randomChangeAbilityRate;  ///< Seconds between two changes.
    int currentAbilityIndex = 0;  ///< Into `AIAbilityInfoList`.
    int currentAbilityStateIndex = 0;  ///< Into `AIAbilityStatesInfoList`.
    List<Shared<AIAbilityInfo>> AIAbilityInfoList;
    List<Shared<AIAbilityStatesInfo>> AIAbilityStatesInfoList;
    bool changeWaitToActivateAttackEnabled = true;
    bool showDebugPrint = false;
    bool useEventsOnCombatActive = false;
    CallbackList<> eventOnCombatActive;
    CallbackList<> eventOnCombatDeactivate;

    // References, on the same character.
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<playerController> mainPlayerController;

    // State.
    bool systemActive = false;
    bool AIPaused = false;  ///< The decision loop's, copied each frame.
    bool canUseAttackActive = false;
    bool insideMinDistanceToAttack = false;
    bool attackStatePaused = false;
    bool waitToActivateAttackActive = false;
    bool abilityInProcess = false;  ///< The main behaviour is paused for the ability's duration.
    bool onSpotted = false;
    bool checkingToChangeAbilityActive = false;
    float currentAttackRate = 0;  ///< Seconds, drawn after each use.
    float lastTimeAttackActivated = 0;
    float lastTimeChangeAbility = 0;
    float timeToChangeAbility = 0;
    float currentPathDistanceToTarget = 0;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;
    Shared<AIAbilityInfo> currentAIAbilityInfo;
    Shared<AIAbilityStatesInfo> currentAIAbilityStatesInfo;

    // The decision loop's calls, through the behaviour.
    void updateBehavior();
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void setSystemActiveState(bool state);
    void setWaitToActivateAttackActiveState(bool state);

    // Choosing and using.
    void setNewAbilityByName(const std::string& abilityName);
    void setNewAbilityStateByName(const std::string& stateName);
    void setAndActivateAbilityByName(const std::string& abilityName);
    void setNextAbility();
    void attackTarget();
    void setNewMinDistanceToAttack(float value) { currentMinDistanceToAttack = value; }
    void setChangeAbilityAfterTimeEnabledState(bool state) { changeAbilityAfterTimeEnabled = state; }
    void setSystemEnabledState(bool state);
    void pauseAttackDuringXTime(float newDuration);
    void checkEventsOnCombatStateChange(bool state);
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void resetBehaviorStates();
    /// Kept for content that binds them; they change nothing.
    void resetStates() {}
    void resetAttackState() {}
    void disableOnSpottedState() {}
    /// Ends the pause of the main behaviour that an ability started.
    void stopPauseMainBehaviorRoutine();
    /// Stops the running hold of an ability's input, without its release.
    void stopHoldAbilityInputRoutine();

protected:
    void onStart() override;

private:
    void checkAttackState();
    void drawAttackRate();
    Routine pauseMainBehaviorDuringAbility(float duration);
    Routine holdAbilityInput(Shared<AIAbilityInfo> ability);

    RoutineHandle pauseMainBehaviorRoutine;
    RoutineHandle holdAbilityInputRoutine;
};

}  // namespace Velmora
