#pragma once

#include "framework/EventSystem/eventParameters.h"
#include "framework/Health/healthManagement.h"

namespace engine {
class Label;
class ParticleSystem;
class Picture;
class Slider;
}  // namespace engine

namespace Velmora {

class characterDamageReceiver;
class damageHitReactionSystem;
class damageInScreen;
class decalManager;
class healthBarManagementSystem;
class inventoryCharacterCustomizationSystem;
class playerStatsSystem;
class ragdollActivator;
class shieldSystem;

/// The health of a character or of any damageable object: its amount and regeneration, invincibility, shield, sliders
/// and world bar, weak spots, damage types, blocking, death and resurrection. Every hit ends in `setDamage`, which
/// decides in a fixed order whether and how much the hit counts. Most reactions are event lists wired in the scene.
class health : public healthManagement {
public:
    using weakSpot = Velmora::weakSpot;

    /// An event fired when a hit's final damage is at most its threshold.
    struct damageFunctionInfo {
        std::string Name;
        CallbackList<> damageFunctionCall;
        float damageRecived = 0;
    };

    /// An event at a health value, or at a percentage of the maximum, on falling or rising health.
    struct eventOnHealthValue {
        std::string Name;
        bool eventEnabled = true;
        CallbackList<> eventToCall;
        bool useEventOnDamageReceived = true;  ///< Checked as health falls; false: as it rises.
        float minDamageToReceive = 0;
        bool callEventOnce = false;
        bool eventActivated = false;  ///< Never cleared by the component.
        bool useDamagePercentage = false;
    };

    /// How hits of one damage type are resisted or turned into healing.
    struct damageTypeInfo {
        std::string Name;
        int damageTypeID = 0;
        bool damageTypeEnabled = true;
        /// Above 0 takes damage / resistance away (1 nullifies, 2 halves); below 0 adds (|r| + 1) times the damage.
        float damageTypeResistance = 1;
        bool avoidDamageTypeIfBlockDamageActive = false;  ///< Skipped for a hit that was partly blocked.
        bool obtainHealthOnDamageType = false;
        float healthMultiplierOnDamageType = 0;
        bool disableDamageReactionOnDamageType = false;
        bool stopDamageCheckIfHealthObtained = false;
        bool useEventOnObtainHealthOnDamageType = false;
        CallbackList<> eventOnObtainHealthOnDamageType;
        bool useEventOnDamageType = false;
        CallbackList<> eventOnDamageType;
    };

    /// The world health bar.
    struct enemySettings {
        bool useHealthSlider = true;
        Ref<SceneObject> enemyHealthSlider;  ///< The bar's template.
        Vec3 sliderOffset{0, 1, 0};
        LayerMask layer;  ///< Also what the scorch mark is laid on.
        std::string enemyName;
        std::string allyName;
        Color enemySliderColor{1, 0, 0, 1};
        Color allySliderColor{0, 1, 0, 1};
        Color nameTextColor{0, 0, 0, 1};
        bool removeHealthBarSliderOnDeath = true;
        bool healthBarSliderActiveOnStart = false;
    };

    /// Weak spots and the ragdoll.
    struct advancedSettingsClass {
        bool notHuman = false;  ///< The body-part receivers carry the weak-spot multipliers instead of the pipeline.
        bool useWeakSpots = false;
        List<weakSpot> weakSpots;
        bool useHealthAmountOnSpotEnabled = true;
        bool haveRagdoll = false;
        bool allowPushCharacterOnExplosions = true;
        bool activateRagdollOnDamageReceived = true;
        float minDamageToEnableRagdoll = 0;
        bool ragdollCanReceiveDamageOnImpact = false;
        CallbackList<> ragdollEvent;
        // Scene-editing display only.
        bool showGizmo = false;
        int labelTextSize = 5;
        Color gizmoLabelColor;
        float alphaColor = 0;
        float gizmoRadius = 0;
    };

    // Health amounts.
    float healthAmount = 100;
    float maxHealthAmount = 100;  ///< 0 takes `healthAmount` at start.
    bool generalDamageMultiplerEnabled = true;
    bool generalDamageMultiplerActive = false;
    float generalDamageMultiplier = 1;
    float originalGeneralDamageMultiplier = 1;
    bool regenerateHealth = false;
    bool constantRegenerate = false;
    float regenerateSpeed = 0;  ///< Health per second of continuous regeneration.
    float regenerateTime = 0;  ///< Seconds after the last hit before regeneration, and between its steps.
    float regenerateAmount = 0;  ///< Per step.
    float auxHealthAmount = 0;  ///< What pickups may still fill; `healthAmount` again after every hit and healing.
    float lastDamageTime = 0;
    float lastIncreaseMaxHealthAmount = 0;

    // Invincibility.
    bool invincible = false;  ///< Refuses every hit except while damage over time runs.
    bool temporalInvincibilityActive = false;
    bool checkEventsOnTemporalInvincibilityActive = false;
    float lastTimeCheckEventsOnTemporalInvincibilityActive = 0;
    bool useEventOnDamageReceivedWithTemporalInvincibility = false;
    float maxDelayBetweenDamageReceivedAndInvincibilityStateActive = 0;  ///< Seconds after the check began.
    CallbackList<> eventOnDamageReceivedWithTemporalInvincibility;
    bool sendAttackerOnEventDamageReceivedWithTemporalInvincibility = false;
    eventParameters::eventToCallWithGameObject eventToSendAttackerOnDamageReceivedWithTemporalInvincibility;
    bool useEventsOnInvincibleStateChange = false;
    CallbackList<> eventOnInvicibleOn;
    CallbackList<> eventOnInvicibleOff;
    bool originalInvincibleValue = false;
    RoutineHandle invincibleDurationCoroutine;

    // Life state and placement.
    bool dead = false;
    Ref<SceneObject> damagePrefab;  ///< A particle effect made a child at start and played at each hit.
    Ref<engine::ParticleSystem> damageEffect;
    Ref<Transform> placeToShoot;  ///< Where AI and aim assistance shoot.
    bool placeToShootActive = true;  ///< Makes "Place To Shoot" when there is none.
    Vec3 originalPlaceToShootPosition;
    Ref<SceneObject> scorchMarkPrefab;  ///< Hidden at start and laid on the ground at death.
    bool objectIsCharacter = true;
    std::string characterName;
    std::string originalTag;
    std::string enemyTag = "enemy";  ///< The tag whose bearers get the enemy's name and colour on their bar.
    float lastTimeDead = 0;
    bool receiveDamageEvenDead = false;  ///< So that weak-spot events still fire on bodies.
    bool receivingDamageAfterDeath = false;
    bool initialized = false;

    // Damage events.
    bool useEventOnDamageEnabled = true;
    CallbackList<> eventOnDamage;  ///< Every accepted hit that the shield did not absorb.
    bool useEventOnDamageWithAmount = false;
    eventParameters::eventToCallWithAmount eventOnDamageWithAmount;
    bool useEventOnDamageWithAttacker = false;
    eventParameters::eventToCallWithGameObject eventOnDamageWithAttacker;
    bool useExtraDamageFunctions = false;
    List<damageFunctionInfo> extraDamageFunctionList;
    bool useEventOnDamageShield = false;
    CallbackList<> eventOnDamageShield;
    bool useEventOnDamageShieldWithAttacker = false;  ///< Only together with `useEventOnDamageShield`.
    eventParameters::eventToCallWithGameObject eventOnDamageShieldWithAttacker;
    CallbackList<> deadFuncionCall;
    CallbackList<> extraDeadFunctionCall;  ///< `delayInExtraDeadFunctions` seconds after death.
    CallbackList<> resurrectFunctionCall;
    bool useExtraDeadFunctions = false;
    float delayInExtraDeadFunctions = 0;
    bool useEventWithAttackerOnDeath = false;
    eventParameters::eventToCallWithGameObject eventWithAttackerOnDeath;
    eventParameters::eventToCallWithAmount eventToSendCurrentHealthAmount;

    // Shield and stats.
    bool useShield = false;
    Ref<shieldSystem> mainShieldSystem;
    bool originalUseShieldState = false;
    float maxShieldAmount = 0;
    Ref<playerStatsSystem> playerStatsManager;
    std::string healthStatName = "Current Health";
    std::string maxHealthStatName = "Max Health";
    bool hasPlayerStatsManager = false;

    // The world bar and the own slider.
    enemySettings settings;
    bool setHealthBarAsNotVisibleAtStart = false;
    Ref<healthBarManagementSystem> healthBarManager;
    std::string mainManagerName = "Health Bar Manager";
    int currentID = 0;  ///< The bar's number in the registry.
    bool hasHealthSlider = false;
    bool healthSliderRemoved = false;
    bool useMainHealthSlider = false;
    bool useHealthbarManager = false;
    bool useHealthSlideInfoOnScreen = false;
    Ref<engine::Slider> healthSlider;
    Ref<engine::Label> healthSliderText;
    bool useCircleHealthSlider = false;
    Ref<engine::Picture> circleHealthSlider;
    bool hideHealthSliderWhenNotDamageReceived = false;
    float timeToHideHealthSliderAfterDamage = 0;
    Ref<Transform> mainHealthSliderParent;
    Ref<Transform> hiddenHealthSliderParent;
    Ref<Transform> mainHealthSliderTransform;
    RoutineHandle hideHealthSliderCoroutine;
    float lastTimeHideHealthSliderChecked = 0;

    // Weak spots and ragdoll.
    advancedSettingsClass advancedSettings;
    bool showWeakSpotsInScannerMode = false;
    Ref<SceneObject> weakSpotMesh;  ///< Copied onto every body part for the scanner.
    float weakSpotMeshAlphaValue = 0;
    int lastWeakSpotIndex = -1;
    weakSpot currentWeakSpot;
    float currentCriticalDamageProbability = 0;  ///< 1 while the current hit is critical.

    // Sedation and resurrection.
    bool canBeSedated = true;
    bool awakeOnDamageIfSedated = false;
    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    bool useEventOnSedate = false;
    CallbackList<> sedateStartEvent;
    CallbackList<> sedateEndEvent;
    float currentSedateDuration = 0;  ///< 0 while it lasts until a hit.
    bool resurrectAfterDelayEnabled = false;
    float resurrectDelay = 0;
    CallbackList<> eventToResurrectAfterDelay;  ///< Fired every frame once the delay has passed, until revived.
    bool pauseResurrectAfterDelay = false;

    // Attackers and receivers.
    List<Ref<SceneObject>> damageFromAttackersReceivedList;  ///< Projectiles already counted: one hit each.
    bool damageFromAttackersReceived = false;
    List<Ref<characterDamageReceiver>> damageReceiverList;
    List<Ref<characterDamageReceiver>> customDamageReceiverList;
    bool checkDamageReceiverOnChildrenTransform = false;
    Ref<characterDamageReceiver> mainDamageReceiver;
    List<Ref<Transform>> customTransformListDamageReceiver;

    // Damage types and blocking.
    bool useDamageTypeCheck = false;
    List<damageTypeInfo> damageTypeInfoList;
    bool checkOnlyDamageTypesOnDamageReceived = false;  ///< Refuses untyped hits and types that are not listed.
    bool blockDamageActive = false;
    float blockDamageProtectionAmount = 0;  ///< The part of a hit that a block stops, at most 1.
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 0;  ///< Degrees of the cone in front that a block covers.
    bool useEventsOnDamageBlocked = false;
    eventParameters::eventToCallWithAmount eventOnDamageBlocked;
    bool damageCompletelyBlocked = false;
    bool damageBlocked = false;

    // Links to other components.
    bool useDamageHitReaction = false;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    Ref<playerController> playerControllerManager;
    bool playerControllerManagerLocated = false;
    Ref<ragdollActivator> ragdollManager;
    Ref<damageInScreen> damageInScreenManager;
    bool damageInScreeLocated = false;
    bool sendInfoToCharacterCustomizationOnDamageEnabled = false;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    Ref<Transform> debugDamageSourceTransform;

    // Impact decals.
    std::string mainDecalManagerName = "Decal Manager";
    Ref<decalManager> impactDecalManager;
    List<std::string> impactDecalList;
    int impactDecalIndex = 0;
    std::string impactDecalName;  ///< Not read; kept for the scene tool.
    bool useImpactSurface = false;  ///< Not read; kept for the scene tool.

    // Collision damage.
    bool receiveDamageFromCollisionsEnabled = false;
    float minTimeToReceiveDamageOnImpact = 0;
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 0;
    float lastTimeDamageOnImpact = 0;

    // Health-value events.
    bool useEventOnHealthValueList = false;
    List<eventOnHealthValue> eventOnHealthValueList;
    int currentEventOnHealthValue = -1;  ///< The index of the entry being checked.

    // Damage over time.
    bool receivingDamageOverTimeActive = false;
    RoutineHandle damageOverTimeCoroutine;

    // Scene editing and diagnostics.
    bool showSettings = false;
    bool showAdvancedSettings = false;
    bool showDamageDeadSettings = false;
    float healthAmountToTakeOnEditor = 0;
    float healthAmountToGiveOnEditor = 0;
    bool showDamageReceivedDebugInfo = false;

    // The receiver operations.
    void setDamageWithHealthManagement(float damageAmount, Vec3 fromDirection, Vec3 damagePos,
                                       Ref<SceneObject> attacker, Ref<SceneObject> projectile, bool damageConstant,
                                       bool searchClosestWeakSpot, bool ignoreShield, bool ignoreDamageInScreen,
                                       bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                                       int damageReactionID, int damageTypeID) override;
    float getCurrentHealthAmount() override { return healthAmount; }
    bool isUseShieldActive() override { return useShield; }
    float getCurrentShieldAmount() override;
    bool checkIfDeadWithHealthManagement() override { return dead; }
    bool checkIfMaxHealthWithHealthManagement() override { return checkIfMaxHealth(); }
    void setDamageTargetOverTimeStateWithHealthManagement(float damageOverTimeDelay, float damageOverTimeDuration,
                                                          float damageOverTimeAmount, float damageOverTimeRate,
                                                          bool damageOverTimeToDeath, int damageTypeID) override;
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void sedateCharacterithHealthManagement(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay,
                                            bool sedateUntilReceiveDamage, float sedateDuration) override;
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    void setShieldWithHealthManagement(float shieldAmount) override { setShield(shieldAmount); }
    float getCurrentHealthAmountWithHealthManagement() override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override { return getHealthAmountToPick(amount); }
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override;
    void killCharacterWithHealthManagement() override { killByButton(); }
    Ref<Transform> getPlaceToShootWithHealthManagement() override { return placeToShoot; }
    Ref<SceneObject> getPlaceToShootGameObjectWithHealthManagement() override;
    bool isCharacterWithHealthManagement() override { return objectIsCharacter; }
    const List<weakSpot>* getCharacterWeakSpotListWithHealthManagement() override {
        return &advancedSettings.weakSpots;
    }
    bool isCharacterInRagdollState() override { return characterIsOnRagdollState(); }
    Ref<Transform> getCharacterRootMotionTransform() override;
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() override;
    Ref<SceneObject> getCharacterWithHealthManagement() override;
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) override {
        return checkIfWeakSpotListContainsTransform(transformToCheck);
    }
    int getDecalImpactIndexWithHealthManagement() override { return impactDecalIndex; }
    void changePlaceToShootPosition(bool state) override;
    void setPlaceToShootPositionOffset(float newValue) override;
    bool isDead() override { return dead; }
    void setBlockDamageActiveState(bool state) override { blockDamageActive = state; }
    void setBlockDamageProtectionAmount(float newValue) override;
    void setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleValue) override;
    void setHitReactionBlockIDValue(int newBlockID) override;
    void updateSliderOffset(float value) override;
    void updateOriginalSliderOffset() override;
    void setIgnoreParryActiveState(bool state) override;
    bool characterHasWeakSpotListWithHealthManagement() override { return advancedSettings.useWeakSpots; }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(
        Vec3 collisionPosition, const List<std::string>& weakSpotNameList, float maxDistanceToWeakSpot) override {
        return checkIfDamagePositionIsCloseEnoughToWeakSpotByName(collisionPosition, weakSpotNameList,
                                                                  maxDistanceToWeakSpot);
    }
    Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 positionToCheck,
                                                                  const List<std::string>& weakListNameToCheck,
                                                                  bool checkWeakListName,
                                                                  float maxDistanceToBodyPart) override {
        return getClosestWeakSpotPositionToPosition(positionToCheck, weakListNameToCheck, checkWeakListName,
                                                    maxDistanceToBodyPart);
    }

    // Healing and amounts.
    /// The healing entry: shows a heal number, then `addHealth`.
    void getHealth(float amount);
    void addHealth(float amount);
    void addHealthWithoutUpdatingStatManager(int statId, float amount);
    void updateHealthAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxHealthAmountWithoutUpdatingStatManager(int statId, float newAmount);
    void updateRegenerateAmountWithoutUpdatingStatManager(int /*statId*/, float newAmount) {
        regenerateAmount = newAmount;
    }
    void updateSliderWithoutUpdatingStatManager(int /*statId*/, float value) { updateSliderInternally(value); }
    void setHealthAmountOnMaxValue() { addHealth(maxHealthAmount - healthAmount); }
    void clampHealthAmountToMaxHealth();
    void initializeHealthAmount(float newValue) { healthAmount = newValue; }
    void initializeMaxHealthAmount(float newValue) { maxHealthAmount = newValue; }
    void increaseMaxHealthAmount(float newAmount);
    void increaseMaxHealthAmountByMultiplier(float amountMultiplier);
    void checkLastIncreaseMaxHealthAmount();
    void setRegenerateHealthState(bool state) { regenerateHealth = state; }
    void setConstantRegenerateState(bool state) { constantRegenerate = state; }
    void initializeRegenerateAmount(float newValue) { regenerateAmount = newValue; }
    void increaseRegenerateAmount(float extraValue) { regenerateAmount += extraValue; }
    void increaseRegenerateAmountByMultiplier(float multiplier) { regenerateAmount *= multiplier; }
    /// Reserves room for a pickup, so that several touched at once cannot overfill: the smaller of the gap and
    /// `amount`, or 0 without a gap.
    float getHealthAmountToPick(float amount);
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }

    // Queries.
    float getMaxHealthAmount() const { return maxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    float getLastDamageTime() const { return lastDamageTime; }
    int getHealthID() const { return currentID; }
    const std::string& getCharacterName() const { return characterName; }
    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }
    int getDecalImpactIndex() const { return impactDecalIndex; }
    Ref<shieldSystem> getShieldSystem() const { return mainShieldSystem; }
    Ref<ragdollActivator> getMainRagdollActivator() const { return ragdollManager; }
    bool checkIfMaxHealth() const { return healthAmount >= maxHealthAmount; }
    bool isReceiveDamageFromCollisionsEnabled() const { return receiveDamageFromCollisionsEnabled; }
    bool canRagdollReceiveDamageOnImpact() const { return advancedSettings.ragdollCanReceiveDamageOnImpact; }
    bool characterIsOnRagdollState();
    bool characterHasWeakSpotList() const { return advancedSettings.useWeakSpots; }
    float getCurrentSedateDuration() const { return currentSedateDuration; }
    bool isPlayerMenuActive();

    // Sliders and bars.
    void updateSlider(float value);
    void updateSliderInternally(float value);
    void updatePlayerStatsManagerValue();
    void updatePlayerStatesManagerMaxHealthValue();
    void updateSliderMaxValue(float newMaxValue);
    void initializeHealthBar();
    void removeHealthSlider();
    void setSliderVisibleState(bool state);
    void setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state);
    void setSliderLocatedState(bool state);
    void setSliderLocatedState(Ref<SceneObject> player, bool state);
    void setSliderInfo(const std::string& name, Color sliderColor);
    void updateNameWithAlly() { setSliderInfo(settings.allyName, settings.allySliderColor); }
    void hacked() { updateNameWithAlly(); }
    void updateNameWithEnemy() { setSliderInfo(settings.enemyName, settings.enemySliderColor); }
    void setAllyNewNameIngame(const std::string& newName) { settings.allyName = newName; }
    void setEnemyNewNameIngame(const std::string& newName) { settings.enemyName = newName; }
    void setAllyNewName(const std::string& newName);
    void setEnemyNewName(const std::string& newName);
    void checkSetHealthSliderParent(bool setOnMainParent);
    void checkHideHealthSliderParent();
    void stopCheckHideHealthSliderCoroutine();

    // Shield.
    void setShieldState(bool state);
    void setOriginalUseShieldState() { setShieldState(originalUseShieldState); }
    void setUseShieldState(bool state) { useShield = state; }
    void setShield(float amount);

    // Invincibility.
    void setInvincibleState(bool state);
    void checkEventsOnInvicibleStateChange(bool state);
    void setInvincibleStateDuration(float duration);
    void setInvincibleStateDurationWithoutDisableDamageOverTime(float duration);
    void stopSetInvincibleStateDurationCoroutine();
    void setCheckEventsOnTemporalInvincibilityActiveState(bool state);

    // The general multiplier.
    void setGeneralDamageMultiplerActiveState(bool state);
    void setGeneralDamageMultiplierValue(float newValue) { generalDamageMultiplier = newValue; }
    void setOriginalDamageMultiplierValue() { generalDamageMultiplier = originalGeneralDamageMultiplier; }

    // Damage types by name.
    void enableOrDisableDamageTypeInfo(const std::string& damageTypeName, bool state);
    void increaseDamageTypeInfo(const std::string& damageTypeName, float extraValue);
    void setObtainHealthOnDamageTypeState(const std::string& damageTypeName, bool state);

    // Events.
    void setUseEventOnDamageEnabledState(bool state) { useEventOnDamageEnabled = state; }
    void setEventOnHealthValueEnabledState(bool state, const std::string& eventName);
    void setEventOnHealthValueEnabledState(const std::string& eventName);
    void setEventOnHealthValueDisabledState(const std::string& eventName);
    void setEventOnHealthValueEnabledStateFromEditor(const std::string& eventName);
    void setEventOnHealthValueDisabledStateFromEditor(const std::string& eventName);
    void checkEventOnHealthValueList(bool receivingDamage);
    void activateEventToSendCurrentHealthAmount() { eventToSendCurrentHealthAmount(healthAmount); }

    // Other.
    void setDamageReactionPausedState(bool state);
    void checkIfEnabledStateCanChange(bool state);
    void pushFullCharacter();
    void pushCharacterWithoutForce();
    void callExtraDeadFunctions();

    // Collision damage from the body parts.
    void setRagdollImpactReceivedInfo(Vec3 impactVelocity, Ref<engine::Collider> impactCollider);
    void setImpactReceivedInfo(Vec3 impactVelocity);

    // The receivers on the body.
    void addDamageReceiversToRagdoll();
    void removeDamageReceiversFromRagdoll();
    void setCustomTransformListDamageReceiver();
    void updateCharacterDamageReceiverOnObject();
    void updateDamageReceivers();
    void addDamageReceiverToObject();

    // The damage entries.
    void setDamage(float damageAmount, Vec3 fromDirection, Vec3 damagePosition, Ref<SceneObject> attacker,
                   Ref<SceneObject> projectile, bool damageConstant, bool searchClosestWeakSpot, bool ignoreShield,
                   bool ignoreDamageInScreen, bool damageCanBeBlocked, bool canActivateReactionSystemTemporally,
                   int damageReactionID, int damageTypeID);
    void TakeDamage(float damage);
    void takeHealth(float damageAmount);
    void killByButton();
    void takeConstantDamage(float damageAmount);
    void takeConstantDamageWithoutShield(float damageAmount);
    void takeDamageFromDebugDamageSourceTransform(float damageAmount);
    void damageSpot(int elementIndex, float damageAmount);
    void killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                       bool damageConstant);
    void killCharacter() { killByButton(); }

    // Damage over time.
    void setDamageTargetOverTimeState(float damageOverTimeDelay, float damageOverTimeDuration,
                                      float damageOverTimeAmount, float damageOverTimeRate, bool damageOverTimeToDeath,
                                      int damageTypeID);
    void stopDamageOverTime();
    void setDamageTargetOverTimeToDeath(float damageOverTimeAmount);

    // Sedation.
    void sedateCharacter(Vec3 position, float sedateDelay, bool useWeakSpotToReduceDelay, bool sedateUntilReceiveDamage,
                         float sedateDuration);
    void sedateCharacter(float sedateDuration);
    void sedateCharacterUntilReceiveDamage(float sedateDuration);
    /// From the ragdoll component, when sedation starts and ends.
    void setSedateState(bool state);

    // Weak spots.
    /// -1 without spots.
    int getClosesWeakSpotIndex(Vec3 collisionPosition);
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Vec3 collisionPosition,
                                                            const List<std::string>& weakSpotNameList,
                                                            float maxDistanceToWeakSpot);
    /// (-1, -1, -1) when none; a limit of 0 is no limit.
    Vec3 getClosestWeakSpotPositionToPosition(Vec3 positionToCheck, const List<std::string>& weakListNameToCheck,
                                              bool checkWeakListName, float maxDistanceToBodyPart);
    Ref<Transform> getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck);
    bool checkIfWeakSpotListContainsTransform(Ref<Transform> transformToCheck);
    void addWeakSpot(Ref<Transform> spotTransform, const std::string& spotName, float damageMultiplier,
                     bool killedInOneShot);
    void resetWeakSpotDamageMultipliers();
    void setHumanoidWeaKSpots();
    void activateAllEventsOnDamageWeakSpotsList();
    void activateAllEventsOnEmptyHealthAmountOnWeakSpotsList();

    // Resurrection.
    void resurrect();
    void setResurrectAfterDelayEnabledState(bool state) { resurrectAfterDelayEnabled = state; }
    void setResurrectAfterDelayEnabledStateFromEditor(bool state);
    void setPauseResurrectCheckState(bool state);
    void resurrectFromExternalCall();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// The outcome of the damage-type step.
    enum class TypeOutcome { Continue, End };

    bool hitPassesGate(float damageAmount, int damageTypeID, Ref<SceneObject> attacker);
    /// False when the hit ends in the block.
    bool applyBlock(float& damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                    bool damageCanBeBlocked);
    bool blockCoversHit(Vec3 damagePosition, Ref<SceneObject> attacker);
    bool countProjectile(Ref<SceneObject> projectile, bool damageConstant);
    TypeOutcome applyDamageType(float& damage, int damageTypeID, bool& reactionDisabled);
    void applyWeakSpot(float& damage, Vec3 damagePosition, bool searchClosestWeakSpot);
    void applyShieldPath(float damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                         bool canActivateReactionSystemTemporally, int damageReactionID);
    void die(Vec3 fromDirection, Vec3 damagePosition, Ref<SceneObject> attacker);
    void layScorchMark();
    void reactToHit(float damage, float damageAmount, Vec3 damagePosition, Ref<SceneObject> attacker,
                    bool canActivateReactionSystemTemporally, int damageReactionID);
    void fireWeakSpotEvent(bool searchClosestWeakSpot);
    void wakeIfSedated();
    void showNumber(float amount, bool isDamage, Vec3 direction);
    Vec3 upOffsetPoint() const;
    Vec3 spotPosition(const weakSpot& spot) const;
    void linkDamageReceivers();
    void linkReceiver(characterDamageReceiver& receiver);
    void regenerate();
    void setEventOnHealthValueState(const std::string& eventName, bool state);
    damageTypeInfo* findDamageType(const std::string& damageTypeName);

    Routine invincibleForSeconds(float duration);
    Routine fireExtraDeadFunctionsLater();
    Routine damageOverTime(float delay, float duration, float amount, float rate, bool toDeath, int damageTypeID);

    RoutineHandle extraDeadFunctionsCoroutine;
};

}  // namespace Velmora
