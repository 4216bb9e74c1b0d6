/*
 * Runs the melee attack: a first person swing moves the weapon through a strike pose or an
 * animation and deals its damage midway, while third person hands over to a named action.
 * walkOrMeleeAttackWeaponPosition starts either one, and meleeAtacking, set for a first person
 * swing, turns further calls away while it holds. The damage step finds a hit point with a ray,
 * optionally aimed by a capsule, and then treats the colliders in a sphere round that point.
 * checkMeleeAttackExternally runs the shake and damage steps without the motion.
 */
#include <algorithm>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAnimatorSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The ray toward a target found by the capsule reaches this far past the target's position.
constexpr float capsuleRayExtra = 0.1f;
/// Vehicles take this share of their push.
constexpr float vehicleForceShare = 0.25f;
/// Impact effects spawn this far out along the hit normal.
constexpr float particleOffset = 0.1f;

}  // namespace

void IKWeaponSystem::walkOrMeleeAttackWeaponPosition() {
    if (meleeAtacking || !currentWeapon) return;
    IKWeaponInfo& first = *firstPersonWeaponInfo;
    IKWeaponInfo& third = *thirdPersonWeaponInfo;
    if (!first.useMeleeAttack && !third.useMeleeAttack) return;

    if (isFirstPersonActive()) {
        // In first person the first person record alone decides; a melee attack enabled just for
        // third person does nothing here.
        if (aiming || !first.useMeleeAttack) return;
        meleeAtacking = true;
        // The swing overrides a wall pose. The update loop skips its surface check while
        // meleeAtacking is set, so a wall is detected afresh after the swing.
        surfaceDetected = false;
        checkCursorState(true);
        weaponInRunPosition = false;
        const dualWeaponInfo& dual = dualRecordOf(first);
        currentMeleeAttackPositionTransform =
            isUsingDualWeapon() ? dual.meleeAttackPosition : first.meleeAttackPosition;
        // The target has to be written before the motion starts, since blendWeaponToTarget reads
        // it from its first frame on.
        targetPoseOf(*currentMeleeAttackPositionTransform);
        stopWeaponMovement();
        restart(weaponMovement, meleeStrikeMotion(first.meleeAttackStartMovementSpeed, first.meleeAttackEndDelay));
        return;
    }

    // Third person neither moves the weapon here nor sets meleeAtacking; the named action carries
    // the attack. A weapon blocked by a wall does not start it.
    if (surfaceDetected) return;
    if (third.useMeleeAttack && third.useActionSystemForMeleeAttack) activateCustomAction(third.meleeAttackActionName);
}

// Strikes, holds and returns. Without the animator, a start speed of 5 and a hold of 0.3 put the
// damage at about 0.2 s and the start of the return at about 0.5 s.
Routine IKWeaponSystem::meleeStrikeMotion(float startSpeed, float holdTime) {
    IKWeaponInfo& first = *firstPersonWeaponInfo;
    if (useWeaponAnimatorFirstPerson) {
        weaponAnimatorSystem& animator = *mainWeaponAnimatorSystem;
        animator.setMeleeAttackInfo();
        // If the animator refuses the attack, the flag must be cleared here, or further attacks
        // and the pose checks of the update loop would stay blocked.
        if (!animator.setMeleeAttackState(true)) {
            meleeAtacking = false;
            co_return;
        }
        co_await seconds(animator.getMeleeAttackStartDuration());
    } else {
        co_await blendWeaponToTarget(startSpeed);
    }

    // Shake and damage come when the weapon has reached its strike pose, before the hold.
    checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();

    co_await seconds(useWeaponAnimatorFirstPerson ? mainWeaponAnimatorSystem->getMeleeAttackMiddleDuration()
                                                  : holdTime);

    // The carry pose is picked after the hold, so it reflects the weapon's state at that moment
    // and not at the start of the swing.
    currentMeleeAttackPositionTransform = carryPose(first);
    targetPoseOf(*currentMeleeAttackPositionTransform);
    if (useWeaponAnimatorFirstPerson) {
        // The animation brings the weapon back.
        co_await seconds(mainWeaponAnimatorSystem->getMeleeAttackEndDuration());
    } else {
        co_await blendWeaponToTarget(first.meleeAttackEndMovementSpeed);
    }
    // Cleared last, which lets the update loop choose poses again.
    meleeAtacking = false;
}

Routine IKWeaponSystem::blendWeaponToTarget(float speed) {
    Transform& weapon = *weaponTransform;
    const Vec3 startPosition = weapon.localPosition();
    const Quat startRotation = weapon.localRotation();
    float t = 0;
    while (t < 1) {
        t += Time::delta() * speed;
        weapon.setLocalPose(startPosition + (weaponPositionTarget - startPosition) * clamp01(t),
                            slerp(startRotation, weaponRotationTarget, t));
        co_await nextFrame();
    }
}

// Uses the same two steps in the same order as meleeStrikeMotion, but neither reads nor sets
// meleeAtacking.
void IKWeaponSystem::checkMeleeAttackExternally() {
    checkMeleeAttackShakeInfo();
    checkMeleeAttackDamage();
}

void IKWeaponSystem::checkMeleeAttackDamage() {
    const bool firstPerson = isFirstPersonActive();
    IKWeaponInfo& record = firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;

    Vec3 origin;
    Vec3 direction;
    // First person strikes along the camera's view. Third person starts at the record's ray
    // transform but aims along the player's forward, not along that transform's own.
    if (firstPerson) {
        const Ref<Transform> cameraTransform = weaponsManager->getMainCameraTransform();
        origin = cameraTransform->position();
        direction = cameraTransform->forward();
    } else {
        origin = record.meleeAttackRaycastPosition->position();
        direction = player->transform().forward();
    }
    const LayerMask hitLayers = record.useCustomMeleeAttackLayer ? record.customMeleeAttackLayer : layer;

    // Shared exit for both ways to miss: no target in the capsule, or no hit by the ray.
    const auto miss = [&] {
        if (record.useMeleeAttackSound) weaponSystemManager->playSound(record.meleeAttackAirAudioElement);
    };

    float rayLength = record.meleeAttackRaycastDistance;
    if (record.useCapsuleRaycast) {
        // In capsule mode the raycast distance serves as the radius. Radius 0.5 and length 2 put
        // the cap centres at 0.5 and 1.5, covering 0 to 2. Radius 0.5 and length 0.6 put both
        // centres at 0.3, which leaves a sphere.
        const float radius = record.meleeAttackRaycastDistance;
        const float length = record.meleeAttackCapsuleDistance;
        // The caps are pulled in by the radius, so that the capsule spans exactly the segment.
        const Vec3 near = origin + direction * std::min(radius, length / 2);
        const Vec3 far = origin + direction * std::max(length - radius, length / 2);
        // The cast length is 0, so the capsule is tested where it stands. Of the results, just the
        // collider is used.
        const List<RayHit> found = Physics::castCapsuleAll(near, far, radius, direction, 0, layer, Triggers::Hit);
        Ref<Collider> target = found.empty() ? Ref<Collider>{} : found[0].collider;
        // When the player's own collider comes first, the next result takes its place.
        if (target && &target->object() == player.get() && found.count() > 1) target = found[1].collider;
        if (!target) return miss();
        const Vec3 targetPosition = target->transform().position();
        // The ray is turned toward the target: one found 1.5 away gets a ray of 1.6. The new
        // direction also steers the damage and the push below.
        direction = (targetPosition - origin).normalized();
        rayLength = distance(origin, targetPosition) + capsuleRayExtra;
    }

    const std::optional<RayHit> rayHit = Physics::castRay(origin, direction, rayLength, hitLayers, Triggers::Hit);
    if (!rayHit) return miss();
    // This member is shared with castSurfaceRay, which overwrites it on its next cast.
    hit = *rayHit;

    for (const Ref<Collider>& collider :
         Physics::overlapSphere(hit.point, record.meleeAttackRaycastRadius, hitLayers, Triggers::Hit)) {
        const Ref<SceneObject> target = Ref(collider->object());
        // The player takes no damage, push or remote event from the own strike.
        if (target == player) continue;

        // An ignored layer, like a damage amount of 0, skips the damage alone; push and remote
        // events still follow.
        const bool damageIgnored =
            record.ignoreDamageValueOnLayer && record.layerToIgnoreDamage.contains(target->layer());
        if (record.meleeAttackDamageAmount != 0 && !damageIgnored) {
            applyDamage::checkHealth(Ref(object()), target, record.meleeAttackDamageAmount, direction, hit.point,
                                     player, false, true, record.meleeAttackIgnoreShield, false,
                                     record.canActivateReactionSystemTemporally, record.damageReactionID,
                                     record.damageTypeID);
        }

        if (record.applyMeleeAtackForce) {
            if (const Ref<Rigidbody> body = applyDamage::applyForce(target)) {
                const bool vehicle = applyDamage::isVehicle(target);
                if (!vehicle || record.meleeAttackApplyForceToVehicles) {
                    // Scaling by mass gives light and heavy bodies a like push. An amount of 10
                    // gives 20 on a body of mass 2; on a vehicle of mass 1000 it gives 10 * 1000 *
                    // 0.25 = 2500.
                    const float force = vehicle ? record.meleAttackForceToVehicles * body->mass() * vehicleForceShare
                                                : record.meleeAttackForceAmount * body->mass();
                    body->addForce(direction * force, record.meleeAttackForceMode);
                }
            }
        }

        if (record.useRemoteEvent) {
            // The layer list filters targets just when the check is enabled; otherwise a
            // remoteEventSystem on the target is enough.
            const bool layerAllowed = !record.checkObjectsToUseRemoteEventsOnDamage ||
                                      record.layerToUseRemoteEventsOnDamage.contains(target->layer());
            const Ref<remoteEventSystem> events = target->getComponent<remoteEventSystem>();
            if (layerAllowed && events) {
                for (const std::string& eventName : record.remoteEventNameList) events->callRemoteEvent(eventName);
                // The parry events come after the regular ones and depend on the same layer test.
                if (record.useRemoteEventToEnableParryInteraction)
                    for (const std::string& eventName : record.remoteEventToEnableParryInteractionNameList)
                        events->callRemoteEvent(eventName);
            }
        }
    }

    // Sound and particles play once per strike. The ray's hit alone decides this, whether or not a
    // target in the sphere took damage.
    if (record.useMeleeAttackSound) weaponSystemManager->playSound(record.meleeAttackSurfaceAudioElement);
    if (record.useMeleeAttackParticles && record.meleeAttackParticles)
        instantiate(record.meleeAttackParticles, hit.point + hit.normal * particleOffset,
                    Quat::lookRotation(hit.normal));
}

void IKWeaponSystem::activateCustomAction(const std::string& actionName) {
    weaponsManager->activateCustomAction(actionName);
}

}  // namespace Velmora
