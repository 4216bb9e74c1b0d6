/*
 * Resolves a spear's hit and, after a kill, moves the spear with the victim's ragdoll hanging from
 * it. checkObjectDetected stops the spear, attaches it or lets it fly on, deals the damage or kill
 * and may start carryRoutine. That routine runs carryStep after each physics step until
 * surfaceFound is set by a nearby wall or by the time limit. previousVelocity, saved at the hit,
 * supplies the carry speed, and resetProjectile must clear the carry state before the spear is
 * used again.
 */
#include "framework/Projectiles/spearProjectile.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/applyDamage.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Projectiles/specialProjectileHit.h"

namespace Velmora {

using namespace engine;

void spearProjectile::onCreate() {
    projectileSystem::onCreate();
    // carryStep lowers the multiplier near a wall, so the authored value is kept for
    // resetProjectile.
    authoredCarryingRagdollSpeedMultiplier = carryingRagdollSpeedMultiplier;
}

void spearProjectile::checkObjectDetected(Ref<Collider> collider) {
    // Past this call the body is kinematic and projectileUsed is set; the branches below undo that
    // where the spear has to go on.
    if (!startSpecialProjectileHit(*this, collider, &previousVelocity)) return;
    if (carryingRagdoll) return;

    const projectileInfo& info = *currentProjectileInfo;
    const Ref<Rigidbody> hitBody = objectToDamage->getComponent<Rigidbody>();
    const Ref<SceneObject> characterOrVehicle = applyDamage::getCharacterOrVehicle(objectToDamage);

    if (hitBody) {
        // The ragdoll may sit on the part hit or on the character that owns it, so both are tried.
        currentRagdoll = objectToDamage->getComponent<ragdollActivator>();
        if (!currentRagdoll && characterOrVehicle)
            currentRagdoll = characterOrVehicle->getComponent<ragdollActivator>();
        if (currentRagdoll) {
            Ref<Transform> nearestBone;
            float nearestDistance = infinity;
            for (const Ref<Transform>& bone : currentRagdoll->getBodyPartsTransformList()) {
                if (!bone) continue;
                const float boneDistance = distance(bone->position(), transform().position());
                if (boneDistance < nearestDistance) {
                    nearestDistance = boneDistance;
                    nearestBone = bone;
                }
            }
            // Through a body that is dead already the spear flies on, taking the ragdoll with it.
            if (nearestBone && applyDamage::checkIfDead(objectToDamage)) {
                // The hit has just stopped the body, so it is made dynamic again before its old
                // velocity is returned. Clearing projectileUsed lets canActivateEffect accept the
                // next target.
                if (const Ref<Rigidbody> own = getProjectileRigibody()) {
                    own->setKinematic(false);
                    own->setVelocity(previousVelocity);
                }
                projectileUsed = false;
                currentRagdoll->setRagdollOnExternalParent(Ref(transform()));
            }
        } else {
            // Without a ragdoll the spear sticks to the whole character or vehicle if there is
            // one, otherwise to the object hit, and moves along with it.
            transform().setParent(characterOrVehicle ? Ref(characterOrVehicle->transform())
                                                     : Ref(objectToDamage->transform()));
        }
    } else if (characterOrVehicle) {
        transform().setParent(Ref(characterOrVehicle->transform()));
    }

    checkProjectilesParent();

    const Vec3 position = transform().position();
    const Vec3 forward = transform().forward();
    bool kills = info.killInOneShot;
    // At a setting of 70 a draw of 71 turns the kill into the ordinary damage below; no draw is
    // made unless the option is on.
    if (kills && useGeneralProbabilityToKillTargets &&
        generalProbabilityToKillTargets < static_cast<float>(Random::range(0, 101)))
        kills = false;

    if (!kills) {
        applyDamage::checkHealth(objectToDamage,
                                 {.projectile = Ref(object()),
                                  .damageAmount = info.projectileDamage,
                                  .direction = -forward,
                                  .position = position,
                                  .projectileOwner = info.owner,
                                  .damageConstant = false,
                                  .searchClosestWeakSpot = true,
                                  .ignoreShield = info.ignoreShield,
                                  .ignoreDamageInScreen = false,
                                  .canActivateReactionSystemTemporally = info.canActivateReactionSystemTemporally,
                                  .damageReactionID = info.damageReactionID,
                                  .damageTypeID = info.damageTypeID});
    } else {
        applyDamage::killCharacter(Ref(object()), objectToDamage, -forward, position, info.owner, false);
        if (currentRagdoll) {
            // Pausing closes the hit gate for the length of the carry, even though projectileUsed
            // is cleared below.
            projectilePaused = true;
            // The spear leaves its parent first, because the ragdoll is about to become its child.
            // A kinematic root bone then follows the spear and is not pulled off by physics.
            transform().setParent(nullptr);
            currentRagdollRootMotion = currentRagdoll->getRootMotion();
            if (currentRagdollRootMotion) {
                currentRagdollRootMotion->setParent(Ref(transform()));
                if (const Ref<Rigidbody> rootBody = currentRagdollRootMotion->object().getComponent<Rigidbody>())
                    rootBody->setKinematic(true);
            }
            currentRagdoll->setRagdollOnExternalParent(Ref(transform()));
            projectileUsed = false;
            lastTimeSpearCarryingRagdoll = Time::now();
            carryingRagdoll = true;
            restart(carryRoutine, carryRagdoll());
        }
    }

    Ref<Rigidbody> pushed;
    if (info.applyImpactForceToVehicles)
        pushed = applyDamage::applyForce(objectToDamage);
    else if (applyDamage::canApplyForce(objectToDamage))
        pushed = hitBody;
    // The force is scaled by the full mass, so 10 on a body of 80 gives 800; forceMassMultiplier
    // plays no part here.
    if (pushed) pushed->addForce(forward * info.impactForceApplied * pushed->mass(), info.forceMode);
}

Routine spearProjectile::carryRagdoll() {
    while (!surfaceFound) {
        co_await afterPhysicsStep();
        carryStep();
    }
}

void spearProjectile::carryStep() {
    if (surfaceFound || !currentRagdollRootMotion) return;
    const Vec3 forward = transform().forward();
    const Vec3 root = currentRagdollRootMotion->position();

    if (!firstSurfaceDetected) {
        // Only colliders without a Rigidbody count as walls, so loose objects do not end the
        // carry. The first point found is kept, and later steps measure against it.
        if (const std::optional<RayHit> wall = Physics::castRay(root, forward, extraDistanceRaycast, layer);
            wall && !wall->collider->body()) {
            firstSurfaceDetected = true;
            surfacePoint = wall->point;
        }
    }
    if (firstSurfaceDetected) {
        const float toWall = distance(root, surfacePoint);
        if (toWall < rayDistance) surfaceFound = true;
        // With the defaults, a wall 4 metres ahead drops the multiplier from 3 to 1, and the carry
        // ends once the root is under 1 metre away.
        if (toWall < extraDistanceRaycast && carryingRagdollSpeedMultiplier > 1) carryingRagdollSpeedMultiplier = 1;
    }
    // The short ray also catches a wall other than the one remembered.
    if (const std::optional<RayHit> wall = Physics::castRay(root, forward, rayDistance, layer);
        wall && !wall->collider->body())
        surfaceFound = true;

    // An impact speed of 20 with multiplier 3 and a physics step of 0.02 s moves 1.2 metres. The
    // clamp limits metres per step, not speed, and the step is still taken on the pass that finds
    // the wall.
    float step = previousVelocity.length() * carryingRagdollSpeedMultiplier * Time::physicsStep();
    if (maxProjectileSpeedClamp != 0 && step > maxProjectileSpeedClamp) step = maxProjectileSpeedClamp;
    transform().setPosition(transform().position() + forward * step);

    // Giving up also sets surfaceFound, since that ends the routine; the spear's body then returns
    // to physics with gravity and a forward push.
    if (Time::now() - lastTimeSpearCarryingRagdoll > delayToDropSpearIfNotSurfaceFound) {
        surfaceFound = true;
        if (const Ref<Rigidbody> own = getProjectileRigibody()) {
            own->setKinematic(false);
            own->setUseGravity(true);
            own->addForce(forward * previousVelocity.length() * carryingRagdollSpeedMultiplier);
        }
    }
}

void spearProjectile::stopCarryingRagdollCoroutine() {
    carryRoutine.stop();
}

void spearProjectile::resetProjectile() {
    projectileSystem::resetProjectile();
    // The routine is stopped before surfaceFound is cleared, as a false value would keep it
    // looping.
    stopCarryingRagdollCoroutine();
    surfaceFound = false;
    carryingRagdoll = false;
    firstSurfaceDetected = false;
    carryingRagdollSpeedMultiplier = authoredCarryingRagdollSpeedMultiplier;
}

}  // namespace Velmora
