#pragma once

#include <string>

#include "engine/Physics/RayHit.h"
#include "engine/Scene/Layers.h"
#include "framework/Audio/AudioElement.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/Framework.h"

namespace engine {
class BoxCollider;
class RawPicture;
class Rigidbody;
class Texture;
}  // namespace engine

namespace Velmora {

class dualWieldMeleeWeaponObjectSystem;
class findObjectivesSystem;
class grabObjects;
class grabPhysicalObjectSystem;
class healthManagement;
class hitCombat;
class matchPlayerToTargetSystem;
class meleeAttackSurfaceInfo;
class meleeCombatThrowReturnWeaponSystem;
class meleeWeaponAttackInfo;
class meleeWeaponsGrabbedManager;
class sliceSystem;
class staminaSystem;

/// The character's side of melee weapons held in the hands: it equips the weapon that the grabber hands it, plays the
/// attacks of the weapon's list with their timed damage windows, gives each blow its sound, particles, push, cut,
/// life steal and wear, blocks with the weapon or a carried shield, plays the draw and sheathe animations, and passes
/// the throw inputs on. It has no update of its own: input, other components and its own routines drive it.
class grabbedObjectMeleeAttackSystem : public engine::Component {
public:
    using attackInfo = grabPhysicalObjectMeleeAttackSystem::attackInfo;
    using damageTriggerActiveInfo = grabPhysicalObjectMeleeAttackSystem::damageTriggerActiveInfo;

    /// A damage event of a weapon type, fired when the blow of the attack whose trigger id is `damageInfoID` hurts.
    struct eventOnDamageInfo {
        int damageInfoID = 0;
        CallbackList<> eventOnDamageDetected;
        bool useRemoteEvent = false;  ///< Also calls the remote events below on the object hit.
        List<std::string> remoteEventNameList;
    };

    /// The events of a ranged attack of a melee weapon, fired by the damage windows that name its id.
    struct rangeAttackInfo {
        int rangeAttackID = 0;
        CallbackList<> eventOnRangeAttack;
        CallbackList<> eventOnDisableRangeAttack;
    };

    /// The sounds, particles and bounce of one surface name.
    struct surfaceInfoOnMeleeAttack {
        std::string surfaceName;  ///< Matched exactly against the surface found.
        bool useSoundsListOnOrder = false;  ///< Off: at random.
        int currentSoundIndex = 0;  ///< The last sound played in order.
        List<Shared<engine::AudioClip>> soundsList;
        List<Audio::AudioElement> soundsAudioElements;  ///< Made from `soundsList` at start.
        bool useParticlesOnSurface = false;
        Ref<SceneObject> particlesOnSurface;  ///< Template of the effect at the hit point.
        bool surfaceActivatesBounceOnCharacter = false;
        CallbackList<> eventOnBounceCharacter;  ///< A recoil, say.
        bool stopAttackOnBounce = false;  ///< Kept for content; nothing here acts on it.
    };

    /// The settings of one weapon type, chosen by the weapon's `weaponInfoName`.
    struct grabbedWeaponInfo {
        std::string Name;

        // Movement while held.
        bool setNewIdleID = false;
        int idleIDUsed = 0;
        bool useStrafeMode = false;
        int strafeIDUsed = 0;
        bool setPreviousStrafeModeOnDropObject = false;  ///< The drop restores the strafe mode from before the grab.
        bool previousStrafeMode = false;  ///< Run time.
        bool activateStrafeModeOnLockOnTargetActive = false;
        bool deactivateStrafeModeOnLockOnTargetDeactivate = false;  ///< Kept for content; nothing acts on it.
        bool toggleStrafeModeIfRunningActive = false;  ///< Running switches strafe off.
        bool setSprintEnabledStateWithWeapon = false;
        bool sprintEnabledStateWithWeapon = false;
        bool setNewCrouchID = false;
        int crouchIDUsed = 0;
        bool setNewMovementID = false;
        int movementIDUsed = 0;

        // Shield.
        bool weaponCanUseShield = false;
        int shieldID = 0;  ///< Not used by the block.
        std::string regularMovementBlockShieldActionName;  ///< Custom action of the shield stance while moving freely.
        int strafeMovementBlockShieldID = 0;  ///< Strafe id of the shield stance; 0 or less keeps the current one.
        int shieldIDFreeMovement = 0;  ///< Hit-reaction block id with a shield.
        int shieldIDStrafeMovement = 0;  ///< The same in strafe mode.
        bool isEmptyWeaponToUseOnlyShield = false;  ///< The empty weapon drawn to hold a shield alone.

        // Grab, drop, draw and keep events.
        bool useEventsOnGrabDropObject = false;
        CallbackList<> eventOnGrabObject;
        CallbackList<> eventOnDropObject;
        bool useEventsOnKeepOrDrawMeleeWeapon = false;
        CallbackList<> eventsOnKeepMeleeWeapon;
        CallbackList<> eventsOnDrawMeleeWeapon;
        bool useRemoteEventsOnGrabObject = false;
        List<std::string> remoteEventOnGrabObject;  ///< Called on the weapon object.
        bool useRemoteEventsOnDropObject = false;
        List<std::string> remoteEventOnDropObject;

        // Attacks and damage.
        bool attacksCantBeBlocked = false;
        List<int> attackIDCantBeBlockedList;  ///< Empty: every attack; else only these trigger ids.
        bool useEventsOnDamageDetected = false;
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        engine::LayerMask layerToUseRemoteEventsOnDamage;  ///< Only objects of these layers get the remote events.
        List<eventOnDamageInfo> eventOnDamageInfoList;
        bool getHealthFromDamagingObjects = false;
        float healthFromDamagingObjectsMultiplier = 1;
        bool getHealthFromBlocks = false;
        float healthAmountFromBlocks = 1;
        bool getHealthFromPerfectBlocks = false;
        float healthAmountFromPerfectBlocks = 1;
        bool useRangeAttackID = false;
        List<rangeAttackInfo> rangeAttackInfoList;
        bool useEventsOnPressDownState = false;
        CallbackList<> eventOnPressDownState;
        bool useEventsOnPressUpState = false;
        CallbackList<> eventOnPressUpState;
        bool useEventsOnDeflectProjectile = false;
        CallbackList<> eventsOnDeflectProjectile;
        bool ignoreParryOnPerfectBlock = false;  ///< The hit reactions skip the parry while held.

        // Poses.
        bool useCustomGrabbedWeaponReferencePosition = false;
        Ref<Transform> customGrabbedWeaponReferencePosition;  ///< Local pose of the weapon in the hand.
        bool useCustomReferencePositionToKeepObjectMesh = false;
        Ref<Transform> customReferencePositionToKeepObjectMesh;  ///< Pose of the sheathed mesh, handed to the weapon.
        bool useCustomReferencePositionToKeepObject = false;
        Ref<Transform> customReferencePositionToKeepObject;  ///< Local pose of the sheathed weapon.

        // Attack-list templates.
        bool useMeleeWeaponAttackInfoList = false;
        bool setInitialWeaponAttackInfoList = false;
        int initialWeaponAttackInfoListIndex = 0;
        List<Shared<meleeWeaponAttackInfo>> meleeWeaponAttackInfoList;

        bool useEventOnEmptyDurability = false;
        CallbackList<> eventOnEmptyDurability;
    };

    // Attacks: settings.
    bool grabbedObjectMeleeAttackEnabled = true;  ///< Weapons can become current at all.
    bool useAttackTypes = false;  ///< Requests name an attack type; off, the list plays in order.
    float generalAttackDamageMultiplier = 1;
    List<std::string> meleeAttackTypes;  ///< The attack type names the character knows.
    bool playerOnGroundToActivateAttack = true;  ///< Off: attacks in the air are allowed, as air attacks.
    bool useStaminaOnAttackEnabled = true;
    std::string attackStaminaStateName = "Melee Attack With Grabbed Object";
    float generalStaminaUseMultiplier = 1;  ///< 0 also lifts the refusal for want of stamina.
    bool useMatchTargetSystemOnAttack = false;  ///< Moves the character toward its target as an attack starts.
    bool ignoreAttackSettingToMatchTarget = false;  ///< Matches on every attack, whatever it says.
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    bool checkSurfacesWithCapsuleRaycastEnabled = true;  ///< Allows the capsule sweep of windows that ask for it.
    Ref<Transform> parentToPlaceTriggerInFrontOfCharacter;  ///< Unset: the character's own transform.
    std::string cancelBlockReactionStateName = "Disable Has Exit Time State";  ///< Animator bool that cuts a reaction.
    bool useEventsOnAttack = false;
    CallbackList<> eventOnAttackStart;
    CallbackList<> eventOnAttackEnd;
    bool useEventsOnAttackCantBeBlocked = false;
    CallbackList<> eventOnAttackCantBeBlocked;
    bool showDebugPrint = false;
    bool showDebugDraw = false;

    // Surfaces, sounds, cuts, life steal and wear: settings.
    bool checkSurfaceInfoEnabled = true;
    std::string surfaceInfoOnMeleeAttackNameForNotFound = "Regular";  ///< A character or vehicle without a surface.
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";  ///< Nothing hit.
    List<surfaceInfoOnMeleeAttack> surfaceInfoOnMeleeAttackList;
    Ref<engine::AudioSource> mainAudioSource;  ///< Given to every surface sound at start.
    bool ignoreCutModeOnMeleeWeaponAttack = true;  ///< Attacks never cut meshes.
    Ref<sliceSystem> mainSliceSystem;
    bool ignoreGetHealthFromDamagingObjectsOnWeaponInfo = true;  ///< Ignores the attack's own life steal.
    bool ignoreGetHealthFromDamagingObjects = true;  ///< Ignores the weapon type's life steal.
    bool checkDurabilityOnAttackEnabled = false;
    float generalAttackDurabilityMultiplier = 1;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    CallbackList<> eventOnDurabilityEmptyOnMeleeWeapon;

    // Blocking and shields: settings.
    bool blockModeEnabled = true;
    float generalBlockProtectionMultiplier = 1;
    std::string mainMeleeCombatAxesInputName = "Grab Objects";  ///< Input group of the block button.
    std::string mainMeleeCombatBlockInputName = "Block Attack";
    bool shieldCanBeUsedWithoutMeleeWeapon = false;  ///< Through an empty weapon type.
    Ref<Transform> shieldLeftHandMountPoint;  ///< Holds a drawn shield.
    Ref<Transform> shieldBackMountPoint;  ///< Holds a sheathed shield.
    CallbackList<> eventToActivateMeleeModeWhenUsingShieldWithoutMeleeWeapon;
    bool checkDurabilityOnBlockEnabled = false;
    float generalBlockDurabilityMultiplier = 1;
    bool useEventOnDurabilityEmptyOnBlock = false;
    CallbackList<> eventOnDurabilityEmptyOnBlock;
    bool useEventsOnBlockDamage = false;
    CallbackList<> eventOnBlockActivate;
    CallbackList<> eventOnBlockDeactivate;
    bool useEventToActivateParryStateIfAttackInProcess = false;
    CallbackList<> eventToActivateParryStateIfAttackInProcess;  ///< During an attack or just after it.
    Ref<playerInputManager> playerInput;
    Ref<Transform> mainCameraTransform;

    // Equipping: settings and the character's parts.
    bool canGrabMeleeObjectsEnabled = true;
    bool disableGrabObjectsInputWhenCarryingMeleeWeapon = false;
    bool useThrowReturnMeleeWeaponSystemEnabled = false;
    bool useCustomLayerToDetectSurfaces = false;
    engine::LayerMask customLayerToDetectSurfaces;  ///< Replaces the weapon trigger's mask on equip.
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;  ///< Tags the weapon trigger ignores.
    List<Shared<grabbedWeaponInfo>> grabbedWeaponInfoList;  ///< One per weapon type.
    bool weaponsCanBeStolenFromCharacter = true;
    bool hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon = false;
    CallbackList<> eventOnHideInventoryQuickAccessSlots;
    CallbackList<> eventOnShowInventoryQuickAccessSlots;
    bool useEventsOnGrabDropObject = false;
    CallbackList<> eventOnGrabObject;
    CallbackList<> eventOnDropObject;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<playerController> mainPlayerController;
    Ref<grabObjects> mainGrabObjects;
    Ref<healthManagement> mainHealth;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<meleeCombatThrowReturnWeaponSystem> mainMeleeCombatThrowReturnWeaponSystem;
    Ref<staminaSystem> mainStaminaSystem;

    // Draw and sheathe: settings.
    bool ignoreUseDrawKeepWeaponAnimation = false;  ///< Weapons with draw and sheathe animations skip them.

    // Extra actions and cutting mode: settings.
    bool showExtraActionIconTexture = false;
    Ref<SceneObject> extraActionIconGameObject;
    Ref<engine::RawPicture> extraActionRawImage;
    bool cuttingModeEnabled = true;
    CallbackList<> eventOnCuttingModeStart;
    CallbackList<> eventOnCuttingModeEnd;

    // The current weapon.
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;  ///< Unset while unarmed.
    Ref<Transform> currentGrabbedObjectTransform;  ///< The weapon in the hands; unset without one.
    Ref<engine::Rigidbody> currentObjectRigidbody;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;
    Shared<grabbedWeaponInfo> currentGrabbedWeaponInfo;  ///< Unset while unarmed or when no type matches.
    bool removeWeaponsFromManager = true;  ///< Off: a release keeps the weapon carried and thrown.
    bool previousStrafeMode = false;
    float lastTimeDrawMeleeWeapon = -1;  ///< Game time; -1 while unarmed.
    int currentAttackInfoTemplateIndex = 0;
    bool ignoreParryOnPerfectBlock = false;
    bool grabbedObjectMeleeAttackActive = false;  ///< A melee weapon is current.
    bool carryingObject = false;  ///< The current weapon is held.
    bool objectThrown = false;  ///< The weapon was thrown and is away.

    // The damage trigger of the current weapon.
    Ref<hitCombat> currentHitCombat;
    bool isDualWieldWeapon = false;
    Ref<hitCombat> dualWieldHitCombat;
    Ref<dualWieldMeleeWeaponObjectSystem> mainDualWieldMeleeWeaponObjectSystem;
    Vec3 originalHitCombatColliderSize;  ///< Captured on equip.
    Vec3 originalHitCombatColliderCenter;
    Vec3 originalHitCombatColliderPosition;  ///< Local position under the rotation point.
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    bool hitCombatParentChanged = false;  ///< Moved onto a limb or in front of the character.
    Ref<Transform> objectRotationPoint;  ///< Home parent of the trigger.
    Ref<Transform> raycastCheckTransfrom;  ///< Origin of the capsule sweep.
    float capsuleCastRadius = 0;
    float capsuleCastDistance = 0;
    List<engine::RayHit> hits;  ///< Of the last capsule sweep.
    Vec3 currentRayOriginPosition;
    Vec3 currentRayTargetPosition;
    Vec3 rayDirection;
    Vec3 point1;
    Vec3 point2;
    float distanceToTarget = 0;
    List<Ref<SceneObject>> detectedObjectsOnReturn;  ///< Handed to the trigger by the sweep in this window.

    // Attack state.
    bool attackInProcess = false;
    bool damageTriggerInProcess = false;
    int currentAttackIndex = 0;  ///< The next attack of the list.
    int attackListCount = 0;
    /// The attack being played or last played is entry `currentAttackInfoIndex` of this list, which the weapon may
    /// share with other weapons; -1 before the first attack.
    Shared<List<attackInfo>> currentAttackInfoList;
    int currentAttackInfoIndex = -1;
    float lastTimeAttackActive = 0;  ///< Game time.
    float lastTimeAttackComplete = 0;  ///< Game time; also set on cancel.
    float currentWaitTimeToNextAttack = 0;  ///< The cool-down `canActivateAttack` reports; 0 is none.
    float lastTimeDamageTriggerActivated = 0;
    bool attackActivatedOnAir = false;
    bool currentAttackCanBeBlocked = false;
    bool meleeAttackInputPaused = false;
    bool attackInputPausedForStamina = false;
    List<int> meleeAttackTypesAmount;  ///< Per entry of `meleeAttackTypes`, the current weapon's attacks of it.
    bool checkingDamageDetectionOnDualWieldTriggerActive = false;  ///< The message came from the second blade.
    bool checkingNoDamageDetectionOnDualWieldTriggerActive = false;

    // Surface state.
    float lastTimeSurfaceAudioPlayed = 0;
    int lastSurfaceDetecetedIndex = -1;  ///< Of the surface record last heard; -1 since the attack started.
    bool meleeAttackSoundPaused = false;
    engine::LayerMask currentLayerMaskToCheck;
    bool cutActivatedOnAttackChecked = false;
    float lastTimeCutActiveOnAttack = 0;  ///< 0: no cut yet.

    // Block and shield state.
    bool blockActive = false;
    bool blockActivePreviously = false;  ///< Raise the block again when the attack or the input pause ends.
    bool reducedBlockDamageProtectionActive = false;
    bool canCancelBlockToStartAttackActive = false;
    bool blockInputPaused = false;
    bool shieldActive = false;  ///< The current shield is drawn.
    bool carryingShield = false;
    std::string currentShieldName;
    Ref<SceneObject> currentShieldGameObject;
    Ref<Transform> currentShieldHandMountPointTransformReference;
    Ref<Transform> currentShieldBackMountPointTransformReference;
    bool getHealthFromPerfectBlocksActive = false;
    float healthAmountFromPerfectBlocksValue = 1;
    bool deflectProjectilesEnabled = false;  ///< Copied from the weapon on equip.
    bool deflectProjectilesOnBlockEnabled = false;

    // Draw and sheathe state.
    bool checkDrawKeepWeaponAnimationPauseState = false;  ///< Swallows the next animation step.
    Ref<grabPhysicalObjectMeleeAttackSystem> lastMeleeWeaponSystemUsed;  ///< Whose draw ended last.
    std::string lastKeepWeaponActionName;
    Ref<Transform> lastWeaponParent;
    Vec3 lastWeaponLocalPosition;
    Vec3 lastWeaponLocalEuler;

    // Extra actions, cutting mode and throws: state.
    bool cuttingModeActive = false;
    bool throwWeaponActionPaused = false;

    // Attacks.
    void activateGrabbedObjectMeleeAttack(const std::string& attackType);
    bool canActivateAttack();
    /// Not busy with a device or a menu, and no unarmed attack running.
    bool canUseWeaponsInput();
    bool isAttackInProcess();
    /// The attack being played or last played; null before the first one.
    attackInfo* currentAttackInfo();
    List<int> getMeleeAttackTypesAmount();
    bool isActionActive();
    void inputSetPressDownState();
    void inputSetPressUpState();
    void setPressDownState();
    void setPressUpState();
    void stopActivateGrabbedObjectMeleeAttackCoroutine();
    void stopActivateDamageTriggerCoroutine();
    void stopActivateDamageDualWieldTriggerCoroutine();
    /// Opens the windows of the attack again when its animation starts over.
    void resetActivateDamageTriggerCoroutine();
    void disableCurrentAttackInProcess();
    /// Every attack state back to rest.
    void resumeState();
    void setMeleeAttackInputPausedState(bool state);
    void disableMeleeAttackInputPausedStateWithDuration(float pauseDuration);
    void stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    void setAttackInputPausedForStaminaState(bool state);
    void setGeneralAttackDamageMultiplierValue(float value);
    void setUseStaminaOnAttackEnabledState(bool state);
    void setGeneralStaminaUseMultiplierValue(float value);
    float getGeneralStaminaUseMultiplier();
    void setHitCombatScale(Vec3 newScale);
    void setHitCombatOffset(Vec3 newOffset);
    void setOriginalHitCombatScale();
    void setOriginalHitCombatOffset();
    void checkSurfacesDetectedRaycast(float capsuleRadius, bool enableMainHitCombat);
    /// Messages of the weapon's damage trigger.
    void setDamageDetectedOnTriggerById(int attackID);
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected);
    void setDamageDetectedOnDualWieldTriggerById(int attackID);
    void setNoDamageDetectedOnDualWieldTriggerById(Ref<SceneObject> objectDetected);
    void addEventOnDamageInfoList(const std::string& weaponTypeName);

    // Surfaces.
    void InitializeAudioElements();
    void checkSurfaceFoundOnAttack(bool surfaceLocated);
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated, Vec3 attackPosition,
                                            Vec3 attackNormal, bool ignoreBounceEvent, bool ignoreSoundOnSurface);
    void checkDurabilityOnAttackOnCurrentWeapon(bool ignoreDurability, float extraDurabilityMultiplier);
    void setMeleeAttackSoundPausedState(bool state);
    void setIgnoreCutModeOnMeleeWeaponAttackState(bool state);
    void setCheckDurabilityOnAttackEnabledState(bool state);
    void setGeneralAttackDurabilityMultiplier(float value);
    // Setup hooks that change nothing in a played game.
    void setCheckDurabilityOnAttackEnabledStateFromEditor(bool state);
    void setCheckDurabilityOnBlockEnabledStateFromEditor(bool state);
    void setGeneralAttackDurabilityMultiplierFromEditor(float value);
    void setGeneralBlockDurabilityMultiplierFromEditor(float value);
    void setUseMatchTargetSystemOnAttackStateFromEditor(bool state);
    void setIgnoreCutModeOnMeleeWeaponAttackStateFromEditor(bool state);
    void setCustomIgnoreTagsForCharacterFromEditor();
    void updateComponent();

    // Blocking and shields.
    void inputActivateBlock();
    void inputDeactivateBlock();
    void disableBlockActiveState();
    void setBlockActiveState(bool state);
    void disableBlockState();
    void disableBlockStateInProcess();
    void checkIfBlockActive();
    void checkIfBlockInputIsCurrentlyInUse();
    void updateRegularBlockDamageProtectionValue();
    void updateReducedBlockDamageProtectionValue();
    void setBlockDamageProtectionValue(bool reduced);
    void setBlockInputPausedState(bool state);
    void disableBlockInputPausedStateWithDuration(float pauseDuration);
    void stopDisableBlockInputPausedStateWithDurationCoroutine();
    void setCanCancelBlockToStartAttackActiveState(bool state);
    void checkDisableHasExitTimeAnimator();
    bool isBlockActive();
    void setBlockModeEnabledState(bool state);
    void setGeneralBlockProtectionMultiplierValue(float value);
    void setCheckDurabilityOnBlockEnabledState(bool state);
    void setGeneralBlockDurabilityMultiplier(float value);
    void setGetHealthFromPerfectBlocksActiveState(bool state);
    void setHealthAmountFromPerfectBlocksValue(float value);
    void checkOnAttackBlocked();
    void checkOnAttackBlockedPerfectly();
    void checkDurabilityOnBlock();
    void checkIfActivateParryStateIfAttackInProcess();
    void setShieldInfo(const std::string& newShieldName, Ref<SceneObject> newShieldGameObject,
                       Ref<Transform> newShieldHandMountPointTransformReference,
                       Ref<Transform> newShieldBackMountPointTransformReference, bool state);
    void setShieldActiveState(bool state);
    void checkIfCarryingShieldActive();
    void setShieldActiveFieldValueDirectly(bool state);
    void drawOrSheatheShield(bool state);
    void setShieldParentState(bool state);
    void disableShieldBlockActive();
    std::string getEmptyWeaponToUseOnlyShield();
    void updateShieldStateOnAnimator();
    void updateBlockShieldState();
    void checkSetArmorActiveState(bool state);
    void checkSetArmorActiveOnBlockState(bool state);
    void activateReturnProjectilesOnContact();

    // Equipping.
    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem);
    /// Equips the weapon; unset releases the current one.
    void setNewGrabPhysicalObjectMeleeAttackSystem(Ref<grabPhysicalObjectMeleeAttackSystem> newWeapon);
    void removeGrabPhysicalObjectMeleeAttackSystem();
    void checkGrabbedWeaponInfoStateAtStart(const std::string& weaponInfoName, bool checkIfWeaponThrown);
    void checkGrabbedWeaponInfoStateAtEnd();
    void setAttackInfoTemplateByIndex(int index);
    void setNewMeleeWeaponAttackInfoTemplate(const std::string& templateName);
    void setNextMeleeWeaponAttackInfoTemplate();
    void inputSetNextMeleeWeaponAttackInfoTemplate();
    void checkEventOnGrabDropObject(bool state);
    void checKEventsHideShowInventoryQuickAccessSlots(bool state);
    /// Fires the grab events again while a weapon is held.
    void checkEventsIfObjectGrabbed();
    void setRemoteEventOnCurrentMeleeWeapon(const std::string& remoteEventName);
    void setRemoteEventsOnCurrentMeleeWeapon(List<std::string> remoteEventNames, Ref<SceneObject> objectToCall);
    void setGrabbedObjectClonnedColliderEnabledState(bool state);
    void setRemoveWeaponsFromManagerState(bool state);
    bool dropMeleeWeaponsExternally();
    void dropMeleeWeaponsExternallyWithoutResult();
    void dropMeleeWeaponsExternallyWithoutResultAndDestroyIt();
    void drawNextWeaponAvailable();
    void drawRandomWeaponFromPrefabList(const std::string& previousWeaponName);
    int getCurrentNumberOfWeaponsAvailable();
    bool checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName);
    void repairObjectFully(const std::string& weaponName);
    bool canWeaponsBeStolenFromCharacter();
    void setCanWeaponsBeStolenFromCharacter(bool state);
    /// Empty without a current melee weapon.
    std::string getCurrentMeleeWeaponName();
    std::string getCurrentMeleeWeaponTypeName();
    bool isSecondaryAbilityActiveOnCurrentWeapon();
    bool setDamageTypeAndReactionInfo(const std::string& newBuffObjectName);
    bool isGrabbedObjectMeleeAttackEnabled();
    bool isCanGrabMeleeObjectsEnabled();
    Ref<Transform> getRightHandMountPoint();
    Ref<Transform> getLeftHandMountPoint();
    bool isCarryingObject();
    Ref<grabPhysicalObjectMeleeAttackSystem> getCurrentGrabPhysicalObjectMeleeAttackSystem();
    Ref<Transform> getCurrentGrabbedObjectTransform();
    float getLastTimeDrawMeleeWeapon();
    Ref<Transform> getCharacterHumanBone(int bone);
    void setStrafeModeOnAISystemState(bool state);
    void setStrafeModeState(bool state, int strafeID);
    void setCurrentCrouchIDValue(int crouchID);
    bool isStrafeModeActive();
    int getCurrentStrafeID();
    int getCurrentCrouchID();
    void checkLookAtTargetActiveState();
    void checkLookAtTargetDeactivateState();

    // Draw and sheathe.
    void activateStartDrawAnimation();
    void activateEndDrawAnimation();
    void activateStartKeepAnimation();
    void removeDrawKeepWeaponAnimationInfo();
    void placeLastWeaponOnCharacterHand();
    void activateEndKeepAnimation();
    void setCheckDrawKeepWeaponAnimationPauseState(bool state);
    void enableOrDisableWeaponMeshActiveState(bool state);
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    void checkGrabbedMeleeWeaponLocalPositionRotationValues();
    void checkKeepMeleeWeaponLocalPositionRotationValues();
    Ref<Transform> getCustomGrabbedWeaponReferencePosition();
    Ref<Transform> getCustomReferencePositionToKeepObject();
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool keeping);
    // Each acts only while the carried-weapons manager is active.
    void drawOrKeepMeleeWeapon();
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    // These always pass on.
    void checkToKeepWeapon();
    void checkToKeepWeaponWithoutCheckingInputActive();

    // Extra actions, cutting mode and throws.
    void inputSetNextExtraActionOnMeleeWeapon();
    void inputActivateCurrentExtraActionOnMeleeWeapon();
    void enableExtraActionByName(const std::string& actionName);
    void disableExtraActionByName(const std::string& actionName);
    void enableOrDisableExtraActionByName(const std::string& actionName, bool state);
    void setCurrentExtraActionTexture(Shared<engine::Texture> texture);
    void disableExtraActionIconGameObject();
    void inputEnableOrDisableCuttingMode();
    void enableOrDisableCuttingMode(bool state);
    void setCuttingModeEnabledState(bool state);
    void checkObjectsDetectedOnCuttingMode();
    void inputThrowOrReturnObject();
    void inputPressDownThrowObject();
    void inputPressUpThrowObject();
    void inputActivateTeleport();
    void setThrowObjectEnabledState(bool state);
    void setReturnObjectEnabledState(bool state);
    void setApplyDamageOnSurfaceDetectedOnReturnEnabledState(bool state);
    void setApplyDamageOnObjectReturnPathEnabledState(bool state);
    void setGeneralDamageMultiplierOnObjectReturnValue(float value);
    void setGeneralDamageMultiplierOnReturnPathValue(float value);
    void setGeneralDamageOnSurfaceDetectedOnThrowValue(float value);
    void setThrowObjectInputPausedForStaminaState(bool state);
    void setThrowWeaponActionPausedState(bool state);
    void setObjectThrownState(bool state);
    bool isCurrentWeaponThrown();
    bool isObjectThrownTravellingToTarget();
    /// Game time the weapon was last thrown; 0 without the throw component.
    float getLastTimeObjectThrown();
    /// Game time the thrown weapon came back; 0 without the throw component.
    float getLastTimeObjectReturn();

protected:
    void onStart() override;

private:
    // Attack steps.
    void setNextAttackIndex();
    Routine activateGrabbedObjectMeleeAttackCoroutine();
    Routine activateDamageTriggerCoroutine(bool enableMainHitCombat);
    Routine disableMeleeAttackInputPausedStateWithDurationCoroutine(float pauseDuration);
    void switchDamageTrigger(bool enableMainHitCombat, bool state);
    void placeHitCombatOnOriginalParent();
    void fireRangeAttackEvents(int rangeAttackID, bool enable);
    void handleDamageDetected(int attackID, bool dualWield);
    // Surface steps.
    void applyHitEffects(const attackInfo* attack, Ref<dualWieldMeleeWeaponObjectSystem> secondBlade,
                         Ref<SceneObject> objectHit);
    void healFromLastDamage(float multiplier);
    void pushObjectHit(Ref<SceneObject> objectHit);
    void callSurfaceRemoteEvents(meleeAttackSurfaceInfo& surface, Ref<SceneObject> objectHit);
    // Block steps.
    Routine disableBlockInputPausedStateWithDurationCoroutine(float pauseDuration);
    Routine checkDisableHasExitTimeAnimatorCoroutine();
    // Equip steps.
    void equipWeapon(Ref<grabPhysicalObjectMeleeAttackSystem> newWeapon);
    void undoWeaponType(Ref<grabPhysicalObjectMeleeAttackSystem> weapon);
    void applyStrafeMode(bool state);
    // Draw and throw steps.
    bool isWeaponAnimated(const grabPhysicalObjectMeleeAttackSystem& weapon) const;
    bool throwComponentInUse() const;
    Shared<grabbedWeaponInfo> findWeaponType(const std::string& typeName);

    bool surfaceCheckAfterDamage = false;  ///< The surface check runs for a blow that did damage.

    RoutineHandle attackCoroutine;
    RoutineHandle damageTriggerCoroutine;
    RoutineHandle damageTriggerDualWieldCoroutine;
    RoutineHandle meleeAttackInputPausedCoroutine;
    RoutineHandle blockInputPausedCoroutine;
    RoutineHandle cancelBlockReactionCoroutine;
};

}  // namespace Velmora
