#pragma once

#include "engine/Input/Input.h"
#include "engine/Physics/RayHit.h"
#include "framework/Weapons/IKWeaponSystem.h"

namespace engine {
class Animator;
class Button;
class Texture;
class Label;
class RawPicture;
class Slider;
class Widget;
}  // namespace engine

namespace Velmora {

class IKSystem;
class grabObjects;
class headBob;
class headTrack;
class inventoryListManager;
class inventoryManager;
class menuPause;
class objectTransformData;
class playerScreenObjectivesSystem;
class playerWeaponSystem;
class ragdollActivator;
class simpleSniperSightSystem;
class upperBodyRotationSystem;
class usingDevicesSystem;
class weaponAttachmentSystem;
class weaponListManager;

/// The fire weapons of one character, player or AI. It sits on the character next to its hub and keeps the ordered
/// list of the character's weapons (each a child object with an `IKWeaponSystem` and a `playerWeaponSystem`), which
/// one is current, whether it is drawn and aimed in either view, dual wielding, and the change from one weapon to
/// another. The weapons themselves move; this decides when.
class playerWeaponsManager : public engine::Component {
public:
    /// A holster pocket on the body.
    struct weaponListOnPocket {
        std::string Name;
        List<Ref<SceneObject>> weaponList;  ///< The weapon objects of the group.
    };
    struct weaponPocket {
        std::string Name;
        Ref<Transform> pocketTransform;  ///< Where the weapons kept here hang.
        List<weaponListOnPocket> weaponOnPocketList;
    };
    /// A weapon that may be created from its template at start or when picked.
    struct usableWeaponPrefabInfo {
        std::string Name;  ///< The weapon's name, compared exactly.
        Ref<SceneObject> usableWeaponPrefab;
    };

    // Weapon list and current weapon
    int weaponsSlotsAmount = 0;  ///< Key numbers run from 1 to this; raised by one at start when at most 9.
    List<Ref<IKWeaponSystem>>
        weaponsList;  ///< Every fire weapon of the character, owned or not; the index is the weapon's.
    Ref<IKWeaponSystem> currentIKWeapon;  ///< Handling part of the current single weapon.
    Ref<playerWeaponSystem> currentWeaponSystem;  ///< Firing part of the current single weapon.
    bool currentIKWeaponLocated = false;  ///< `currentIKWeapon` is set.
    bool anyWeaponAvailable = false;  ///< A weapon is owned and a current one was chosen.
    int choosedWeapon = 0;  ///< Index of the current, or about-to-be-current, weapon.
    int chooseDualWeaponIndex = -1;  ///< Key number of the last key pressed; a second press of it draws. -1 none.
    std::string currentWeaponName;  ///< Empty without a current weapon.
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    int weaponListCount = 0;  ///< Size of `weaponsList`, refreshed before every walk over it.
    Ref<IKWeaponSystem> currentRightIKWeapon;
    Ref<IKWeaponSystem> currentLeftIkWeapon;
    Ref<playerWeaponSystem> currentRightWeaponSystem;
    Ref<playerWeaponSystem> currentLeftWeaponSystem;
    Ref<IKWeaponSystem> previousSingleIKWeapon;  ///< Carried before a change to a new pair.
    Ref<IKWeaponSystem> previousRightIKWeapon;
    Ref<IKWeaponSystem> previousLeftIKWeapon;
    Ref<IKWeaponSystem> currentIKWeaponToCheck;  ///< The weapon being handed to the inventory at start.
    Ref<IKWeaponSystem> IKWeaponToDrop;
    Ref<IKWeaponSystem> currentIKWeaponBeforeCheckPockets;
    Ref<SceneObject> currentWeaponGameObject;  ///< The weapon that the extra-rotation blend turns.
    List<weaponPocket> weaponPocketList;
    bool useUsableWeaponPrefabInfoList = false;  ///< The weapons are created at start from templates.
    List<usableWeaponPrefabInfo> usableWeaponPrefabInfoList;

    // Start-up choice
    bool startGameWithCurrentWeapon = false;  ///< Start with `weaponToStartName`, else with the weapon of key 1.
    bool drawInitialWeaponSelected = true;  ///< Draw the start weapon, or pair, at once.
    bool activateDualWeaponsEnabled = true;  ///< Dual wielding may be used (read by the wheel and the inventory).
    bool startGameWithDualWeapons = false;  ///< Start with the named pair.
    bool usedByAI = false;  ///< No swipes or number keys: an AI's requests wait until they can be met instead.
    bool startWithFirstWeaponAvailable = false;  ///< Keep the first owned weapon instead of a named one.
    std::string weaponToStartName;
    List<std::string> avaliableWeaponList;  ///< The names offered to the author; the start choice needs some.
    int weaponToStartIndex = 0;
    int rightWeaponToStartIndex = 0;
    int leftWeaponToStartIndex = 0;
    std::string rightWeaponToStartName;
    std::string leftWeaponToStartName;
    bool notActivateWeaponsAtStart = false;  ///< Do not hand the owned weapons to the inventory at start.
    bool initialWeaponChecked = false;
    bool startInitialized = false;  ///< The first per-frame update has run.

    // Character and weapon state
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool shootingSingleWeapon = false;  ///< A shot request is held on the single weapon.
    bool shootingRightWeapon = false;
    bool shootingLeftWeapon = false;
    bool reloadingWithAnimationActive = false;  ///< A reload played by the character's animation runs.
    float lastTimeReload = 0;  ///< Game time when such a reload ended.
    bool isThirdPersonView = false;
    bool playerIsDead = false;
    bool running = false;  ///< The character runs; the controller writes it when a run starts and stops.
    bool canMove = false;  ///< Alive, and the controller lets it move.
    bool playerOnGround = false;
    bool playerCurrentlyBusy = false;  ///< A device, a carried object, the attachment editor or a menu.
    bool usingDualWeapon = false;
    bool usingDualWeaponsPreviously = false;  ///< A pair was carried before an outside request put the weapons away.
    bool weaponsModeActive = false;  ///< The fire-weapons mode; nearly everything here needs it.
    bool carryingPhysicalObject = false;
    bool carryWeaponInLowerPositionActive = false;  ///< Held low; read by the handling part.

    // Switching and selection input
    float minSwipeDist = 0;  ///< Pixels of a sideways swipe that change the weapon on touch controls.
    bool touching = false;
    bool changingWeapon = false;  ///< A change runs; the switch step of each frame carries it on.
    bool keepingWeapon = false;  ///< The old weapon is being put away.
    bool changingDualWeapon = false;  ///< The change goes to a pair.
    bool changingSingleWeapon = false;  ///< The change goes from a pair back to one weapon.
    bool useQuickDrawWeapon = false;  ///< Third-person changes and draws skip the motions.
    bool changeWeaponsWithNumberKeysActive = true;
    bool changeWeaponsWithMouseWheelActive = true;
    bool changeWeaponsWithKeysActive = true;
    Vec3 swipeStartPos;  ///< Screen pixels; z is 0.
    engine::Touch currentTouch;
    bool touchPlatform = false;  ///< Without a touch screen the mouse stands in for one finger.
    bool carryingSingleWeaponPreviously = false;
    bool carryingDualWeaponsPreviously = false;
    bool equippingDualWeaponsFromInventoryMenu = false;  ///< Draw the pair without the busy checks.
    bool settingSingleWeaponFromNumberKeys = false;
    std::string singleWeaponNameToChangeFromNumberkeys;
    bool fingerPressingTouchPanel = false;  ///< A finger is on the panel that takes swipes.
    int swipeFinger = -1;  ///< The finger that landed on that panel, which alone makes the swipe; -1 when unknown.
    bool swipeReadThisFrame = false;  ///< The touches were read for a swipe in this frame's update.
    bool changeToWeaponWithoutDoubleSelectionActive = false;  ///< One press selects and draws, for one call.
    bool usingQuickDrawWeapon = false;

    // Draw, holster and aim behaviour
    bool canFireWeaponsWithoutAiming = false;  ///< Free fire in third person.
    bool aimingWeaponFromShooting = false;  ///< The aim was started by the fire input.
    bool useAimCameraOnFreeFireMode = false;
    bool drawWeaponIfFireButtonPressed = false;
    bool drawAndAimWeaponIfFireButtonPressed =
        false;  ///< The aim input draws and aims a holstered weapon in third person.
    bool keepWeaponAfterDelayThirdPerson = false;  ///< Holster by itself after `keepWeaponDelay` unused.
    bool keepWeaponAfterDelayFirstPerson = false;
    float keepWeaponDelay = 0;  ///< Seconds.
    float lastTimeWeaponUsed = 0;  ///< Game time of the last draw, aim or shot.
    bool usingFreeFireMode = false;
    float timeToStopAimAfterStopFiring = 0.85f;  ///< Seconds after the last shot that a free-fire aim ends.
    bool aimModeInputPressed = false;  ///< Toggled by each aim input.
    bool canJumpWhileAimingThirdPerson = true;
    bool canAimOnAirThirdPerson = true;
    bool stopAimingOnAirThirdPerson = false;
    bool checkToKeepWeaponAfterAimingWeaponFromShooting = false;  ///< A free-fire aim runs until the stop delay.
    bool checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    bool runWhenAimingWeaponInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false;
    bool runAlsoWhenFiringWithoutAiming = false;
    bool runningPreviouslyAiming = false;
    float lastTimeFired = 0;  ///< Game time of the last shot request, draw, aim or pause.
    bool aimWhenItIsReady = false;  ///< The AI's requests, retried each frame until met.
    bool stopAimWhenItIsReady = false;
    bool drawWhenItIsReady = false;
    bool keepWhenItIsReady = false;
    bool ignoreCrouchWhileWeaponActive = false;  ///< The current weapon is not aimed crouched in third person.
    bool activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;  ///< The next outside draw waits 0.6 s.
    bool drawKeepWeaponWhenModeChanged = false;  ///< Switching the weapons mode draws or holsters.
    bool drawWeaponsPaused = false;
    bool generalWeaponsInputActive = true;  ///< The draw and aim inputs are taken.
    bool fireWeaponsInputActive = true;  ///< The fire inputs are taken.
    bool shootWeaponEnabled = true;  ///< Off while a protected target is under the crosshair.
    float lastTimeDrawWeapon = 0;  ///< Game time of the last draw or holster request.

    // Parenting, views and upper-body aim
    Ref<Transform> weaponsParent;  ///< Holds every weapon object; moves between the views.
    Ref<Transform> weaponsTransformInFirstPerson;  ///< Its local pose is the weapons parent's in first person.
    Ref<Transform> weaponsTransformInThirdPerson;
    Ref<Transform> thirdPersonParent;  ///< Where the weapons hang in third person.
    Ref<Transform> firstPersonParent;
    Ref<engine::Camera> weaponsCamera;  ///< Draws the first-person weapons; may be missing.
    std::string weaponsLayer;  ///< Render layer of the weapon meshes in first person; third person uses "Default".
    bool weaponsCameraLocated = false;
    float originalWeaponsCameraFov = 0;
    float originalFov = 0;  ///< The main camera's field of view at start.
    Vec3 originalWeaponsPositionThirdPerson;
    Quat originalWeaponsRotationThirdPerson;
    Vec3 originalWeaponsPositionFirstPerson;
    Quat originalWeaponsRotationFirstPerson;
    Ref<Transform> temporalParentForWeapons;  ///< Parent while a weapon is moved outside the body.
    bool ignoreParentWeaponOutsidePlayerBodyWhenNotActive = false;
    Ref<Transform> rightHandTransform;
    Ref<Transform> leftHandTransform;
    Ref<Transform> rightHandMountPoint;
    Ref<Transform> leftHandMountPoint;
    bool pivotPointRotationActive = false;  ///< The third-person weapon pivot may turn toward the movement.
    float pivotPointRotationSpeed = 2;
    bool pivotPointRotationActiveOnCurrentWeapon = false;
    float extraRotation = 0;  ///< Degrees of yaw of the weapon and the upper body.
    float targetRotation = 0;  ///< The current weapon's extra yaw; 0 for pairs and one-hand wield.
    RoutineHandle changeExtraRotation;
    Ref<engine::Animator> mainCharacterAnimator;
    bool animatorInfoAssigned = false;
    Ref<Transform> chest;
    Ref<Transform> spine;
    Ref<Transform> temporalWeaponsParent;  ///< Parent of weapons added while playing.
    bool setUpperBodyBendingMultiplier = false;  ///< The current weapon overrides the bending multipliers.
    float horizontalBendingMultiplier = -1;
    float verticalBendingMultiplier = -1;
    bool followFullRotationPointDirection = false;
    Vec2 followFullRotationClampX;
    Vec2 followFullRotationClampY;
    Vec2 followFullRotationClampZ;
    bool ignoreUpperBodyRotationSystem = false;  ///< Head tracking while aiming stands in for the upper-body aim.
    bool pauseUpperBodyRotationSystemActive = false;

    // Weapons HUD and messages
    Ref<SceneObject> weaponsHUD;
    bool weaponsHUDCanBeActive = true;
    bool weaponsHUDEnabled = true;  ///< Shown while a weapon is drawn.
    bool disableWeaponsHUDAfterDelayEnabled = false;
    float delayToDisableWeaponsHUD = 3;  ///< Seconds.
    Ref<SceneObject> singleWeaponHUD;
    Ref<SceneObject> dualWeaponHUD;
    Ref<engine::Label> currentWeaponNameText;
    Ref<engine::Label> currentWeaponAmmoText;
    Ref<engine::Slider> ammoSlider;  ///< Rounds in the single weapon's magazine.
    Ref<engine::RawPicture> currentWeaponIcon;
    Ref<SceneObject> attachmentPanel;
    Ref<engine::Label> attachmentAmmoText;
    Ref<engine::RawPicture> currentAttachmentIcon;
    Ref<engine::Label> currentRightWeaponAmmoText;
    Ref<engine::Label> currentLeftWeaponAmmoText;
    Ref<SceneObject> rightAttachmentPanel;
    Ref<SceneObject> leftAttachmentPanel;
    bool showRemainAmmoText = true;  ///< The reserve follows a "/".
    bool weaponsHUDActive = false;
    RoutineHandle disableWeaponHUDCoroutine;
    Ref<SceneObject> weaponsMessageWindow;
    std::string cantDropCurrentWeaponMessage;
    std::string cantPickAttachmentMessage;
    float weaponMessageDuration = 0;  ///< Seconds.
    RoutineHandle weaponMessageCoroutine;

    // Cursor and reticles
    bool weaponCursorActive = true;
    bool useWeaponCursorUnableToShootThirdPerson = true;
    bool useWeaponCursorUnableToShootFirstPerson = false;
    Ref<SceneObject> weaponCursor;
    Ref<engine::Widget> cursorRectTransform;  ///< The weapon cursor; locked views aim with it.
    Ref<SceneObject> weaponCursorRegular;
    Ref<SceneObject> weaponCursorAimingInFirstPerson;
    Ref<SceneObject> weaponCursorUnableToShoot;  ///< Shown while a surface blocks the muzzle.
    Ref<SceneObject> weaponCustomReticle;
    bool weaponCursorRegularPreviouslyEnabled = false;
    bool weaponCursorAimingInFirstPersonPreviouslyEnabled = false;
    bool cursorLocked = true;  ///< Game input rather than menus.

    // Aim assist
    bool useAimAssistInThirdPerson = false;
    bool useAimAssistInFirstPerson = false;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0;
    bool useAimAssistInLockedCamera = true;
    float aimAssistLookAtTargetSpeed = 4;
    bool keepLookAtTargetActiveWhenFiringWithoutAiming = true;
    bool checkAimAssistState = false;

    // Tag-driven fire and target marking
    bool canMarkTargets = false;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    bool currentWeaponCanMarkTargets = false;
    bool currentWeaponCanAutoShootOnTag = false;
    bool currentWeaponCanWeaponAvoidShootAtTag = false;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    bool avoidShootCurrentlyActive = false;
    bool avoidShootPreviouslyActive = false;
    Ref<SceneObject> previousObjectToMarkTargetDetected;
    Ref<SceneObject> currentObjectToMarkTargetDetected;
    engine::RayHit hit;  ///< The last camera ray.

    // Shot layers and tags, copied into every shot
    LayerMask targetToDamageLayer;
    LayerMask targetForScorchLayer;
    bool useCustomLayerToCheck = false;  ///< The surface check uses `customLayerToCheck`.
    LayerMask customLayerToCheck;
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;

    // Dropping, picking and the inventory link
    bool dropCurrentWeaponWhenDie = false;
    bool dropAllWeaponsWhenDie = false;
    bool drawWeaponWhenResurrect = false;  ///< Weapons carried at death come back in hand.
    bool dropWeaponsOnlyIfUsing = false;
    bool changeToNextWeaponWhenDrop = false;
    bool canDropWeapons = false;
    float dropWeaponForceThirdPerson = 0;
    float dropWeaponForceFirstPerson = 0;
    bool holdDropButtonToIncreaseForce = false;
    float dropIncreaseForceSpeed = 0;
    float maxDropForce = 0;
    bool holdingDropButtonToIncreaseForce = false;
    float currentDropForce = 0;
    float lastTimeHoldDropButton = 0;
    bool setWeaponWhenPicked = false;
    bool canGrabObjectsCarryingWeapons = false;  ///< The grabber stays usable with a drawn weapon.
    bool changeToNextWeaponIfAmmoEmpty = false;
    bool storePickedWeaponsOnInventory = false;  ///< Weapons are inventory objects; dual wielding needs this.
    bool drawWeaponWhenPicked = false;
    bool drawPickedWeaponOnlyItNotPreviousWeaponEquipped = false;
    bool changeToNextWeaponWhenUnequipped = false;
    bool changeToNextWeaponWhenEquipped = false;
    bool canStoreAnyNumberSameWeapon = true;
    bool useAmmoFromInventoryInAllWeapons = false;
    bool dropWeaponInventoryObjectsPickups = false;
    std::string mainInventoryManagerName = "Main Inventory Manager";  ///< The scene-wide catalogue made on demand.
    bool removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled = false;
    bool ignoreInstantiateDroppedWeaponActive = false;
    bool weaponsCanBeStolenFromCharacter = true;
    bool useEventOnWeaponStolen = false;
    CallbackList<> eventOnWeaponStolen;
    Ref<SceneObject> lastWeaponDroppedObject;
    bool equippingPickedWeaponActive = false;
    bool setRightWeaponAsCurrentSingleWeapon = true;
    float lastTimeDropWeapon = 0;
    bool equipSingleWeaponAfterRemovingDualWeaponActive = false;
    std::string weaponNameToEquipAfterRemovingDualWeapon;

    // Durability
    bool checkDurabilityOnObjectEnabled = false;
    bool useEventOnDurabilityEmptyOnMeleeWeapon = false;
    CallbackList<> eventOnDurabilityEmptyOnMeleeWeapon;

    // Saving
    bool loadCurrentPlayerWeaponsFromSaveFile = false;  ///< The start choice then takes the weapon marked current.
    bool saveCurrentPlayerWeaponsToSaveFile = false;
    bool loadWeaponAttachmentsInfoFromSaveFile = false;
    bool saveWeaponAttachmentsInfoToSaveFile = false;

    // Attachments
    bool openWeaponAttachmentsMenuEnabled = true;
    bool setFirstPersonForAttachmentEditor = false;
    bool useUniversalAttachments = false;
    bool editingWeaponAttachments = false;  ///< The attachment editor is open; the character is busy.
    bool openWeaponAttachmentsMenuPaused = false;  ///< The attachment editor was opened from outside.
    bool ignoreCheckUsingDevicesOnWeaponAttachmentsActive = false;
    Ref<weaponAttachmentSystem> currentWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentRightWeaponAttachmentSystem;
    Ref<weaponAttachmentSystem> currentLeftWeaponAttachmentSystem;
    Ref<playerWeaponSystem> currentWeaponSystemWithAttachment;
    bool useForwardDirectionOnLaserAttachments = false;
    bool editingWeapon = false;  ///< The player edits the attachments of a weapon.

    // Stat modifiers applied by the firing parts
    float damageMultiplierStat = 1;
    float extraDamageStat = 0;  ///< Added before the multiplier.
    float spreadMultiplierStat = 1;
    float fireRateMultiplierStat = 1;  ///< Multiplies the fire interval.
    float extraReloadSpeedStat = 1;
    int magazineExtraSizeStat = 0;

    // Hold-to-fire routines
    RoutineHandle holdShootWeaponCoroutine;
    RoutineHandle holdShootRightWeaponCoroutine;
    RoutineHandle holdShootLeftWeaponCoroutine;
    bool holdShootActive = false;
    bool holdRightShootActive = false;
    bool holdLeftShootActive = false;

    // Outside switches, pauses and the sway inputs
    bool useEventsOnStateChange = false;
    CallbackList<> evenOnStateEnabled;
    CallbackList<> eventOnStateDisabled;
    bool useCameraShakeOnShootEnabled = false;
    bool showDebugLog = false;
    bool ignoreNewAnimatorWeaponIDSettings =
        true;  ///< The weapons' animator IDs and aim limits stay off the character.
    bool ignoreUseDrawKeepWeaponAnimation = false;  ///< Draw with the hands even where the weapon has an animation.
    bool ignoreCheckSurfaceCollisionThirdPerson = false;
    bool ignoreCheckSurfaceCollisionFirstPerson = false;
    Shared<objectTransformData> mainObjectTransformData;  ///< Pose copy buffer of the weapon editing tools.
    bool pauseCurrentWeaponSwayMovementInputActive = false;
    bool pauseRecoilOnWeaponActive = false;
    bool pauseWeaponReloadActive = false;
    bool pauseWeaponAimMovementActive = false;
    float movementHorizontalInput = 0;
    float movementVerticalInput = 0;
    float cameraHorizontalInput = 0;
    float cameraVerticalInput = 0;
    bool swayCanBeActive = false;  ///< On ground, a ladder or a running wall.
    bool playerRunningWithNewFov = false;  ///< A weapon runs with a field of view of its own.

    // The character's other parts
    Ref<menuPause> pauseManager;
    Ref<playerCamera> playerCameraManager;
    Ref<headBob> headBobManager;
    Ref<playerInputManager> playerInput;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<headTrack> headTrackManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<inventoryManager> playerInventoryManager;
    Ref<inventoryListManager> mainInventoryListManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<engine::Collider> mainCollider;
    Ref<ragdollActivator> ragdollManager;
    Ref<Transform> mainCameraTransform;  ///< Taken from the camera rig at start when not set.
    Ref<engine::Camera> mainCamera;
    bool mainCameraAssigned = false;
    Ref<weaponListManager> mainWeaponListManager;  ///< The weapon wheel.
    Ref<simpleSniperSightSystem> mainSimpleSniperSightSystem;

    // Start-up and the current weapon
    /// Places the weapons parent and every weapon for the current view and prepares the list; the player's saver
    /// calls it, an AI character does at start.
    void initializePlayerWeaponsValues();
    /// Records the weapons parent's pose in each view.
    void getComponents();
    void instantiateWeaponInRunTime(const std::string& weaponName);
    /// Chooses, and may draw, the weapon or pair to start with; once, from the per-frame update.
    void checkInitialWeapon();
    bool checkIfWeaponsAvailable();
    void setFirstWeaponWithLowerKeyNumber();
    bool checkAndSetWeaponsAvailable();
    /// Makes the named weapon current without any motion.
    void setWeaponByName(const std::string& weaponName);
    void setWeaponToStartGame(const std::string& weaponName);
    void setWeaponByElement(Ref<IKWeaponSystem> weaponToConfigure);
    void setFirstWeaponAvailable();
    /// Makes the next owned weapon by key number after the one at `currentIndex` current.
    bool setNextWeaponAvailableToIndex(int currentIndex);
    /// Takes the current weapon, or pair, from the list's flags.
    void getCurrentWeapon();
    /// Copies the weapon's aim settings: its extra yaw, upper-body bending and abilities.
    void getCurrentWeaponRotation(Ref<IKWeaponSystem> newWeapon);
    void updateWeaponListCount();
    void checkIfCurrentIkWeaponNotNull();

    // Queries over the list and ammunition
    bool checkIfWeaponEnabledByName(const std::string& weaponName);
    bool checkIfWeaponExists(const std::string& weaponName);
    bool checkIfWeaponIsAvailable(const std::string& weaponName);
    bool checkIfWeaponCanBePicked(const std::string& weaponName);
    bool hasAmmoLimit(const std::string& weaponName);
    bool hasMaximumAmmoAmount(const std::string& weaponName);
    /// Rounds missing to the limit of the first owned weapon of the name; -1 without one.
    int getAmmoAmountToMaximumLimit(const std::string& weaponName);
    /// The first weapon whose ammunition has this name, ignoring case; empty without one.
    std::string getWeaponNameByAmmoName(const std::string& ammoName);
    bool moreThanOneWeaponAvailable();
    bool checkIfUsableWeaponsPrefabListActive();
    bool canStoreAnyNumberSameWeaponState();
    std::string getCurrentWeaponName();
    bool canUseWeapons();
    bool isFirstPersonActive();
    bool canWeaponsBeStolenFromCharacter();
    void setCanWeaponsBeStolenFromCharacter(bool state);
    void checkEventOnWeaponStolen();
    void AddAmmo(int amount, const std::string& weaponName);
    void addAmmoToCurrentWeapon(float amount);
    void addAmmoForAllWeapons(float amount);
    void setKillInOneShootToAllWeaponsState(bool state);
    void enableWeaponByName(const std::string& weaponName);

    // Each frame and each physics step
    bool playerIsBusy();
    void checkTypeView();
    bool isAimingWeapons();
    /// A change runs or the old weapon is being put away.
    bool weaponsAreMoving();
    bool canUseInput();
    /// The character holds its current weapon, or both in dual wielding.
    bool isPlayerCarringWeapon();
    /// A weapon is being drawn, put away or aimed.
    bool currentWeaponIsMoving();
    /// The current weapon is moving, or none is carried.
    bool checkIfWeaponStateIsBusy();
    bool checkPlayerIsNotCarringWeapons();
    bool currentWeaponWithHandsInPosition();
    bool currentDualWeaponWithHandsInPosition(bool isRightWeapon);
    bool isCameraTypeFree();
    bool isPlayerOnGround();
    bool isPlayerOnGroundForWeapons();
    bool isPlayerMoving();
    bool isObstacleToAvoidMovementFound();
    void setReloadingWithAnimationActiveState(bool state);
    void setLastTimeReload();
    bool isReloadingWithAnimationActive();
    float getLastTimeReload();
    /// Asked by the AI: no animated reload ended in the last 0.8 s.
    bool reloadingActionNotActive();
    void setLastTimeFired();
    float getLastTimeFired();
    void setLastTimeUsed();
    /// Restarts the idle timer of the carried weapons.
    void setLastTimeMoved();
    /// Restarts the weapons' last-fired and idle timers; a pause does not count as idle time.
    void setGamePausedState(bool state);
    void setUsingDeviceState(bool state);
    /// Hands the inputs of this step to the sway of the current weapon, or both of a pair.
    void setWeaponSway();

    // Switching weapons
    void chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    void choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable);
    /// Starts the change to `choosedWeapon`.
    void checkIfChangeWeapon(bool isDroppingWeapon);
    /// Selects a weapon by its key; true when a change or a selection was started.
    bool checkWeaponToChangeByIndex(Ref<IKWeaponSystem> currentWeaponToCheck, int keyNumberToCheck, int weaponSlotIndex,
                                    int weaponIndex);
    bool checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName,
                                               bool changeToWeaponWithoutDoubleSelection);
    /// Makes the chosen weapon current and refreshes the HUD and the aim settings.
    void weaponChanged();
    void quicChangeWeaponThirdPersonAction();
    void changeDualWeapons(const std::string& rightWeaponName, const std::string& lefWeaponName);
    void changeSingleWeapon(const std::string& singleWeaponName);
    void keepDualWeapons();
    void drawDualWeapons();
    void drawRightWeapon();
    void drawLeftWeapon();
    void keepDualWeaponAndDrawSingle(bool drawRightWeaponActive);
    void updateWeaponSlotInfo();
    void updateCurrentChoosedDualWeaponIndex();
    void checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex);
    void setTouchingMenuPanelState(bool state);

    // Draw, holster and aim
    void inputDrawWeapon();
    /// The aim input: aims the current weapon, or stops aiming it.
    void inputAimWeapon();
    void drawOrKeepWeaponInput();
    void aimCurrentWeaponInput();
    void drawOrKeepWeapon(bool state);
    void drawOrKeepWeaponThirdPerson(bool state);
    void drawOrKeepWeaponFirstPerson(bool state);
    void aimCurrentWeapon(bool state);
    void aimOrDrawWeaponThirdPerson(bool state);
    void aimOrDrawWeaponFirstPerson(bool state);
    void quickDrawWeaponThirdPersonAction();
    void quickKeepWeaponThirdPersonAction();
    void checkIfWeaponUseAmmoFromInventory();
    /// The weapon may now move into the drawing hand.
    void weaponReadyToMove();
    void weaponReadyToMoveDirectlyOnDrawHand();
    void dualWeaponReadyToMove(bool isRightWeapon);
    void dualWeaponReadyToMoveDirectlyOnDrawHand(bool isRightWeapon);
    void grabWeaponWithNoDrawHand();
    void checkForDisableFreeFireModeAfterStopFiring();
    void disableFreeFireModeAfterStopFiring();
    void disableFreeFireModeState();
    void setOriginalCameraBodyWeightValue();
    /// In weapons mode, ends free fire and stops shooting.
    void resetWeaponFiringAndAimingIfPlayerDisabled();
    void drawCurrentWeaponWhenItIsReady(bool state);
    void keepCurrentWeaponWhenItIsReady(bool state);
    void aimCurrentWeaponWhenItIsReady(bool state);
    void stopAimCurrentWeaponWhenItIsReady(bool state);
    void drawWeaponAIInput();
    void keepWeaponAIInput();
    /// While a fire weapon is carried in first or third person.
    bool isUsingWeapons();
    void setRunningState(bool state);
    bool isPlayerRunning();
    bool isPlayerCrouching();
    void activateCrouch();
    void checkIfStopAimIfPlayerCantGetUpFromCrouch();
    void checkPlayerCanJumpWhenAimingState();
    void setWeaponsJumpStartPositionState(bool state);
    void setWeaponsJumpEndPositionState(bool state);
    void disableWeaponJumpState();

    // The current weapon's hands, views and meshes
    void enableOrDisableIKOnHands(bool state);
    void enableOrDisableIKOnWeaponsDuringAction(bool state);
    void setActionActiveState(bool state);
    void enableAllAttachmentsInCurrentWeapon();
    void useMeleeAttack();
    void checkMeleeAttackExternally();
    void enableOrDisableGrabObjectsManager(bool state);
    void setCurrentWeaponID(int newValue);
    void setCurrentCrouchID(int newValue);
    void seIgnoreUpperBodyRotationSystem(bool state);
    bool isActionActiveInPlayer();
    void activateCustomAction(const std::string& actionName);
    void setHeadBobShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& newWeaponShotShakeInfo);
    void setPauseCurrentWeaponSwayMovementInputActiveState(bool state);
    /// Re-parents the carried weapons for the view, putting them away and drawing them again as the view needs.
    void setCurrentWeaponsParent(bool isFirstPerson);
    void setWeaponsParent(bool isFirstPerson, bool settingInEditor, bool addingOnRunTime);
    /// Sets the object of every weapon in the list active or inactive.
    void enableOrDisableWeaponsMesh(bool state);
    /// Shows or hides the current weapon objects, both in dual wielding.
    void enableOrDisableCurrentWeaponsMesh(bool state);
    void enableOrDisableAllWeaponsMeshes(bool state);
    void enableOrDisableEnabledWeaponsMesh(bool state);

    // The HUD, the cursor and the fields of view
    void enableOrDisableWeaponsHUD(bool state);
    /// The outside switch of the HUD.
    void enableOrDisableHUD(bool state);
    bool isWeaponsHUDActive();
    /// Restarts the wait that hides the HUD root.
    void checkDisableWeaponsHUDAfterDelay(bool state);
    void stopDisableWeaponsHUDAfterDelay();
    void updateWeaponHUDInfo();
    void updateAmmo();
    void updateElementsEnabledOnHUD();
    void setAttachmentPanelState(bool state);
    void setRightWeaponAttachmentPanelState(bool state);
    void setLeftWeaponAttachmentPanelState(bool state);
    void checkToUpdateInventoryWeaponAmmoText();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(int currentWeaponNumberKey);
    void enableOrDisableGeneralWeaponCursor(bool state);
    /// Chooses and shows the reticles for the current view, aim and weapon.
    void enableOrDisableWeaponCursor(bool value);
    void enableOrDisableRegularWeaponCursor(bool state);
    void checkRegularCustomWeaponReticle(Ref<SceneObject> cursorToCheck, bool state, bool weaponReticleActive);
    /// Tells the camera rig whether any reticle is on screen.
    void checkIfAnyReticleActive();
    /// Shown while a surface blocks the muzzle, or both muzzles of a pair.
    void enableOrDisableWeaponCursorUnableToShoot(bool state);
    void lockCursorAgain();
    void enableOrDisableWeaponsCamera(bool state);
    void activateOrDeactivateAimMode(bool state);
    void setAimAssistInThirdPersonState();
    void setAimAssistInFirstPersonState();
    void changeCameraFov(bool increaseFov);
    /// Restarts the weapons camera's change of field of view toward the target.
    void changeWeaponsCameraFov(bool increaseFov, float targetFov, float speed);
    void stopChangeWeaponsCameraFovCoroutine();
    /// The running field of view in first person.
    void setPlayerRunningState(bool state, Ref<IKWeaponSystem> IKWeaponToUse);
    void disablePlayerRunningState();
    void resetPlayerRunningState();
    bool isPlayerRunningWithNewFov();

    // Shot requests, fire on tags and marking
    /// Presses (true) or releases the trigger of the single weapon.
    void shootWeapon(bool state);
    void shootDualWeapon(bool state, bool rightWeapon, bool shootBothWeapons);
    void resetAutoShootValues();
    void checkAutoShootOnTag();
    void checkAvoidShootOnTag();
    void checkIfCanMarkTargets();
    void setCurrentWeaponCanMarkTargetsState(bool state);
    void setCurrentWeaponCanAutoShootOnTagState(bool state);
    void setCurrentWeaponCanWeaponAvoidShootAtTagState(bool state);
    void setShootingState(bool state);
    bool isCharacterShooting();
    void addElementToPlayerList(Ref<SceneObject> obj, bool addMapIcon, bool useCloseDistance, bool showOffScreen,
                                bool showMapWindowIcon, bool showDistanceInfo, bool showDistanceOffScreenInfo,
                                float radiusDistance, float red, float green, float blue, float alpha, float iconOffset,
                                const std::string& objectiveIconName, bool useCustomObjectiveColor,
                                bool removeCustomObjectiveColor, int buildingIndex, bool addIconOnRestOfPlayers);
    void removeLocatedEnemiesIcons(Ref<SceneObject> objectToRemove);

    // Picking and equipping
    /// Takes the named weapon from a world pickup, ignoring case; false when unknown or a holster conflict refuses.
    bool pickWeapon(const std::string& weaponName);
    /// Owns the named weapon for the inventory, single or as one half of a pair; none when unknown.
    Ref<IKWeaponSystem> equipWeapon(const std::string& weaponName, bool initializingInventory, bool equippingDualWeapon,
                                    const std::string& rightWeaponName, const std::string& lefWeaponName);
    void unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon, bool equipSingleWeaponDirectlyIfUsed);
    void checkEquipSingleWeaponAfterRemovingDualWeapon();
    void setEquippingPickedWeaponActiveState(bool state);
    /// Wires a weapon object to this character and appends it to the list; while playing, from a copy of it.
    void addWeaponToListInRunTime(Ref<SceneObject> newWeaponObject, bool showDebugInfo, bool addingOnRunTime,
                                  bool weaponEnabledState);
    void getAnimatorElements(bool force);
    void addWeaponToPocketByPrefab(const std::string& weaponName, Ref<SceneObject> weaponObject);
    void addWeaponToSamePocket(const std::string& newWeaponName, const std::string& weaponName);
    bool checkIfWeaponIsOnSamePocket(const std::string& firstWeaponName, const std::string& secondWeaponName);
    void removeAllWeaponsFromPocketList();
    void removeAllNullWeaponsFromPocketList();
    Ref<playerWeaponSystem> getWeaponSystemByName(const std::string& weaponName);
    Ref<IKWeaponSystem> getIKWeaponSystem(const std::string& weaponName);
    /// -1 when no weapon has that name.
    int getWeaponIndexByName(const std::string& weaponName);
    int getNumberOfWeaponsAvailable();
    bool isPlayerUsingWeapon(const std::string& weaponName);
    void setCurrentRightIkWeaponByName(const std::string& weaponName);
    void setCurrentLeftIKWeaponByName(const std::string& weaponName);
    void disableDualWeaponStateOnWeapons();
    /// Switches to the next weapon by key that has ammunition.
    void changeToNextWeaponWithAmmo();
    void setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck);
    void useAmmoFromInventory(const std::string& ammoName, int amount);
    bool isUseAmmoFromInventoryInAllWeaponsActive();
    /// Puts the carried single weapon away at once, without a motion.
    void disableCurrentWeapon();
    void disableCurrentDualWeapon();
    /// Puts the carried weapon, or both dual weapons, away.
    void checkIfDisableCurrentWeapon();
    /// Shows a message in the panel's first text for a while.
    void showObjectMessage(const std::string& message, float messageDuration, Ref<SceneObject> messagePanel);
    void stopShowObjectMessageCoroutine();
    std::string cantPickWeaponMessage;  ///< Follows the name of an owned weapon that may not be dropped for a pickup.

    // Fire input and the weapons mode
    bool playerCanAIm();
    /// Weapons mode, able to move, not busy, and an owned current weapon or a pair.
    bool canUseWeaponsInput();
    /// `canUseWeaponsInput` with a weapon carried in either view.
    bool canUseCarriedWeaponsInput();
    /// The fire button of a single weapon: true on press, false on release.
    void inputHoldOrReleaseShootWeapon(bool held);
    /// One step of held fire, after each physics step while the button is held.
    void inputHoldShootWeapon();
    void inputHoldOrReleaseShootRightWeapon(bool held);
    void inputHoldOrReleaseShootLeftWeapon(bool held);
    void inputHoldShootRightWeapon();
    void inputHoldShootLeftWeapon();
    void holdOrReleaseShootRightOrLeftDualWeapon(bool held, bool isRightWeapon);
    void holdShootRightOrLeftDualWeapon(bool isRightWeapon);
    void setHoldShootWeaponState(bool state);
    void setHoldRightShootWeaponState(bool state);
    void setHoldLeftShootWeaponState(bool state);
    void stopUpdateHoldShootWeaponCoroutine();
    void stopUpdateHoldRightShootWeaponCoroutine();
    void stopUpdateHoldLeftShootWeaponCoroutine();
    void enableFreeFireModeState();
    void stopFreeFireOnDrawWeaponWithAnimation();
    /// Read by the firing parts for their spread.
    bool isUsingFreeFireMode();
    /// Stops every timed routine of the weapons and clears the hold flags.
    void stopAllCoroutinesOnDeath();
    void inputStartOrStopAimWeapon(bool aim);
    /// An aim request from input or from outside.
    void setAimWeaponState(bool state);
    void inputSetCurrentWeaponAsOneOrTwoHandsWield();
    void setCurrentWeaponAsOneHandWield();
    void setCurrentWeaponAsTwoHandsWield();
    void inputActivateSecondaryAction();
    void inputActivateSecondaryActionOnPressDown();
    void inputActivateSecondaryActionOnPressUp();
    void inputActivateSecondaryActionOnPressHold();
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    void inputWeaponMeleeAttack();
    void inputReloadWeapon();
    void inputEditWeaponAttachments();
    void inputNextOrPreviousWeaponByButton(bool next);
    void inputNextOrPreviousWeapnByMouse(bool next);
    void setNextOrPreviousWeapon(bool next);
    /// Selects the named weapon, and draws it when asked.
    void selectWeaponByName(const std::string& weaponName, bool drawSelectedWeapon);
    /// The AI brain's way of changing weapons.
    void changeCurrentWeaponByName(const std::string& weaponName);
    void changeCurrentWeaponByNameCheckingIfReady(const std::string& weaponName);
    void inputLockOrUnLockCursor();
    void lockOrUnlockCursor(bool state);
    bool isCursorLocked();
    void inputDrawRightWeapon();
    void inputDrawLeftWeapon();
    void inputKeepDualWeapons();
    /// Draws or holsters one hand of the pair.
    void drawCurrentDualWeaponSelected(bool rightHand);
    void separateDualWeapons();
    /// Tells the inventory's quick slots that the pair became single weapons.
    void updateSingleWeaponSlotInfo();
    /// Pairs the current weapon with another owned one.
    void drawDualWeaponsIfNotCarryingWeapons();
    void removeWeaponConfiguredAsDualWeaponState(int keyNumberToSearch);
    void setWeaponsModeActive(bool state);
    void checkEventsOnStateChange(bool state);
    /// Draws the current weapon, or both dual weapons when they were used before.
    void checkIfDrawSingleOrDualWeapon();
    void checkIfKeepSingleOrDualWeapon();
    /// Arms the third-person draw with its animation after an action.
    void checkIfDrawWeaponWithAnimationAfterAction();
    void setActivateWaitOnDrawWeaponWithAnimationOnThirdPersonState(bool state);
    void setFireWeaponsInputActiveState(bool state);
    void setGeneralWeaponsInputActiveState(bool state);
    void setChangeWeaponsWithNumberKeysActiveState(bool state);
    void setChangeWeaponsWithKeysActive(bool state);
    void setChangingWeaponState(bool state);
    void setAimModeInputPressedState(bool state);
    void disableAimModeInputPressedState();
    void setUsingDualWeaponsState(bool state);
    void setSelectingWeaponState(bool state);
    bool isWeaponsModeActive();
    bool isActivateDualWeaponsEnabled();
    bool isUsingDualWeapons();
    bool isCarryingWeaponInThirdPerson();
    bool isAimingInThirdPerson();

    // Attachments, stats and durability
    /// The weapon that the modifier setters below change; an attachment sets it before it raises its events.
    void setCurrentWeaponSystemWithAttachment(Ref<playerWeaponSystem> weapon);
    void setNumberKey(int numberKey);
    /// Then the HUD and the ammunition display are refreshed.
    void setMagazineSize(int size);
    void setOriginalMagazineSize();
    void setSilencerState(bool state);
    void setAutomaticFireMode(bool state);
    void setOriginalAutomaticFireMode();
    void setFireRate(float value);
    void setOriginalFireRate();
    void setProjectileDamage(float value);
    void setOriginalProjectileDamage();
    void setProjectileDamageMultiplier(float multiplier);
    void setBurstModeState(bool state);
    void setOriginalBurstMode();
    void setUsingSightState(bool state);
    void setSpreadState(bool state);
    void setOriginalSpreadState();
    void setExplosiveAmmoState(bool state);
    void setOriginalExplosiveAmmoState();
    void setDamageOverTimeAmmoState(bool state);
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    void setPushCharacterState(bool state);
    void setOriginalPushCharacterState();
    void setNewWeaponProjectile(Ref<SceneObject> projectileTemplate);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool state);
    void setOriginalProjectileWithAbilityValue();
    void enableOrDisableInfiniteAmmoOnAllWeapons(bool state);
    /// To the weapon of that name, or with universal attachments to the held one; false when nobody took it.
    bool pickupAttachment(const std::string& weaponName, const std::string& attachmentName);
    void showCantPickAttacmentMessage(const std::string& attachmentName);
    /// Opens the carried weapon's attachment editor, or closes it, unless the player is busy.
    void editWeaponAttachmentsByCheckingBusyState();
    void editWeaponAttachments();
    /// The character's side of the editor: cursor, menus, HUD, head look and movement.
    void openOrCloseWeaponAttachmentEditor(bool state, bool hideHUD);
    void cancelWeaponAttachmentEditor(bool hideHUD);
    void setChangeTypeOfViewState();
    bool isEditinWeaponAttachments();
    /// A pressed editor button, for the attachment parts of the held weapons.
    void checkPressedAttachmentButton(Ref<engine::Button> pressedButton);
    void setAttachmentIcon(Shared<engine::Texture> icon);
    void setAttachmentPanelAmmoText(const std::string& text);
    void setOpenWeaponAttachmentsMenuPausedState(bool state);
    void setIgnoreCheckUsingDevicesOnWeaponAttachmentsActiveState(bool state);
    float getDamageMultiplierStat();
    float getExtraDamageStat();
    float getSpreadMultiplierStat();
    float getFireRateMultiplierStat();
    float getExtraReloadSpeedStat();
    int getMagazineExtraSizeStat();
    void weaponStatIncreaseDamageMultiplierStat(float amount);
    void weaponStatIncreaseExtraDamageStat(float amount);
    void weaponStatDecreaseSpreadMultiplierStat(float amount);
    void weaponStatIncreaseFireRateMultiplierStat(float amount);
    void weaponStatIncreaseExtraReloadSpeedStat(float amount);
    /// Truncated toward zero.
    void weaponStatIncreaseMagazineExtraSizeStat(float amount);
    void initializeDamageMultiplierStatAmount(float amount);
    void initializeExtraDamageStatAmount(float amount);
    void initializeSpreadMultiplierStatAmount(float amount);
    void initializeFireRateMultiplierStatAmount(float amount);
    void initializeExtraReloadSpeedStatAmount(float amount);
    void initializeMagazineExtraSizeStatAmount(float amount);
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    /// -1 when durability is off, or no owned weapon has the name or uses durability.
    float getDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    void initializeDurabilityValue(float amount, const std::string& weaponName);
    /// Owned or not.
    void repairObjectFully(const std::string& weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    bool isCheckDurabilityOnObjectEnabled();
    /// Raises the empty-durability event, when durability is in use and the event is.
    void checkEventOnEmptyDurability();
    /// Every object of the part's tree on the first-person weapons layer, or on the default layer in third person.
    void setWeaponPartLayerFromCameraView(Ref<SceneObject> weaponPart, bool isFirstPerson);
    /// The same, for the camera's current view.
    void setWeaponPartLayer(Ref<SceneObject> weaponPart);
    /// An aim start or end of a weapon that allows the sniper sight in this view.
    void checkSniperSightUsedOnWeapon(bool state);
    void changeCameraStateInPauseManager(bool state);
    Ref<Transform> getTemporalParentForWeapons();

    // Outside hooks
    void checkSetExtraRotationCoroutine(bool state);
    /// The current weapon's own camera states for aiming in third person, standing and crouched.
    void checkUseCustomCameraStateOnAim();
    /// Hands the reticle's state over to the camera rig.
    void checkUpdateReticleActiveState(bool state);
    void checkUpperBodyRotationSystemValues(bool state);
    void setThirdPersonParent(Ref<Transform> newParent) { thirdPersonParent = newParent; }
    void setRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }
    void setLeftHandTransform(Ref<Transform> hand) { leftHandTransform = hand; }
    /// Takes the weapon list anew from the weapons among its children.
    void setWeaponList();
    void enableOrDisableWeaponsList(bool state);
    /// The weapons may move exactly when the character is alive and its controller can move.
    void updateCanMoveValue();
    void resetWeaponHandIKWeight();
    bool currentWeaponUsesHeadLookWhenAiming();
    float getCurrentWeaponHeadLookSpeed();
    Vec3 getCurrentHeadLookTargetPosition();
    void setUsedByAIState(bool state) { usedByAI = state; }
    /// A take-over hands the weapons to the player and, when it stops, back to the AI.
    void startOverride() { usedByAI = false; }
    void stopOverride() { usedByAI = true; }
    void overrideTurretControlState(bool state) { usedByAI = !state; }
    void stopSetExtraRotationCoroutine();
    void resetCurrentWeaponRotation(Ref<IKWeaponSystem> weapon);
    void setPauseUpperBodyRotationSystemActiveState(bool state) { pauseUpperBodyRotationSystemActive = state; }
    void setPauseRecoilOnWeaponActiveState(bool state) { pauseRecoilOnWeaponActive = state; }
    void setPauseWeaponReloadActiveState(bool state) { pauseWeaponReloadActive = state; }
    void setPauseWeaponAimMovementActiveState(bool state) { pauseWeaponAimMovementActive = state; }
    bool isPauseRecoilOnWeaponActive() const { return pauseRecoilOnWeaponActive; }
    bool isPauseWeaponReloadActive() const { return pauseWeaponReloadActive; }
    bool isPauseWeaponAimMovementActive() const { return pauseWeaponAimMovementActive; }
    void setIgnoreCrouchWhileWeaponActiveState(bool state) { ignoreCrouchWhileWeaponActive = state; }
    bool isIgnoreCrouchWhileWeaponActive() const { return ignoreCrouchWhileWeaponActive; }
    void setPivotPointRotationActiveOnCurrentWeaponState(bool state) {
        pivotPointRotationActiveOnCurrentWeapon = state;
    }
    bool isIgnoreNewAnimatorWeaponIDSettings() const { return ignoreNewAnimatorWeaponIDSettings; }
    void setCarryWeaponInLowerPositionActiveState(bool state) { carryWeaponInLowerPositionActive = state; }
    bool isCarryWeaponInLowerPositionActive() const { return carryWeaponInLowerPositionActive; }
    void setCarryingPhysicalObjectState(bool state) { carryingPhysicalObject = state; }
    void setDrawWeaponsPausedState(bool state) { drawWeaponsPaused = state; }
    bool isUseForwardDirectionOnLaserAttachmentsActive() const { return useForwardDirectionOnLaserAttachments; }
    bool isCheckToKeepWeaponAfterAimingWeaponFromShooting() const {
        return checkToKeepWeaponAfterAimingWeaponFromShooting;
    }
    bool canPlayerMove() const { return canMove; }
    bool isCameraPlacedInFirstPerson();
    Vec2 getMainCanvasSizeDelta();
    Ref<Transform> getRightHandTransform() const { return rightHandTransform; }
    Ref<Transform> getLeftHandTransform() const { return leftHandTransform; }
    Ref<Transform> getRightHandMountPoint() const { return rightHandMountPoint; }
    Ref<Transform> getLeftHandMountPoint() const { return leftHandMountPoint; }
    Ref<Transform> getWeaponsParent() const { return weaponsParent; }
    Ref<IKSystem> getIKSystem() const { return IKManager; }
    List<Ref<IKWeaponSystem>>& getPlayerWeaponList() { return weaponsList; }
    Ref<playerWeaponSystem> getCurrentWeaponSystem() const { return currentWeaponSystem; }
    Shared<objectTransformData> getMainObjectTransformData() const { return mainObjectTransformData; }
    Ref<playerScreenObjectivesSystem> getPlayerScreenObjectivesManager() const { return playerScreenObjectivesManager; }
    Ref<SceneObject> getPlayerGameObject();
    void checkTypeViewBeforeStart() { checkTypeView(); }
    /// Reads the components and the current weapon again, as after the character's view was switched by hand.
    void getPlayerWeaponsManagerComponents(bool creatingCharacter);

    // Weapon-list and pocket tools
    /// Creates the weapons from their templates, once, for a character whose list is empty.
    void instantiateUsableWeaponPrefabInfoListFromEditor();
    /// The names of the owned weapons, or of the templates while none is owned.
    void getAvailableWeaponListString();
    void getWeaponListString();
    void removeWeaponFromList(int weaponIndex);
    void clearWeaponList();
    void removeWeaponsFromPlayerBody();
    void enableOrDisableWeaponGameObjectList(bool state);
    void addPocket();
    void addSubPocket(int pocketIndex);
    void removePocket(int pocketIndex);
    void removeSubPocket(int pocketIndex, int subPocketIndex);
    void removeWeaponFromSubPocket(int pocketIndex, int subPocketIndex, int weaponIndex);
    void setCheckDurabilityOnObjectEnabledValueFromEditor(bool state) { checkDurabilityOnObjectEnabled = state; }
    void setCustomIgnoreTagsForCharacterFromEditor();
    void saveCurrentWeaponListToFile();
    /// Selection and change marking belong to an editor; in a played build they do nothing.
    void selectWeaponOnListInEditor(int weaponIndex);
    void selectObjectInEditor(Ref<SceneObject> objectToSelect);
    void selectFirstWeaponGameObjectOnEditor();
    void updateComponent();

    // Dropping and death
    void setDeadState(bool state);
    void dropWeaponWhenPlayerDies();
    /// Drops the current weapon or pair, or tells why the weapon cannot be dropped.
    void dropWeapon();
    /// The drop that the AI asks for: refused while the weapon is busy and within a second of the last one.
    bool dropWeaponCheckingMinDelay();
    void dropWeaponByBebugButton();
    bool dropCurrentWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision, bool checkChangeToNextWeapon,
                           bool dropOnlyWeaponMesh, bool justKeepWeaponWithoutChangeToNext);
    bool dropCurrentDualWeapon(Ref<IKWeaponSystem> weaponToDrop, bool ignoreRagdollCollision,
                               bool checkChangeToNextWeapon);
    /// Drops every owned weapon, and from then on the death drop does too.
    void dropAllWeaponsExternally();
    void dropCurrentWeaponExternally();
    /// The weapon leaves the character and nothing is left in the world.
    void dropCurrentWeaponExternallyWithoutResultAndDestroyIt();
    bool isDrawWeaponWhenResurrectActive();
    /// Creates the world copy of a dropped weapon at its pose and throws it.
    void launchWeaponRigidbodyWhenDropWeapon(Ref<IKWeaponSystem> weaponToDrop, bool dropOnlyWeaponMesh,
                                             bool ignoreRagdollCollision);
    Ref<SceneObject> getLastWeaponDroppedObject();
    /// The drop button: true when pressed, false when released.
    void inputPressDownOrReleaseDropWeapon(bool holdingButton);
    /// Each frame while the drop button is held.
    void inputHoldDropWeapon();

    // Built with the weapon manager's hand-offs to the controller, camera and upper body.
    void setCameraPositionMouseWheelEnabledState(bool state);
    void setPlayerControllerMovementValues(bool useNewSpeed, float newSpeed);
    void setPlayerControllerCanRunValue(bool value);
    void setPlayerControllerMovementOriginalValues();
    void setPlayerControllerCurrentIdleIDValue(int value);
    void setHorizontalMaxAngleDifference(float value);
    void setVerticalMaxAngleDifference(float value);
    void setOriginalHorizontalMaxAngleDifference();
    void setOriginalVerticalMaxAngleDifference();
    void enableOrDisableIKUpperBodyExternally(bool state);
    Ref<Transform> getPlayerManagersParentGameObject();
    // Built with the weapon manager's hooks and weapon-list tools.
    Ref<engine::Camera> getMainCamera();
    Ref<Transform> getMainCameraTransform();
    bool isUsingScreenSpaceCamera();
    Vec3 getCurrentNormal();
    bool isPlayerOnZeroGravityMode();
    void setVisibleToAIState(bool state);
    void externalForce(Vec3 force);
    void checkShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue);
    void checkDualWeaponShakeUpperBodyRotationCoroutine(float extraAngleValue, float speedValue, bool isRightWeapon);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    void takeUnsetReferencesFromHub();
    /// Warns once when there is no controller to follow; the hooks then do nothing.
    bool hasController();
    void resolveMainCamera();
    void handEnabledWeaponsToInventory();
    /// Takes the current weapon's aim settings and marks its key as chosen, without drawing it.
    void refreshSelectionWithoutDrawing();
    void refreshQuickAccessSlotAmount(IKWeaponSystem& weapon);
    /// The per-frame update in weapons mode; true when a number key ended it.
    bool updateWeaponsMode();
    void readSwipe();
    void retryAIRequests();
    /// True when a key started a change or a selection, which ends this frame's update.
    bool readNumberKeys();
    void runSwitchStep();
    void turnWeaponPivot();
    /// Lets a third-person draw or aim go on only when the character may stand or already stands.
    bool leaveCrouchForWeapons(bool alsoWhenCurrentWeaponForbidsIt);
    void chooseWeaponByKeyStep(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable, bool forward);
    void leaveThirdPersonAim();
    void takeSingleWeaponAfterThePair();
    void handRotationPointsToUpperBody(upperBodyRotationSystem& upperBody);
    void redrawInThirdPersonAtOnce(const List<Ref<IKWeaponSystem>>& weapons);
    void redrawInFirstPersonByChange(const List<Ref<IKWeaponSystem>>& weapons);
    bool drawnInCurrentView();
    /// The single weapon when set; with a pair the right, then the left one.
    List<Ref<IKWeaponSystem>> currentWeapons();
    Routine blendExtraRotation(bool state);
    Routine drawAfterWaiting();
    Routine moveWeaponsCameraFov(float targetFov, float speed);
    Routine hideWeaponsHUDAfterDelay();
    bool anyWeaponOwned();
    /// The last sub-pocket, in the first pocket, that lists the object.
    weaponListOnPocket* findSubPocketOf(const Ref<SceneObject>& weaponObject);
    /// The first owned weapon of a sub-pocket.
    Ref<IKWeaponSystem> findOwnedWeaponOnSubPocket(const weaponListOnPocket& subPocket);
    void takeOwnership(IKWeaponSystem& weapon);
    /// Not owned, not current, hidden, and the inventory told.
    void giveUpOwnership(IKWeaponSystem& weapon);
    void clearDualConfiguration(const Ref<IKWeaponSystem>& weapon);
    void leaveAimsAtOnce();
    void putAwayAtOnce(IKWeaponSystem& weapon, playerWeaponSystem& firing, bool thirdPerson, bool firstPerson);
    Routine showMessageForAWhile(std::string message, float messageDuration, Ref<SceneObject> messagePanel);
    enum class heldFire { single, right, left };
    Routine repeatHeldFire(heldFire which);
    bool singleFireInputAllowed();
    /// Aim-ready, the cursor locked and no change running.
    bool fireInputReady();
    /// A weapon is carried, or the fire button may draw one.
    bool fireInputHasWeapon();
    /// Carried in first person or aimed in third person.
    bool inShotPosture();
    /// Raises a weapon carried in third person into a free-fire aim; true when the press drew a weapon instead.
    bool startFreeFire(bool forDualWeapons);
    void endFreeFireOnRelease(bool tellController);
    void forEachHeldFiringPart(void (playerWeaponSystem::*operation)());
    /// The current weapon is still, and neither a reload nor a change runs or has just ended.
    bool readyToChangeByInput();
    bool canSeparateDualWeaponsByInput(bool checkChangingDualWeapon);
    std::string ammoTextOf(playerWeaponSystem& firing);
    /// The weapon whose fields of view count: the single one, or the right one of a pair.
    Ref<IKWeaponSystem> fovWeapon();
    void pressTrigger(const Ref<IKWeaponSystem>& handling, const Ref<playerWeaponSystem>& firing, bool& shootingFlag);
    void releaseAutoShootTrigger();
    void pressDualTrigger(const Ref<IKWeaponSystem>& handling, const Ref<playerWeaponSystem>& firing,
                          bool& shootingFlag);

    /// The drop entry with its answer: false when nothing was dropped.
    bool dropHeldWeapons();
    /// What every drop does to a weapon once it has left the hands: not owned, its carry, HUD and aim off.
    void releaseDroppedWeapon(IKWeaponSystem& weapon);

    RoutineHandle delayedDrawCoroutine;
    RoutineHandle cameraFovCoroutine;
    bool warnedWithoutController = false;

public:
    // Built with the weapon manager's hooks and weapon-list tools.
    void setShotCameraNoise(Vec2 noiseAmount);
};

}  // namespace Velmora
