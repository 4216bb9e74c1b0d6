#pragma once

#include "engine/Animation/Humanoid.h"
#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponInfo.h"

namespace engine {
class Animator;
class ClipPlayer;
class Rigidbody;
class Texture;
}  // namespace engine

namespace Velmora {

class IKWeaponSystem;
class decalManager;
class durabilityInfo;
class ignoreCollisionSystem;
class launchTrayectory;
class noiseMeshSystem;
class playerWeaponsManager;
class projectileSystem;
class weaponShellSystem;
struct projectileInfo;

/// The firing part of one fire weapon, on the weapon's object below its `IKWeaponSystem`: it spawns the shots from
/// every muzzle and hands them to their `projectileSystem`, keeps the rounds and the reserve, reloads, and plays the
/// shot's light, particles, sounds, noise and casings. The character's `playerWeaponsManager` presses and releases its
/// trigger through `shootWeapon`; players and AI drive it alike.
class playerWeaponSystem : public engine::Component {
public:
    // Set-up: the character, the settings and the scene's managers
    Ref<SceneObject> playerControllerGameObject;  ///< Owner of every shot and origin of its noise.
    Ref<SceneObject> playerCameraGameObject;  ///< The camera rig; its up is the reference of a lobbed launch.
    weaponInfo weaponSettings;
    Shared<engine::AudioClip> outOfAmmo;  ///< The dry-fire click.
    Audio::AudioElement outOfAmmoAudioElement;
    Ref<SceneObject> weaponProjectile;  ///< Template of a shot; carries a `projectileSystem`.
    LayerMask layer;  ///< What the weapon's rays hit, unless the manager gives a mask of its own.
    bool projectilesPoolEnabled = true;  ///< Shots, muzzle particles and casings come from the pool.
    int maxAmountOfPoolElementsOnWeapon = 30;  ///< First size of a template's pool.
    bool reloadingWithAnimationActive = false;  ///< The first-person reload motion runs; no shots meanwhile.
    bool reloading = false;  ///< No shots meanwhile.
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    List<std::string> impactDecalList;  ///< The decal manager's surface kinds, for set-up.
    int impactDecalIndex = 0;  ///< Decal kind of this weapon's shots.
    std::string impactDecalName;
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<decalManager> impactDecalManager;
    bool useHumanBodyBonesEnum = false;  ///< `setWeaponParent` hangs the weapon from a humanoid bone.
    engine::HumanBone weaponParentBone = engine::HumanBone::Hips;

    // Marking targets on screen, run by the manager
    bool canMarkTargets = false;
    List<std::string> tagListToMarkTargets;
    LayerMask markTargetsLayer;
    std::string markTargetName;  ///< Screen-marker type of a marked target.
    float maxDistanceToMarkTargets = 0;
    bool canMarkTargetsOnFirstPerson = false;
    bool canMarkTargetsOnThirdPerson = false;
    bool aimOnFirstPersonToMarkTarget = false;
    bool useMarkTargetSound = false;
    Shared<engine::AudioClip> markTargetSound;
    Audio::AudioElement markTargetAudioElement;

    // What it works with
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<launchTrayectory> parable;  ///< The trajectory preview, if any.
    Ref<engine::Collider> playerCollider;  ///< Rays that hit it are repeated past it.
    Ref<engine::Camera> mainCamera;
    Ref<Transform> mainCameraTransform;  ///< Origin and direction of aimed shots.
    Ref<engine::ClipPlayer> weaponAnimation;  ///< Plays the weapon's own fire and reload clips.
    Ref<engine::AudioSource> weaponEffectsSource;

    // Dual wielding and what the weapon does to the character
    bool useEventOnSetDualWeapon = false;
    CallbackList<> eventOnSetRightWeapon;
    CallbackList<> eventOnSetLeftWeapon;
    bool useEventOnSetSingleWeapon = false;
    CallbackList<> eventOnSetSingleWeapon;
    List<Ref<SceneObject>> shells;  ///< Live casings waiting for removal.
    float destroyShellsTimer = 0;  ///< Seconds since the last shot, while casings wait.
    bool shellsActive = false;
    bool useRemoteEventOnObjectsFound = false;  ///< Copied into each shot.
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    bool useAbilitiesListToEnableOnWeapon = false;  ///< On becoming current.
    List<std::string> abilitiesListToEnableOnWeapon;
    bool useAbilitiesListToDisableOnWeapon = false;  ///< On stopping being current.
    List<std::string> abilitiesListToDisableOnWeapon;
    bool useObjectDurability = false;  ///< Each shot wears the weapon.
    float durabilityUsedOnAttack = 1;
    Ref<durabilityInfo> mainDurabilityInfo;

    // Set-up
    /// Puts the clips into the settings' sound elements, then the click's and the mark's.
    void InitializeAudioElements();
    /// Once: names the object, sets up the rounds and hangs the weapon and its holster points.
    void initializeComponents();
    void getWeaponComponents();
    void setCharacter(Ref<SceneObject> controller, Ref<SceneObject> camera);
    void setWeaponParent(Ref<Transform> parent, Ref<engine::Animator> animator);
    void getImpactListInfo();
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate();
    bool isWeaponUpdateActive();

    // Firing
    /// Pressed (`shootAtKeyDown`) or released trigger; bursts call it too.
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);
    /// Seconds between shots, the manager's stat applied.
    float getFireRate();
    void checkWeaponAbilityHoldButton();
    bool isShootingBurst();
    bool isAimingWeapon();
    bool weaponIsMoving();
    bool isWeaponOnRecoil();
    Ref<IKWeaponSystem> getIKWeaponSystem();

    // Rounds and reserve
    void setAmmoValues();
    /// A count restored from a save, then the counts set up again.
    void setInitialProjectilesInMagazine(int count);
    int getProjectilesInMagazine();
    int getWeaponClipSize();
    int getMagazineSize();
    bool isCurrentMagazineEmpty();
    bool isRemainAmmoEmpty();
    bool remainAmmoInClip();
    int getAmmoAmountToRefillMagazine();
    bool hasAnyAmmo();
    bool isUseRemainAmmoFromInventoryActive();
    bool hasAmmoLimit();
    bool hasMaximumAmmoAmount();
    /// While the reserve counted against the limit, pickups included, is below it.
    bool canIncreaseRemainAmmo();
    /// The limit minus the reserve counted against it.
    int ammoAmountToMaximumLimit();
    /// Counts a pickup's rounds against the limit before they arrive.
    void addAuxRemainAmmo(int amount);
    void setMagazineSize(int size);
    /// Back to the capacity at start; rounds above it go to the reserve.
    void setOriginalMagazineSize();
    void setCurrentProjectilesInMagazine(int count);
    void setRemainAmmoAmount(int amount);
    void useAmmo(int amount);
    void useRemainAmmo(int amount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    /// "12/48", or "12/Inf".
    std::string getCurrentAmmoText();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();
    void setMagazineSizeFromEditor(float amount);
    void setRemainAmmoAmountFromEditor(int amount);
    void setInfiniteAmmoValueFromEditor(bool state);

    // Reload
    void manualReload();
    void reloadWeapon();
    /// Fills the magazine from the reserve.
    void checkRemainAmmo();
    void reloadSingleProjectile();
    void stopReloadCoroutine();
    /// Ends a reload at once, full.
    void stopReloadAction();
    bool canUseReloadAnimation();
    bool isWeaponReloading();
    void setReloadingWithAnimationActiveState(bool state);
    bool isReloadingWithAnimationActive();
    void placeMagazineInPlayerHand(bool state);

    // The weapon's own ammunition display
    void updateAmmoInfo();
    void enableHUD(bool state);
    void enableHUDTemporarily(bool state);
    void changeHUDPosition(bool thirdPerson);
    Ref<SceneObject> getWeaponHUDGameObject();

    // Carried, aimed, current
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponCarryStateAtOnce(bool state);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void setCurrentWeaponState(bool state);
    void setUsingDualWeaponState(bool state);
    void setUsingRightHandDualWeaponState(bool state);
    void checkEventsOnWeaponActivatedOrDeactivated(bool state);
    void setPauseDrawKeepWeaponSound();
    void pauseOrResumePlaySoundOnWeapon(bool state);
    void setReducedVelocity(float multiplier);
    void setNormalVelocity();

    // Secondary inputs and effects
    bool canUseSecondaryAction();
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    void checkMeleeAttackShakeInfo();
    void playSound(Audio::AudioElement& element);

    // Durability
    void checkDurabilityOnAttack();
    void updateDurabilityAmountState();
    void initializeDurabilityValue(float amount);
    /// -1 without durability.
    float getDurabilityAmount();
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    void setDurabilityUsedOnAttackValue(float value);

    // Accessors
    const std::string& getWeaponSystemName();
    void setWeaponSystemName(const std::string& name);
    const std::string& getWeaponSystemAmmoName();
    void setWeaponSystemAmmoName(const std::string& name);
    int getWeaponNumberKey();
    /// Remembers the first key it replaces.
    void setNumberKey(int numberKey);
    int getOriginalWeaponNumberKey();
    Ref<Transform> getWeaponParent();
    Ref<Transform> getWeaponsParent();
    Ref<Transform> getMainCameraTransform();
    Ref<playerWeaponsManager> getPlayerWeaponsManger();
    Shared<engine::Texture> getWeaponIcon();
    Shared<engine::Texture> getWeaponInventorySlotIcon();
    void setWeaponInventorySlotIcon(Shared<engine::Texture> icon);
    bool useCustomReticleEnabled();
    Shared<engine::Texture> getRegularCustomReticle();
    bool useAimCustomReticleEnabled();
    Shared<engine::Texture> getAimCustomReticle();
    bool isUsingSight();
    void setUsingSightState(bool state);
    void resetWeaponMeshTransform();
    void enableOrDisableWeaponMesh(bool state);

    // Modifiers for attachments and the manager; each setOriginal puts back the value at start
    void setSilencerState(bool state);
    /// A scope: aiming turns on the character's sniper sight, in either view.
    void setSniperSightState(bool state);
    void setAutomaticFireMode(bool state);
    void setOriginalAutomaticFireMode();
    void setFireRate(float value);
    void setOriginalFireRate();
    void setProjectileDamage(float value);
    void setOriginalProjectileDamage();
    /// The damage at start times the multiplier.
    void setProjectileDamageMultiplier(float multiplier);
    void setBurstModeState(bool state);
    void setOriginalBurstMode();
    void setSpreadState(bool state);
    void setOriginalSpreadState();
    void setKillOneShotState(bool state);
    void setExplosiveAmmoState(bool state);
    void setOriginalExplosiveAmmoState();
    void setDamageOverTimeAmmoState(bool state);
    void setOriginalDamageOverTimeAmmoState();
    void setRemoveDamageOverTimeAmmoState(bool state);
    void setOriginalRemoveDamageOverTimeAmmoState();
    void setSedateAmmoState(bool state);
    void setOriginalSedateAmmoState();
    /// True takes damage, explosions and damage over time off the rounds; false puts them back.
    void resetAmmoState(bool state);
    void setPushCharacterState(bool state);
    void setOriginalPushCharacterState();
    void setNewWeaponProjectile(Ref<SceneObject> projectileTemplate);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool state);
    void setOriginalProjectileWithAbilityValue();
    void setSliceObjectsDetectedState(bool state);
    void setOriginalSliceObjectsDetected();
    void setProjectileSpecialActionActiveState(bool state);
    void setProjectileSpecialActionValue(bool state);
    void setWeaponShootSoundEffect(Shared<engine::AudioClip> clip);
    void setWeaponImpactSoundEffect(Shared<engine::AudioClip> clip);
    void setWeaponUseRayCastShoot(bool state);
    void setInfiniteAmmoValue(bool state);
    void setNewReloadTimeFirstPerson(float value);

    // Run-time state
    bool weaponCrossingSurface = false;  ///< This shot's muzzle is inside a wall (first person).
    Ref<SceneObject> newShellClone;
    Ref<SceneObject> currentShellToRemove;
    Audio::AudioElement newClipToShell;  ///< The drop sound of the next casing.
    Ref<weaponShellSystem> newWeaponShellSystem;
    engine::RayHit hit;
    engine::RayHit hitCamera;
    engine::RayHit hitWeapon;
    float lastShoot = 0;  ///< Game time of the last shot or click.
    Ref<engine::AudioSource> currentWeaponEffectsSource;
    List<Ref<engine::AudioSource>> weaponEffectsSourceList;  ///< The shot-sound pool.
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    Ref<Transform> originalParent;
    bool shellCreated = false;  ///< The last shot's casings are out.
    bool shellsOnSceneToRemove = false;
    bool weaponHasAnimation = false;
    Vec3 forceDirection;  ///< The last push given to the shooter.
    Ref<SceneObject> closestEnemy;  ///< The last seeker target.
    bool aimingHommingProjectile = false;
    List<Ref<SceneObject>> locatedEnemies;  ///< Locked homing targets, one per muzzle at most.
    float weaponSpeed = 1;  ///< Pitch of its sounds, lower in slow motion.
    float originalWeaponSpeed = 0;
    Vec3 aimedZone;
    bool objectiveFound = false;
    bool carryingWeaponPreviously = false;
    bool silencerActive = false;
    int originalClipSize = 0;
    float originalFireRate = 0;
    float originalProjectileDamage = 0;
    bool originalAutomaticMode = false;
    bool orignalUseBurst = false;
    bool originalSpreadState = false;
    bool originalIsExplosiveState = false;
    bool originalDamageTargetOverTimeState = false;
    bool originalRemoveDamageTargetOverTimeState = false;
    bool originalSedateCharactersState = false;
    bool originalPushCharacterState = false;
    bool originalProjectileWithAbilityState = false;
    bool originalSliceObjectsDetected = false;
    bool usingSight = false;
    RoutineHandle muzzleFlashCoroutine;
    RoutineHandle reloadCoroutine;
    RoutineHandle shellCoroutine;
    RoutineHandle updateWeaponCoroutine;
    Ref<SceneObject> newMuzzleParticlesClone;
    Ref<SceneObject> newProjectileGameObject;
    Ref<engine::Rigidbody> currentProjectileRigidbody;
    Shared<projectileInfo> newProjectileInfo;
    Ref<Transform> currentProjectilePosition;  ///< The muzzle in use.
    Ref<projectileSystem> currentProjectileSystem;
    Ref<SceneObject> newClipToDrop;
    Ref<ignoreCollisionSystem> newClipIgnoreCollisionSystem;
    bool checkReloadWeaponState = false;
    bool usingScreenSpaceCamera = false;
    Ref<SceneObject> originalWeaponProjectile;
    bool shootingBurst = false;
    int currentBurstAmount = 0;  ///< Shots of the burst still to go.
    bool surfaceFound = false;
    engine::RayHit surfaceFoundHit;
    bool usingDualWeapon = false;
    bool usingRightHandDualWeapon = false;
    int originalNumberKey = -1;
    bool pauseDrawKeepWeaponSounds = false;
    Ref<engine::AudioSource> currentAudioSource;
    bool createNewWeaponEffectSource = false;
    int projectilesInMagazine = -1;  ///< A count restored from a save; -1 is none, and saves store it so.
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;
    bool weaponObjectActive = true;
    float currentRaycastDistance = 0;
    Ref<SceneObject> currentMagazine;  ///< The magazine shown in the hand.
    float lastTimeAimWeapon = 0;
    bool componentsInitialized = false;
    LayerMask currentLayerToCheck;  ///< What every ray of the weapon hits.
    bool projectileSpecialActionActive = false;
    bool projectileSpecialActionValue = false;
    bool currentWeapon = false;  ///< The character's current weapon.
    float lastTimeWeaponActive = 0;  ///< When it stopped being current.
    bool weaponUpdateActive = false;
    bool playSoundPaused = false;

    // Accessors for the weapons and attachments that use this one's magazine
    /// While this weapon is carried in first or third person.
    bool carryingWeapon() const { return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson; }
    /// Hands the ammunition text to the inventory's slot of this weapon, through the weapon manager.
    void checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    // Set-up steps
    void createKeepPositionsParent();

    // Firing steps
    bool shotIsAllowed(bool shootAtKeyDown);
    void fireShot(bool isThirdPersonView, bool shootAtKeyDown);
    void useRoundOfShot();
    void shakeCameraForShot();
    void spawnMuzzleParticles(bool isThirdPersonView);
    void checkWeaponCrossingSurface(bool isThirdPersonView);
    void fireProjectile(int muzzleIndex, Vec3 currentNormal, Vec3 cameraForward);
    void aimProjectileAtCameraTarget();
    void launchProjectileBody(Vec3 currentNormal);
    void adjustProjectileGravity(Vec3 currentNormal);
    Vec3 getSpreadAmount();
    Shared<projectileInfo> createProjectileInfo(Vec3 cameraForward);
    void resolveRayCastShot(Vec3 spread);
    void pushShooter();
    void releaseHomingTargets();
    void lockHomingTargets();
    void updateBurst();

    // The per-step update
    Routine updateWeapon();
    void updateWeaponState();
    void updateFireAnimation();

    // Rounds and reload steps
    int magazineCapacity();
    void refreshAmmoDisplays();
    void checkAutomaticReload();
    bool aimedLongEnoughAgo();
    Routine reloadSequence();
    void dropMagazine();

    // Effects
    static bool hasSound(const Audio::AudioElement& element);
    void playDryFireSound();
    void playShotSound();
    void chooseShotSoundSource();
    void makeShotNoise();
    void createShells();
    void ejectShells();
    Routine ejectShellsLater(float delay);
    void removeShellsAfterTime();
    void removeAllShells();
    void setTrajectoryPreview(bool state);

public:
    // Declared ahead by a caller; its owner builds it.
    /// The shot's camera-shake check, for scene events.
    void checkWeaponCameraShake();
};

}  // namespace Velmora
