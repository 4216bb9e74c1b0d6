#pragma once

#include <cstdint>
#include <string>

#include "engine/Animation/NameId.h"
#include "framework/CombatSystem/surfaceInfoOnMeleeAttack.h"
#include "framework/Framework.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Velmora {

class headTrack;
class healthManagement;
class hitCombat;
class matchPlayerToTargetSystem;
class staminaSystem;

/// Which limbs strike: the type of a limb, and the limbs that an attack uses.
enum class colliderPlace : std::int32_t {
    leg = 0,  ///< Only limbs typed `leg`.
    arm = 1,  ///< Only limbs typed `arm`.
    both = 2,  ///< Every limb.
    right_leg = 3,
    left_leg = 4,
    right_arm = 5,
    left_arm = 6,
    both_legs = 7,  ///< The right and the left leg.
    both_arms = 8,  ///< The right and the left arm.
    in_front = 9,  ///< A limb typed `in_front`, or else the last of the list.
};

/// Fighting with hands and feet. Attacks come in named combos of one combat type, on the ground or in the air; each
/// attack is a state of the animator whose clip reports the moment of the blow and its end, and arms the triggers of
/// the striking limbs in timed hit windows. It also holds the unarmed block and the sounds and sparks of blows.
class closeCombatSystem : public engine::Component {
public:
    /// One hit window entry of an attack.
    struct damageTriggerActiveInfo {
        /// Seconds after the blow starts, or a part (or percentage) of the attack's length.
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;  ///< Arms the limbs; off, disarms them.
        bool delayTriggered = false;
        float calculatedPercentageAttackDuration = 0;
        bool setNewTriggerRadius = false;
        float newTriggerRadius = 0;  ///< The limbs' sphere radius from this entry on.
        bool useCastAllDamageDetection = false;  ///< Takes what already lies inside the trigger when it arms.
    };

    /// One timed event of an attack.
    struct eventInfo {
        float delayToActivate = 0;  ///< Seconds.
        CallbackList<> eventToUse;
        bool eventTriggered = false;
        bool sendCurrentPlayerOnEvent = false;
        CallbackList<Ref<SceneObject>> eventToSendCurrentPlayer;  ///< Gets the character.
    };

    /// One attack of a combo.
    struct combatAttackInfo {
        std::string Name;  ///< Also the animator state that it cross-fades to.
        bool useAttackID = false;  ///< Plays through the animator's integer instead.
        int attackID = 0;
        colliderPlace limbForAttack = colliderPlace::leg;
        float attackDuration = 0;  ///< Seconds at speed 1.
        float animationSpeed = 1;
        float minTimeToPlayNextAttack = 0;  ///< Seconds after the start, from which a press chains the next attack.
        bool resetComboIfIncorrectMinTime = false;
        bool playingNextAttack = false;
        bool useExtraDamageMultiplier = false;
        float extraDamageMultiplier = 0;

        // Movement while it plays.
        bool canMoveWhileAttackActive = false;
        bool useRootMotionOnAttack = false;
        bool pauseHeadTrackOnAttack = false;
        bool pauseHeadTrackLookInOppositeDirection = false;
        bool disableGravityOnAttacks = false;

        // Start and end.
        bool useEventOnAttackStart = false;
        CallbackList<> eventOnAttackStart;
        bool useEventOnAttackEnd = false;
        CallbackList<> eventOnAttackEnd;
        bool useDelayOnEventOnAttackStart = false;
        float delayOnEventOnAttackStart = 0;
        bool useDelayOnEventOnAttackEnd = false;
        float delayOnEventOnAttackEnd = 0;

        // What a hit triggers.
        bool useEventOnDamage = false;
        CallbackList<> eventOnDamage;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;

        RoutineHandle delayCoroutine;  ///< The pending delayed start or end event; one for both.

        bool useDamageTriggerActiveInfo = false;
        List<damageTriggerActiveInfo> damageTriggerActiveInfoList;

        bool useEventInfoList = false;
        bool useAccumulativeDelay = false;  ///< Each delay counts from the event before.
        List<eventInfo> eventInfoList;

        bool ignoreActivateReactionSystem = false;
        int damageReactionID = -1;

        bool useMatchPositionSystem = true;
        float matchPositionOffset = 1.6f;  ///< Metres kept to the target.

        bool attackCantBeBlocked = false;
        bool ignoreStoreDetectedObjectOnList = false;
        bool ignoreForcesToApplyOnAttack = false;

        bool useStaminaOnAttack = false;
        float staminaUsedOnAttack = 0;
        float customRefillStaminaDelayAfterUse = 0;
    };

    /// One combo: the attacks that presses of its name play in turn.
    struct combatTypeInfo {
        std::string Name;  ///< The key that input and AI use.
        int combatTypeID = 0;
        bool attacksUsedOnAir = false;
        List<combatAttackInfo> combatAttackInfoList;
        bool attackActive = false;
        bool useDelayToStartAttackAfterFullCombo = false;
        float delayToStartAttackAfterFullCombo = 0;
        bool useMinTimeToChangeCombo = false;
        bool canChangeOfComboWhenPreviousNotComplete = true;
        bool increaseAttackIndexOnlyOnAttackPerformedCorrectly = false;

        float lastTimeFullCombo = 0;
        bool waitingToStartAttackActive = false;
        int currentAttackIndex = 0;  ///< Presses taken for this combo.
        int comboCounter = 0;  ///< The attack playing now.
        bool resetingCombo = false;  ///< The combat ends with the attack that plays.
    };

    /// One striking limb and its damage trigger.
    struct combatLimbInfo {
        std::string name;  ///< Of the bone that it hangs on.
        float hitDamage = 0;
        Ref<SceneObject> limb;
        colliderPlace limbType = colliderPlace::leg;
        Ref<hitCombat> hitCombatManager;
        Ref<engine::Collider> trigger;
        float originalTriggerRadius = 0.15f;
        Ref<Transform> originalParent;
        Vec3 originalLocalPosition;
    };

    // Combat mode and combos.
    bool combatSystemEnabled = false;
    int combatTypeID = 0;  ///< The combat type in use; 0 is the regular one.
    List<combatTypeInfo> combatTypeInfoList;
    bool setCanActivateReactionSystemTemporallyState = false;
    bool canActivateReactionSystemTemporally = false;
    std::string attackIDAnimatorName = "Attack ID";
    Ref<engine::Animator> animator;
    bool currentPlayerMode = false;  ///< Combat mode is on.
    bool useAnimationPercentageDuration = true;  ///< Hit window delays are parts of the attack's length.
    bool useAnimationPercentageOver100 = false;  ///< ... given in percent.
    bool setCombatIdleID = false;
    int combatIdleID = 1;
    bool useEventsOnStateChange = false;
    CallbackList<> evenOnStateEnabled;
    CallbackList<> eventOnStateDisabled;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool setPreviousStrafeModeOnDisableMode = false;
    bool previousStrafeMode = false;
    int previousStrafeID = -1;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;
    Ref<headTrack> mainHeadTrack;
    Ref<playerController> playerControllerManager;
    bool useMatchTargetSystemOnAttack = false;
    bool ignoreAttackSettingToMatchTarget = false;
    bool useMainMatchPositionOffset = false;
    float mainMatchPositionOffset = 0;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    float timerCombat = 0;  ///< Seconds left before the combat ends by itself.
    bool combatPlaying = false;
    float lastTimeComboAttack = 0;
    std::string currentComboInProcessName;
    std::string previousComboInProcessName;
    bool usingAttacksOnAir = false;
    float currentWaitTimeToNextAttack = 0;
    bool attackInputPaused = false;
    bool useStaminaOnAttackEnabled = false;
    bool attackInputPausedForStamina = false;
    std::string attackStaminaStateName = "Close Combat";
    float generalStaminaUseMultiplier = 1;
    Ref<staminaSystem> mainStaminaSystem;
    bool staminaSystemLocated = false;
    bool playerOnGroundToActivateAttack = true;  ///< Attacks in the air are refused.
    bool canUseAttacksWithoutCombatActiveEnabled = false;
    bool combatModeActivatedTemporally = false;
    bool hideMeleeWeaponsOnExternalCombat = true;
    bool hideFireWeaponsOnExternalCombat = false;
    bool carryingWeaponsPreviously = false;
    bool checkExternalControllerBehaviorActiveList = false;
    List<std::string> externalControllerBehaviorNameListToUseCloseCombat;  ///< Movement behaviours that allow it.
    bool activateCloseCombatSystemAtStart = false;
    bool checkIfActivateCloseCombatSystemAtStart = false;
    bool canMoveStatePaused = false;
    bool rootMotionStateChanged = false;
    bool headTrackStateChanged = false;
    bool headTrackLookInOppositeDirectionStateChanged = false;
    bool gravityChangedActive = false;
    List<int> limbIndexListOnCurrentAttack;  ///< The limbs of the blow now.
    bool currentAttackCanBeBlocked = false;  ///< False until the first attack decides.
    bool showDebugPrint = false;
    // Scene-view drawing, which changes nothing in the game.
    bool showGizmo = false;
    Color gizmoColor;
    float gizmoRadius = 0;
    Color gizmoLabelColor;
    bool showBlockSettings = false;

    // The block.
    bool blockEnabled = false;
    bool blockActive = false;
    float generalBlockProtectionMultiplier = 1;
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";
    std::string mainMeleeCombatBlockInputName = "Block Attack";
    std::string blockInputGroupName = "Combat";  ///< The group of the binding table that holds the block input.
    std::string blockActionName = "Block Close Combat";
    int blockID = 0;  ///< The hit-reaction block number while the block is up.
    bool blockActivePreviously = false;  ///< Raise it again when the attack is over.
    Ref<healthManagement> mainHealth;
    Ref<playerInputManager> playerInput;
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 0;  ///< Degrees.
    float blockDamageProtectionAmount = 0;  ///< 1 absorbs a whole hit.
    float reducedBlockDamageProtectionAmount = 0;
    bool reducedBlockDamageProtectionActive = false;
    bool canCancelBlockToStartAttackActive = false;
    bool blockInputPaused = false;
    bool useEventsOnBlockDamage = false;
    CallbackList<> eventOnBlockActivate;
    CallbackList<> eventOnBlockDeactivate;
    bool useEventsOnAttackCantBeBlocked = false;
    CallbackList<> eventOnAttackCantBeBlocked;
    bool getHealthFromBlocks = false;
    float healthAmountFromBlocks = 1;
    bool getHealthFromPerfectBlocks = false;
    float healthAmountFromPerfectBlocks = 1;
    bool ignoreParryOnPerfectBlock = false;

    // Limbs, hit reports and surfaces.
    List<combatLimbInfo> combatLimbList;  ///< A limb's place here is its trigger's id.
    Ref<SceneObject> hitCombatPrefab;  ///< A template with a `hitCombat` and a sphere trigger.
    float defaultArmHitDamage = 10;
    float defaultLegHitDamage = 15;
    LayerMask layerMaskToDamage;
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;
    float addForceMultiplier = 0;
    bool checkSurfaceInfoEnabled = true;
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    List<surfaceInfoOnMeleeAttack> surfaceInfoOnMeleeAttackList;
    Ref<engine::AudioSource> mainAudioSource;
    bool ignoreGetHealthFromDamagingObjects = true;  ///< Blows never heal.
    float lastTimeSurfaceAudioPlayed = 0;
    int lastSurfaceDetecetedIndex = -1;
    Ref<Transform> newDamageTriggerParent;

    // Combat mode.
    void setCurrentPlayerMode(bool state);
    void activateAttackWithoutCombatActive(std::string attackName);
    void disableCombatModeActivatedTemporallyValues();
    bool canUseCombat();
    bool canUseInput();
    bool isAttackInProcess() const { return combatPlaying; }
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();
    void setCombatTypeID(int value) { combatTypeID = value; }
    int getCombatTypeID() const { return combatTypeID; }

    // Attacks.
    void inputAttack(std::string attackName);
    void useAttack(std::string attackName);
    bool canActivateAttack() const;
    /// The first combo of the current type, on the ground or in the air as now, of that name; null for none.
    combatTypeInfo* getCombatTypeInfoByName(const std::string& comboName);
    void setAttackStartState(std::string attackName);
    void setAttackEndState(std::string attackName);
    void stopAllAttacks();
    void disableCurrentAttackInProcess() { stopAllAttacks(); }
    void disableCombat();
    void resetAttacksIndex(int combatTypeIndexToIgnore);
    void changeCollidersState(bool state, colliderPlace place, int combatTypeIndex, int attackIndex);
    void setCollidersExtraDamageValue(float value);
    void checkEventInfoList(int combatTypeIndex, int attackIndex);
    void stopCheckEventInfoList();
    void stopActivateDamageTriggerCoroutine();
    void callEventWithDelay(int combatTypeIndex, int attackIndex, bool playAtStart);
    void resetAttackIDAnimatorID();
    void resetAttackIdOnAnimator();
    void stopResetAttackIdOnAnimatorCoroutine();
    void setMoveInputPausedState(bool state);
    void setRootMotionState(bool state);
    void setHeadTrackState(bool state);
    void setHeadTrackLookInOppositeDirection(bool state);
    void disablePlayerGravityDuringAttack(bool state);
    void setMeleeAttackInputPausedState(bool state);
    void disableMeleeAttackInputPausedStateWithDuration(float duration);
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    void setGeneralStaminaUseMultiplierValue(float value) { generalStaminaUseMultiplier = value; }
    void setAttackInputPausedForStaminaState(bool state) { attackInputPausedForStamina = state; }
    /// A scene-setup hook.
    void setUseMatchTargetSystemOnAttackStateFromEditor(bool state) { useMatchTargetSystemOnAttack = state; }

    // The block.
    void inputSetBlockState(bool state);
    void setBlockStateWithoutInputCheck(bool state);
    void setBlockActiveState(bool state);
    void disableBlockState();
    void checkIfBlockActive();
    void disableBlockStateInProcess();
    void checkIfBlockInputIsCurrentlyInUse();
    void updateRegularBlockDamageProtectionValue() { setBlockDamageProtectionValue(false); }
    void updateReducedBlockDamageProtectionValue() { setBlockDamageProtectionValue(true); }
    void setBlockDamageProtectionValue(bool reduced);
    void disableBlockInputPausedStateWithDuration(float duration);
    void stopDisableBlockInputPausedStateWithDurationCoroutine();
    void setCanCancelBlockToStartAttackActiveState(bool state) { canCancelBlockToStartAttackActive = state; }
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    void checkEventsOnBlockDamage(bool state);

    // Limbs, hit reports and surfaces.
    void setDamageDetectedOnTriggerById(int newId);
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected);
    void checkEventOnDamage(int combatTypeIndex, int attackIndex, Ref<SceneObject> objectDetected, int combatLimbID);
    void checkSurfaceFoundOnAttack(bool surfaceLocated, Ref<SceneObject> lastSurfaceDetected, int combatLimbID);
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated, Vec3 attackPosition,
                                            Vec3 attackNormal, bool ignoreBounceEvent);
    void InitializeAudioElements();
    /// The colliders of the limb triggers, as combat mode switches them.
    void enableOrDisableCloseCombatTriggers(bool value);
    /// The limbs' colliders, as the ragdoll switches them when the character dies, falls and gets up.
    void enableOrDisableTriggers(bool value);
    /// Moves every limb's hit trigger under that parent while an alternative body is used.
    void setNewParentForDamageTriggers(Ref<Transform> newParent);
    void setOriginalParentForDamageTriggers();
    // Setting up the limbs; what they change is what the game uses.
    void assignBasicCombatTriggers();
    void addCombatPlace(std::string limbName, float hitDamage, Ref<SceneObject> limb, colliderPlace limbType);
    void udpateHitCombatInfo();
    void removeLimbParts();
    // Scene-setup hooks that change nothing in the game.
    Ref<SceneObject> getCombatPrefabs() const { return hitCombatPrefab; }
    void updateComponent() {}
    void setCustomIgnoreTagsForCharacterFromEditor() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Where an attack is: its combo's and its own place in the lists.
    struct attackPlace {
        int combo = -1;
        int attack = -1;
    };

    attackPlace findAttackByName(const std::string& attackName) const;
    combatAttackInfo& attackAt(attackPlace place) {
        return combatTypeInfoList[place.combo].combatAttackInfoList[place.attack];
    }
    void playAttack(int combatTypeIndex, int attackIndex);
    void applyAttackMovementSettings(const combatAttackInfo& attack);
    void resetLimbTriggers();
    void decideBlockability(const combatAttackInfo& attack);
    void applyReactionSettings(hitCombat& trigger, const combatAttackInfo& attack) const;
    void openHitWindow(const damageTriggerActiveInfo& entry, const combatAttackInfo& attack);
    void lowerBlock();
    bool limbStrikes(int limbIndex, colliderPlace place) const;
    void consumeStaminaOnAttack(const combatAttackInfo& attack);
    bool isOnGround() const;

    Routine activateDamageTriggers(int combatTypeIndex, int attackIndex);
    Routine runEventInfoList(int combatTypeIndex, int attackIndex);
    Routine resetAttackIdLater();
    Routine pauseAttackInputFor(float duration);
    Routine pauseBlockInputFor(float duration);
    Routine callAttackEventLater(int combatTypeIndex, int attackIndex, bool playAtStart);

    engine::NameId attackIDAnimatorID;
    RoutineHandle damageTriggerCoroutine;
    RoutineHandle eventInfoListCoroutine;
    RoutineHandle resetAttackIdCoroutine;
    RoutineHandle attackInputPauseCoroutine;
    RoutineHandle blockInputPauseCoroutine;
    damageTriggerActiveInfo currentTriggerInfo;  ///< The hit window entry in work.
};

}  // namespace Velmora
