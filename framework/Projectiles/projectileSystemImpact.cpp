/*
 * Turns a contact between a shot and a collider into its consequences: damage, pushes, effects,
 * events and slicing. checkSurface drives one pass: it asks canActivateEffect whether the contact
 * counts, then captureByArmor whether armour takes the shot, then countImpact whether the target
 * is new and the shot used up. The helpers read objectToDamage, currentProjectileInfo and
 * projectileUsed from the shot itself, so they depend on checkSurface having set them in that
 * order. A ray-cast shot that breaks through looks for its next target in continueBreakThrough.
 */
#include "engine/Physics/Physics.h"
#include "engine/Physics/RagdollJoint.h"
#include "engine/Rendering/TrailRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Devices/checkCollisionType.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Health/externalDamageProperties.h"
#include "framework/Map/mapObjectInformation.h"
#include "framework/Projectiles/armorSurfaceSystem.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"

namespace Velmora {

using namespace engine;

namespace {
/// Seconds after firing during which a launched shot passes through its muzzle and its shooter.
constexpr float launchGraceTime = 0.05f;
/// Impact passes in one life beyond which a break-through chain is taken for a runaway.
constexpr int maxImpactPasses = 100;
/// The weak-spot query's answer for none.
const Vec3 noWeakSpot{-1, -1, -1};
}  // namespace

// Reads state and changes none, so asking twice is harmless. Refusing a used shot is what limits
// one without break-through to a single hit, and refusing a paused one keeps a shot held by armour
// from hitting again.
bool projectileSystem::canActivateEffect(Ref<Collider> collider) {
    if (!collider || projectileUsed || projectilePaused || !currentProjectileInfo) return false;
    const projectileInfo& info = *currentProjectileInfo;
    SceneObject& hitObject = collider->object();

    if (!info.targetToDamageLayer.contains(hitObject.layer())) return false;
    if (info.useCustomIgnoreTags && info.customTagsToIgnoreList.contains(hitObject.tag())) return false;
    // Capture lifts the owner's exemption, so a shot that armour has taken and let go can hurt the
    // one who fired it.
    if (Ref<SceneObject>(hitObject) == info.owner && !info.allowDamageForProjectileOwner && !projectileCaptured)
        return false;
    // A launched shot fired at 10.00 s is refused at 10.03 s and accepted at 10.06 s. Ray-cast
    // shots skip the wait because they can hit in the moment of firing.
    if (info.launchProjectile && !info.useRayCastShoot && Time::now() - lastTimeFired < launchGraceTime) return false;
    return true;
}

void projectileSystem::checkSurface(Ref<Collider> collider) {
    // The local handle keeps this pass on one set of settings even if a message or event below
    // changes the member; the helpers read the member afresh.
    const Shared<projectileInfo> info = currentProjectileInfo;
    if (!info) return;

    // Ability shots leave before the gate, so the ability also receives contacts that
    // canActivateEffect would refuse, and none of the damage steps run.
    if (info->projectileWithAbility) {
        if (!abilityFunctionName.empty()) object().sendMessage(abilityFunctionName, Argument(collider));
        return;
    }
    if (!canActivateEffect(collider)) return;
    // Must be set before captureByArmor, which judges the layer of this object.
    objectToDamage = Ref(collider->object());

    if (captureByArmor(collider)) return;

    // Counting comes after the armour check, so a captured shot spends no impact, and before the
    // stop below, which depends on projectileUsed as countImpact leaves it.
    const bool newHit = countImpact(collider);
    objectToDamage = Ref(collider->object());
    const Ref<Rigidbody> hitBody = objectToDamage->getComponent<Rigidbody>();
    if (projectileUsed) stopOnUsedImpact(hitBody);

    // The relay hears of each contact that gets this far, including another touch on a target
    // already counted.
    if (const Ref<checkCollisionType> relay = objectToDamage->getComponent<checkCollisionType>())
        relay->checkTriggerWithGameObject(Ref(object()), true);

    // A further collider of a character already counted is not a new hit, so damage, remote events
    // and push are not applied twice.
    if (newHit) {
        damageObjectHit();
        if (info->useRemoteEventOnObjectsFound) {
            if (const Ref<remoteEventSystem> events = objectToDamage->getComponent<remoteEventSystem>())
                for (const std::string& eventName : info->remoteEventNameList) events->callRemoteEvent(eventName);
        }
        pushObjectHit();
        if (const Ref<externalDamageProperties> external = objectToDamage->getComponent<externalDamageProperties>())
            external->setDamageOwner(info->owner);
    }

    const bool explodes = info->isExplosive || info->isImplosive;
    if (explodes) checkExplodeProjectile();
    // A zero direction gives no heading to look along, so the shot then keeps its rotation.
    if (info->launchProjectile && velocityDirection != Vec3::zero)
        transform().setRotation(Quat::lookRotation(velocityDirection));

    // Adhering wins over falling: a shot with both settings is attached and its gravity is not
    // switched on here.
    if (info->adhereToSurface)
        attachProjectileToSurface();
    else if (info->useGraivtyOnImpact && body())
        mainRigidbody->setUseGravity(true);

    // Explosive and implosive shots are left to checkExplodeProjectile, so the scorch and the
    // impact disable timer do not apply to them.
    if (newHit && !explodes) {
        setProjectileScorch();
        disableBullet(info->impactDisableTimer);
        if (mapIcon()) mainMapObjectInformation->removeMapObject();
    }
    // A ray-cast shot has no flight to bring it to the next target, so the search must be started
    // by hand while impacts remain.
    if (newHit && info->breakThroughObjects && !projectileUsed && info->useRayCastShoot) continueBreakThrough();

    // With loop at 100 on arrival the count becomes 101, and this pass ends without impact event
    // or slice; its damage and push have been applied by then.
    if (++loop > maxImpactPasses) {
        Log::warning("WARNING: loop in projectile system, stopping{}", loop);
        return;
    }
    fireImpactEvent();
    if (info->sliceObjectsDetected) sliceObjectHit(collider);
}

// True tells checkSurface to drop the contact, false to treat it as an ordinary impact. An object
// on the armour layer without an armorSurfaceSystem gives false, unless the shot was captured
// before.
bool projectileSystem::captureByArmor(Ref<Collider> collider) {
    const std::optional<int> armorLayer = Layers::find(armorSurfaceLayer);
    if (!currentProjectileInfo->projectileCanBeDeflected || !armorLayer || objectToDamage->layer() != *armorLayer)
        return false;
    if (projectileCaptured) return true;

    if (const Ref<armorSurfaceSystem> armor = objectToDamage->getComponent<armorSurfaceSystem>()) {
        // An armour that is off lets the shot pass as if it hit nothing.
        if (!armor->armorActive) return true;
        if (trail()) trail()->setEnabled(false);
        // The shot hangs beside the collider, under the same parent, and so follows the armour's
        // movement. It is frozen and flagged before addProjectile, so the armour receives it at
        // rest.
        transform().setParent(collider->transform().parent());
        checkCollisionDetectionMode();
        setKinematicState(true);
        projectilePaused = true;
        projectileCaptured = true;
        armor->addProjectile(Ref<projectileSystem>(this));
    }
    return projectileCaptured;
}

// Returns whether the target is new and sets projectileUsed once the impacts are spent. Without
// break-through both are true at the first contact, and the lists stay untouched.
bool projectileSystem::countImpact(Ref<Collider> collider) {
    projectileInfo& info = *currentProjectileInfo;
    if (!info.breakThroughObjects) {
        projectileUsed = true;
        return true;
    }

    // Counting by character or vehicle makes several colliders one target. With numberOfImpacts at
    // 2, touching the arm and chest of one character counts 1, and the next character makes it 2
    // and ends the shot. If canDamageSameObjectMultipleTimes is on, the chest is already the
    // second impact.
    Ref<SceneObject> key = applyDamage::getCharacterOrVehicle(objectToDamage);
    if (!key) key = objectToDamage;
    bool isNew = false;
    if (!objectsDetectedList.contains(key) || info.canDamageSameObjectMultipleTimes) {
        objectsDetectedList.add(key);
        ++currentNumberOfImpacts;
        isNew = true;
    }
    // Colliders are noted apart from targets, and for repeated targets too, because
    // continueBreakThrough skips by collider.
    if (!collidersDetectedList.contains(collider)) collidersDetectedList.add(collider);
    if (!info.infiniteNumberOfImpacts && currentNumberOfImpacts >= info.numberOfImpacts) projectileUsed = true;

    // The first impact of a flying shot overwrites whatever course and speed the contact left with
    // the fired direction and full speed. The rotation must come first, since the velocity is
    // taken from the new forward.
    if (isNew && currentNumberOfImpacts == 1 && !info.useRayCastShoot) {
        transform().setRotation(Quat::lookRotation(info.forwardDirection));
        if (body()) mainRigidbody->setVelocity(transform().forward() * info.projectileSpeed);
    }
    return isNew;
}

// Only a hit on something without a Rigidbody freezes the shot, and not if a gravity or
// explosion-delay setting needs it to keep moving. In that second case the secondary mesh and its
// collider take over.
void projectileSystem::stopOnUsedImpact(Ref<Rigidbody> hitBody) {
    const projectileInfo& info = *currentProjectileInfo;
    const bool keepsFalling = info.useGravityOnLaunch || info.useGraivtyOnImpact || info.useExplosionDelay;
    if (!hitBody && !keepsFalling) {
        checkCollisionDetectionMode();
        setKinematicState(true);
    }
    if (keepsFalling && secondaryBulletMesh) {
        secondaryBulletMesh->setActive(true);
        if (const Ref<Collider> meshCollider = secondaryBulletMesh->getComponent<Collider>())
            meshCollider->setEnabled(true);
    }
}

void projectileSystem::damageObjectHit() {
    const projectileInfo& info = *currentProjectileInfo;
    const Vec3 position = transform().position();
    const Vec3 forward = transform().forward();

    // A one-shot kill replaces the rest: damage over time, sedation and character push are all
    // skipped.
    if (info.killInOneShot) {
        // A launched shot uses the line to the target's origin, others their own forward. The
        // calls here and below pass it negated, pointing from the target back towards the shot.
        const Vec3 direction =
            info.launchProjectile ? (objectToDamage->transform().position() - position).normalized() : forward;
        applyDamage::killCharacter(Ref(object()), objectToDamage, -direction, position, info.owner, false);
        return;
    }

    // Zero damage with a damage type of 0 or above still goes through checkHealth, so a hit can
    // carry a type alone; zero damage with type -1 does not.
    if (info.projectileDamage > 0 || info.damageTypeID >= 0) {
        applyDamage::checkHealth(objectToDamage,
                                 {.projectile = Ref(object()),
                                  .damageAmount = info.projectileDamage,
                                  .direction = -forward,
                                  .position = position,
                                  .projectileOwner = info.owner,
                                  .damageConstant = info.breakThroughObjects && info.canDamageSameObjectMultipleTimes,
                                  .ignoreShield = info.ignoreShield,
                                  .canActivateReactionSystemTemporally = info.canActivateReactionSystemTemporally,
                                  .damageReactionID = info.damageReactionID,
                                  .damageTypeID = info.damageTypeID});
    }
    if (info.damageTargetOverTime)
        applyDamage::setDamageTargetOverTimeState(objectToDamage, info.damageOverTimeDelay, info.damageOverTimeDuration,
                                                  info.damageOverTimeAmount, info.damageOverTimeRate,
                                                  info.damageOverTimeToDeath, info.damageTypeID);
    if (info.removeDamageOverTimeState) applyDamage::removeDamagetTargetOverTimeState(objectToDamage);
    if (info.sedateCharacters)
        applyDamage::sedateCharacter(objectToDamage, position, info.sedateDelay, info.useWeakSpotToReduceDelay,
                                     info.sedateUntilReceiveDamage, info.sedateDuration);
    if (info.pushCharacter)
        applyDamage::pushAnyCharacter(objectToDamage, info.pushCharacterForce, info.pushCharacterRagdollForce, forward);
}

void projectileSystem::pushObjectHit() {
    const projectileInfo& info = *currentProjectileInfo;
    const Vec3 push = transform().forward() * info.impactForceApplied;

    Ref<Rigidbody> pushed;
    Vec3 force = push;
    if (info.applyImpactForceToVehicles) {
        // With the vehicle setting, applyForce chooses the body to push, which need not sit on the
        // object hit; the multiplier affects vehicles only.
        pushed = applyDamage::applyForce(objectToDamage);
        if (applyDamage::isVehicle(objectToDamage)) force *= info.impactForceToVehiclesMultiplier;
    } else {
        if (!applyDamage::canApplyForce(objectToDamage)) return;
        pushed = objectToDamage->getComponent<Rigidbody>();
    }
    if (!pushed) return;

    // A force of 20 on a mass of 3 with multiplier 0.5 becomes 20 * 1.5 = 30; multiplier 0 leaves
    // it at 20 whatever the mass.
    const float massFactor = info.forceMassMultiplier == 0 ? 1 : pushed->mass() * info.forceMassMultiplier;
    pushed->addForce(force * massFactor, info.forceMode);
}

void projectileSystem::continueBreakThrough() {
    const projectileInfo& info = *currentProjectileInfo;
    const Vec3 position = transform().position();
    const Vec3 forward = transform().forward();

    std::optional<RayHit> nearest;
    float nearestDistance = infinity;
    // The nearest hit is picked by comparing distances, so the order of the results does not
    // matter. If none remains, the chain ends here.
    for (const RayHit& found : Physics::castRayAll(position, forward, infinity, info.targetToDamageLayer)) {
        if (collidersDetectedList.contains(found.collider)) continue;
        // Ragdoll bones are parts of a character that was counted through its own colliders.
        if (found.collider->getComponent<RagdollJoint>()) continue;
        const float foundDistance = distance(found.point, position);
        if (foundDistance < nearestDistance) {
            nearestDistance = foundDistance;
            nearest = found;
        }
    }
    if (nearest) rayCastShoot(nearest->collider, nearest->point, forward);
}

// The layer filter guards both events, and the one carrying the object fires before the general
// one.
void projectileSystem::fireImpactEvent() {
    if (!useEventOnImpact) return;
    if (useLayerMaskImpact && !(objectToDamage && layerMaskImpact.contains(objectToDamage->layer()))) return;
    if (sendObjectDetectedOnImpactEvent && objectToDamage) objectDetectedOnImpactEvent(objectToDamage);
    eventOnImpact();
}

void projectileSystem::sliceObjectHit(Ref<Collider> collider) {
    const projectileInfo& info = *currentProjectileInfo;
    // A setting of 30 slices on a draw of 30 and gives up on 31.
    if (info.useGeneralProbabilitySliceObjects) {
        const int draw = Random::range(0, 101);
        if (info.generalProbabilitySliceObjects < static_cast<float>(draw)) return;
    }

    const Vec3 position = transform().position();
    Vec3 slicePoint = position;
    // A target with a weak-spot list is cut only near one of the listed parts, and then at that
    // part's position. Other targets are cut where the shot is.
    if (info.useBodyPartsSliceList && applyDamage::characterHasWeakSpotList(objectToDamage)) {
        if (!applyDamage::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(
                objectToDamage, position, info.bodyPartsSliceList, info.maxDistanceToBodyPart))
            return;
        const Vec3 weakSpot = applyDamage::getClosestWeakSpotPositionToPosition(
            objectToDamage, position, info.bodyPartsSliceList, true, info.maxDistanceToBodyPart);
        if (weakSpot != noWeakSpot) slicePoint = weakSpot;
    }

    // The cut takes its orientation from the shot. The layer mask handed over is layerToSlice, not
    // the mask that canActivateEffect tests.
    sliceSystemUtils::processObjectToSlice(objectToDamage, collider,
                                           {.slicePosition = slicePoint,
                                            .sliceRotation = transform().rotation(),
                                            .sliceUpDirection = transform().up(),
                                            .sliceRightDirection = transform().right(),
                                            .sliceForwardDirection = transform().forward(),
                                            .targetToDamageLayer = info.layerToSlice,
                                            .randomSliceDirection = info.randomSliceDirection,
                                            .showSliceGizmo = info.showSliceGizmo,
                                            .activateRigidbodiesOnNewObjects = info.activateRigidbodiesOnNewObjects});
}

}  // namespace Velmora
