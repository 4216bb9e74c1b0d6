#pragma once

#include <functional>

#include "engine/Physics/RayHit.h"
#include "framework/Framework.h"
#include "framework/Weapons/IKWeaponInfo.h"
#include "framework/Weapons/weaponObjectInfo.h"

namespace engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace Velmora {

class BezierSpline;
class playerWeaponSystem;
class playerWeaponsManager;
class weaponAnimatorSystem;
class weaponAttachmentSystem;

/// The handling half of one fire weapon: where the weapon sits against the character in every situation (holstered,
/// carried, aimed, pulled back from a wall, jumping, crouching), which hand and elbow goals the character's IK follows,
/// and how the weapon moves between those places. Its firing half is the `playerWeaponSystem` on the weapon object.
class IKWeaponSystem : public weaponObjectInfo {
public:
    /// The camera shake of one shot.
    struct weaponShotShakeInfo {
        float shotForce = 0;  ///< Frequency of the shake on every axis.
        float shakeSmooth = 0;  ///< Follow rate per second.
        float shakeDuration = 0;  ///< Seconds.
        Vec3 shakePosition;  ///< Metres per local axis; first person only.
        Vec3 shakeRotation;  ///< Degrees per axis.
    };

    /// The sway and bob of the weapon mesh in one view, walking or running.
    struct weaponSwayInfo {
        bool useSway = false;  ///< Off switches sway off.
        bool usePositionSway = false;
        float swayPositionVertical = 0.02f;
        float swayPositionHorizontal = 0.03f;
        float swayPositionMaxAmount = 0.03f;
        float swayPositionSmooth = 2;
        float resetSwayPositionSmooth = 2;
        bool useRotationSway = false;
        float swayRotationVertical = 20;  ///< Degrees per unit of camera input.
        float swayRotationHorizontal = 30;
        float swayRotationSmooth = 3;
        float resetSwayRotationSmooth = 3;
        bool useBobPosition = false;
        Vec3 bobPositionSpeed{5, 10, 3};  ///< Radians a second.
        Vec3 bobPositionAmount{0.01f, 0.05f, 0.05f};
        bool useInputMultiplierForBobPosition = false;
        bool useBobRotation = false;
        float bobRotationVertical = 15;
        float bobRotationHorizontal = 10;
        bool useInputMultiplierForBobRotation = false;
        Vec3 movingExtraPosition;
        float swayPositionRunningMultiplier = 1;
        float swayRotationRunningMultiplier = 1;
        float bobPositionRunningMultiplier = 1;
        float bobRotationRunningMultiplier = 1;
        float swayPositionPercentageAiming = 0;
        float swayRotationPercentageAiming = 0;
        float bobPositionPercentageAiming = 0;
        float bobRotationPercentageAiming = 0;
        bool useSwayPositionClamp = false;
        Vec2 swayPositionHorizontalClamp;
        Vec2 swayPositionVerticalClamp;
        bool useSwayRotationClamp = false;
        Vec2 swayRotationClampX{-20, 20};
        Vec2 swayRotationClampZ{-15, 15};
        float minMouseAmountForSway = 0.2f;
    };

    // Links and view records
    Shared<IKWeaponInfo> thirdPersonWeaponInfo =
        engine::makeShared<IKWeaponInfo>();  ///< Poses and handling in third person.
    Shared<IKWeaponInfo> firstPersonWeaponInfo = engine::makeShared<IKWeaponInfo>();
    Ref<SceneObject> weaponGameObject;  ///< Carries this weapon's `playerWeaponSystem`.
    Ref<SceneObject> player;  ///< The character.
    Ref<playerWeaponSystem> weaponSystemManager;  ///< Its firing part.
    Ref<playerWeaponsManager> weaponsManager;  ///< The character's weapons.
    Ref<Transform> weaponTransform;  ///< Of `weaponGameObject`; every motion moves it.
    LayerMask layer;  ///< Hit by the surface ray.
    Ref<Transform> rightHandMountPoint;  ///< Parents the weapon while it hangs in the right hand.
    Ref<Transform> leftHandMountPoint;
    Ref<Transform> newWeaponParent;  ///< Where the weapon hangs in a hand.
    Ref<Transform> mainWeaponMeshTransform;  ///< The firing part's weapon mesh; sway moves it.
    bool weaponsManagerLocated = false;

    // Settings read by the weapon manager, the firing part and the upper-body aim
    bool headLookWhenAiming = false;
    float headLookSpeed = 0;
    Ref<Transform> headLookTarget;
    bool canAimInFirstPerson = false;
    float extraRotation = 0;  ///< Degrees of upper-body turn while aiming.
    float aimFovValue = 0;  ///< Degrees of the camera while aiming.
    float aimFovSpeed = 0;
    bool useLowerRotationSpeedAimed = false;
    float verticalRotationSpeedAimedInFirstPerson = 4;
    float horizontalRotationSpeedAimedInFirstPerson = 4;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    bool hideWeaponIfKeptInThirdPerson = false;  ///< The mesh is hidden while holstered in third person.
    bool canBeDropped = true;
    bool canUnlockCursor = false;
    bool canUnlockCursorOnThirdPerson = false;
    bool disableHUDWhenCursorUnlocked = false;
    bool setNewAnimatorWeaponID = false;
    int newAnimatorWeaponID = 0;  ///< The animator's weapon ID while carried in third person.
    bool setNewAnimatorDualWeaponID = true;
    int newAnimatorDualWeaponID = 0;
    bool setUpperBodyBendingMultiplier = false;
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;
    bool followFullRotationPointDirection = false;
    Vec2 followFullRotationClampX{80, 80};
    Vec2 followFullRotationClampY{40, 1};
    Vec2 followFullRotationClampZ{80, 80};
    bool setNewAnimatorCrouchID = false;
    int newAnimatorCrouchID = 0;
    bool ignoreCrouchWhileWeaponActive = true;  ///< Also keeps the crouch poses away.
    bool pivotPointRotationActive = true;
    bool useNewMaxAngleDifference = false;
    float horizontalMaxAngleDifference = 90;  ///< Degrees.
    float verticalMaxAngleDifference = 90;
    bool parentWeaponOutsidePlayerBodyWhenNotActive = true;

    // State
    bool currentWeapon = false;  ///< This is its owner's current weapon.
    bool aiming = false;
    bool carrying = false;  ///< Asked to be drawn; `carryingWeapon` once the draw ends.
    bool weaponEnabled = false;  ///< Its owner has this weapon.
    bool moving = false;  ///< A draw, holster, aim, wield or action motion runs.
    bool surfaceDetected = false;  ///< A wall is in front of the muzzle.
    bool weaponInRunPosition = false;
    bool useRunPositionThirdPerson = false;
    bool useRunPositionFirstPerson = false;
    bool playerRunning = false;  ///< Running with the weapon's own field of view.
    bool useNewFovOnRunThirdPerson = false;
    bool useNewFovOnRunFirstPerson = false;
    bool weaponConfiguredAsDualWeapon = false;
    std::string linkedDualWeaponName;
    bool weaponConfiguredAsDualWeaponPreviously = false;  ///< The next holster still uses the dual keep pose.
    bool cursorHidden = false;
    bool carryingWeapon = false;
    bool jumpingOnProcess = false;
    bool weaponInJumpStart = false;
    bool weaponInJumpEnd = false;
    bool usingWeaponRotationPoint = false;
    Ref<Transform> currentHeadLookTarget;
    bool startInitialized = false;
    bool usingDualWeapon = false;
    bool disablingDualWeapon = false;  ///< Keeps the dual poses until the pair's last motion ends.
    bool usingRightHandDualWeapon = false;
    bool playerOnJumpStart = false;
    bool playerOnJumpEnd = false;
    bool crouchingActive = false;
    bool aimingWeaponInProcess = false;
    bool actionActive = false;  ///< The hands are freed for a character action.
    bool weaponObjectActive = true;
    bool IKPausedOnHandsActive = false;
    bool componentsInitialized = false;
    bool weaponRotationPointHolderInitialized = false;
    bool weaponUpdateActive = false;
    float lastTimeWeaponActive = 0;  ///< Seconds; when it stopped being current.
    bool usingWeaponAsOneHandWield = false;

    // Motion working data
    RoutineHandle weaponMovement;  ///< The one motion that moves the weapon transform.
    Vec3 weaponPositionTarget;
    Quat weaponRotationTarget{0, 0, 0, 0};  ///< Zero until a motion sets it.
    List<Ref<Transform>> inverseKeepPath;
    List<Ref<Transform>> currentKeepPath;
    float lastTimeMoved = 0;  ///< Seconds; a pose change started, or a shot.
    engine::RayHit hit;
    bool canRunWhileCarrying = false;
    bool canRunWhileAiming = false;
    bool useNewCarrySpeed = false;
    float newCarrySpeed = 0;
    bool useNewAimSpeed = false;
    float newAimSpeed = 0;
    float timeToCheckSurfaceCollision = 0.4f;  ///< Seconds after a shot before the first-person surface ray.
    Ref<Transform> currentAimPositionTransform;
    Ref<Transform> currentDrawPositionTransform;
    Ref<Transform> currentCollisionPositionTransform;
    Ref<Transform> currentCollisionRayPositionTransform;
    Ref<Transform> currentWalkOrRunPositionTransform;
    Ref<Transform> currentJumpPositionTransform;
    float timeToCheckRunPosition = 0.4f;  ///< Seconds after a shot before the run poses.
    Shared<IKWeaponsPosition> currentIKWeaponsPosition;
    float currentCollisionRayDistance = 0;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 0;
    float lookDirectionSpeed = 0;
    Ref<Transform> previousParentBeforeActivateAction;
    RoutineHandle actionCoroutine;
    RoutineHandle updateWeaponCoroutine;
    RoutineHandle setParentCoroutine;

    // Sway and idle motion
    weaponSwayInfo firstPersonSwayInfo;
    weaponSwayInfo runFirstPersonSwayInfo;
    weaponSwayInfo thirdPersonSwayInfo;
    weaponSwayInfo runThirdPersonSwayInfo;
    bool useWeaponIdle = false;
    float timeToActiveWeaponIdle = 3;  ///< Seconds without input.
    bool playerMoving = false;
    float lastTimePlayerMoving = 0;
    float horizontalABS = 0;
    float verticalABS = 0;
    float mouseXABS = 0;
    float mouseYABS = 0;
    Vec3 idlePositionAmount;
    Vec3 idleRotationAmount;  ///< Degrees.
    Vec3 idleSpeed;  ///< Radians a second.
    bool idleActive = false;
    Ref<Transform> weaponSwayTransform;
    Vec3 swayPosition;
    Vec3 swayExtraPosition;
    Quat swayTargetRotation;
    Vec3 mainSwayTargetPosition;
    Vec3 currentSwayPosition;
    Vec3 swayRotation;
    Vec3 swayTilt;
    float swayPositionRunningMultiplier = 1;
    float swayRotationRunningMultiplier = 1;
    float bobPositionRunningMultiplier = 1;
    float bobRotationRunningMultiplier = 1;
    float currentSwayRotationSmooth = 0;
    float currentSwayPositionSmooth = 0;
    bool usingPositionSway = false;
    bool usingRotationSway = false;
    RoutineHandle swayValueCoroutine;  ///< The sway reset, or the mesh-pose motion.
    bool resetingWeaponSwayValue = false;
    bool weaponSwayPaused = false;
    bool currentlyUsingSway = false;
    weaponSwayInfo currentSwayInfo;
    bool movementNotActive = false;
    bool cameraRotationNotActive = false;

    // Shot shake, camera noise and recoil
    bool useShotShakeInFirstPerson = false;
    bool useShotShakeInThirdPerson = false;
    bool sameValueBothViews = false;
    weaponShotShakeInfo thirdPersonshotShakeInfo;
    weaponShotShakeInfo firstPersonshotShakeInfo;
    bool useShotCameraNoise = false;
    Vec2 verticalShotCameraNoiseAmount;  ///< Least and most.
    Vec2 horizontalShotCameraNoiseAmount;
    float currentRecoilSpeed = 0;
    bool weaponOnRecoil = false;
    Ref<Transform> currentAimRecoilPositionTransform;
    Vec3 recoilExtraPosition;
    Vec3 recoilRandomPosition;
    Vec3 recoilExtraRotatation;
    Vec3 recoilRandomRotation;

    // Melee bash
    weaponShotShakeInfo thirdPersonMeleeAttackShakeInfo;
    weaponShotShakeInfo firstPersonMeleeAttackShakeInfo;
    Ref<Transform> currentMeleeAttackPositionTransform;
    bool meleeAtacking = false;

    // Reload motion and weapon animator
    bool useWeaponAnimatorFirstPerson = false;
    Ref<weaponAnimatorSystem> mainWeaponAnimatorSystem;
    Ref<Transform> currentReloadPosition;
    bool reloadingWeapon = false;
    bool shootAnimatorActive = false;
    bool idleAnimatorActive = false;
    bool reloadAnimatorActive = false;

    // Attachment editing and first-person arms
    Ref<SceneObject> firstPersonArms;
    bool disableOnlyFirstPersonArmsMesh = false;  ///< Hide the arms by their renderers, not their object.
    Ref<engine::SkinnedMeshRenderer> firstPersonArmsMesh;
    List<Ref<engine::SkinnedMeshRenderer>> extraFirstPersonArmsMeshes;
    bool editingAttachments = false;
    Ref<weaponAttachmentSystem> mainWeaponAttachmentSystem;
    bool weaponUsesAttachment = false;
    Ref<Transform> currentEditAttachmentPositionTransform;
    RoutineHandle handAttachmentCoroutine;

    // Pickup, inventory and durability
    Ref<SceneObject> weaponPrefabModel;
    Ref<SceneObject> inventoryWeaponPrefabObject;
    std::string relativePathWeaponsPickups;
    Ref<SceneObject> emtpyWeaponPrefab;
    std::string relativePathWeaponsMesh;
    std::string relativePathWeaponsAmmoMesh;
    Ref<SceneObject> weaponAmmoMesh;
    Shared<engine::Texture> weaponAmmoIconTexture;
    std::string inventoryAmmoCategoryName = "Ammo";
    int ammoAmountPerPickup = 10;
    std::string inventoryWeaponCategoryName = "Weapons";
    std::string weaponName = "New Weapon Name";
    std::string customAmmoDescription;
    Shared<engine::Texture> weaponIconTexture;
    std::string weaponDescription;
    float objectWeight = 0;
    bool canBeSold = true;
    float vendorPrice = 1000;
    float sellPrice = 500;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    bool showThirdPersonGizmo = false;  ///< Editor drawing of the third-person positions.
    bool showFirstPersonGizmo = false;
    bool showPositionGizmo = true;
    bool showHandsWaypointGizmo = true;
    bool showWeaponWaypointGizmo = true;
    Color gizmoLabelColor = Color::black;

    // What inventory and saving ask of any weapon, answered by the firing part
    std::string getWeaponName() override;
    bool isFireWeapon() override { return true; }
    std::string getAmmoText() override;
    int getProjectilesInWeaponMagazine() override;
    std::string getWeaponAmmoName() override;
    void setWeaponRemainAmmoAmount(int newAmount) override;
    bool isWeaponUseRemainAmmoFromInventoryActive() override;

    // Durability, forwarded to the firing part, and the scene set-up of the pickup and inventory entries
    void updateDurabilityAmountState();
    void initializeDurabilityValue(float amount);
    /// -1 unless the firing part uses durability.
    float getDurabilityAmount();
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void checkEventOnEmptyDurability();
    /// Stores the weapon's model in a copy of the empty pickup as the pickup without inventory.
    void createWeaponPrefab();
    void removeWeaponRegularPickup();
    void createInventoryWeapon();
    /// Takes the catalogue's inventory pickup of the weapon's name.
    void assignWeaponPrefab();
    void createInventoryWeaponExternally(const std::string& newWeaponName, const std::string& newWeaponDescription,
                                         Shared<engine::Texture> newWeaponIconTexture, bool newUseDurability,
                                         float newDurabilityAmount, float newMaxDurabilityAmount,
                                         float newDurabilityUsedOnAttack, float newObjectWeight, bool newCanBeSold,
                                         float newSellPrice, float newVendorPrice);
    void createInventoryWeaponAmmoExternally(const std::string& ammoName, int ammoAmount,
                                             Ref<SceneObject> customAmmoMesh, Shared<engine::Texture> customAmmoIcon,
                                             const std::string& newCustomAmmoDescription);
    void createInventoryWeaponAmmo();
    /// The manager's pose buffer then holds this transform's local pose alone.
    void copyTransformValuesToBuffer(Ref<Transform> transformToCopy);
    void pasteTransformValuesToBuffer(Ref<Transform> transformToPaste);

    // Life cycle and the update loop
    /// Once: finds the mesh, places the rotation-point holders and starts the update loop.
    void initializeComponents();
    void checkWeaponRotationPointHolderInitialized();
    /// Restarts the update loop, unless the component is off.
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate();
    bool isWeaponUpdateActive() const { return weaponUpdateActive; }
    void setCurrentWeaponState(bool state);
    /// Links the firing part on `weaponGameObject` and the character's weapons.
    void setWeaponSystemManager();
    /// Lets a weapon builder on this object finish the weapon for the character.
    void checkWeaponBuilder();
    /// Hides the mesh of a weapon that its owner has not got, or that is holstered hidden.
    void setInitialWeaponState();

    // Carry poses
    /// The pose decision of one physics step: surface, run, jump and crouch.
    void updateWeaponState();
    void walkOrSurfaceCollision(bool state);
    void walkOrRunWeaponPosition(bool state);
    void setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd);
    void setCrouchStatetWeaponPosition(bool state);
    /// Moves the weapon toward `weaponPositionTarget` and `weaponRotationTarget` in 1 / speed seconds.
    void activateMoveWeaponToPositionCoroutine(float movementSpeed);
    /// Stops the running motion, a running sway reset and the recoil.
    void stopWeaponMovement();
    void setWeaponRegularCursorState(bool firstPersonActive);
    void checkCursorState(bool firstPersonActive);

    // Flags set from outside
    void setPlayerOnJumpStartState(bool state) { playerOnJumpStart = state; }
    void setPlayerOnJumpEndState(bool state) { playerOnJumpEnd = state; }
    void setPlayerRunningState(bool state) { playerRunning = state; }
    void setCursorHiddenState(bool state) { cursorHidden = state; }
    void setLastTimeMoved();
    void setWeaponMovingState(bool state) { moving = state; }
    void setActionActiveState(bool state);
    void setReloadingWithAnimationActiveState(bool state);
    void setPlayer(Ref<SceneObject> newPlayer) { player = newPlayer; }
    void setWeaponEnabledState(bool state);

    // Queries
    bool isWeaponMoving() const { return moving; }
    bool isAimingWeaponInProcess() const { return aimingWeaponInProcess; }
    bool isWeaponSurfaceDetected() const { return surfaceDetected; }
    bool isWeaponInRunPosition() const { return weaponInRunPosition; }
    bool isPlayerRunning() const { return playerRunning; }
    bool isWeaponItJumpStart() const { return weaponInJumpStart; }
    bool isWeaponItJumpEnd() const { return weaponInJumpEnd; }
    bool isjumpingOnProcess() const { return jumpingOnProcess; }
    bool isCursorHidden() const { return cursorHidden; }
    bool isWeaponOnRecoil() const { return weaponOnRecoil; }
    bool isCurrentWeapon() const { return currentWeapon; }
    bool isAimingWeapon() const { return aiming; }
    bool isWeaponEnabled() const { return weaponEnabled; }
    bool isPlayerCarringWeapon() const { return carryingWeapon; }
    bool useRunPositionOnFirstPerson() const { return useRunPositionFirstPerson; }
    bool useRunPositionOnThirdPerson() const { return useRunPositionThirdPerson; }
    bool useNewFovOnRunOnFirstPerson() const { return useNewFovOnRunFirstPerson; }
    bool useNewFovOnRunOnThirdPerson() const { return useNewFovOnRunThirdPerson; }
    /// False only while a wall blocks the muzzle of a weapon aimed in third person.
    bool weaponCanFire();
    bool weaponUseJumpPositions();
    bool isUseReticleOnAimingEnabled();
    bool isUseReticleEnabled();
    bool isUsingDualWeapon() const { return usingDualWeapon || disablingDualWeapon; }
    /// The weapon's owner is in first person.
    bool isFirstPersonActive();
    bool isPlayerCrouching();
    bool canWeaponMarkTargets();
    bool canWeaponAutoShootOnTag();
    bool canWeaponAvoidShootAtTag();
    Ref<playerWeaponSystem> getWeaponSystemManager() const { return weaponSystemManager; }
    Ref<playerWeaponsManager> getPlayerWeaponsManager() const { return weaponsManager; }
    Ref<SceneObject> getPlayerGameObject() const { return player; }

    // Forwarded to the firing part and the weapon manager
    int getWeaponSystemKeyNumber();
    bool isUseRemainAmmoFromInventoryActive();
    /// The name in the firing part's settings.
    const std::string& getWeaponSystemName();
    const std::string& getWeaponSystemAmmoName();
    void setRemainAmmoAmount(int amount);
    void setInitialProjectilesInMagazine(int amount);
    int getProjectilesInMagazine();
    bool isCurrentMagazineEmpty();
    bool isRemainAmmoEmpty();
    void enableOrDisableWeaponMesh(bool state);
    void resetWeaponMeshTransform();
    void setCameraPositionMouseWheelEnabledState(bool state);
    void setPlayerControllerMovementOriginalValues();
    void setPlayerControllerCurrentIdleIDValue(int value);

    // Draw, holster and aim
    void drawOrKeepWeaponThirdPerson(bool state);
    /// Draws or holsters through the drawing hand, without a path.
    void placeWeaponDirectlyOnDrawHand(bool state);
    void quickDrawWeaponThirdPerson();
    void quickDrawWeaponThirdPersonAction();
    void quickKeepWeaponThirdPerson();
    void quickKeepWeaponThirdPersonAction();
    void aimOrDrawWeaponThirdPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void aimOrDrawWeaponFirstPerson(bool state);
    void quickKeepWeaponFirstPerson();
    void resetWeaponPositionInFirstPerson();
    void checkWeaponSidePosition();
    /// Pushes the animator's weapon and crouch IDs and the aim limits to the weapon manager.
    void checkIfSetNewAnimatorWeaponID();
    /// Pushes the carry or aim movement of the current view to the weapon manager.
    void setPlayerControllerMovementValues();
    void resetOtherWeaponsStates();
    void disableOtherWeaponsStates();
    bool isUseDrawKeepWeaponAnimationActive();

    // Hand IK
    void setHandsIKTargetValue(float leftValue, float rightValue);
    void setElbowsIKTargetValue(float leftValue, float rightValue);
    void setIKWeight(float leftValue, float rightValue);
    void setHandTargetValue(IKWeaponsPosition& handInfo, float newValue) { handInfo.targetValue = newValue; }
    void setElbowTargetValue(IKWeaponsPosition& handInfo, float newValue) { handInfo.elbowInfo.targetValue = newValue; }
    void resetElbowIKPositions();
    /// `currentIKWeaponsPosition` grips the weapon at once.
    void setHandDeactivateIKStateToDisable();
    bool isDeactivateIKIfNotAimingActive();
    /// Also true while the character crouches.
    bool checkIfDeactivateIKIfNotAimingActive();
    void setDeactivateIKIfNotAimingState(bool state);
    void checkDeactivateIKIfNotAiming();
    void adjustWeaponPositionToDeactivateIKOnHands();
    bool checkIfIKHandsIsActive();
    bool isWeaponHandsOnPositionToAim();
    bool isRightWeaponHandOnPositionToAim();
    bool isLeftWeaponHandOnPositionToAim();
    /// False frees the hands for a character action, true gives them back.
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void stopEnableOrDisableIKOnWeaponsDuringActionCoroutine();
    void enableOrDisableIKOnHands(bool state);
    void setIKPausedOnHandsActiveState(bool state) { IKPausedOnHandsActive = state; }

    // Wield modes and dual pairs
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();
    bool getUsingWeaponAsOneHandWieldState() const { return usingWeaponAsOneHandWield; }
    void setUsingDualWeaponState(bool state);
    void disableUsingDualWeaponState() { disablingDualWeapon = true; }
    void setDisablingDualWeaponState(bool state) { disablingDualWeapon = state; }
    void setUsingRightHandDualWeaponState(bool state);
    bool isQuickDrawKeepDualWeaponActive();
    void setWeaponConfiguredAsDualWeaponState(bool state, const std::string& newWeaponName);
    void disableWeaponConfiguredAsDualWeaponPreviously() { weaponConfiguredAsDualWeaponPreviously = false; }
    bool isWeaponConfiguredAsDualWeapon() const { return weaponConfiguredAsDualWeapon; }
    const std::string& getLinkedDualWeaponName() const { return linkedDualWeaponName; }

    // Parenting
    /// True once the weapon is drawn, false once it is put away.
    void setWeaponParent(bool state);
    void stopSetWeaponParentCoroutine();

    // Sway and first-person arms, as the motions above need them
    /// True picks the walk sway of the current view, false the run sway.
    void setCurrentSwayInfo(bool state);
    /// Glides the weapon mesh back to its rest pose; sway waits meanwhile.
    void resetSwayValue();
    void enableOrDisableFirstPersonArms(bool state);

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    IKWeaponInfo& viewRecord();
    dualWeaponInfo& dualRecordOf(IKWeaponInfo& record);
    /// A pose by the dual rule: from the hand's dual record while dual, else from the view record.
    Ref<Transform> poseOf(IKWeaponInfo& record, Ref<Transform> IKWeaponInfo::*single,
                          Ref<Transform> dualWeaponInfo::*dual);
    Ref<Transform> carryPose(IKWeaponInfo& record);
    void targetPoseOf(const Transform& pose);
    void takeLocalPose(const Transform& pose);
    bool castSurfaceRay(IKWeaponInfo& record, bool& detected);
    bool moreThanSinceLastShot(float seconds);
    List<Shared<IKWeaponsPosition>> drawingHands(IKWeaponInfo& record);
    Ref<Transform> mountPointOf(const IKWeaponsPosition& hand);
    Ref<Transform> mountPointOf(bool rightHand);
    void hangWeaponInHand(IKWeaponsPosition& hand, Ref<Transform> mountPoint);
    void hangWeaponInDrawingHand(bool placeFollowerAtGrip);
    /// Puts the weapon away in third person at once: stops its motion and reload, sets it on its holster and lets
    /// each hand go of it by `letGo`, handed the hand's mount point (the dual hand alone while dual).
    void quickKeepInThirdPerson(const std::function<void(IKWeaponsPosition&, Ref<Transform>)>& letGo);
    Ref<Transform> rotationPointHolder();
    void setHandsAndElbowsTargets(float leftValue, float rightValue);
    void requestReset();
    void updateCurrentWeaponPose();
    int handsWithZeroWeight();

    Routine updateLoop();
    Routine moveWeaponToPosition(float speed);
    Routine jumpEndMotion(float speed, float delay);
    Routine moveWeaponToWaypoint(Ref<Transform> waypoint);
    Routine drawOrKeepThirdPersonMotion(bool state);
    Routine animationBranch(bool state, bool handsFree);
    Routine curveBranch(bool state);
    Routine closingSteps(bool state, bool useAnimation);
    Routine placeDirectlyOnDrawHandMotion(bool state);
    Routine aimThirdPersonMotion();
    Routine drawOrKeepFirstPersonMotion(bool state);
    Routine aimFirstPersonMotion();
    Routine actionRoutine(bool state);
    Routine oneHandWieldRoutine(bool right);
    Routine twoHandsWieldRoutine();
    Routine setParentRoutine(bool state);
    Routine swayResetRoutine();

public:
    // Sway, recoil and shot shake
    /// One physics step of the mesh's sway, bob and idle breathing; the weapon manager calls it for the held weapon.
    void setWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running, bool shooting,
                       bool onGround, bool externalShakingActive, bool usingDevice, bool isThirdPersonView,
                       bool canMove);
    /// Per axis amount × sin(speed × now) × multiplier; kept in `currentSwayPosition`.
    Vec3 getSwayPosition(Vec3 speed, Vec3 amount, float multiplier);
    void stopResetSwayValue();
    void checkIfResetWeaponSway();
    void setWeaponSwayPausedState(bool state);
    /// The kick of one shot, then its return.
    void startRecoil(bool isThirdPersonView);
    void startRecoilFromExternalFunction();
    void endRecoil(bool isThirdPersonView);
    void setWeaponHasRecoilState(bool state);
    void checkShootAnimatorState(bool state);
    void setShotCameraNoise();
    void checkWeaponCameraShake();
    void setUseShotShakeState(bool state);
    void checkMeleeAttackShakeInfo();

private:
    Ref<Transform> recoilPose(bool isThirdPersonView, bool kick);
    Routine recoilKickMotion(bool isThirdPersonView);
    Routine recoilReturnMotion(bool isThirdPersonView);
    /// Blends the weapon toward the pose targets at `currentRecoilSpeed`.
    Routine recoilStep();

public:
    // Melee bash
    /// The bash request of the weapon manager.
    void walkOrMeleeAttackWeaponPosition();
    /// The moment of impact of a bash played as a character action.
    void checkMeleeAttackExternally();
    void checkMeleeAttackDamage();
    bool isMeleeAtacking() const { return meleeAtacking; }
    void activateCustomAction(const std::string& actionName);

private:
    Routine meleeStrikeMotion(float startSpeed, float holdTime);
    /// Blends the weapon from where it is to the pose targets, t growing by frame time × speed.
    Routine blendWeaponToTarget(float speed);

public:
    // Reload motion and weapon animator
    void reloadWeaponFirstPerson();
    bool isReloadingWeapon();
    /// Hangs the magazine in the hand that does not draw the weapon.
    void placeMagazineInPlayerHand(Ref<Transform> magazineTransform, Ref<Transform> magazineInHandTransform);
    void checkIdleAnimatorState(bool state);
    void checkWalkAnimatorState(bool state);
    void checkRunAnimatorState(bool state);
    void checkReloadAnimatorState(bool state);
    void shootAnimatorStateComplete();
    void reloadAnimatorStateComplete();
    void setNewReloadTimeFirstPerson(float seconds);
    void reloadSingleProjectile();
    void pauseOrResumePlaySoundOnWeapon(bool state);
    /// The object of the weapon animator, for the scene editor to select.
    Ref<SceneObject> selectWeaponAnimator();

private:
    Routine reloadMotion();
    int reloadMotionCount = 0;  ///< Counts started reload motions, so that a stopped one knows whether it was replaced.

public:
    // Attachment editing and first-person arms
    void enableOrDisableEditAttachment(bool state);
    void quickEnableOrDisableEditAttachment(bool state);
    void stopEditAttachment();
    void moveHandForAttachment();
    Ref<Transform> getThirdPersonAttachmentCameraPosition();
    void setUsingSecondPositionHandState(bool state);
    void setNewSecondPositionHandTransformFirstPerson(Ref<Transform> newTransform);
    void setNewSecondPositionHandTransformThirdPerson(Ref<Transform> newTransform);
    void checkHandsPosition();
    void enableOrDisableFirstPersonArmsFromEditor(bool state);
    void setNewFirstPersonArms(Ref<SceneObject> arms);
    void setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand, Ref<Transform> newRightHandMountPoint,
                          Ref<Transform> newLeftHandMountPoint);
    /// Keeps the weapon's world pose.
    void setWeaponTransformParent(Ref<Transform> newParent);
    void setWeaponMeshPositionRotation(Ref<Transform> referenceTransform);
    void stopSetWeaponMeshPositionRotation();
    bool pickupAttachment(const std::string& attachmentName);
    bool isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName);
    bool checkAttachmentsHUD();
    void enableAllAttachments();
    Ref<weaponAttachmentSystem> getWeaponAttachmentSystem() const { return mainWeaponAttachmentSystem; }
    void setWeaponAttachmentSystem(Ref<weaponAttachmentSystem> attachmentSystem);
    void removeAttachmentSystem();
    void checkSniperSightUsedOnWeapon(bool state);
    void checkIfWeaponAttachmentAssigned();
    /// The attachment component's object, for the scene editor to select.
    Ref<SceneObject> selectAttachmentSystemOnEditor();

private:
    Ref<Transform> editAttachmentTarget(bool state, bool firstPerson);
    Routine editAttachmentMotion(bool state);
    Routine handAttachmentMotion(bool state);
    Routine weaponMeshPoseMotion(Ref<Transform> referenceTransform);
};

}  // namespace Velmora
