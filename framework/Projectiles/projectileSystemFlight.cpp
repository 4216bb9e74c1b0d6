/*
 * Moves a projectile between launch and impact, and looks for its hits. Each frame turns a homing
 * shot toward its target and counts down the removal timer; each physics step can cast a ray over
 * the path just covered, and both that ray and trigger contacts end in `checkSurface`. The target
 * comes from `setEnemy` after a wait, from the former owner in `returnBullet`, or from a search
 * after capture. Timer, speed, owner and target live in the shared record, so a change there
 * affects the very next frame.
 */
#include "engine/Physics/Physics.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/healthManagement.h"
#include "framework/Projectiles/projectileSystem.h"

namespace Velmora {

using namespace engine;

namespace {
/// Degrees between the shot's up axis and the way to its target within which it counts as circling the target.
constexpr float orbitBandLow = 80;
constexpr float orbitBandHigh = 100;
/// Seconds of circling after which the turn rate doubles.
constexpr float orbitTimeToTurnFaster = 0.8f;
/// The speed of a projectile thrown back by an armour.
constexpr float returnedBulletSpeed = 15;
}  // namespace

void projectileSystem::onUpdate() {
    if (!currentProjectileInfo) return;
    const Shared<projectileInfo> info = currentProjectileInfo;

    if ((info->isHommingProjectile || info->isSeeker) && body() && !mainRigidbody->isKinematic()) steerTowardTarget();
    // True means the shot was just destroyed or set to explode, so the rest of the frame's work is
    // skipped.
    if (runNoImpactTimer()) return;

    // Zero velocities are skipped so that the direction of flight is still known after an impact
    // has stopped the body.
    if (info->launchProjectile && body() && mainRigidbody->velocity() != Vec3::zero)
        velocityDirection = mainRigidbody->velocity();

    if (projectileUsed && projectileAttachedToSurface && mainHealthManagement &&
        mainHealthManagement->checkIfDeadWithHealthManagement())
        releaseFromDeadParent();
}

void projectileSystem::steerTowardTarget() {
    const projectileInfo& info = *currentProjectileInfo;
    currentProjectilePosition = transform().position();
    // The velocity is rewritten along the nose every frame, so turning the transform is enough to
    // bend the flight. Without a target the shot simply flies straight.
    mainRigidbody->setVelocity(transform().forward() * info.projectileSpeed);

    if (currentTargetTransform) {
        targetPosition = currentTargetTransform->position();
        currentTargetPosition = targetPosition + currentTargetTransform->up() * targetPositionOffset;

        // The way to the target is the one worked out last frame.
        const Vec3 up = transform().up();
        // On the first frame with a target the stored direction is still zero and has no angle; 0
        // is used, which lies outside the band and adds no time.
        const bool measurable = up.length() * currentTargetDirection.length() >= 1e-15f;
        currentAngleWithTarget = measurable ? angle(up, currentTargetDirection) : 0;
        if (currentAngleWithTarget > orbitBandLow && currentAngleWithTarget < orbitBandHigh)
            orbitingTargetTime += Time::delta();
        if (orbitingTargetTime > orbitTimeToTurnFaster) {
            orbitingTargetTime = 0;
            // The doubling builds up: 10 becomes 20, then 40 after another 0.8 seconds in the
            // band. Reuse restores the authored rate.
            rotationSpeed *= 2;
        }

        currentDistanceToTarget = distance(targetPosition, currentProjectilePosition);
        // Closeness sharpens the turn: at 0.5 m the first term adds 2, at 20 m just 0.05.
        currentRotationSpeed = 1 / currentDistanceToTarget + rotationSpeed;
        currentTargetDirection = currentTargetPosition - currentProjectilePosition;
        currentRotation = Quat::lookRotation(currentTargetDirection);
        // Turns by a share of the remaining angle: at a rate of 10 and a frame of 0.02 seconds, a
        // fifth of it.
        transform().setRotation(lerp(transform().rotation(), currentRotation, Time::delta() * currentRotationSpeed));
    }

    if (projectileCaptured && !info.target) findTargetAfterCapture();
}

// Takes the collider whose origin is nearest within `explosionRadius`. If there is none, `target`
// stays empty and the search repeats next frame.
void projectileSystem::findTargetAfterCapture() {
    projectileInfo& info = *currentProjectileInfo;
    Ref<Collider> nearest;
    float nearestDistance = infinity;
    for (const Ref<Collider>& candidate :
         Physics::overlapSphere(currentProjectilePosition, info.explosionRadius, info.targetToDamageLayer)) {
        const float candidateDistance = distance(candidate->transform().position(), currentProjectilePosition);
        if (candidateDistance < nearestDistance) {
            nearestDistance = candidateDistance;
            nearest = candidate;
        }
    }
    if (!nearest) return;
    info.target = Ref(nearest->object());
    currentTargetTransform = Ref(nearest->transform());
}

// A timer that starts at zero sets no time limit, and a paused projectile keeps its remaining
// time.
bool projectileSystem::runNoImpactTimer() {
    projectileInfo& info = *currentProjectileInfo;
    if (!info.useDisableTimer || projectilePaused || info.noImpactDisableTimer <= 0) return false;

    info.noImpactDisableTimer -= Time::delta();
    if (info.noImpactDisableTimer >= 0) return false;

    // An unused explosive gets two rounds: the first expiry marks it used and explodes it, which
    // sets a new timer, and the second destroys it. With a timer of 5, no explosion delay and an
    // `impactDisableTimer` of 1, it explodes at 5 seconds and goes at about 6, or later if its
    // sound is longer.
    if (projectileUsed || (!info.isExplosive && !info.isImplosive)) {
        destroyProjectile();
    } else {
        projectileUsed = true;
        checkExplodeProjectile();
    }
    return true;
}

void projectileSystem::releaseFromDeadParent() {
    // Without this collider the projectile could not land on anything once loose, so it is removed
    // instead of dropped.
    if (!secondaryBulletMeshCollider) {
        destroyProjectile();
        return;
    }
    transform().setParent(nullptr);
    enableOrDisableProjectileCollider(true);
}

void projectileSystem::onPhysicsStep() {
    if (!currentProjectileInfo || !currentProjectileInfo->useRaycastCheckingOnRigidbody) return;
    if (projectilePaused || projectileUsed) return;
    const Shared<projectileInfo> info = currentProjectileInfo;

    const Vec3 position = body() ? mainRigidbody->position() : transform().position();
    // A zero vector means that no earlier position is known, so the first step just records one.
    if (previousPosition == Vec3::zero) {
        previousPosition = position;
        return;
    }

    movementThisStep = position - previousPosition;
    movementSqrMagnitude = movementThisStep.lengthSquared();
    // Compares squares to spare a root on short steps. With a minimum extent of 0.1, a shot at 30
    // m/s moves 0.6 in a step of 0.02 seconds, and 0.36 exceeds 0.01, so a ray is cast.
    const bool longStep = movementSqrMagnitude > sqrMinimumExtent;
    // Lets slow shots cast a ray as well, once per `customRaycastCheckingRate` seconds; a rate of
    // 0 turns this off.
    const bool checkDue = info->customRaycastCheckingRate > 0 &&
                          Time::now() > lastTimeRaycastCheckingActive + info->customRaycastCheckingRate;
    if (!longStep && !checkDue) {
        previousPosition = position;
        return;
    }

    movementMagnitude = std::sqrt(movementSqrMagnitude);
    // The ray covers the gap between the two positions, where a fast shot could pass through a
    // thin wall unnoticed, plus the record's extra distance ahead.
    if (const std::optional<RayHit> found =
            Physics::castRay(previousPosition, movementThisStep,
                             movementMagnitude + info->customRaycastCheckingDistance, info->targetToDamageLayer)) {
        hit = *found;
        checkSurface(found->collider);
    }
    lastTimeRaycastCheckingActive = Time::now();
    previousPosition = position;
}

void projectileSystem::onTriggerEnter(Collider& other) {
    if (pauseCheckTriggerActive) return;
    checkSurface(Ref(other));
}

void projectileSystem::setEnemy(Ref<SceneObject> enemy) {
    start(missileWaiting(enemy));
}

Routine projectileSystem::missileWaiting(Ref<SceneObject> enemy) {
    co_await seconds(currentProjectileInfo ? currentProjectileInfo->waitTimeToSearchTarget : 0);
    // Checked after the wait, since the record or the enemy may be gone by then.
    if (!currentProjectileInfo || !enemy) co_return;

    currentProjectileInfo->target = enemy;
    const Ref<Transform> placeToShoot = applyDamage::getPlaceToShoot(enemy);
    currentTargetTransform = placeToShoot ? placeToShoot : Ref(enemy->transform());
}

// The argument `direction` goes to `lookAt` just as a world position does below, so it acts as a
// point to face.
void projectileSystem::returnBullet(Vec3 direction, Ref<SceneObject> owner, bool ignoreProjectileOwner) {
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info) return;

    if (!info->owner || ignoreProjectileOwner) {
        transform().lookAt(direction);
    } else if (const Ref<Transform> placeToShoot = applyDamage::getPlaceToShoot(info->owner)) {
        // The former owner becomes the target, so this must come before `owner` is overwritten. If
        // that owner has no place to shoot at, the projectile keeps its heading.
        info->target = Ref(placeToShoot->object());
        currentTargetTransform = placeToShoot;
        transform().lookAt(placeToShoot->position());
    }

    info->owner = owner;
    // The record needs the new speed too, because `steerTowardTarget` would otherwise restore the
    // old one on the next frame.
    info->projectileSpeed = returnedBulletSpeed;
    if (trail()) trail()->setEnabled(true);
    info->useRayCastShoot = false;

    if (ownCollider()) mainCollider->setEnabled(true);
    // Lets the removal timer and the swept ray run again.
    projectilePaused = false;
    transform().setParent(nullptr);
    checkCollisionDetectionMode();
    if (body()) {
        // The body must be dynamic before a velocity can carry it, and the heading chosen above
        // gives the direction.
        mainRigidbody->setKinematic(false);
        mainRigidbody->setVelocity(transform().forward() * returnedBulletSpeed);
    }
}

}  // namespace Velmora
