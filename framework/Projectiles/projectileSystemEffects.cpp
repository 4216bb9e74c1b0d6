/*
 * Carries a projectile through the end of its shot: exploding, sticking into a surface, leaving
 * marks, particles and sound, and stopping. An explosion comes at once or from a waiting routine;
 * both ways lead through `projectileExplosion`, which deals the damage, marks the surface and then
 * calls `disableBullet`. That last call doesn't remove the projectile but sets
 * `noImpactDisableTimer` in the shared record, which the per-frame timer counts down to the
 * removal. The flags `explosionActivated` and `impactParticlesCreated` keep the damage and the
 * particles from repeating when several of these paths run for one hit.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"
#include "framework/Projectiles/audioClipBip.h"
#include "framework/Projectiles/decalManager.h"
#include "framework/Projectiles/projectileImpactSystem.h"
#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Seconds that the removal timer outlasts a delayed explosion, so the explosion comes first.
constexpr float explosionTimerMargin = 0.1f;
/// The sticking ray starts this far behind the projectile.
constexpr float stickRayBackOffset = 0.7f;
/// Sphere casts that look for a surface to stick in when the ray misses.
constexpr float stickSphereRadius = 0.3f;
constexpr float stickSphereLength = 0.35f;
/// The scorch ray starts this far behind the projectile.
constexpr float scorchRayBackOffset = 0.4f;
/// Capacity of the pool of impact sound objects.
constexpr int impactSoundPoolSize = 30;
}  // namespace

// Explosion.

void projectileSystem::checkExplodeProjectile() {
    if (!currentProjectileInfo) return;
    if (!currentProjectileInfo->useExplosionDelay) {
        projectileExplosion();
        return;
    }
    restart(explosionRoutine, explodeAfterDelay());
}

// The local `info` keeps the record alive across the wait, but `projectileExplosion` reads
// `currentProjectileInfo` afresh afterwards, so a record swapped during the delay decides the
// explosion.
Routine projectileSystem::explodeAfterDelay() {
    const Shared<projectileInfo> info = currentProjectileInfo;
    // With a delay of 3 the removal timer becomes 3.1. When the shot is already marked as used, a
    // timer that ran out first would destroy it in `runNoImpactTimer` before it had exploded.
    info->noImpactDisableTimer = info->explosionDelay + explosionTimerMargin;
    if (!audioClipBipManager) audioClipBipManager = getComponentInChildren<audioClipBip>(Inactive::Include);
    if (audioClipBipManager) audioClipBipManager->increasePlayTime(info->explosionDelay);

    co_await seconds(info->explosionDelay);
    projectileExplosion();
}

// A record that is neither explosive nor implosive leaves here untouched, so
// `checkExplodeProjectile` may be called for ordinary shots too.
void projectileSystem::projectileExplosion() {
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info || (!info->isExplosive && !info->isImplosive)) return;
    explodeProjectile();
    setProjectileScorch();
    // The call to `mapIcon()` looks the part up and fills `mainMapObjectInformation`, which makes
    // the pointer usable right after it.
    if (mapIcon()) mainMapObjectInformation->removeMapObject();
    disableBullet(info->impactDisableTimer);
}

// Needs a current record, which `projectileExplosion` has checked. The particles are created here
// first, so the later call in `setProjectileScorch` finds its flag set and adds none.
void projectileSystem::explodeProjectile() {
    if (explosionActivated) return;
    const projectileInfo& info = *currentProjectileInfo;
    creatImpactParticles();

    // The search covers `targetToDamageLayer`, the same layers that the swept ray tests in flight.
    // Without an owner, the projectile's own transform stands in as the owner's transform.
    applyDamage::setExplosion({
        .explosionPosition = transform().position(),
        .explosionRadius = info.explosionRadius,
        .userLayerMask = true,
        .layerToSearch = info.targetToDamageLayer,
        .explosionOwner = info.owner,
        .canDamageProjectileOwner = info.canDamageProjectileOwner,
        .projectile = Ref(object()),
        .killObjectsInRadius = info.killInOneShot,
        .isExplosive = info.isExplosive,
        .isImplosive = info.isImplosive,
        .explosionDamage = info.explosionDamage,
        .pushCharacters = info.pushCharacters,
        .applyExplosionForceToVehicles = info.applyExplosionForceToVehicles,
        .explosionForceToVehiclesMultiplier = info.explosionForceToVehiclesMultiplier,
        .explosionForce = info.explosionForce,
        .forceMode = info.forceMode,
        .checkObjectsInsideExplosionOwner = false,
        .explosionOwnerTransform = info.owner ? Ref(info.owner->transform()) : Ref(transform()),
        .ignoreShield = info.ignoreShield,
        .checkForRemoteEventsOnObject = info.useRemoteEventOnObjectsFoundOnExplosion,
        .remoteEventNameToActivate = info.remoteEventNameOnExplosion,
        .damageTypeID = info.damageTypeID,
        .damageTargetOverTime = info.damageTargetOverTime,
        .damageOverTimeDelay = info.damageOverTimeDelay,
        .damageOverTimeDuration = info.damageOverTimeDuration,
        .damageOverTimeAmount = info.damageOverTimeAmount,
        .damageOverTimeRate = info.damageOverTimeRate,
        .damageOverTimeToDeath = info.damageOverTimeToDeath,
    });
    explosionActivated = true;
    if (useEventOnExplosion) evenOnExplosion();
}

// Stop after the impact.

void projectileSystem::disableBullet(float time) {
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info) return;

    // The projectile stays until its impact sound is over.
    const Shared<AudioClip>& sound = info->impactAudioElement.clip;
    // The longer of the two times wins: for a `time` of 0.5, a clip of 2.3 seconds gives 2.3,
    // while a clip of 0.2 seconds or no clip gives 0.5.
    info->noImpactDisableTimer = sound && sound->length() > time ? sound->length() : time;
    // A shot that breaks through objects has to fly on, so it gets the new timer but keeps its
    // moving body and visible mesh.
    if (info->breakThroughObjects) return;

    checkCollisionDetectionMode();
    setKinematicState(true);
    if (bulletMesh && disableProjectileMeshOnImpact) bulletMesh->setActive(false);
}

// Sticking.

void projectileSystem::attachProjectileToSurface() {
    // The record is used unchecked, so callers must have set one.
    const projectileInfo& info = *currentProjectileInfo;
    const Vec3 position = transform().position();
    const Vec3 forward = transform().forward();

    // Starting behind the projectile lets the ray meet a surface that its tip has already entered.
    // The length counts from that start: a `scorchRayCastDistance` of 1 reaches 0.3 in front of
    // the projectile's position.
    std::optional<RayHit> surface = Physics::castRay(position - forward * stickRayBackOffset, forward,
                                                     info.scorchRayCastDistance, info.targetToDamageLayer);
    if (surface) {
        if (secondaryBulletMesh) secondaryBulletMesh->setActive(true);
    } else {
        // Tries ahead, then below, then above, and the first surface found wins. Each cast reaches
        // about 0.65 from the position: 0.35 of travel plus the radius of 0.3.
        for (const Vec3 direction : {forward, -transform().up(), transform().up()}) {
            surface = Physics::castSphere(position, stickSphereRadius, direction, stickSphereLength,
                                          info.targetToDamageLayer);
            if (surface) break;
        }
        // With no surface in reach the projectile stays as it was: `hit` keeps its old value and
        // no event is sent.
        if (!surface) return;
    }
    hit = *surface;

    decalManager::placeProjectileInSurface(transform().rotation(), Ref(transform()), hit, objectToDamage,
                                           info.adhereToLimbs, info.ignoreSetProjectilePositionOnImpact);
    // Records the damage receiver that `onUpdate` watches, so that the projectile can come loose
    // when its host dies. Switching the collider off next makes the body kinematic, and
    // `releaseFromDeadParent` reverses that.
    checkProjectilesParent();
    enableOrDisableProjectileCollider(false);
    if (useEventOnAdhereToSurface) eventOnAdhereToSurface(objectToDamage);
}

// Impact effects.

void projectileSystem::setProjectileScorch() {
    // Chooses between the impact decal of the object hit and the record's own scorch. A decal that
    // was placed ends the method early; in all other cases the record's sound, scorch and
    // particles follow.
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info) return;
    const bool explodes = info->isExplosive || info->isImplosive;
    const bool hasImpactSound = bool(info->impactAudioElement.clip);

    if (objectToDamage) {
        const int impactIndex = decalManager::checkIfHasDecalImpact(objectToDamage);
        if (decalManager::setImpactDecal(impactIndex, Ref(transform()), objectToDamage, info->scorchRayCastDistance,
                                         info->targetForScorchLayer, true, info->projectilesPoolEnabled)) {
            // When the decal was placed, the record's sound is added for explosions alone, and the
            // particles below are skipped; an explosion has already created its own in
            // `explodeProjectile`.
            if (explodes && hasImpactSound) createImpactSound(info->impactAudioElement);
            return;
        }
    }

    // This also runs with no object hit, as when a grenade's time runs out in the air: it still
    // sounds, but the scorch below needs an object.
    if (hasImpactSound) createImpactSound(info->impactAudioElement);

    if (objectToDamage && info->scorch) {
        const Vec3 forward = transform().forward();
        // Searches `targetForScorchLayer`, not the damage layers, so a surface can take damage
        // without being marked. Nothing is drawn when the ray finds no surface.
        if (const std::optional<RayHit> surface =
                Physics::castRay(transform().position() - forward * scorchRayBackOffset, forward,
                                 info->scorchRayCastDistance, info->targetForScorchLayer))
            decalManager::setScorch(transform().rotation(), info->scorch, *surface, objectToDamage,
                                    info->projectilesPoolEnabled);
    }

    creatImpactParticles();
}

void projectileSystem::creatImpactParticles() {
    const Shared<projectileInfo> info = currentProjectileInfo;
    // The flag is set after a spawn, so a record without particles leaves it clear.
    if (!info || !info->impactParticles || impactParticlesCreated) return;

    const Vec3 position = transform().position();
    const Quat rotation = transform().rotation();
    if (info->projectilesPoolEnabled)
        VLM_PoolingSystem::Spawn(info->impactParticles, position, rotation, info->maxAmountOfPoolElementsOnWeapon);
    else
        instantiate(info->impactParticles, position, rotation);
    impactParticlesCreated = true;
}

void projectileSystem::createImpactSound(Audio::AudioElement& sound) {
    if (!mainProjectileImpactSystem)
        mainProjectileImpactSystem = getComponentInChildren<projectileImpactSystem>(Inactive::Include);
    // The sound depends on this child; a projectile without one makes no impact sound.
    if (!mainProjectileImpactSystem) return;

    Ref<projectileImpactSystem> impact = mainProjectileImpactSystem;
    const Vec3 position = transform().position();
    if (currentProjectileInfo && currentProjectileInfo->projectilesPoolEnabled) {
        // The child itself is the template of the pooled copies, so the sound outlives the projectile.
        const Ref<SceneObject> copy = VLM_PoolingSystem::Spawn(Ref(mainProjectileImpactSystem->object()), position,
                                                               transform().rotation(), impactSoundPoolSize);
        // If the pool yields no copy, or one without the component, the sound is dropped and the
        // impact otherwise goes on.
        impact = copy ? copy->getComponent<projectileImpactSystem>() : nullptr;
        if (!impact) return;
        // The copy must go back to the pool by itself, because this projectile keeps no reference
        // to it.
        impact->setSendObjectToPoolSystemToDisableState(true);
    }
    impact->activateImpactElements(position, sound);
}

}  // namespace Velmora
