#pragma once

#include "engine/Animation/Humanoid.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponObjectInfo.h"

namespace engine {
class Texture;
class TrailRenderer;
}  // namespace engine

namespace Velmora {

class armorSurfaceSystem;
class dualWieldMeleeWeaponObjectSystem;
class durabilityInfo;
class grabPhysicalObjectSystem;
class hitCombat;
class meleeWeaponAttackInfo;
class objectStatsSystem;

/// The settings sheet of a melee weapon, placed on the weapon object beside its `grabPhysicalObjectSystem`: its
/// attacks with their timed damage windows, block, throw and return, cutting, projectile deflection, draw and keep
/// actions, extra actions, damage types put on by consumables, and durability. The character that holds the weapon
/// (`grabbedObjectMeleeAttackSystem`) reads it; on its own it only cycles extra actions, switches damage types, fades
/// the trail after a throw, wears its durability and sizes its deflection trigger.
class grabPhysicalObjectMeleeAttackSystem : public weaponObjectInfo {
public:
    /// One event of an attack's damage window: it switches the weapon's damage trigger on or off at its delay.
    struct damageTriggerActiveInfo {
        damageTriggerActiveInfo() = default;
        /// The settings of another event, without its run state and its event list.
        static damageTriggerActiveInfo withSettingsOf(const damageTriggerActiveInfo& other);

        /// Seconds after the attack starts, or a fraction (0 to 1) or a percentage (0 to 100) of its duration, by the
        /// weapon's two percentage flags.
        float delayToActiveTrigger = 0;
        bool activateDamageTrigger = true;  ///< On (true) or off (false).
        bool delayTriggered = false;  ///< Run state: fired in the current attack.
        bool setNewTriggerScale = false;  ///< The event resizes the trigger's box.
        Vec3 newTriggerScale;
        Vec3 newTriggerOffset;  ///< Zero keeps the offset.
        bool setOriginalScale = true;  ///< Instead, the box goes back to its size and offset at grab time.
        bool checkSurfacesWithCapsuleRaycast = false;  ///< Until it fires, each frame sweeps a capsule for surfaces.
        float checkSurfaceCapsuleRaycastRadius = 0;
        bool changeDamageTriggerToLimb =
            false;  ///< The trigger moves to a bone; a later event without it moves it back.
        engine::HumanBone limbToPlaceTrigger{};
        bool placeTriggerInFrontOfCharacter = false;
        bool useEventOnAttack = false;
        CallbackList<> eventOnAtatck;
        float calculatedPercentageAttackDuration = 0;  ///< Run state: a fractional delay in seconds.
        bool useRangeAttackID = false;  ///< The event fires the character's ranged attack of that id.
        int rangeAttackID = 0;
        bool disableRangeAttackID = false;  ///< The event stops the ranged attack of that id.
        int rangeAttackIDToDisable = 0;
    };

    /// One attack of the weapon's combo.
    struct attackInfo {
        std::string Name;
        float attackDamage = 0;  ///< Times the character's damage multiplier.
        std::string attackType;  ///< With typed attack input only attacks of the requested type play.
        float minDelayBeforeNextAttack = 0;  ///< Seconds from this attack's start.
        int damageReactionID = -1;  ///< Hit reaction given to the damage trigger at every window event.
        int damageTypeID =
            -1;  ///< Given to the damage trigger at the attack's start, unless the weapon-wide one is used.
        bool playerOnGroundToActivateAttack = true;
        bool pauseSoundIfAttackOnAir = false;
        List<damageTriggerActiveInfo> damageTriggerActiveInfoList;
        List<damageTriggerActiveInfo> dualWieldDamageTriggerActiveInfoList;  ///< Of the second blade.
        List<damageTriggerActiveInfo> attackOnAirDamageTriggerActiveInfoList;
        bool useSingleSlashDamageInfo = false;  ///< One activation and one deactivation instead of the lists.
        float delayToActivateSingleSlashDamageTrigger = 0;
        float delayToDeactivateSingleSlashDamageTrigger = 0;
        bool ignoreDetectedObjectsOnList = false;  ///< Windows make the trigger skip what it already hit.
        bool useCustomAction = false;
        std::string customActionName;
        float attackDuration = 0;  ///< Divided by `attackAnimationSpeed`.
        float attackAnimationSpeed = 1;
        float attackDurationOnAir = 0;
        float attackAnimationSpeedOnAir = 1;
        float staminaUsedOnAttack = 0;
        float customRefillStaminaDelayAfterUse = 0;
        bool useEventOnCancelAttack = false;
        CallbackList<> eventOnCancelAtatck;
        bool useRemoteEvent = false;  ///< Called on the attacker's remote events at the start.
        List<std::string> remoteEventNameList;
        bool useCutModeOnAttack = false;  ///< The hit also slices what it hits.
        bool pushCharactersOnDamage = false;
        std::string messageNameToSend = "pushCharacter";  ///< Empty: no push.
        float pushForceAmount = 4;  ///< Times the damage point's forward.
        bool useProbabilityToPushCharacters = false;
        float probability = 1;  ///< 0 to 1.
        bool useExtraPushDirection = false;
        Vec3 extraPushDirection;  ///< x right, y up, z forward of the attacker.
        float extraPushForce = 0;
        bool ignoreMeleeWeaponAttackDirection = false;  ///< The push goes along the character's forward.
        bool useIgnoreTagsToPush = false;
        List<std::string> tagsToIgnorePush;
        bool useMatchPositionSystem = true;  ///< The character closes in on the target first.
        float matchPositionOffset = 1.6f;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
    };

    /// A damage type that a consumable puts on the weapon.
    struct damageTypeAndReactionInfo {
        std::string Name;
        std::string buffObjectName;  ///< The consumable inventory object that applies it.
        bool effectCurrentlyActive = false;
        int damageTypeID = -1;
        bool useDamageTypeDuration = false;
        float damageTypeDuration = 0;  ///< Seconds until the type expires.
        bool useEventToActivateDamageType = false;
        CallbackList<> eventToActivateDamageType;
        bool useEventToDeactivateDamageType = false;
        CallbackList<> eventToDeactivateDamageType;
    };

    /// A remote event name that this weapon lets through to the surfaces it hits.
    struct remoteEventOnSurfaceDetectedInfo {
        std::string remoteEventName;
        bool remoteEventActive = false;
    };

    /// One selectable extra action of the weapon.
    struct extraActionMeleeWeaponInfo {
        std::string Name;
        bool actionEnabled = true;
        bool isCurrentAction = false;
        bool useActionIcon = false;
        Shared<engine::Texture> actionIcon;  ///< Shown on the HUD.
        bool useRemoteEventToEnableAction = false;
        std::string remoteEventToEnableAction;  ///< When it becomes current.
        bool useRemoteEventToDisableAction = false;
        std::string remoteEventToDisableAction;  ///< When it stops being current.
        bool checkIfCarryingMeleeWeaponToActivateAction = false;  ///< Fires only while the weapon is held.
        std::string remoteEventToActivateAction;  ///< When fired.
        bool useEventOnActivateAction = false;
        CallbackList<> eventOnActivateAction;
    };

    // Identity and attack selection
    std::string weaponName;  ///< The key by which the manager, the inventory and saving find the weapon.
    bool useRandomAttackIndex = false;
    bool onlyAttackIfNoPreviousAttackInProcess = false;
    float minDelayBetweenAttacks = 0.5f;  ///< Seconds between attack starts.
    bool resetIndexIfNotAttackAfterDelay = false;  ///< The combo starts over after a pause.
    float delayToResetIndexAfterAttack = 0;  ///< Seconds from the end of the last attack.
    std::string weaponInfoName;  ///< The character's per-weapon settings chosen when this weapon is grabbed.
    bool objectUsesStaminaOnAttacks = true;
    bool hideWeaponMeshWhenNotUsed = false;  ///< No sheathed copy on the body.
    bool disableMeleeObjectCollider = true;  ///< The grabber's clone of this collider is off while held.

    // Block
    bool canUseBlock = false;
    std::string blockActionName;  ///< Played while blocking without a shield.
    float blockDamageProtectionAmount = 1;  ///< Times the character's block multiplier.
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 360;  ///< Degrees.
    int blockID = 0;  ///< Hit-reaction block id while blocking without a shield.
    float reducedBlockDamageProtectionAmount = 0.1f;  ///< While the character's reduced protection is on.
    // Kept with the weapon; the shield block takes its action and ids from the character's per-weapon settings.
    bool canUseShieldBlock = false;
    std::string shieldBlockActionName;
    int shieldBlockID = 0;

    // Approach to the target
    bool useMatchPositionSystemOnAllAttacks = false;
    float matchPositionOffsetOnAllAttacks = 1.6f;  ///< For attacks without an offset of their own.

    // Throw and return
    bool holdToThrowObjectEnabled = false;  ///< Hold and release instead of a press.
    bool locateObjectstToTrackOnHoldEnabled = false;
    LayerMask layerToLocateObjectsToTrack;
    float maxRaycastDistanceToLocateObjectToTrack = 0;
    bool canThrowObject = false;
    bool canReturnObject = false;
    bool canReUseObjectIfNotReturnActive = true;  ///< False: a thrown weapon that cannot return is lost.
    float throwSpeed = 0;
    float returnSpeed = 0;
    float returnSplineSpeed = 0;
    float resetObjectRotationSpeed = 0;
    float delayToThrowObject = 0;  ///< Seconds from the input to the release.
    float delayToReturnObject = 0;
    float maxTimeOnAirIfNoSurfaceFound = 0;  ///< Seconds.
    bool ignoreRigidbodiesOnThrowWeapon = false;
    bool ignoreAttachToLocatedObjectOnThrow = false;
    float followObjectOnThrowMeleeWeaponSpeed = 45;
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnThrowWeaponMessageNameToSend = "pushCharacter";
    bool pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeapon = false;
    float pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMultiplier = 1;
    std::string pushCharactersDetectedOnIgnoreRigidbodiesOnReturnWeaponMessageNameToSend = "pushCharacter";
    bool throwObjectWithRotation = true;
    float throwObjectRotationSpeed = 500;
    bool returnObjectWithRotation = true;
    float returnObjectRotationSpeed = 500;
    bool rotateObjectToThrowDirection = false;  ///< Points along the flight instead of spinning.
    bool useSplineForReturn = true;
    bool canReturnWeaponIfNoSurfaceFound = false;  ///< Can be called back while still in the air.
    bool ignoreIfSurfaceFoundToReturnWeapon = false;
    bool rotateWeaponToSurfaceLocatedWhenCloseEnough = false;
    float attachToSurfaceAdjustSpeed = 5;
    bool useCutOnThrowObject = false;
    bool useCutOnReturnObject = false;
    bool returnWeaponIfObjectDetected = false;
    bool useThrowActionName = false;
    std::string throwActionName;
    bool useStartReturnActionName = false;
    std::string startReturnActionName;
    bool useEndReturnActionName = false;
    std::string endReturnActionName;
    float forceToApplyToSurfaceFound = 0;
    float forceExtraToApplyOnVehiclesFound = 0;
    float capsuleCastRadius = 1;  ///< Also the character's attack sweep.
    float capsuleCastDistance = 2;
    float damageOnSurfaceDetectedOnThrow = 0;  ///< 0 keeps the attack damage.
    bool applyDamageOnSurfaceDetectedOnReturn = false;
    float damageOnSurfaceDetectedOnReturn = 0;  ///< To what the weapon is pulled out of.
    bool applyDamageOnObjectReturnPath = true;
    float damageOnObjectReturnPath = 20;
    bool useEventsOnThrowReturn = false;
    CallbackList<> eventOnThrowStart;
    CallbackList<> eventOnThrowEnd;
    CallbackList<> eventOnReturnStart;
    CallbackList<> eventOnReturnEnd;
    bool useRemoteEventOnThrow = false;
    List<std::string> remoteEventOnThrowNameList;
    bool useRemoteEventOnReturn = false;
    List<std::string> remoteEventOnReturnNameList;
    bool teleportPlayerOnThrowEnabled = true;  ///< Kept with the weapon; the throw system's own setting rules.
    bool throwWeaponQuicklyAndTeleportIfSurfaceFound = false;
    float extraSpeedOnThrowWeaponQuicklyAndTeleport = 6;
    float trailSpeed = 10;  ///< Divides the frame time in the trail's fade.
    bool useTrailOnThrowReturn = false;

    // Draw and keep events, cutting, attacks
    bool useEventsOnKeepOrDrawMeleeWeapon = false;
    CallbackList<> eventsOnKeepMeleeWeapon;
    CallbackList<> eventsOnDrawMeleeWeapon;
    bool canActivateCuttingMode = false;
    Vec3 cutOverlapBoxSize;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    bool attacksEnabled = true;
    bool useAnimationPercentageDuration = false;  ///< Window delays are fractions of the attack's duration.
    bool useAnimationPercentageOver100 = false;  ///< Those fractions are percentages.
    bool useGeneralDamageTypeID = false;
    int generalDamageTypeID = -1;
    /// In combo order. An attack-list template shares this very list (`meleeWeaponInfo::mainAttackInfoList`), so
    /// both see each other's edits.
    Shared<List<attackInfo>> attackInfoList = engine::makeShared<List<attackInfo>>();
    bool isDualWieldWeapon = false;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    bool useMeleeWeaponAttackInfoTemplate = false;  ///< Kept; the template operations act whenever one is set.
    Shared<meleeWeaponAttackInfo> mainMeleeWeaponAttackInfoTemplate;
    List<Ref<Transform>> raycastCheckTransfromList;  ///< Rays that find the exact point an attack hits.
    List<damageTypeAndReactionInfo> damageTypeAndReactionInfoList;
    Ref<SceneObject> weaponMesh;  ///< Hidden during the draw animation; copied for the sheathed weapon.
    bool useCustomWeaponMeshToInstantiate = false;
    Ref<SceneObject> customWeaponMeshToInstantiate;

    // Deflection, animations, remote events, abilities, extra actions, durability, stats
    bool deflectProjectilesEnabled = false;  ///< The armour surface is on while attacking.
    Ref<armorSurfaceSystem> mainArmoreSurfaceSystem;  ///< A child switched on while the weapon is held.
    bool deflectProjectilesOnBlockEnabled = false;
    bool useDurationToDeflectProjectilesOnBlock = false;
    float durationToDeflecltProjectilesOnBlock = 0;  ///< Seconds.
    bool adjustTriggerScaleValuesEnabled = false;
    Vec3 deflectProjectilesTriggerCenter;
    Vec3 deflectProjectilesTriggerSize;
    Vec3 deflectProjectilesOnBlockTriggerCenter;
    Vec3 deflectProjectilesOnBlockTriggerSize;
    bool useDrawKeepWeaponAnimation = false;
    std::string drawWeaponActionName;
    std::string keepWeaponActionName;
    bool useRemoteEventOnSurfacesDetected = false;
    List<remoteEventOnSurfaceDetectedInfo> remoteEventNameListOnSurfaceDetected;  ///< The names let through.
    bool useAbilitiesListToEnableOnWeapon = false;
    List<std::string> abilitiesListToEnableOnWeapon;  ///< Ability groups switched on at the grab.
    bool useAbilitiesListToDisableOnWeapon = false;
    List<std::string> abilitiesListToDisableOnWeapon;  ///< Ability groups switched off at the drop.
    bool useExtraActions = false;
    int currentExtraActionIndex = 0;
    List<extraActionMeleeWeaponInfo> extraActionMeleeWeaponInfoList;
    bool useObjectDurabilityOnAttack = false;
    float durabilityUsedOnAttack = 1;
    bool useObjectDurabilityOnBlock = false;
    float durabilityUsedOnBlock = 1;
    Ref<durabilityInfo> mainDurabilityInfo;
    bool useObjectStatsSystemEnabled = false;
    Ref<objectStatsSystem> mainObjectStatsSystem;

    // Run state and scene references
    bool keepGrabbedObjectState = false;  ///< Sheathed on the body rather than in the hands; attacks are refused.
    bool objectThrown = false;  ///< Thrown and not yet back.
    bool previousStrafeMode = false;  ///< The strafe state to restore.
    bool secondaryAbilityActive = false;
    Ref<SceneObject> currentCharacter;  ///< Unset when dropped.
    bool useCustomReferencePositionToKeepObjectMesh = false;
    Ref<Transform> customReferencePositionToKeepObjectMesh;  ///< The holder's own pose for the sheathed copy.
    Ref<hitCombat> mainHitCombat;
    Ref<engine::Collider> mainObjectCollider;
    Ref<Transform> objectRotationPoint;  ///< Pivot of the spin in flight.
    Ref<Transform> objectRotationPointParent;
    Ref<Transform> raycastCheckTransfrom;  ///< Origin of the attack sweep.
    Ref<Transform> raycastCheckTransformParent;
    Ref<engine::TrailRenderer> mainTraileRenderer;
    Ref<Transform> attachToCharactersReferenceTransform;  ///< Local pose of a throw stuck in a character.
    Ref<Transform> mainDamagePositionTransform;  ///< Where hits are measured from.
    Ref<Transform> referencePositionToKeepObjectMesh;  ///< Local pose of the sheathed copy on the body.
    Ref<grabPhysicalObjectSystem> mainGrabPhysicalObjectSystem;
    float lastTimeWeaponDropped = 0;  ///< Game time.

    // What inventory and saving ask of a weapon
    std::string getWeaponName() override { return weaponName; }
    bool isMeleeWeapon() override { return true; }

    // Settings
    int getAttackListCount() const { return attackInfoList->count(); }
    Ref<hitCombat> getMainHitCombat() const { return mainHitCombat; }
    void setKeepOrCarryGrabbebObjectState(bool state) { keepGrabbedObjectState = state; }
    bool iskeepGrabbedObjectStateActive() const { return keepGrabbedObjectState; }
    void setObjectThrownState(bool state) { objectThrown = state; }
    bool isObjectThrown() const { return objectThrown; }
    void setPreviousStrafeModeState(bool state) { previousStrafeMode = state; }
    bool wasStrafeModeActivePreviously() const { return previousStrafeMode; }
    void setSecondaryAbilityActiveState(bool state) { secondaryAbilityActive = state; }
    bool isSecondaryAbilityActive() const { return secondaryAbilityActive; }
    void setNewGeneralDamageTypeID(int newID) { generalDamageTypeID = newID; }
    void setCurrentCharacter(Ref<SceneObject> character) { currentCharacter = character; }
    Ref<SceneObject> getCurrentCharacter() const { return currentCharacter; }
    bool isWeaponCarriedByCharacter() const { return bool(currentCharacter); }
    /// Notes the current game time.
    void setLastTimeWeaponDropped();
    float getLastTimeWeaponDropped() const { return lastTimeWeaponDropped; }
    Ref<grabPhysicalObjectSystem> getGrabPhysicalObjectMeleeAttackSystem() const {
        return mainGrabPhysicalObjectSystem;
    }
    void setUseCustomReferencePositionToKeepObjectMesh(bool state, Ref<Transform> reference);
    void enableOrDisableRemoteEventsOnSurfacesDetected(bool state) { useRemoteEventOnSurfacesDetected = state; }
    void setUseObjectDurabilityOnAttackValue(bool state) { useObjectDurabilityOnAttack = state; }
    void setDurabilityUsedOnAttackValue(float amount) { durabilityUsedOnAttack = amount; }
    void setUseObjectDurabilityOnBlockValue(bool state) { useObjectDurabilityOnBlock = state; }
    void setDurabilityUsedOnBlockValue(float amount) { durabilityUsedOnBlock = amount; }

    // Mesh, collider, throw and keep events, trail
    void setMainObjectColliderEnabledState(bool state);
    void enableOrDisableWeaponMeshActiveState(bool state);
    void checkEventOnThrow(bool state);
    void checkEventOnReturn(bool state);
    void checkDisableTrail();
    /// On at full length, off at once, or, while this component is disabled, off by a fade that speeds up.
    void setTrailActiveState(bool state);
    void stopSetTrailActiveStateCoroutine();
    /// Sheathing (true) or drawing.
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state);

    // Projectile deflection
    void setRegularDeflectProjectilesTriggerScaleValues();
    void setBlockDeflectProjectilesTriggerScaleValues();
    void activateReturnProjectilesOnContact();
    void sendReturnProjectilesOnContactInfo(Ref<Transform> playerTransform, Ref<Transform> mainCameraTransform);

    // Remote events on the surfaces hit
    void enableOrDisableRemoteEventsOnSurfacesDetectedElement(bool state, const std::string& remoteEventName);
    void enableRemoteEventsOnSurfacesDetectedElement(const std::string& remoteEventName);
    void disableRemoteEventsOnSurfacesDetectedElement(const std::string& remoteEventName);
    /// An active entry of that name; the filter of the remote events sent to surfaces.
    bool isRemoteEventIncluded(const std::string& remoteEventName) const;
    void enableOrDisableRemoteEventsOnAttackList(bool state);

    // Damage types from consumables
    /// False for a name that no entry has.
    bool setDamageTypeAndReactionInfo(const std::string& newBuffObjectName);
    void stopSetDamageTypeAndReactionInfoCoroutine();

    // Extra actions; the remote events go to the holder's component.
    void setNextExtraActionOnMeleeWeapon(Ref<remoteEventSystem> currentRemoteEventSystem);
    void setNewExtraActionByIndex(int newIndex, Ref<remoteEventSystem> currentRemoteEventSystem);
    void activateCurrentExtraActionOnMeleeWeapon(Ref<remoteEventSystem> currentRemoteEventSystem);
    /// Unset without extra actions or an icon.
    Shared<engine::Texture> getActionIconTexture() const;
    bool checkIfCarryingMeleeWeaponToActivateAction() const;
    void enableOrDisableExtraActionByName(const std::string& actionName, bool state);
    void enableExtraActionByName(const std::string& actionName);
    void disableExtraActionByName(const std::string& actionName);

    // Durability, through the durability component while one of the two flags is set
    /// True when the weapon is now broken.
    bool checkDurabilityOnAttack(float extraMultiplier);
    bool checkDurabilityOnBlock(float extraMultiplier);
    void updateDurabilityAmountState();
    /// -1 while the weapon uses no durability.
    float getDurabilityAmount();
    void initializeDurabilityValue(float newAmount);
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void addObjectStatsToMainManager();
    // Set-up operations of the weapon tools; the durability ones reach the durability component only while the weapon
    // uses durability.
    void setObjectNameFromEditor(const std::string& newName);
    void setDurabilityAmountFromEditor(float amount);
    void setMaxDurabilityAmountFromEditor(float amount);
    void setUseObjectDurabilityOnAttackValueFromEditor(bool state);
    void setDurabilityUsedOnAttackValueFromEditor(float amount);
    void setUseObjectDurabilityOnBlockValueFromEditor(bool state);
    void setDurabilityUsedOnBlockValueFromEditor(float amount);

    // Attack-list templates
    void copyWeaponInfoToTemplate(bool settingInfoOnEditorTime);
    void copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime);
    void setNewMeleeWeaponAttackInfoTemplate(Shared<meleeWeaponAttackInfo> newMeleeWeaponAttackInfo,
                                             bool settingInfoOnEditorTime);

private:
    bool usesDurability() const { return useObjectDurabilityOnAttack || useObjectDurabilityOnBlock; }
    Routine fadeTrail();
    Routine expireDamageType(int entryIndex);

    RoutineHandle trailCoroutine;
    RoutineHandle damageTypeCoroutine;
};

}  // namespace Velmora
