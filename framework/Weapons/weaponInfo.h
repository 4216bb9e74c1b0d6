#pragma once

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
enum class ForceMode;
class Label;
class Light;
class Texture;
}  // namespace engine

namespace Velmora {

/// The settings of one fire weapon, authored per weapon and held by its `playerWeaponSystem`. A few fields are also
/// the weapon's live counters (`clipSize`, `remainAmmo`, `auxRemainAmmo`, `numberKey`). "Copied" fields are handed to
/// every shot's `projectileInfo`, which acts on them.
struct weaponInfo {
    // Identity
    std::string Name;  ///< Every lookup of a weapon by name compares with it.
    int numberKey = 0;  ///< Slot number key.

    // Ray-cast shots
    bool useRayCastShoot = false;  ///< Each shot is resolved at once along a ray instead of flying. Copied.
    bool useInfiniteRaycastDistance = true;
    float maxRaycastDistance = 200;  ///< Metres, when not infinite.
    bool checkIfSurfacesCloseToWeapon =
        false;  ///< A player's third-person ray shot first looks for a wall at the muzzle.
    float minDistanceToCheck = 2;  ///< Metres of that look.
    bool useRaycastShootDelay = false;  ///< Copied.
    float raycastShootDelay = 0;  ///< Copied; seconds.
    bool getDelayWithDistance = false;  ///< Copied.
    float delayWithDistanceSpeed = 0;  ///< Copied.
    float maxDelayWithDistance = 0;  ///< Copied.
    bool useFakeProjectileTrails = false;  ///< Ray shots draw a trail to the hit. Copied.
    bool fireWeaponForward = false;  ///< Shots leave the muzzle along the weapon's forward, not the camera's.
    bool useRaycastCheckingOnRigidbody = false;  ///< Copied.
    float customRaycastCheckingRate = 0;  ///< Copied.
    float customRaycastCheckingDistance = 0.1f;  ///< Copied.

    // Ammunition
    bool weaponUsesAmmo = true;  ///< False: never runs dry, never reloads.
    int ammoPerClip = 0;  ///< Magazine capacity without the stat bonus; 0 takes `clipSize` at start.
    bool removePreviousAmmoOnClip = false;  ///< A reload throws the rounds left in the magazine away.
    bool infiniteAmmo = false;  ///< Reloads always fill; the reserve reads "Inf".
    bool useRemainAmmoFromInventory = false;  ///< The reserve is the inventory amount of `ammoName`.
    int remainAmmo = 0;  ///< Reserve rounds.
    int clipSize = 0;  ///< Rounds in the magazine now (authored: the starting load).
    bool startWithEmptyClip = false;
    bool useAmmoLimit = false;
    int ammoLimit = 0;
    int auxRemainAmmo = 0;  ///< The reserve as counted against the limit, pickups on their way included.
    std::string ammoName;  ///< The inventory object of this weapon's rounds.
    bool ignoreAnyWaitTimeOnReload = false;  ///< A reload completes at once: no waits, motion, drop or sound.

    // Projectile kind and damage identity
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

    // Fire mode
    bool automatic = false;  ///< Holding fire repeats shots.
    bool useBurst = false;  ///< With `automatic`, a press fires a burst.
    int burstAmount = 0;  ///< Shots in a burst, the press shot included.
    float fireRate = 0;  ///< Least seconds between shots, before the fire-rate stat.
    float projectileDamage = 0;
    float projectileSpeed = 0;  ///< Also the launch impulse of bodies. Copied.
    int projectilesPerShoot = 0;  ///< Per muzzle and shot.

    // Spread, the largest deviation per axis in degrees
    bool useProjectileSpread = false;
    float thirdPersonSpreadAmountAiming = 0;
    float thirdPersonSpreadAmountNoAiming = 0;  ///< Third-person free fire.
    float firstPersonSpreadAmountAiming = 0;
    float firstPersonSpreadAmountNoAiming = 0;

    // Explosion, all copied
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

    // Muzzles and the push of a shot
    List<Ref<Transform>>
        projectilePosition;  ///< The muzzles; each uses one round a shot. The first starts the preview.
    bool checkCrossingSurfacesOnCameraDirection = true;  ///< First person: find a muzzle inside a wall.
    bool applyForceAtShoot = false;  ///< Each shot pushes the shooter.
    Vec3 forceDirection;  ///< In camera space: x right, y up, z forward.
    float forceAmount = 0;

    // Homing and seeking
    bool isHommingProjectile = false;  ///< Hold to lock targets, release to fire at them. Copied.
    bool isSeeker = false;  ///< Each shot takes the best target at launch. Copied.
    bool targetOnScreenForSeeker = true;  ///< Copied.
    float waitTimeToSearchTarget = 0;  ///< Copied; seconds.

    // Impact force and lifetime, copied unless noted
    float impactForceApplied = 0;
    engine::ForceMode forceMode{};  ///< How that force is applied; a plain force at first.
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 1;
    float forceMassMultiplier = 1;  ///< Not handed on: the shot keeps its own.
    bool killInOneShot = false;
    bool useDisableTimer = false;
    float noImpactDisableTimer = 0;  ///< Seconds a shot that hits nothing lives.
    float impactDisableTimer = 0;  ///< Seconds after a hit.

    // Homing markers
    std::string locatedEnemyIconName = "Homing Located Enemy";  ///< Screen-marker type on each locked target.
    List<std::string> tagToLocate;  ///< Tags that homing and seekers accept.

    // Parabolic launch
    bool activateLaunchParableThirdPerson = false;  ///< Preview while aiming in third person.
    bool activateLaunchParableFirstPerson = false;  ///< Preview while carried in first person, not aimed.
    bool useParableSpeed = false;  ///< The launch speed lands on the aimed point.
    Ref<Transform> parableDirectionTransform;  ///< Launch direction otherwise; without it the camera's forward.
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;

    // Gravity of launched shots
    bool checkGravitySystemOnProjectile = true;  ///< Off world-up, the shot falls along the shooter's down.
    bool checkCircumnavigationValuesOnProjectile = false;
    float gravityForceForCircumnavigationOnProjectile = 9.8f;

    // Impact behaviour, all copied
    bool adhereToSurface = false;
    bool adhereToLimbs = false;
    bool ignoreSetProjectilePositionOnImpact = false;
    bool useGravityOnLaunch = false;
    bool useGraivtyOnImpact = false;
    bool breakThroughObjects = false;  ///< Only when set are the next three copied.
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;
    bool canDamageSameObjectMultipleTimes = false;

    // Damage over time, sedation and push, copied while their first switch is on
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

    // Noise of a shot
    bool useNoise = false;
    float noiseRadius = 0;  ///< Of the signal, and the noise mesh's scale.
    float noiseExpandSpeed = 0;
    bool useNoiseDetection = false;  ///< Tell AI perception.
    LayerMask noiseDetectionLayer;
    bool showNoiseDetectionGizmo = false;
    int noiseID = -1;
    bool useNoiseMesh = true;
    float noiseDecibels = 1;
    bool forceNoiseDetection = false;

    // Shooting by itself and holding fire at friends, read by the manager every frame
    bool autoShootOnTag = false;
    LayerMask layerToAutoShoot;  ///< Also the layer test of both checks.
    List<std::string> autoShootTagList;
    float maxDistanceToRaycast = 0;
    bool shootAtLayerToo = false;
    bool avoidShootAtTag = false;
    LayerMask layertToAvoidShoot;
    List<std::string> avoidShootTagList;
    float avoidShootMaxDistanceToRaycast = 0;
    bool avoidShootAtLayerToo = false;
    bool useLowerPositionOnAvoidShoot = false;

    // The weapon model and its own clips
    Ref<SceneObject> weaponMesh;
    Ref<Transform> weaponParent;  ///< The bone it hangs from in third person.
    bool useFireAnimation = true;
    std::string animation;  ///< The fire clip on the weapon.
    float animationSpeed = 1;
    bool useReloadAnimation = false;
    bool useReloadOnThirdPerson = true;
    bool useReloadOnFirstPerson = true;
    std::string reloadAnimationName;
    float reloadAnimationSpeed = 0;
    bool playAnimationBackward = true;  ///< The fire clip runs back before the next shot.

    // Reload presentation and timing
    bool dropClipWhenReload = false;
    bool dropClipWhenReloadFirstPerson = true;
    bool dropClipWhenReloadThirdPerson = true;
    Ref<Transform> positionToDropClip;
    Ref<SceneObject> clipModel;  ///< The dropped magazine; also needed for the one in the hand.
    bool autoReloadWhenClipEmpty = true;
    float delayDropClipWhenReloadThirdPerson = 0;
    float delayDropClipWhenReloadFirstPerson = 0;
    Ref<Transform> magazineInHandTransform;
    Ref<SceneObject> magazineInHandGameObject;
    Ref<SceneObject> scorch;  ///< Copied.
    float scorchRayCastDistance = 0;  ///< Copied.
    float reloadTimeThirdPerson = 1;  ///< The last wait of a reload, seconds.
    float reloadTimeFirstPerson = 1;
    bool useReloadDelayThirdPerson = false;  ///< Wait before the reload clip.
    float reloadDelayThirdPerson = 0;
    bool useReloadDelayFirstPerson = false;
    float reloadDelayFirstPerson = 0;
    bool usePreReloadDelayThirdPerson = false;  ///< Wait before anything of the reload.
    float preReloadDelayThirdPerson = 0;
    bool usePreReloadDelayFirstPerson = false;
    float preReloadDelayFirstPerson = 0;

    // Upper-body shake while firing
    bool shakeUpperBodyWhileShooting = false;
    float shakeAmount = 0;
    float shakeSpeed = 0;
    bool shakeUpperBodyShootingDualWeapons = false;
    float dualWeaponShakeAmount = 0;
    float dualWeaponShakeSpeed = 0;

    // Shell casings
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

    // Sounds and the muzzle light
    bool useSoundOnDrawKeepWeapon = false;
    Shared<engine::AudioClip> drawWeaponSound;
    Audio::AudioElement drawWeaponAudioElement;
    Shared<engine::AudioClip> keepWeaponSound;
    Audio::AudioElement keepWeaponAudioElement;
    bool useMuzzleFlash = false;
    Ref<engine::Light> muzzleFlahsLight;
    float muzzleFlahsDuration = 0;  ///< Seconds the light stays on.
    Shared<engine::AudioClip> reloadSoundEffect;
    Audio::AudioElement reloadAudioElement;  ///< With the reload clip.
    Shared<engine::AudioClip> cockSound;
    Audio::AudioElement cockSoundAudioElement;  ///< With the fire clip.
    Shared<engine::AudioClip> shootSoundEffect;
    Audio::AudioElement shootAudioElement;
    Shared<engine::AudioClip> impactSoundEffect;  ///< Copied.
    Audio::AudioElement impactAudioElement;  ///< Copied.
    Shared<engine::AudioClip> silencerShootEffect;
    Audio::AudioElement silencerShootAudioElement;
    bool useSoundsPool = false;  ///< Shot sounds overlap on a pool of sources.
    int maxSoundsPoolAmount = 0;  ///< Grows by one whenever every source is busy.
    Ref<SceneObject> weaponEffectSourcePrefab;
    Ref<Transform> weaponEffectSourceParent;

    // Particles
    bool setShootParticlesLayerOnFirstPerson = false;
    Ref<SceneObject> shootParticles;
    Ref<SceneObject> projectileParticles;  ///< Copied.
    Ref<SceneObject> impactParticles;  ///< Copied.

    // Icons, reticle and the weapon's own ammunition display
    Shared<engine::Texture> weaponIcon;  ///< In the selection wheel.
    Shared<engine::Texture> weaponInventorySlotIcon;
    Shared<engine::Texture> weaponIConHUD;
    bool showWeaponNameInHUD = true;
    bool showWeaponIconInHUD = true;
    bool showWeaponAmmoSliderInHUD = true;
    bool showWeaponAmmoTextInHUD = true;
    bool useReticleThirdPerson = false;
    bool useAimReticleThirdPerson = true;
    bool useReticleFirstPerson = true;
    bool useAimReticleFirstPerson = true;
    bool useCustomReticle = false;
    Shared<engine::Texture> regularCustomReticle;
    bool useAimCustomReticle = false;
    Shared<engine::Texture> aimCustomReticle;
    bool sniperSightThirdPersonEnabled = false;
    bool sniperSightFirstPersonEnabled = false;
    bool useCanvasHUD = true;  ///< The manager's screen HUD shows this weapon.
    Ref<engine::Label> clipSizeText;
    Ref<engine::Label> remainAmmoText;
    Ref<SceneObject> HUD;  ///< The weapon's own display.
    Ref<SceneObject> ammoInfoHUD;  ///< Its part that moves between positions.
    bool useHUD = false;
    bool changeHUDPosition = false;
    bool disableHUDInFirstPersonAim = false;
    Ref<Transform> HUDTransformInThirdPerson;
    Ref<Transform> HUDTransformInFirstPerson;
    bool useHUDDualWeaponThirdPerson = false;
    bool useHUDDualWeaponFirstPerson = false;
    bool changeHUDPositionDualWeapon = false;
    Ref<Transform> HUDRightHandTransformThirdPerson;
    Ref<Transform> HUDLeftHandTransformThirdPerson;
    Ref<Transform> HUDRightHandTransformFirstPerson;
    Ref<Transform> HUDLeftHandTransformFirstPerson;

    // Events, each behind its switch
    bool useDownButton = false;  ///< Ability weapon: fire pressed.
    CallbackList<> downButtonAction;
    bool useHoldButton = false;  ///< Ability weapon: fire held.
    CallbackList<> holdButtonAction;
    bool useUpButton = false;  ///< Ability weapon: fire released, and carry and aim changes.
    CallbackList<> upButtonAction;
    bool useEventOnFireWeapon = false;  ///< Ability weapon: after each shot.
    CallbackList<> eventOnFireWeapon;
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
    bool useSecondaryAction = false;
    CallbackList<> secondaryAction;
    bool useSecondaryActionOnDownPress = false;
    CallbackList<> secondaryActionOnDownPress;
    bool useSecondaryActionOnUpPress = false;
    CallbackList<> secondaryActionOnUpPress;
    bool useSecondaryActionOnHoldPress = false;
    CallbackList<> secondaryActionOnHoldPress;
    bool useSecondaryActionsOnlyAimingThirdPerson = false;
    bool useForwardActionEvent = false;
    CallbackList<> forwardActionEvent;
    bool useBackwardActionEvent = false;
    CallbackList<> backwardActionEvent;
    bool useReloadEvent = false;
    bool useReloadEventThirdPerson = false;
    bool useReloadEventFirstPerson = false;
    CallbackList<> reloadSingleWeaponThirdPersonEvent;
    CallbackList<> reloadDualWeaponThirdPersonEvent;
    CallbackList<> reloadSingleWeaponFirstPersonEvent;
    CallbackList<> reloadDualWeaponFirstPersonEvent;
    bool useEventOnWeaponActivated = false;  ///< The character came to own the weapon.
    CallbackList<> eventOnWeaponActivated;
    bool useEventOnWeaponDeactivated = false;
    CallbackList<> eventOnWeaponDeactivated;

    // Owner damage, deflection and slicing; copied, the slicing only while `sliceObjectsDetected`
    bool allowDamageForProjectileOwner = false;
    bool projectileCanBeDeflected = true;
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

    /// Puts each set clip into its sound element, then adds one drop-sound element per casing clip. Call it once:
    /// a second call adds the drop sounds again.
    void InitializeAudioElements();
};

}  // namespace Velmora
