#pragma once

#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponInfo.h"

namespace engine {
class ClipPlayer;
class Rigidbody;
class Texture;
}  // namespace engine

namespace Velmora {

class IKWeaponSystem;
class decalManager;
class launchTrayectory;
class noiseMeshSystem;
class playerWeaponSystem;
class playerWeaponsManager;
class projectileSystem;
class weaponShellSystem;
struct projectileInfo;

/// A second weapon fitted to a fire weapon as an attachment, a launcher under the barrel for one. It lives on the
/// attachment's object with settings of its own, fires through its own inputs, and either keeps its own rounds or
/// shares the main weapon's (`useAmmoFromMainPlayerWeaponSystem`). The attachment switches it in and out of use.
class weaponSystem : public engine::Component {
public:
    /// The secondary weapon's settings: named, typed and meant as those of the main weapon, but for its own reload
    /// time, spread and HUD icon.
    struct weaponInfo {
        std::string Name;  ///< Every lookup of a weapon by name compares with it.
        bool useRayCastShoot = false;  ///< Each shot is resolved at once along a ray instead of flying. Copied.
        bool fireWeaponForward = false;  ///< Shots leave the muzzle along the weapon's forward, not the camera's.
        bool useRaycastShootDelay = false;  ///< Copied.
        float raycastShootDelay = 0;  ///< Copied; seconds.
        bool getDelayWithDistance = false;  ///< Copied.
        float delayWithDistanceSpeed = 0;  ///< Copied.
        float maxDelayWithDistance = 0;  ///< Copied.
        bool useFakeProjectileTrails = false;  ///< Ray shots draw a trail to the hit. Copied.
        bool useRaycastCheckingOnRigidbody = false;  ///< Copied.
        float customRaycastCheckingRate = 0;  ///< Copied.
        float customRaycastCheckingDistance = 0.1f;  ///< Copied.
        int ammoPerClip = 0;  ///< Magazine capacity without the stat bonus; 0 takes `clipSize` at start.
        bool removePreviousAmmoOnClip = false;  ///< A reload throws the rounds left in the magazine away.
        bool infiniteAmmo = false;  ///< Reloads always fill; the reserve reads "Inf".
        int remainAmmo = 0;  ///< Reserve rounds.
        int clipSize = 0;  ///< Rounds in the magazine now (authored: the starting load).
        bool dropClipWhenReload = false;
        Ref<Transform> positionToDropClip;
        Ref<SceneObject> clipModel;  ///< The dropped magazine; also needed for the one in the hand.
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        int auxRemainAmmo = 0;  ///< The reserve as counted against the limit, pickups on their way included.
        bool shootAProjectile = false;  ///< Firing makes the shooter visible to AI.
        bool launchProjectile = false;  ///< Shots are bodies launched by a force. Copied.
        bool projectileWithAbility = false;  ///< Copied.
        bool weaponWithAbility = false;  ///< The fire input drives the button events below.
        bool setProjectileMeshRotationToFireRotation =
            false;  ///< The shot's mesh takes the muzzle's local rotation. Copied.
        bool ignoreShield = false;  ///< Copied; only then are the next two copied as well.
        bool canActivateReactionSystemTemporally = false;
        int damageReactionID = -1;  ///< The hit reaction to trigger.
        int damageTypeID = -1;  ///< Copied; -1 is untyped.
        bool automatic = false;  ///< Holding fire repeats shots.
        bool useBurst = false;  ///< With `automatic`, a press fires a burst.
        int burstAmount = 0;  ///< Shots in a burst, the press shot included.
        float fireRate = 0;  ///< Least seconds between shots, before the fire-rate stat.
        float reloadTime = 0;  ///< Seconds from the start of a reload to the refill.
        float projectileDamage = 0;
        float projectileSpeed = 0;  ///< Also the launch impulse of bodies. Copied.
        int projectilesPerShoot = 0;  ///< Per muzzle and shot.
        bool useProjectileSpread = false;
        float spreadAmount = 0;  ///< Largest spread per axis in degrees: first person, and third with the next.
        bool sameSpreadInThirdPerson = false;  ///< Third person uses `spreadAmount`.
        float thirdPersonSpreadAmount = 0;  ///< Third-person spread otherwise.
        bool useSpreadAming = false;  ///< Spread while aiming in first person too; without it, none there.
        bool useLowerSpreadAiming = false;  ///< Aiming in first person uses `lowerSpreadAmount`.
        float lowerSpreadAmount = 0;
        bool isImplosive = false;
        bool isExplosive = false;
        float explosionForce = 0;
        float explosionRadius = 0;
        bool useExplosionDelay = false;
        float explosionDelay = 0;  ///< Seconds.
        float explosionDamage = 0;
        bool pushCharacters = false;
        bool canDamageProjectileOwner = true;
        bool applyExplosionForceToVehicles = true;
        float explosionForceToVehiclesMultiplier = 0.2f;
        List<Ref<Transform>> projectilePosition;  ///< The muzzles; each uses one round a shot.
        bool checkCrossingSurfacesOnCameraDirection = true;  ///< First person: find a muzzle inside a wall.
        bool applyForceAtShoot = false;  ///< Each shot pushes the shooter.
        Vec3 forceDirection;  ///< In camera space: x right, y up, z forward.
        float forceAmount = 0;
        bool isHommingProjectile = false;  ///< Hold to lock targets, release to fire at them. Copied.
        bool isSeeker = false;  ///< Each shot takes the best target at launch. Copied.
        bool targetOnScreenForSeeker = true;  ///< Copied.
        float waitTimeToSearchTarget = 0;  ///< Copied; seconds.
        float impactForceApplied = 0;
        engine::ForceMode forceMode{};  ///< How that force is applied; a plain force at first.
        bool applyImpactForceToVehicles = false;
        float impactForceToVehiclesMultiplier = 1;
        float forceMassMultiplier = 1;  ///< Not handed on: the shot keeps its own.
        bool killInOneShot = false;
        bool useDisableTimer = false;
        float noImpactDisableTimer = 0;  ///< Seconds a shot that hits nothing lives.
        float impactDisableTimer = 0;  ///< Seconds after a hit.
        std::string locatedEnemyIconName = "Homing Located Enemy";  ///< Screen-marker type on each locked target.
        List<std::string> tagToLocate;  ///< Tags that homing and seekers accept.
        bool activateLaunchParableThirdPerson = false;  ///< Preview while aiming in third person.
        bool activateLaunchParableFirstPerson = false;  ///< Preview while carried in first person, not aimed.
        bool useParableSpeed = false;  ///< The launch speed lands on the aimed point.
        Ref<Transform> parableDirectionTransform;  ///< Launch direction otherwise; without it the camera's forward.
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        bool adhereToSurface = false;
        bool adhereToLimbs = false;
        bool ignoreSetProjectilePositionOnImpact = false;
        bool useGravityOnLaunch = false;
        bool useGraivtyOnImpact = false;
        bool breakThroughObjects = false;  ///< Only when set are the next three copied.
        bool infiniteNumberOfImpacts = false;
        int numberOfImpacts = 0;
        bool canDamageSameObjectMultipleTimes = false;
        bool shakeUpperBodyWhileShooting = false;
        float shakeAmount = 0;
        float shakeSpeed = 0;
        bool useMuzzleFlash = false;
        Ref<engine::Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;  ///< Seconds the light stays on.
        bool damageTargetOverTime = false;
        float damageOverTimeDelay = 0;
        float damageOverTimeDuration = 0;
        float damageOverTimeAmount = 0;
        float damageOverTimeRate = 0;
        bool damageOverTimeToDeath = false;
        bool removeDamageOverTimeState = false;  ///< The hit ends damage over time instead; always copied.
        bool sedateCharacters = false;
        float sedateDelay = 0;
        bool useWeakSpotToReduceDelay = false;
        bool sedateUntilReceiveDamage = false;
        float sedateDuration = 0;
        bool pushCharacter = false;
        float pushCharacterForce = 0;
        float pushCharacterRagdollForce = 0;
        bool useNoise = false;
        float noiseRadius = 0;  ///< Of the signal, and the noise mesh's scale.
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false;  ///< Tell AI perception.
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        float noiseDecibels = 1;
        int noiseID = -1;
        bool forceNoiseDetection = false;
        bool useNoiseMesh = true;
        bool projectileCanBeDeflected = true;
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;  ///< Also the layer test of both checks.
        List<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        Ref<SceneObject> weaponMesh;
        std::string animation;  ///< The fire clip on the weapon.
        float animationSpeed = 1;
        bool playAnimationBackward = true;  ///< The fire clip runs back before the next shot.
        Ref<SceneObject> scorch;  ///< Copied.
        float scorchRayCastDistance = 0;  ///< Copied.
        Ref<SceneObject> shell;  ///< None: no casings.
        List<Ref<Transform>> shellPosition;  ///< One casing from each.
        float shellEjectionForce = 100;  ///< Along each point's right.
        List<Shared<engine::AudioClip>> shellDropSoundList;
        List<Audio::AudioElement> shellDropAudioElements;  ///< One for each clip, made at start.
        bool useShellDelay = false;
        float shellDelayThirdPerson = 0;
        float shellDelayFirsPerson = 0;
        bool createShellsOnReload = false;  ///< Casings come out while reloading instead of after each shot.
        bool checkToCreateShellsIfNoRemainAmmo = false;  ///< None when the weapon has no rounds at all.
        bool removeDroppedShellsAfterTime = true;  ///< Gone 3 seconds after the last shot.
        float createShellsOnReloadDelayThirdPerson = 0;
        float createShellsOnReloadDelayFirstPerson = 0;
        int maxAmountOfShellsBeforeRemoveThem = 15;  ///< The oldest goes first.
        Shared<engine::AudioClip> reloadSoundEffect;
        Audio::AudioElement reloadAudioElement;  ///< With the reload clip.
        Shared<engine::AudioClip> cockSound;
        Audio::AudioElement cockSoundAudioElement;  ///< With the fire clip.
        Shared<engine::AudioClip> shootSoundEffect;
        Audio::AudioElement shootAudioElement;
        Shared<engine::AudioClip> impactSoundEffect;  ///< Copied.
        Audio::AudioElement impactAudioElement;  ///< Copied.
        bool setShootParticlesLayerOnFirstPerson = false;
        Ref<SceneObject> shootParticles;
        Ref<SceneObject> projectileParticles;  ///< Copied.
        Ref<SceneObject> impactParticles;  ///< Copied.
        Shared<engine::Texture> weaponIconHUD;  ///< Shown on the manager's attachment panel.
        bool showWeaponNameInHUD = true;
        bool showWeaponIconInHUD = true;
        bool showWeaponAmmoSliderInHUD = true;
        bool showWeaponAmmoTextInHUD = true;
        Ref<engine::Label> clipSizeText;
        bool useDownButton = false;  ///< Ability weapon: fire pressed.
        CallbackList<> downButtonAction;
        bool useHoldButton = false;  ///< Ability weapon: fire held.
        CallbackList<> holdButtonAction;
        bool useUpButton = false;  ///< Ability weapon: fire released, and carry and aim changes.
        CallbackList<> upButtonAction;
        bool useStartDrawAction = false;
        CallbackList<> startDrawAction;
        bool useStopDrawAction = false;
        CallbackList<> stopDrawAction;
        bool useStartDrawActionThirdPerson = false;
        CallbackList<> startDrawActionThirdPerson;
        bool useStopDrawActionThirdPerson = false;
        CallbackList<> stopDrawActionThirdPerson;
        bool useStartDrawActionFirstPerson = false;
        CallbackList<> startDrawActionFirstPerson;
        bool useStopDrawActionFirstPerson = false;
        CallbackList<> stopDrawActionFirstPerson;
        bool useStartAimActionThirdPerson = false;
        CallbackList<> startAimActionThirdPerson;
        bool useStopAimActionThirdPerson = false;
        CallbackList<> stopAimActionThirdPerson;
        bool useStartAimActionFirstPerson = false;
        CallbackList<> startAimActionFirstPerson;
        bool useStopAimActionFirstPerson = false;
        CallbackList<> stopAimActionFirstPerson;
        bool showDrawAimFunctionSettings = false;  ///< Editor only.

        /// Puts the clips into their sound elements, and makes one drop sound for each casing clip.
        void InitializeAudioElements();
    };

    // Settings and templates
    weaponInfo weaponSettings;
    Shared<engine::AudioClip> outOfAmmo;  ///< The dry-fire click.
    Audio::AudioElement outOfAmmoAudioElement;
    Ref<SceneObject> weaponProjectile;  ///< Template of a shot; carries a `projectileSystem`.
    LayerMask layer;  ///< Every ray of this weapon.
    bool projectilesPoolEnabled = true;  ///< Shots, muzzle particles and casings come from the pool.
    int maxAmountOfPoolElementsOnWeapon = 30;  ///< First size of a template's pool.

    // Decals and managers
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    List<std::string> impactDecalList;  ///< The decal manager's surface kinds, for set-up.
    int impactDecalIndex = 0;  ///< Copied into each shot.
    std::string impactDecalName;
    bool getImpactListEveryFrame = false;  ///< Refresh that list in the editor while not playing.
    Ref<decalManager> impactDecalManager;

    // Remote events, copied into each shot
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;

    // State
    bool reloading = false;
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool showSettings = false;  ///< Editor only.
    bool usingWeapon = false;  ///< The attachment is in use.
    bool useAmmoFromMainPlayerWeaponSystem = false;  ///< Share the main weapon's rounds and reserve.

    // What it works with
    Ref<SceneObject> playerControllerGameObject;
    Ref<SceneObject> playerCameraGameObject;
    Ref<IKWeaponSystem> IKWeaponManager;  ///< The main weapon's handling part.
    Ref<Transform> mainCameraTransform;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<engine::AudioSource> weaponsEffectsSource;
    Ref<engine::Camera> mainCamera;
    Ref<engine::ClipPlayer> weaponAnimation;
    Ref<launchTrayectory> parable;
    Ref<engine::Collider> playerCollider;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;  ///< The main weapon's firing part.

    // Run-time state, as on the main weapon
    List<Ref<SceneObject>> shells;  ///< Live casings waiting for removal.
    float destroyShellsTimer = 0;
    engine::RayHit hit;
    engine::RayHit hitCamera;
    engine::RayHit hitWeapon;
    float lastShoot = 0;  ///< Game time of the last shot or click.
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool shellCreated = false;  ///< The last shot's casings are out.
    bool weaponHasAnimation = false;
    Vec3 forceDirection;
    Ref<SceneObject> closestEnemy;  ///< The last seeker target.
    bool aimingHommingProjectile = false;
    List<Ref<SceneObject>> locatedEnemies;  ///< Locked homing targets, one per muzzle at most.
    float weaponSpeed = 1;  ///< Pitch of its shot sound.
    float originalWeaponSpeed = 0;
    Vec3 aimedZone;
    bool objectiveFound = false;
    bool usingSight = false;
    RoutineHandle muzzleFlashCoroutine;
    bool usingScreenSpaceCamera = false;
    bool targetOnScreen = false;
    Vec3 screenPoint;
    Ref<engine::Rigidbody> currentProjectileRigidbody;
    float screenWidth = 0;
    float screenHeight = 0;
    Ref<Transform> currentProjectilePosition;  ///< The muzzle in use.
    Ref<SceneObject> newProjectileGameObject;
    Ref<projectileSystem> currentProjectileSystem;
    bool shootingBurst = false;
    int currentBurstAmount = 0;  ///< Shots of the burst still to go.
    Ref<SceneObject> newShellClone;
    Ref<weaponShellSystem> newWeaponShellSystem;
    Audio::AudioElement newClipToShell;  ///< The drop sound of the next casing.
    Ref<SceneObject> currentShellToRemove;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    Ref<SceneObject> newMuzzleParticlesClone;
    RoutineHandle reloadCoroutine;
    Ref<noiseMeshSystem> noiseMeshManager;
    Shared<projectileInfo> newProjectileInfo;
    bool noiseMeshManagerFound = false;

    // Set-up and use
    /// The main weapon's magazine when sharing, else its own; every count is read through these two.
    int getClipSize();
    int getRemainAmmo();
    /// The character, its camera, collider and manager; its own sound source, clip player and trajectory below it.
    void getWeaponComponents(Ref<playerWeaponsManager> manager);
    /// In or out of use; shows its icon and rounds on the manager's attachment panel.
    void setUsingWeaponState(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void setReducedVelocity(float multiplier);
    void setNormalVelocity();
    const std::string& getWeaponSystemName();
    void getImpactListInfo();
    void updateComponent();

    // Firing
    /// A press of a weapon that is not automatic, or fires bursts.
    void inputShootWeaponOnPressDown();
    /// Held: an automatic weapon without bursts presses on every call.
    void inputShootWeaponOnPress();
    void inputShootWeaponOnPressUp();
    /// A press (true) or a release through the manager, in the manager's view.
    void shootWeapon(bool state);
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown);

    // Rounds and reload
    void manualReload();
    /// A running reload is replaced.
    void reloadWeapon(float waitTime);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    void useAmmo();
    void useAmmo(int amount);
    void addAuxRemainAmmo(int amount);
    bool canIncreaseRemainAmmo();
    bool hasMaximumAmmoAmount();
    bool hasAmmoLimit();
    int ammoAmountToMaximumLimit();
    bool hasAnyAmmo();
    bool remainAmmoInClip();
    int getWeaponClipSize();
    bool infiniteAmmoActive();
    /// "2/4", or "2/Inf".
    std::string getCurrentAmmoText();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    // Set-up and use
    bool sharesAmmo() const;
    /// Copies the manager's carry and aim flags when they differ.
    void checkCarryAndAimStates();
    bool readyToFire();

    // Firing steps
    bool shotIsAllowed(bool shootAtKeyDown);
    void fireShot(bool isThirdPersonView);
    bool checkCrossingSurface(bool isThirdPersonView);
    void fireProjectile(int muzzleIndex, bool crossing, Vec3 cameraForward);
    void launchProjectileBody();
    Vec3 getSpreadAmount();
    Shared<projectileInfo> createProjectileInfo(Vec3 cameraForward);
    void resolveRayCastShot(bool crossing, Vec3 spread);
    void useRoundOfShot();
    void spawnMuzzleParticles();
    void lockHomingTargets();
    void releaseHomingTargets();
    void updateBurst();

    // Rounds and reload steps
    int magazineCapacity();
    void showMagazineOnPanel();
    Routine reloadSequence(float waitTime);
    void checkRemainAmmo();

    // Effects
    void playSound(Audio::AudioElement& element);
    void playShotSound();
    void playDryFireSound();
    void makeShotNoise();
    void ejectShells();
    void updateFireAnimation();
    void removeShellsAfterTime();
};

}  // namespace Velmora
