#pragma once

#include <string>

#include "engine/Physics/RayHit.h"
#include "engine/Physics/Rigidbody.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Vehicles/vehicleCameraController.h"

namespace engine {
class ClipPlayer;
class Light;
class Rigidbody;
class Texture;
}  // namespace engine

namespace Velmora {

class inputActionManager;
class launchTrayectory;
class playerHUDManager;
class projectileSystem;
class vehicleGravityControl;
class vehicleHUDManager;
class vehicleLaser;
struct projectileInfo;

/// The optional weapons of a vehicle. Place it below the vehicle: while a driver sits in it the hub switches the
/// weapons on, the weapon base turns toward where the driver aims, the driver picks a weapon by number key, next and
/// previous or a swipe, and fires; when the driver leaves the base swings back to rest.
class vehicleWeaponSystem : public engine::Component {
public:
    /// One weapon. Ammunition is matched to it by `Name`, exactly.
    struct vehicleWeapons {
        std::string Name;
        int numberKey = 0;  ///< Selection key, and the order of next and previous.
        bool useCustomReticle = false;
        Shared<engine::Texture> customReticle;
        bool useCustomReticleColor = false;
        Color customReticleColor = Color::white;
        bool useCustomReticleSize = false;
        Vec2 customReticleSize{60, 60};
        bool disableWeaponCursorWhileNotShooting = false;
        float delayToDisableWeaponCursor = 0;  ///< Seconds after the last shot.

        // Shots
        bool useRayCastShoot = false;  ///< Resolved by a ray at once.
        bool useRaycastAllToCheckSurfaceFound = true;  ///< A ray that hits the vehicle looks through all its hits.
        float maxDistanceToRaycastAll = 200;
        bool useRaycastCheckingOnRigidbody = false;
        float customRaycastCheckingRate = 0;
        float customRaycastCheckingDistance = 0.1f;
        bool fireWeaponForward = false;  ///< Along the weapon's own forward instead of the aim.
        bool enabled = false;  ///< May be selected, and is found by the pickup queries.
        bool useRaycastShootDelay = false;
        float raycastShootDelay = 0;
        bool getDelayWithDistance = false;
        float delayWithDistanceSpeed = 0;
        float maxDelayWithDistance = 0;
        bool useFakeProjectileTrails = false;

        // Ammunition
        int ammoPerClip = 0;  ///< Magazine capacity; filled when the vehicle is put together.
        bool removePreviousAmmoOnClip = false;  ///< A reload discards what is left in the magazine.
        bool infiniteAmmo = false;
        int remainAmmo = 0;  ///< Reserve outside the magazine.
        int clipSize = 0;  ///< Rounds in the magazine now.
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0;  ///< The reserve counted against the limit, pickups on their way included.

        // Firing
        bool shootAProjectile = false;  ///< Not read in play.
        bool launchProjectile = false;  ///< A physical body launched after the launcher's animation.
        bool projectileWithAbility = false;
        bool automatic = false;  ///< The single-press fire input works.
        float fireRate = 0;  ///< Seconds between shots.
        float reloadTime = 0;  ///< Seconds.
        float projectileDamage = 0;
        float projectileSpeed = 0;
        int projectilesPerShoot = 0;  ///< Per firing point.
        bool useProjectileSpread = false;
        float spreadAmount = 0;  ///< Degrees each way, per axis.
        bool isImplosive = false;
        bool isExplosive = false;
        float explosionForce = 0;
        float explosionRadius = 0;
        bool useExplosionDelay = false;
        float explosionDelay = 0;
        float explosionDamage = 0;
        bool pushCharacters = false;
        bool applyExplosionForceToVehicles = true;
        float explosionForceToVehiclesMultiplier = 0.2f;
        List<Ref<Transform>> projectilePosition;  ///< The firing points.

        // Casings
        bool ejectShellOnShot = false;
        Ref<SceneObject> shell;  ///< Template.
        List<Ref<Transform>> shellPosition;
        float shellEjectionForce = 200;
        List<Shared<engine::AudioClip>> shellDropSoundList;
        List<Audio::AudioElement> shellDropAudioElements;  ///< Made from the clips at start.

        // Looks
        Ref<SceneObject> weapon;  ///< Its forward is the weapon's own forward.
        std::string animation;  ///< The clip played on firing.
        Ref<engine::ClipPlayer> weaponAnimation;  ///< Found on `weapon`.
        Ref<SceneObject> scorch;  ///< Template.
        float scorchRayCastDistance = 0;

        // Automatic fire at tagged targets
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;

        // Recoil
        bool applyForceAtShoot = false;
        Vec3 forceDirection;
        bool useCustomTransformToForceShoot = false;
        Ref<Transform> customTransformToForceShoot;
        float forceAmount = 0;

        // Lock-on and seekers
        bool isHommingProjectile = false;  ///< Hold to mark targets, release to fire.
        bool isSeeker = false;
        bool targetOnScreenForSeeker = true;
        float waitTimeToSearchTarget = 0;

        // Impact push
        float impactForceApplied = 0;
        engine::ForceMode forceMode{};
        bool applyImpactForceToVehicles = false;
        float impactForceToVehiclesMultiplier = 1;
        float forceMassMultiplier = 1;  ///< Not read in play.

        // Sounds: each clip is put into its element at start.
        Shared<engine::AudioClip> reloadSoundEffect;
        Audio::AudioElement reloadAudioElement;
        Shared<engine::AudioClip> shootSoundEffect;
        Audio::AudioElement shootAudioElement;
        Shared<engine::AudioClip> impactSoundEffect;
        Audio::AudioElement impactAudioElement;
        Shared<engine::AudioClip> outOfAmmo;
        Audio::AudioElement outOfAmmoAudioElement;  ///< Not played: the component's own is.

        // Effects (templates)
        Ref<SceneObject> muzzleParticles;
        Ref<SceneObject> projectileParticles;
        Ref<SceneObject> impactParticles;

        bool killInOneShot = false;
        bool useDisableTimer = false;
        float noImpactDisableTimer = 0;
        float impactDisableTimer = 0;
        std::string locatedEnemyIconName = "Homing Located Enemy";  ///< Screen-objective icon of marked targets.
        List<std::string> tagToLocate;  ///< What a lock-on or seeker weapon may mark.

        // Launch arc
        bool activateLaunchParable = false;
        bool useParableSpeed = false;
        Ref<Transform> parableTrayectoryPosition;
        Ref<Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        bool adhereToSurface = false;
        bool adhereToLimbs = false;
        bool ignoreSetProjectilePositionOnImpact = false;
        bool useGravityOnLaunch = false;
        bool useGraivtyOnImpact = false;
        Ref<SceneObject> projectileModel;  ///< The visible projectile that sits in the launcher.
        Ref<SceneObject> projectileToShoot;  ///< Template.

        bool showShakeSettings = false;
        vehicleCameraController::shakeSettingsInfo shootShakeInfo;  ///< Camera shake per shot.
        int impactDecalIndex = 0;
        std::string impactDecalName;  ///< Editor only.
        bool isLaser = false;  ///< A continuous beam.

        // Piercing
        bool breakThroughObjects = false;
        bool infiniteNumberOfImpacts = false;
        int numberOfImpacts = 0;
        bool canDamageSameObjectMultipleTimes = false;

        bool useMuzzleFlash = false;
        Ref<engine::Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;  ///< Seconds.

        // Damage over time
        bool damageTargetOverTime = false;
        float damageOverTimeDelay = 0;
        float damageOverTimeDuration = 0;
        float damageOverTimeAmount = 0;
        float damageOverTimeRate = 0;
        bool damageOverTimeToDeath = false;
        bool removeDamageOverTimeState = false;

        // Sedation
        bool sedateCharacters = false;
        float sedateDelay = 0;
        bool useWeakSpotToReduceDelay = false;
        bool sedateUntilReceiveDamage = false;
        float sedateDuration = 0;

        // Push
        bool pushCharacter = false;
        float pushCharacterForce = 0;
        float pushCharacterRagdollForce = 0;

        // Remote events on what is hit
        bool useRemoteEventOnObjectsFound = false;
        List<std::string> remoteEventNameList;
        bool useRemoteEventOnObjectsFoundOnExplosion = false;
        std::string remoteEventNameOnExplosion;

        bool ignoreShield = false;
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;
        int damageTypeID = -1;
        bool projectileCanBeDeflected = true;

        // Slicing
        bool sliceObjectsDetected = false;
        LayerMask layerToSlice;
        bool useBodyPartsSliceList = false;
        List<std::string> bodyPartsSliceList;
        float maxDistanceToBodyPart = 0;
        bool randomSliceDirection = false;
        bool showSliceGizmo = false;
        bool activateRigidbodiesOnNewObjects = true;
        bool useGeneralProbabilitySliceObjects = false;
        float generalProbabilitySliceObjects = 0;
    };

    // Weapons
    bool weaponsEnabled = true;  ///< Off: nothing runs and the hub's calls are ignored.
    bool weaponsActivate = false;  ///< A driver is on board.
    bool weaponsPaused = false;  ///< Firing is refused; aiming and selection go on.
    List<vehicleWeapons> weapons;
    int weaponIndexToStart = 0;
    int choosedWeapon = 0;
    std::string currentWeaponName;
    bool currentWeaponLocated = false;
    int weaponsSlotsAmount = 0;  ///< The highest number key in use; next and previous wrap at it.
    Ref<SceneObject> vehicle;  ///< The owner of every shot; this object when left empty.
    Ref<SceneObject> mainVehicleWeaponsGameObject;  ///< Shown and hidden with the weapons.

    // Aiming
    bool hasBaseRotation = true;
    Ref<SceneObject> baseX;  ///< Pitches about its local x.
    Ref<SceneObject> baseY;  ///< Yaws about its local y.
    float baseXRotationSpeed = 10;  ///< Blend factor per second.
    float baseYRotationSpeed = 10;
    float minimumX = 25;  ///< Pitch allowed from 0 down to this, in degrees of local Euler angle...
    float maximumX = 315;  ///< ...and from this up to 360.
    float minimumY = 360;  ///< The same for yaw; the defaults allow every yaw.
    float maximumY = 360;
    Ref<Transform> weaponLookDirection;  ///< Takes the aim direction; its local angles drive the base.
    Ref<Transform> noInputWeaponDirection;  ///< Turned toward the cursor's aim point when the camera gives no aim.
    bool canRotateWeaponsWithNoCameraInput = false;  ///< With a locked camera, the look input moves a cursor.
    float noCameraInputWeaponRotationSpeed = 0;
    float weaponCursorMovementSpeed = 0;  ///< Pixels per unit of look input per frame.
    bool useWeaponCursorScreenLimit = false;
    float weaponCursorHorizontalLimit = 0;
    float weaponCursorVerticalLimit = 0;
    LayerMask weaponCursorRaycastLayer;
    LayerMask layer;  ///< What the weapons' rays hit and their shots may damage.
    float minSwipeDist = 20;  ///< Pixels of horizontal swipe that change the weapon.

    // Parts
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<inputActionManager> actionManager;
    Ref<launchTrayectory> parable;
    Ref<engine::Rigidbody> mainRigidbody;  ///< Pushed by recoil.
    Ref<vehicleGravityControl> gravityControlManager;  ///< Its normal bends launched projectiles.

    // Firing
    LayerMask targetForScorchLayer;
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;
    bool projectilesPoolEnabled = true;  ///< Shots, muzzle effects and casings come from the pool.
    int maxAmountOfPoolElementsOnWeapon = 30;
    Ref<engine::AudioSource> weaponsEffectsSource;  ///< When set, shot, reload and empty clicks play through it.
    Shared<engine::AudioClip> outOfAmmo;
    Audio::AudioElement outOfAmmoAudioElement;
    std::string mainDecalManagerName = "Decal Manager";
    List<std::string> impactDecalList;  ///< Editor aid.

    /// Switches the weapons on for the current driver or off; the base then swings back to rest.
    void changeWeaponState(bool state);
    /// The vehicle camera tells which camera transform aims, and whether it turns with the look input.
    void getCameraInfo(Ref<Transform> camera, bool useRotationInput);
    /// Prepares the weapon records when the vehicle is put together.
    void setVehicleWeaponsComponents();
    void initializeComponents();

    // Queries
    std::string getCurrentWeaponName() const { return currentWeaponLocated ? currentWeaponName : std::string(); }
    int getCurrentWeaponClipSize() const { return currentWeapon() ? currentWeapon()->clipSize : 0; }
    int getCurrentWeaponRemainAmmo() const { return currentWeapon() ? currentWeapon()->remainAmmo : 0; }
    /// The record at `choosedWeapon` once a weapon was chosen, else null.
    const vehicleWeapons* currentWeapon() const;
    vehicleWeapons* currentWeapon();
    bool checkIfWeaponIsAvailable(const std::string& weaponName) const;
    bool hasAmmoLimit(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(const std::string& weaponName) const;
    bool hasMaximumAmmoAmount(const vehicleWeapons& weaponToCheck) const;
    bool canIncreaseRemainAmmo(const vehicleWeapons& weapon) const { return weapon.auxRemainAmmo < weapon.ammoLimit; }
    /// Negative when the count is over the limit.
    int ammoAmountToMaximumLimit(const vehicleWeapons& weapon) const { return weapon.ammoLimit - weapon.auxRemainAmmo; }
    void addAuxRemainAmmo(vehicleWeapons& weapon, int amount) { weapon.auxRemainAmmo += amount; }

    // Selection and switches
    void inputNextOrPreviousWeapon(bool setNextWeapon);
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void weaponChanged();
    void setWeaponsPausedState(bool state) { weaponsPaused = state; }
    void setWeaponsEnabledState(bool state);
    void setWeaponsEnabedStateAndWeaponMeshes(bool state);
    void setMainVehicleWeaponsGameObjectParent(Ref<Transform> newParent);
    void updateComponent() {}

    // Ammunition
    /// Adds reserve rounds to the first weapon of that name, enabled or not.
    void getAmmo(const std::string& ammoName, int amount);
    void useAmmo();
    /// Refills the current weapon's magazine from its reserve.
    void checkRemainAmmo();
    void autoReload();
    /// The shot sound with true; with false the empty click, at most once per fire interval.
    void playWeaponSoundEffect(bool hasAmmo);
    /// Shows the magazine and the reserve ("Inf" for infinite ammunition) on the driver's HUD.
    void updateAmmo();

    // Firing
    /// One firing attempt: true while the fire input is held or pressed, false on its release.
    void shootWeapon(bool shootAtKeyDown);
    /// The single-press fire input; only automatic weapons answer it.
    void inputShootWeapon();
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    /// Degrees on each axis for one projectile, drawn within the weapon's spread.
    Vec3 setProjectileSpread();
    /// A new shot record from the current weapon and this component.
    Shared<projectileInfo> setProjectileInfo();
    /// The target that a seeker fired from there goes after, or none.
    Ref<SceneObject> setSeekerProjectileInfo(Vec3 shootPosition);
    /// Throws the launcher's projectile, on an arc to the aimed point or straight ahead.
    void launchCurrentProjectile(Vec3 cameraDirection);
    /// The velocity that reaches the target in a flight time that grows with the distance; (-1, -1, -1) when there
    /// is nothing to aim at, and zero for a target where the projectile already is.
    Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection);
    /// Shows the arc of a launcher that asks for it, or hides it.
    void checkParableTrayectory(bool parableState);
    /// Takes the lock-on marks off the driver's screen and forgets them.
    void removeLocatedEnemiesIcons();
    void checkAutoShootOnTag();
    void resetAutoShootValues();
    /// Switches the current laser weapon's own beam.
    void changeWeaponLaserState(bool state);
    void checkShotShake();
    /// Plays the shot shake of the weapon at that index; a tuning aid.
    void testWeaponShake(int weaponIndex);
    void createMuzzleFlash();
    void enableMuzzleFlashLight();
    void createShells();
    /// Fills `impactDecalList` with the surface kinds of the scene's decal manager.
    void getImpactListInfo();
    void getWeaponCursorElements();
    /// Shows a cursor hidden while not shooting, and restarts its timer.
    void checkIfEnableWeaponCursor();

    bool isReloading() const { return reloading; }
    bool isUsingLaser() const { return usingLaser; }
    bool isLaunchingProjectile() const { return launchingProjectile; }
    bool isAimingHomingProjectile() const { return aimingHomingProjectile; }
    const List<Ref<SceneObject>>& getLocatedEnemies() const { return locatedEnemies; }
    const List<Ref<SceneObject>>& getShells() const { return shells; }
    Vec3 getProjectileDirectionToLook() const { return projectileDirectionToLook; }

    static constexpr int maxShellsOnScene = 15;  ///< Casings kept in the scene; the oldest goes first.

protected:
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

private:
    void bindSounds();
    void getWeaponBaseRotation();
    void setVehicleWeaponCameraDirection();
    void checkNumberKeySelection();
    void checkSwipeSelection();
    void moveCursorWithoutCameraInput();
    void checkReticle();
    void checkCursorHiding();
    void shootProjectiles(Ref<Transform> firingPoint, int pointIndex, Vec3 gravityNormal);
    void resolveRayCastShot(Ref<Transform> firingPoint, Vec3 spread);
    bool hitsThisVehicle(const engine::RayHit& hit) const;
    void prepareLaunch(Ref<Transform> firingPoint, Vec3 gravityNormal);
    void updateLaunchSequence();
    void markHomingTarget();
    void updateLaser();
    void applyRecoil();
    void removeDroppedShells();
    Ref<Transform> currentVehicleCameraTransform() const;
    Ref<vehicleLaser> laserOfCurrentWeapon();
    Routine rotateWeapon();
    Routine waitToReload(float amount);
    Routine muzzleFlash();

    // The driver
    Ref<SceneObject> currentDriver;
    Ref<playerCamera> playerCameraManager;
    Ref<engine::Camera> mainCamera;
    Ref<playerInputManager> playerInput;
    Ref<playerHUDManager> vehicleHUDInfoManager;
    bool usingScreenSpaceCamera = false;

    // Aim state
    Ref<Transform> vehicleCameraTransform;
    Ref<Transform> mainCameraTransform;
    bool currentCameraUseRotationInput = false;
    Ref<Transform> currentWeaponDirection;
    Vec3 currentMainCameraPosition;
    Vec3 projectileDirectionToLook;
    Vec3 pointTargetPosition;
    float rotationX = 0;
    float rotationY = 0;
    bool aimingCorrectly = false;
    bool usingCameraWithNoInput = false;
    Ref<SceneObject> currentDetectedSurface;
    Ref<SceneObject> currentTargetDetected;
    Ref<Transform> currentTargetToAim;

    // The cursor
    Ref<Transform> weaponCursor;
    Ref<SceneObject> weaponCursorImage;
    bool weaponCursorDisabled = false;
    bool usingCustomReticle = false;
    Vec2 currentLockedCameraCursorSize;
    float horizontaLimit = 0;
    float verticalLimit = 0;
    float lastTimeFired = 0;
    Shared<engine::Texture> defaultVehicleCursor;  ///< The HUD's own look, given back after a custom reticle.
    Color defaultVehicleCursorColor = Color::white;
    Vec2 defaultVehicleCursorSize;

    // Touch
    bool touchPlatform = false;
    bool touchEnabled = false;
    bool touching = false;
    Vec2 swipeStartPos;
    bool componentsInitialized = false;
    Ref<SceneObject> parableGameObject;

    // Firing state
    bool reloading = false;
    float lastShoot = 0;  ///< Game time of the last shot; cleared when the fire input is released.
    bool shootingPreviously = false;
    bool aimingHomingProjectile = false;
    List<Ref<SceneObject>> locatedEnemies;  ///< In marking order.
    Vec3 homingProjectileRayPosition;
    bool usingLaser = false;
    List<Ref<vehicleLaser>> weaponLasers;  ///< The beam of each laser weapon, at its index, found on first use.
    Ref<vehicleLaser> currentVehicleLaser;  ///< The beam that is on.
    bool launchingProjectile = false;
    bool objectiveFound = false;
    Vec3 aimedZone;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<engine::Rigidbody> currentProjectileRigidbody;
    Ref<SceneObject> closestEnemy;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    List<Ref<SceneObject>> shells;  ///< Casings still in the scene, oldest first.
    bool shellsOnSceneToRemove = false;
    float destroyShellsTimer = 0;
    Audio::AudioElement newClipToShell;
    RoutineHandle reloadRoutine;
    RoutineHandle muzzleFlashRoutine;
};

}  // namespace Velmora
