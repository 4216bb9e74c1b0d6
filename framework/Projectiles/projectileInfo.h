#pragma once

#include <string>

#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"

namespace engine {
enum class ForceMode;
}  // namespace engine

namespace Velmora {

/// The settings of one shot. The firing component fills a fresh record for every projectile it fires and hands it
/// over; the projectile then writes into it in flight (target, owner, speed, damage, layers, ignore tags, timers), so a
/// record belongs to one projectile only.
struct projectileInfo {
    // Steering.
    bool isHommingProjectile = false;  ///< Steers toward the current target every frame.
    bool isSeeker = false;  ///< Steers toward a target handed over after a wait (`setEnemy`).
    bool targetOnScreenForSeeker = true;  ///< Carried with the shot; the projectile does not read it.
    float waitTimeToSearchTarget = 0;  ///< Seconds before a target handed to `setEnemy` takes effect.

    // Swept ray of a flying body.
    bool useRaycastCheckingOnRigidbody = false;  ///< Casts the swept ray each physics step.
    float customRaycastCheckingRate = 0;  ///< Seconds; above 0, short steps are also checked at most this often.
    float customRaycastCheckingDistance = 0.1f;  ///< Metres added to the swept ray.

    // Instant shot.
    bool useRayCastShoot = false;  ///< An instant hit; `rayCastShoot` sets it.
    bool useRaycastShootDelay = false;  ///< The instant hit is resolved after a delay.
    float raycastShootDelay = 0;  ///< Seconds.
    bool getDelayWithDistance = false;  ///< The delay is the distance over `delayWithDistanceSpeed` instead.
    float delayWithDistanceSpeed = 0;  ///< Metres a second.
    float maxDelayWithDistance = 0;  ///< Seconds; above 0 it caps the distance delay.
    bool useFakeProjectileTrails = false;  ///< A delayed hit drives the fake trail over the delay.

    // Damage and push.
    float projectileDamage = 0;
    float projectileSpeed = 0;  ///< Metres a second in straight flight.
    float impactForceApplied = 0;  ///< Push given to a hit body.
    engine::ForceMode forceMode{};  ///< Of that push and of explosions.
    bool applyImpactForceToVehicles = false;  ///< Vehicles are pushed too.
    float impactForceToVehiclesMultiplier = 0;  ///< Extra factor for vehicles.
    float forceMassMultiplier = 1;  ///< The push scales with mass times this; 0 leaves the mass out.
    bool projectileWithAbility = false;  ///< Hits go by message to the projectile's own behaviour instead.

    // Effects.
    Shared<engine::AudioClip> impactSoundEffect;  ///< Source clip of the impact sound.
    Audio::AudioElement impactAudioElement;  ///< The impact sound as played; it has a sound once it has a clip.
    Ref<SceneObject> scorch;  ///< Template of the mark left when no surface decal applies.
    Ref<SceneObject> target;  ///< The current homing target.
    Ref<SceneObject> owner;  ///< The shooter.
    Ref<SceneObject> projectileParticles;  ///< Template of particles carried from the launch.
    Ref<SceneObject> impactParticles;  ///< Template of particles spawned once at the impact.

    // Explosion.
    bool isExplosive = false;
    bool isImplosive = false;  ///< Pulls instead of pushing.
    float explosionForce = 0;
    float explosionRadius = 0;  ///< Metres; also how far a captured shot looks for a new target.
    bool useExplosionDelay = false;
    float explosionDelay = 0;  ///< Seconds.
    float explosionDamage = 0;
    bool pushCharacters = false;  ///< The explosion throws characters.
    bool canDamageProjectileOwner = false;  ///< The explosion may hurt the shooter.
    bool applyExplosionForceToVehicles = false;
    float explosionForceToVehiclesMultiplier = 0;
    bool killInOneShot = false;  ///< A hit kills; an explosion kills all in its radius.

    // Removal.
    bool useDisableTimer = false;  ///< The projectile removes itself when `noImpactDisableTimer` runs out.
    float noImpactDisableTimer = 0;  ///< Seconds left before removal; counts down here.
    float impactDisableTimer = 0;  ///< Seconds the projectile lingers after its impact.

    // What it hits.
    bool useCustomIgnoreTags = false;
    List<std::string> customTagsToIgnoreList;  ///< Tags of objects that the shot passes through.
    LayerMask targetToDamageLayer;  ///< What the shot can hit; also the mask of every ray it casts.
    LayerMask targetForScorchLayer;  ///< Of the decal and scorch rays.
    float scorchRayCastDistance = 0;  ///< Metres; length of the decal, scorch and sticking rays.
    int impactDecalIndex = 0;  ///< Carried with the shot; the impact takes the surface's index instead.

    // Flight and sticking.
    bool launchProjectile = false;  ///< Launched on a gravity arc by the firing component.
    bool adhereToSurface = false;  ///< Sticks into the hit surface.
    bool adhereToLimbs = false;  ///< Sticks to the nearest ragdoll bone.
    bool ignoreSetProjectilePositionOnImpact = false;  ///< Sticks where it is, without moving onto the surface.
    bool useGravityOnLaunch = false;  ///< A straight shot falls.
    bool useGraivtyOnImpact = false;  ///< Gravity switches on at the impact. Content spells it so.
    bool breakThroughObjects = false;  ///< Flies on through what it hits.
    bool infiniteNumberOfImpacts = false;
    int numberOfImpacts = 0;  ///< Objects that a break-through shot may hit.
    bool canDamageSameObjectMultipleTimes = false;
    Vec3 forwardDirection;  ///< The shooter's aim when fired.

    // Damage over time and sedation.
    bool damageTargetOverTime = false;
    float damageOverTimeDelay = 0;  ///< Seconds.
    float damageOverTimeDuration = 0;  ///< Seconds.
    float damageOverTimeAmount = 0;
    float damageOverTimeRate = 0;  ///< Seconds.
    bool damageOverTimeToDeath = false;
    bool removeDamageOverTimeState = false;  ///< Ends damage over time on the target.
    bool sedateCharacters = false;
    float sedateDelay = 0;  ///< Seconds.
    bool useWeakSpotToReduceDelay = false;
    bool sedateUntilReceiveDamage = false;
    float sedateDuration = 0;  ///< Seconds.

    // Pushing the character hit.
    bool pushCharacter = false;
    float pushCharacterForce = 0;
    float pushCharacterRagdollForce = 0;

    // Mesh, remote events and hit rules.
    bool setProjectileMeshRotationToFireRotation = false;  ///< The mesh takes `projectileLocalRotation` at launch.
    bool useRemoteEventOnObjectsFound = false;
    List<std::string> remoteEventNameList;  ///< Remote events called on the object hit.
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;  ///< Called on the objects in the explosion.
    bool ignoreShield = false;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;  ///< A hit of damage 0 still counts when this is 0 or more.

    // Pooling and owner.
    bool projectilesPoolEnabled = false;  ///< The projectile and its impact objects come from pools.
    int maxAmountOfPoolElementsOnWeapon = 0;  ///< Initial capacity of the projectile's pool.
    bool allowDamageForProjectileOwner = false;  ///< The shot may hit its own owner.
    bool projectileCanBeDeflected = true;  ///< Armour surfaces can capture it.

    // Slicing.
    bool sliceObjectsDetected = false;  ///< Slices what it hits.
    LayerMask layerToSlice;
    bool useBodyPartsSliceList = false;  ///< Characters are sliced only near the named body parts.
    List<std::string> bodyPartsSliceList;  ///< Weak-spot names.
    float maxDistanceToBodyPart = 0;  ///< Metres.
    bool randomSliceDirection = false;
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = true;
    bool useGeneralProbabilitySliceObjects = false;  ///< Slices only with a chance.
    float generalProbabilitySliceObjects = 0;  ///< Percent.

    /// Scene-setup hook: the impact clip becomes the clip of its element.
    void InitializeAudioElements();
};

}  // namespace Velmora
