#pragma once

#include <optional>

#include "engine/Physics/RayHit.h"
#include "framework/Audio/AudioElement.h"
#include "framework/Framework.h"
#include "framework/Projectiles/projectileInfo.h"

namespace engine {
class ClipPlayer;
class Light;
class Rigidbody;
}  // namespace engine

namespace Velmora {

class IKWeaponSystem;
class decalManager;
class noiseMeshSystem;
class playerWeaponsManager;
class projectileSystem;

/// What every fire weapon does alike with a shot, whatever component fires it: the rays that look past the shooter,
/// taking shots and effects from the pool, the spread, the muzzle light and resolving a shot along a ray.
namespace fireWeaponShots {

/// How far past the shooter's own collider a ray that met it is cast again, in metres.
inline constexpr float pastShooterOffset = 0.2f;

/// The nearest hit of a ray that is not the shooter: a ray whose first hit is the shooter's collider is cast once
/// more from just beyond that hit, and its answer counts. With `solidFirstHit`, a first hit on a trigger is none.
std::optional<engine::RayHit> castPastShooter(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                              Ref<engine::Collider> shooter, bool solidFirstHit = false);

/// A copy of the template at that pose, from its pool (made with `poolCapacity` on first use) or made anew.
Ref<SceneObject> spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, bool pooled, int poolCapacity);
/// Back to its pool, or destroyed.
void remove(Ref<SceneObject> object, bool pooled);

/// Degrees on each axis, each drawn from [-amount, amount]; zero for an amount of 0 or less.
Vec3 randomSpread(float amount);

/// Switches the light on, and off again after `duration` seconds.
Routine flashLight(Ref<engine::Light> light, float duration);

/// Shows the light's object, and hides it again after `duration` seconds.
Routine flashLightObject(Ref<engine::Light> light, float duration);

/// A magazine thrown out at `place`, its collider kept off the shooter's.
Ref<SceneObject> dropMagazine(Ref<SceneObject> clipModel, const Transform& place, Ref<engine::Collider> shooter);

/// The surface kinds of the scene's decal manager (made, named `managerName`, when there is none) and an empty one.
void listImpactNames(const std::string& managerName, Ref<decalManager>& manager, List<std::string>& names);

/// Muzzle particles at the muzzle, riding along with it; those that no pool takes back go after a second.
Ref<SceneObject> spawnAtMuzzle(Ref<SceneObject> prefab, Ref<Transform> muzzle, bool pooled, int poolCapacity);

/// One casing thrown out of `point` along its right with `force` (scaled for slow motion), kept off the shooter.
/// Its drop sound is drawn from `dropSounds` into `dropSound`; without any, the last one drawn stays.
Ref<SceneObject> ejectShell(Ref<SceneObject> shell, const Transform& point, float force, bool pooled, int poolCapacity,
                            Ref<engine::Collider> shooter, const List<Audio::AudioElement>& dropSounds,
                            Audio::AudioElement& dropSound);
/// Kept casings are cleared this long after the last shot, in seconds.
inline constexpr float shellsLifetime = 3;

/// Runs the kept casings' clock on by `step` seconds; answers whether they have outlived `shellsLifetime`.
inline bool shellsExpired(float& timer, float step) {
    timer += step;
    return timer > shellsLifetime;
}

/// Takes every kept casing away (back to its pool, or destroyed), restarts their clock and clears both marks.
void removeShells(List<Ref<SceneObject>>& shells, bool pooled, float& timer, bool& shellsActive,
                  bool& shellsOnSceneToRemove);

/// Keeps a casing for removal later; once more than `most` wait, the oldest goes at once and is answered.
Ref<SceneObject> keepShell(List<Ref<SceneObject>>& shells, Ref<SceneObject> casing, int most, bool pooled);

/// What a shot's noise is made of.
struct shotNoise {
    float radius = 0;  ///< Of the signal, and the ring's scale.
    float expandSpeed = 0;
    bool useDetection = false;  ///< Tell the AI.
    LayerMask detectionLayer;
    bool showGizmo = false;
    int id = -1;
    bool useMesh = true;  ///< Show the growing ring.
    float decibels = 1;
    bool forceDetection = false;
};

template <class Settings>
shotNoise noiseOf(const Settings& settings) {
    return {settings.noiseRadius,         settings.noiseExpandSpeed,        settings.useNoiseDetection,
            settings.noiseDetectionLayer, settings.showNoiseDetectionGizmo, settings.noiseID,
            settings.useNoiseMesh,        settings.noiseDecibels,           settings.forceNoiseDetection};
}

/// Tells the AI around `position` and shows the ring just above it. The scene's ring manager, named `managerName`, is
/// looked for (and made) on every shot until one is found, then kept in `manager`.
void makeNoise(const shotNoise& noise, Vec3 position, const std::string& managerName, Ref<noiseMeshSystem>& manager,
               bool& managerFound);

/// Where a shot resolved along a ray goes, and what it draws on the way.
struct rayShot {
    Vec3 origin;
    Vec3 direction;
    float length = 0;
    LayerMask layers;
    Ref<engine::Collider> shooter;
    bool useFakeTrails = false;
    bool trailOnMiss = true;  ///< A shot that meets nothing still draws its trail ahead.
};

/// Hits what the ray meets at once; a shot that meets only the shooter flies instead; one that meets nothing flies,
/// draws its trail 50 metres ahead (unless `trailOnMiss` is off), and is taken away at once.
void resolveRayShot(projectileSystem& projectile, const rayShot& shot);

/// Fills a magazine of `capacity` from the reserve: full at once with infinite ammunition (the reserve untouched);
/// otherwise what the reserve holds, up to the room left (the whole capacity when `removePrevious` throws away the
/// rounds still in it).
void refillMagazine(int& rounds, int& reserve, int capacity, bool infinite, bool removePrevious);

/// "12/48", or "12/Inf".
std::string ammoText(int rounds, int reserve, bool infinite);

/// Whether the muzzle is inside a wall: the rays from the eye and from the muzzle, both along `direction`, meet
/// different colliders. The hits found are kept in `eyeHit` and `muzzleHit` where given.
bool muzzleCrossesSurface(Vec3 eye, Vec3 muzzle, Vec3 direction, float length, LayerMask layers,
                          engine::RayHit* eyeHit = nullptr, engine::RayHit* muzzleHit = nullptr);

/// Plays the fire clip forward from its start at `speed`.
void playFireClip(engine::ClipPlayer& player, const std::string& clip, float speed);

/// The fire clip's way back, each frame: with `playBackward` a clip that has finished forward plays in reverse from
/// its end, and one that has finished backward is done. Without it, or without a player, both marks clear at once.
void stepFireClip(Ref<engine::ClipPlayer> player, const std::string& clip, float speed, bool playBackward,
                  bool& forwardPlayed, bool& backPlayed);

/// Shakes the head bob for a shot: the third-person shake in both views when the weapon says so, else the shake of
/// each view that carries the weapon and asks for it.
void shakeCameraForShot(playerWeaponsManager& manager, const IKWeaponSystem& handling);

/// The push a shot gives the shooter: `local` (right, up, forward of the camera) scaled by `amount`.
Vec3 shooterPush(const Transform& camera, Vec3 local, float amount);

/// Locks for a homing shot what the ray from the camera meets, and marks it on screen: the character or vehicle
/// behind the collider, when it is not the shooter, its tag is among `tags` and its place to shoot is not locked yet.
/// Nothing once `most` are locked.
void lockHomingTarget(List<Ref<SceneObject>>& locked, int most, const Transform& camera, float length,
                      playerWeaponsManager& manager, Ref<SceneObject> shooter, const List<std::string>& tags,
                      const std::string& iconName);

/// Takes the marks off every locked target and forgets them.
void releaseHomingTargets(List<Ref<SceneObject>>& locked, playerWeaponsManager& manager);

/// An automatic weapon's press starts a burst of its `burstAmount`, unless one is already under way.
template <class Settings>
void startBurst(const Settings& settings, bool& shootingBurst, int& remaining) {
    if (settings.automatic && settings.useBurst && !shootingBurst && settings.burstAmount > 0) {
        shootingBurst = true;
        remaining = settings.burstAmount;
    }
}

/// The next shot of a burst, handed to `shoot` as whether the trigger is down: the last one a release, which ends
/// the burst, the others presses.
template <class Shoot>
void fireBurstShot(int& remaining, bool& shootingBurst, Shoot&& shoot) {
    const bool last = remaining == 1;
    remaining--;
    shoot(!last);
    if (last) shootingBurst = false;
}

/// The homing part of a trigger's guard: a press on a homing weapon starts locking targets and a release fires only
/// a homing weapon with targets locked; either way what stops the shot also ends the aiming. Answers whether the
/// shot goes on.
inline bool homingLetsShotGo(bool isHoming, bool shootAtKeyDown, bool anyLocked, bool& aimingHoming) {
    if (isHoming && shootAtKeyDown) {
        aimingHoming = true;  // Targets are locked while the trigger is held.
        return false;
    }
    if (!shootAtKeyDown && (!isHoming || !anyLocked)) {
        aimingHoming = false;
        return false;
    }
    return true;
}

/// Lobbed shots under a gravity other than the world's fall along the character's: `artificialObjectGravity` (added
/// when missing) pulls the shot along the negated normal. Nothing under the world's own up.
void fallAlongNormal(SceneObject& shot, Vec3 currentNormal);

/// How a physical shot is thrown once it is aimed.
struct launch {
    bool useParableSpeed = false;  ///< On an arc to `aimedZone` (or ahead along `cameraForward`).
    Vec3 aimedZone;
    bool objectiveFound = false;
    Vec3 cameraForward;
    Ref<Transform> cameraRig;  ///< Its up is the arc's up.
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;
    Vec3 direction;  ///< Without an arc: pushed along it with `speed` as an impulse.
    float speed = 0;
};

/// Makes the body dynamic and throws it; an arc that reaches nothing throws it 100 m/s along its forward.
void launchBody(engine::Rigidbody& body, const Transform& shot, const launch& how);

/// Copies into a shot the settings that every firing component hands on under the same names and always. `Settings`
/// is a weapon's settings record; the groups behind a switch are copied by `copySwitchedShotSettings`. A vehicle's
/// weapon has no owner-damage or mesh-rotation setting: the shot keeps its defaults for those.
template <class Settings>
void copyCommonShotSettings(const Settings& from, projectileInfo& to) {
    to.isHommingProjectile = from.isHommingProjectile;
    to.isSeeker = from.isSeeker;
    to.targetOnScreenForSeeker = from.targetOnScreenForSeeker;
    to.waitTimeToSearchTarget = from.waitTimeToSearchTarget;
    to.useRayCastShoot = from.useRayCastShoot;
    to.useRaycastShootDelay = from.useRaycastShootDelay;
    to.raycastShootDelay = from.raycastShootDelay;
    to.getDelayWithDistance = from.getDelayWithDistance;
    to.delayWithDistanceSpeed = from.delayWithDistanceSpeed;
    to.maxDelayWithDistance = from.maxDelayWithDistance;
    to.useFakeProjectileTrails = from.useFakeProjectileTrails;
    to.useRaycastCheckingOnRigidbody = from.useRaycastCheckingOnRigidbody;
    to.customRaycastCheckingRate = from.customRaycastCheckingRate;
    to.customRaycastCheckingDistance = from.customRaycastCheckingDistance;

    to.projectileSpeed = from.projectileSpeed;
    to.impactForceApplied = from.impactForceApplied;
    to.forceMode = from.forceMode;
    to.applyImpactForceToVehicles = from.applyImpactForceToVehicles;
    to.impactForceToVehiclesMultiplier = from.impactForceToVehiclesMultiplier;
    to.projectileWithAbility = from.projectileWithAbility;
    to.impactSoundEffect = from.impactSoundEffect;
    to.impactAudioElement = from.impactAudioElement;
    to.scorch = from.scorch;
    to.scorchRayCastDistance = from.scorchRayCastDistance;

    to.projectileParticles = from.projectileParticles;
    to.impactParticles = from.impactParticles;
    to.isExplosive = from.isExplosive;
    to.isImplosive = from.isImplosive;
    to.useExplosionDelay = from.useExplosionDelay;
    to.explosionDelay = from.explosionDelay;
    to.explosionForce = from.explosionForce;
    to.explosionRadius = from.explosionRadius;
    to.explosionDamage = from.explosionDamage;
    to.pushCharacters = from.pushCharacters;
    if constexpr (requires { from.canDamageProjectileOwner; })
        to.canDamageProjectileOwner = from.canDamageProjectileOwner;
    to.applyExplosionForceToVehicles = from.applyExplosionForceToVehicles;
    to.explosionForceToVehiclesMultiplier = from.explosionForceToVehiclesMultiplier;
    to.killInOneShot = from.killInOneShot;
    to.useDisableTimer = from.useDisableTimer;
    to.noImpactDisableTimer = from.noImpactDisableTimer;
    to.impactDisableTimer = from.impactDisableTimer;

    to.launchProjectile = from.launchProjectile;
    to.adhereToSurface = from.adhereToSurface;
    to.adhereToLimbs = from.adhereToLimbs;
    to.ignoreSetProjectilePositionOnImpact = from.ignoreSetProjectilePositionOnImpact;
    to.useGravityOnLaunch = from.useGravityOnLaunch;
    to.useGraivtyOnImpact = from.useGraivtyOnImpact;
    if constexpr (requires { from.setProjectileMeshRotationToFireRotation; })
        to.setProjectileMeshRotationToFireRotation = from.setProjectileMeshRotationToFireRotation;
    to.damageTypeID = from.damageTypeID;
    to.projectileCanBeDeflected = from.projectileCanBeDeflected;
}

/// Copies the groups that a weapon hands on behind their first switch: break-through, damage over time, sedation,
/// push and the shield's reaction. With `onlyWhenSwitchedOn` false every group goes as it is. The antidote switch
/// `removeDamageOverTimeState` always goes: its own modifier turns damage over time off.
template <class Settings>
void copySwitchedShotSettings(const Settings& from, projectileInfo& to, bool onlyWhenSwitchedOn) {
    if (!onlyWhenSwitchedOn || from.breakThroughObjects) {
        to.breakThroughObjects = from.breakThroughObjects;
        to.infiniteNumberOfImpacts = from.infiniteNumberOfImpacts;
        to.numberOfImpacts = from.numberOfImpacts;
        to.canDamageSameObjectMultipleTimes = from.canDamageSameObjectMultipleTimes;
    }
    if (!onlyWhenSwitchedOn || from.damageTargetOverTime) {
        to.damageTargetOverTime = from.damageTargetOverTime;
        to.damageOverTimeDelay = from.damageOverTimeDelay;
        to.damageOverTimeDuration = from.damageOverTimeDuration;
        to.damageOverTimeAmount = from.damageOverTimeAmount;
        to.damageOverTimeRate = from.damageOverTimeRate;
        to.damageOverTimeToDeath = from.damageOverTimeToDeath;
    }
    to.removeDamageOverTimeState = from.removeDamageOverTimeState;
    if (!onlyWhenSwitchedOn || from.sedateCharacters) {
        to.sedateCharacters = from.sedateCharacters;
        to.sedateDelay = from.sedateDelay;
        to.useWeakSpotToReduceDelay = from.useWeakSpotToReduceDelay;
        to.sedateDuration = from.sedateDuration;
        to.sedateUntilReceiveDamage = from.sedateUntilReceiveDamage;
    }
    if (!onlyWhenSwitchedOn || from.pushCharacter) {
        to.pushCharacter = from.pushCharacter;
        to.pushCharacterForce = from.pushCharacterForce;
        to.pushCharacterRagdollForce = from.pushCharacterRagdollForce;
    }
    if (!onlyWhenSwitchedOn || from.ignoreShield) {
        to.ignoreShield = from.ignoreShield;
        to.canActivateReactionSystemTemporally = from.canActivateReactionSystemTemporally;
        to.damageReactionID = from.damageReactionID;
    }
}

}  // namespace fireWeaponShots

}  // namespace Velmora
