/*
 * Carries a weapon's shot from aiming rays through spawning, launching and hitting to recoil,
 * noise, casings and reloading. The functions keep no state of their own: magazines, casing lists,
 * timers, clip marks and managers already found belong to the calling weapon and are updated
 * through references. Muzzle particles and casings come from `spawn`, and casings leave through
 * `remove`, so both ends must be given the same `pooled` choice. Homing locks work as a pair too,
 * since `releaseHomingTargets` takes down the icons that `lockHomingTarget` put up.
 */
#include "framework/Weapons/fireWeaponShots.h"

#include <algorithm>

#include "engine/Animation/ClipPlayer.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Light.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Gravity/artificialObjectGravity.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/noiseMeshSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponShellSystem.h"

namespace Velmora::fireWeaponShots {

using namespace engine;

namespace {

/// A missed ray shot draws its trail this far ahead, in metres.
constexpr float missedTrailLength = 50;
/// The missed trail runs at this part of its usual speed.
constexpr float missedTrailSpeedMultiplier = 0.3f;
/// The velocity change of a lobbed shot that has no point to land on.
constexpr float lobWithoutTargetSpeed = 100;
/// Muzzle particles that no pool takes back are destroyed after this many seconds.
constexpr float muzzleParticlesLifetime = 1;

}  // namespace

// The second ray gets the full length again: with a length of 100 and the shooter met at 1 m, it
// starts at 1.2 m and reaches 101.2 m. Its answer is returned as it comes, without another test
// for the shooter or for triggers.
std::optional<RayHit> castPastShooter(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                      Ref<Collider> shooter, bool solidFirstHit) {
    std::optional<RayHit> first = Physics::castRay(origin, direction, length, layers);
    if (!first) return std::nullopt;
    // Tested before the shooter comparison, so with `solidFirstHit` a trigger in front ends the
    // search even when it is the shooter's own collider.
    if (solidFirstHit && first->collider->isTrigger()) return std::nullopt;
    if (!shooter || first->collider != shooter) return first;
    return Physics::castRay(first->point + direction.normalized() * pastShooterOffset, direction, length, layers);
}

Ref<SceneObject> spawn(Ref<SceneObject> prefab, Vec3 position, Quat rotation, bool pooled, int poolCapacity) {
    if (pooled) return VLM_PoolingSystem::Spawn(prefab, position, rotation, poolCapacity);
    return instantiate(prefab, position, rotation);
}

// An empty reference is ignored, so lists of casings can be handed over without testing their
// entries first.
void remove(Ref<SceneObject> object, bool pooled) {
    if (!object) return;
    if (pooled)
        VLM_PoolingSystem::Despawn(object);
    else
        destroy(object);
}

// The axes are drawn independently, so the results fill a cube and not a ball: an amount of 2 can
// give 2 degrees on all three axes at once.
Vec3 randomSpread(float amount) {
    if (amount <= 0) return Vec3::zero;
    const float x = Random::range(-amount, amount);
    const float y = Random::range(-amount, amount);
    const float z = Random::range(-amount, amount);
    return {x, y, z};
}

// Toggles the light component and leaves its object active, unlike `flashLightObject`, which hides
// the whole object with whatever hangs below it. The light is used without a test, so it must be
// set.
Routine flashLight(Ref<Light> light, float duration) {
    light->setEnabled(true);
    co_await seconds(duration);
    light->setEnabled(false);
}

Routine flashLightObject(Ref<Light> light, float duration) {
    light->object().setActive(true);
    co_await seconds(duration);
    light->object().setActive(false);
}

// A model without a collider is dropped all the same. Nothing here times the magazine out; the
// caller gets it back and decides how long it stays.
Ref<SceneObject> dropMagazine(Ref<SceneObject> clipModel, const Transform& place, Ref<Collider> shooter) {
    const Ref<SceneObject> magazine = instantiate(clipModel, place.position(), place.rotation());
    const Ref<Collider> collider = magazine->getComponent<Collider>();
    if (collider && shooter) Physics::ignoreCollision(*collider, *shooter);
    return magazine;
}

// The names follow the order of `impactListInfo`, so a position in that list is also the position
// of its name. When no manager can be found, `names` keeps its former content.
void listImpactNames(const std::string& managerName, Ref<decalManager>& manager, List<std::string>& names) {
    if (!manager) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<decalManager>(managerName);
        manager = findComponent<decalManager>();
    }
    if (!manager) return;
    names.clear();
    for (const auto& impact : manager->impactListInfo) names.add(impact.name);
    names.add("");
}

Ref<SceneObject> spawnAtMuzzle(Ref<SceneObject> prefab, Ref<Transform> muzzle, bool pooled, int poolCapacity) {
    const Ref<SceneObject> particles = spawn(prefab, muzzle->position(), muzzle->rotation(), pooled, poolCapacity);
    particles->transform().setParent(muzzle);
    // A timed destroy on a pooled copy would take away an object that is meant to be reused, so
    // just the unpooled ones get it.
    if (!pooled) destroy(particles, muzzleParticlesLifetime);
    return particles;
}

// The casing is pushed through its `weaponShellSystem`; one without that component simply appears
// at the point. A force of 2 at a time scale of 0.5 pushes with 1.
Ref<SceneObject> ejectShell(Ref<SceneObject> shell, const Transform& point, float force, bool pooled, int poolCapacity,
                            Ref<Collider> shooter, const List<Audio::AudioElement>& dropSounds,
                            Audio::AudioElement& dropSound) {
    const Ref<SceneObject> casing = spawn(shell, point.position(), point.rotation(), pooled, poolCapacity);
    // Drawn before the casing is set up, because `setShellValues` receives the sound chosen here.
    if (!dropSounds.empty()) dropSound = dropSounds[Random::range(0, dropSounds.count())];
    if (const Ref<weaponShellSystem> casingSystem = casing->getComponent<weaponShellSystem>())
        casingSystem->setShellValues(point.right() * (force * VLM_Utils::getCurrentScaleTime()), shooter, dropSound);
    return casing;
}

// With `most` at 2, the third casing pushes out the first. The casing answered has already been
// removed, so it serves to drop other references to it, not for further use. A `most` of 0 removes
// the new casing itself.
Ref<SceneObject> keepShell(List<Ref<SceneObject>>& shells, Ref<SceneObject> casing, int most, bool pooled) {
    shells.add(casing);
    if (shells.count() <= most) return nullptr;
    const Ref<SceneObject> oldest = shells[0];
    shells.removeAt(0);
    remove(oldest, pooled);
    return oldest;
}

void makeNoise(const shotNoise& noise, Vec3 position, const std::string& managerName, Ref<noiseMeshSystem>& manager,
               bool& managerFound) {
    if (noise.useDetection)
        applyDamage::sendNoiseSignal(noise.radius, position, noise.detectionLayer, noise.decibels, noise.forceDetection,
                                     noise.showGizmo, noise.id);
    if (!noise.useMesh) return;
    // The search is skipped once the mark is set, which spares a scene lookup on later shots; a
    // failed search leaves it off, so the next shot tries again.
    if (!managerFound) {
        VLM_Utils::instantiateMainManagerOnSceneWithType<noiseMeshSystem>(managerName);
        manager = findComponent<noiseMeshSystem>();
        managerFound = bool(manager);
    }
    if (manager) manager->addNoiseMesh(noise.radius, position + Vec3::up, noise.expandSpeed);
}

// Casts like `castPastShooter` but keeps the first hit apart from the target, because an empty
// target has two meanings here: only the shooter was met, or nothing was.
void resolveRayShot(projectileSystem& projectile, const rayShot& shot) {
    const std::optional<RayHit> first = Physics::castRay(shot.origin, shot.direction, shot.length, shot.layers);
    std::optional<RayHit> target = first;
    if (first && shot.shooter && first->collider == shot.shooter)
        target = Physics::castRay(first->point + shot.direction.normalized() * pastShooterOffset, shot.direction,
                                  shot.length, shot.layers);

    if (target) {
        if (shot.useFakeTrails) projectile.creatFakeProjectileTrail(target->point);
        projectile.rayCastShoot(target->collider, target->point, shot.direction);
        return;
    }
    projectile.initializeProjectile();
    if (first) return;  // Only the shooter was in the way: the shot flies on by itself.

    // The trail's speed and timed removal are set before it is created. `direction` must have unit
    // length for the trail to end at the intended distance.
    if (shot.useFakeTrails && shot.trailOnMiss) {
        projectile.setFakeProjectileTrailSpeedMultiplier(missedTrailSpeedMultiplier);
        projectile.setDestroyTrailAfterTimeState(true);
        projectile.creatFakeProjectileTrail(shot.origin + shot.direction * missedTrailLength);
    }
    projectile.destroyProjectile();
}

// With 5 rounds, a reserve of 20 and a capacity of 12, 7 are taken, leaving 12 and 13; with
// `removePrevious` the 5 are lost and 12 are taken, leaving 12 and 8. A magazine above capacity
// hands its surplus back: 15 rounds take -3, so the reserve grows to 23.
void refillMagazine(int& rounds, int& reserve, int capacity, bool infinite, bool removePrevious) {
    if (infinite) {
        rounds = capacity;
        return;
    }
    if (rounds > 0) {
        if (removePrevious) rounds = 0;
        const int taken = std::min(reserve, capacity - rounds);
        reserve -= taken;
        rounds += taken;
        return;
    }
    // An empty magazine takes what there is: a reserve of 8 for a capacity of 12 gives 8 rounds
    // and leaves 0.
    rounds = std::min(reserve, capacity);
    if (reserve > 0) reserve -= rounds;
}

std::string ammoText(int rounds, int reserve, bool infinite) {
    return std::to_string(rounds) + (infinite ? "/Inf" : "/" + std::to_string(reserve));
}

void fallAlongNormal(SceneObject& shot, Vec3 currentNormal) {
    // The limit is on the squared length, so normals within about 0.00001 of the world's up count
    // as equal to it despite rounding.
    if ((currentNormal - Vec3::up).lengthSquared() < 1e-10f) return;
    Ref<artificialObjectGravity> gravity = shot.getComponent<artificialObjectGravity>();
    if (!gravity) gravity = Ref(shot.addComponent<artificialObjectGravity>());
    gravity->setCurrentGravity(-currentNormal);
}

void launchBody(Rigidbody& body, const Transform& shot, const launch& how) {
    // Comes first because a kinematic body does not respond to forces.
    body.setKinematic(false);
    if (!how.useParableSpeed) {
        body.addForce(how.direction * how.speed, ForceMode::Impulse);
        return;
    }
    const Vec3 velocity =
        VLM_Utils::getParableSpeed(shot.position(), how.aimedZone, how.cameraForward, how.cameraRig, how.objectiveFound,
                                   how.useMaxDistanceWhenNoSurfaceFound, how.maxDistanceWhenNoSurfaceFound);
    // An answer of (-1, -1, -1) from `getParableSpeed` is taken as "no arc"; adding one to each
    // axis brings it to zero. The arc's speed goes in as a velocity change, which ignores mass,
    // while the straight impulse above throws heavier bodies more slowly.
    const bool unreachable = (velocity + Vec3::one).lengthSquared() < 1e-10f;
    body.addForce(unreachable ? shot.forward() * lobWithoutTargetSpeed : velocity, ForceMode::VelocityChange);
}

void removeShells(List<Ref<SceneObject>>& shells, bool pooled, float& timer, bool& shellsActive,
                  bool& shellsOnSceneToRemove) {
    // Walks over a copy, so the loop does not depend on the list staying unchanged while casings
    // are taken away.
    for (const Ref<SceneObject>& shell : List<Ref<SceneObject>>(shells)) remove(shell, pooled);
    shells.clear();
    timer = 0;
    shellsActive = false;
    shellsOnSceneToRemove = false;
}

// Both rays must hit: if either meets nothing, the answer is false. An eye ray on a crate and a
// muzzle ray on the wall behind it give true. A ray that misses leaves its output untouched, so
// callers should not read it as a fresh hit.
bool muzzleCrossesSurface(Vec3 eye, Vec3 muzzle, Vec3 direction, float length, LayerMask layers, RayHit* eyeHit,
                          RayHit* muzzleHit) {
    const std::optional<RayHit> fromEye = Physics::castRay(eye, direction, length, layers);
    const std::optional<RayHit> fromMuzzle = Physics::castRay(muzzle, direction, length, layers);
    if (fromEye && eyeHit) *eyeHit = *fromEye;
    if (fromMuzzle && muzzleHit) *muzzleHit = *fromMuzzle;
    return fromEye && fromMuzzle && fromEye->collider != fromMuzzle->collider;
}

// Setting the speed also undoes the negative one that `stepFireClip` leaves after a reverse run,
// and the reset to 0 lets a quick second shot restart a clip still playing.
void playFireClip(ClipPlayer& player, const std::string& clip, float speed) {
    player.setSpeed(clip, speed);
    player.setTime(clip, 0);
    player.play(clip);
}

// The caller sets `forwardPlayed` when a shot starts the clip; from there the marks pass from
// forward to back to none.
void stepFireClip(Ref<ClipPlayer> player, const std::string& clip, float speed, bool playBackward, bool& forwardPlayed,
                  bool& backPlayed) {
    if (!playBackward || !player) {
        forwardPlayed = false;
        backPlayed = false;
        return;
    }
    const bool clipPlaying = player->isPlaying(clip);
    if (forwardPlayed && !clipPlaying) {
        forwardPlayed = false;
        backPlayed = true;
        player->setSpeed(clip, -speed);
        // Playback at negative speed runs towards 0, so it has to begin at the clip's full length.
        player->setTime(clip, player->length(clip));
        player->play(clip);
    } else if (backPlayed && !clipPlaying) {
        backPlayed = false;
    }
}

void shakeCameraForShot(playerWeaponsManager& manager, const IKWeaponSystem& handling) {
    // This case ignores the per-view switches: the shake goes out even when
    // `useShotShakeInThirdPerson` is off.
    if (handling.sameValueBothViews) {
        manager.setHeadBobShotShakeState(handling.thirdPersonshotShakeInfo);
        return;
    }
    if (manager.carryingWeaponInFirstPerson && handling.useShotShakeInFirstPerson)
        manager.setHeadBobShotShakeState(handling.firstPersonshotShakeInfo);
    if (manager.carryingWeaponInThirdPerson && handling.useShotShakeInThirdPerson)
        manager.setHeadBobShotShakeState(handling.thirdPersonshotShakeInfo);
}

// A `local` of (0, 0, -1) with an amount of 3 pushes the shooter 3 straight back from where the
// camera looks.
Vec3 shooterPush(const Transform& camera, Vec3 local, float amount) {
    return (camera.right() * local.x + camera.up() * local.y + camera.forward() * local.z) * amount;
}

// The tag and shooter tests look at the character found behind the collider, so hitting a limb
// with another tag still counts. A full list returns before any ray is cast.
void lockHomingTarget(List<Ref<SceneObject>>& locked, int most, const Transform& camera, float length,
                      playerWeaponsManager& manager, Ref<SceneObject> shooter, const List<std::string>& tags,
                      const std::string& iconName) {
    if (locked.count() >= most) return;
    const std::optional<RayHit> target =
        Physics::castRay(camera.position(), camera.forward(), length, manager.targetToDamageLayer);
    if (!target) return;
    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(Ref(target->collider->object()));
    if (!character || character == shooter) return;
    if (!tags.contains(character->tag())) return;
    const Ref<SceneObject> placeToShoot = applyDamage::getPlaceToShootGameObject(character);
    // The list holds places to shoot and not characters, so the duplicate test must compare the
    // place.
    if (!placeToShoot || locked.contains(placeToShoot)) return;
    locked.add(placeToShoot);
    manager.addElementToPlayerList(placeToShoot, false, false, true, false, true, false, 0, 1, 1, 1, 1, 0, iconName,
                                   false, true, -1, false);
}

void releaseHomingTargets(List<Ref<SceneObject>>& locked, playerWeaponsManager& manager) {
    for (const Ref<SceneObject>& target : List<Ref<SceneObject>>(locked))
        if (target) manager.removeLocatedEnemiesIcons(target);
    locked.clear();
}

}  // namespace Velmora::fireWeaponShots
