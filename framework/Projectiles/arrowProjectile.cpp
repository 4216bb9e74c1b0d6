/*
 * Steers an arrow in the physics step until its projectile counts as used, then fixes it to what
 * it hit. checkObjectDetected marks the projectile as used, which ends the flight forces, freezes
 * the body and looks for a parent; reactToSurface may then undo the freeze for a bounce, or switch
 * the arrow off in favour of a pickup. Only an arrow that was attached to a bone and is still
 * active goes on to adjustArrowToSurface. Enabling the object runs resetProjectile, which drops
 * the parent, stops the settling and restores the force settings for another flight.
 */
#include "framework/Projectiles/arrowProjectile.h"

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/Devices/spawnObject.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Projectiles/projectilesOnCharacterBodyManager.h"

namespace Velmora {

using namespace engine;

namespace {
/// How deep a settled arrow sits in a bone, metres along the bone's forward.
constexpr float boneDepth = 0.15f;
/// Settling ends this close to its place, metres, or after this long, seconds.
constexpr float settledDistance = 0.01f;
constexpr float maxSettlingTime = 3;
/// The spin of a pickup knocked off by a bounce.
constexpr float bounceTorqueRight = 10;
constexpr float bounceTorqueUp = 5;
}  // namespace

void arrowProjectile::onEnable() {
    resetProjectile();
}

void arrowProjectile::resetProjectile() {
    applyArrowForces = true;
    // The routine has to end before the parent goes, because it writes a local position meant for
    // the bone; without a parent that would be a place in the world.
    stopAdjustArrowToSurfaceCoroutine();
    if (transform().parent()) transform().setParent(nullptr);
    currentArrowDownForce = 1;
}

void arrowProjectile::setNewArrowDownForce(float value) {
    currentArrowDownForce = value;
}

void arrowProjectile::setArrowSurfaceTypeInfoList(const List<bowSystem::arrowSurfaceTypeInfo>& list) {
    arrowSurfaceTypeInfoList = list;
    checkSurfaceTypeDetected = true;
}

void arrowProjectile::disableCheckSurfaceTypeDetected() {
    checkSurfaceTypeDetected = false;
}

void arrowProjectile::stopAdjustArrowToSurfaceCoroutine() {
    settlingRoutine.stop();
}

// Flight.

void arrowProjectile::onPhysicsStep() {
    if (!mainProjectileSystem) mainProjectileSystem = getComponent<projectileSystem>();
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (!mainProjectileSystem) return;

    if (!mainProjectileSystem->isProjectileUsed()) {
        if (showDebugPrint) Log::debug("searching");
        const Shared<projectileInfo> info = mainProjectileSystem->currentProjectileInfo;
        // A projectile that steers itself must not be pulled off its course. The flag then stays
        // off until resetProjectile.
        if (applyArrowForces && info && (info->isHommingProjectile || info->isSeeker)) applyArrowForces = false;
        if (applyArrowForces && mainRigidbody) {
            // The mass factor makes light and heavy arrows fall alike: with the defaults the pull
            // is 5 per unit of mass, and a currentArrowDownForce of 0.5 halves it.
            if (!useGravityOnArrow && gravityForceDownAmount > 0)
                mainRigidbody->addForce(-Vec3::up * currentArrowDownForce * gravityForceDownAmount *
                                        mainRigidbody->mass());
            // A kinematic body is not moved by its velocity, so it has no path to turn along.
            if (rotateArrowWithGravity && gravityForceRotationSpeed > 0 && !mainRigidbody->isKinematic()) {
                targetRotation = Quat::lookRotation(mainRigidbody->velocity() - Vec3::up * extraRotationAmount);
                // With a physics step of 0.02 seconds, a speed of 5 and a down force of 1, the
                // arrow turns through a tenth of the remaining angle in a step.
                transform().setRotation(slerp(transform().rotation(), targetRotation,
                                              Time::physicsStep() * gravityForceRotationSpeed * currentArrowDownForce));
            }
        }
    }
    // Arrows stay in sight once they land.
    if (mainProjectileSystem->disableProjectileMeshOnImpact)
        mainProjectileSystem->disableProjectileMeshOnImpact = false;
}

// Impact.

void arrowProjectile::checkObjectDetected(Ref<SceneObject> objectDetected) {
    if (!objectDetected) return;
    if (!mainProjectileSystem) mainProjectileSystem = getComponent<projectileSystem>();
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    if (showDebugPrint) Log::debug("detected {}", objectDetected->name());

    if (mainProjectileSystem) {
        mainProjectileSystem->setProjectileUsedState(true);
        mainProjectileSystem->projectilePaused = true;
    }
    if (mainRigidbody) mainRigidbody->setKinematic(true);

    bool parentedToBone = false;
    bool objectDead = false;
    if (applyDamage::objectCanBeDamaged(objectDetected)) {
        // The result decides below whether the arrow still needs another parent and whether it
        // settles.
        parentedToBone = applyDamage::attachObjectToSurfaceFound(Ref(objectDetected->transform()), Ref(object()),
                                                                 transform().position(), true);
        objectDead = applyDamage::checkIfDead(objectDetected);
    }
    if (mainRigidbody) {
        mainRigidbody->setUseGravity(false);
        mainRigidbody->setKinematic(true);
    }
    // A moving object, or one with a body, has to carry the arrow along, unless a bone already
    // does or the target is dead.
    if (!parentedToBone && !objectDead &&
        (objectDetected->tag() == movingObjectsTag || objectDetected->getComponent<Rigidbody>()))
        applyDamage::checkParentToAssign(Ref(object()), Ref(objectDetected->transform()));

    if (mainProjectileSystem) mainProjectileSystem->checkProjectilesParent();
    if (useEventOnArrowImpact) eventOnArrowImpact();

    // Comes after the body was made kinematic, since a bounce turns that back, and before the
    // activity test below, since dropping a pickup deactivates the arrow.
    reactToSurface(objectDetected);

    // The body that keeps the arrow: through the hub of the character hit, else on the object itself.
    Ref<SceneObject> character = applyDamage::getCharacter(objectDetected);
    if (!character) character = objectDetected;
    Ref<projectilesOnCharacterBodyManager> bodyManager;
    if (const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>())
        bodyManager = hub->getProjectilesOnCharacterBodyManager();
    // Without a hub, or when the hub has no manager to give, the object that was hit is asked
    // directly.
    if (!bodyManager) bodyManager = objectDetected->getComponent<projectilesOnCharacterBodyManager>();
    if (bodyManager) bodyManager->addProjectileToCharacterBody(Ref(object()));

    // An arrow that dropped off as a pickup is gone from the bone and has nothing to settle.
    if (parentedToBone && object().isActiveInHierarchy()) restart(settlingRoutine, adjustArrowToSurface());

    if (mainProjectileSystem && mainProjectileSystem->currentProjectileInfo) {
        mainProjectileSystem->currentProjectileInfo->isHommingProjectile = false;
        mainProjectileSystem->currentProjectileInfo->isSeeker = false;
    }
}

void arrowProjectile::reactToSurface(Ref<SceneObject> objectDetected) {
    if (!checkSurfaceTypeDetected) return;
    const Ref<meleeAttackSurfaceInfo> surface = objectDetected->getComponent<meleeAttackSurfaceInfo>();
    if (!surface) return;
    // The first entry with the surface's name wins; a later one of the same name is not looked at.
    const bowSystem::arrowSurfaceTypeInfo* entry = arrowSurfaceTypeInfoList.find(
        [&](const bowSystem::arrowSurfaceTypeInfo& candidate) { return candidate.Name == surface->surfaceName; });
    // If one of these conditions fails, the arrow stays as checkObjectDetected left it.
    if (!entry || !entry->isObstacle || !entry->arrowBounceOnSurface) return;

    if (entry->dropArrowPickupOnBounce) {
        object().setActive(false);
        eventToDropArrowPickupOnBounce();
        // lastObjectSpawned is read after the event, because the event is what makes the pickup
        // appear.
        if (!entry->addExtraForceOnBounce || !mainSpawnObject || !mainSpawnObject->lastObjectSpawned) return;
        const Ref<Rigidbody> pickup = mainSpawnObject->lastObjectSpawned->getComponent<Rigidbody>();
        if (!pickup) return;
        const Transform& arrow = mainRigidbody ? mainRigidbody->transform() : transform();
        // The push goes against the pickup's own forward, while both spins use the arrow's axes.
        pickup->addForce(-pickup->transform().forward() * entry->extraForceOnBounce, ForceMode::Impulse);
        pickup->addTorque(-bounceTorqueRight * arrow.right(), ForceMode::Impulse);
        pickup->addTorque(bounceTorqueUp * arrow.up(), ForceMode::Impulse);
        return;
    }
    // A bounce without a pickup hands the arrow itself back to physics.
    if (mainRigidbody) {
        mainRigidbody->setUseGravity(true);
        mainRigidbody->setKinematic(false);
    }
    if (mainProjectileSystem) mainProjectileSystem->enableOrDisableSecondaryMeshCollider(true);
}

// Settling into a bone.

Routine arrowProjectile::adjustArrowToSurface() {
    const Ref<Transform> parent = transform().parent();
    if (!parent) co_return;
    // The parent's forward, in world terms, taken as a local position.
    const Vec3 target = -boneDepth * parent->forward();
    float t = 0;
    float elapsed = 0;
    while (true) {
        t += Time::delta() / adjustToSurfaceSpeed;
        elapsed += Time::delta();
        // Each step starts at the current position and takes a growing share of what is left: with
        // adjustToSurfaceSpeed at 4, the share is 0.25 after one second and 0.5 after two.
        transform().setLocalPosition(lerp(transform().localPosition(), target, std::clamp(t, 0.0f, 1.0f)));
        // The time limit ends the routine even when the distance never gets small enough.
        if (distance(transform().localPosition(), target) < settledDistance || elapsed >= maxSettlingTime) break;
        co_await seconds(0);
    }
    if (showDebugPrint) Log::debug("target reached ({}, {}, {})", target.x, target.y, target.z);
}

}  // namespace Velmora
