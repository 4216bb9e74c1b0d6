/*
 * Turns the fist's collider from a trigger into a solid one when the player's event announces a
 * blow, and back again at the first collision. The isAttackHit flag and the trigger state change
 * together in beginBlow and endBlow. A collision in between passes its impact speed to fling,
 * which pushes the body that was struck.
 */
#include "game/shooter/AI/Weapons/HandHitWeaponAttacker.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

/// Newton seconds for each square of the impact's speed.
constexpr float impulseFactor = 20;
constexpr float ragdollFactor = 2;
constexpr Vec3 lift = {0, 0.1f, 0};

// Counts only the part of the velocity along each contact normal, so a grazing slide adds little.
// Gives 0 without contacts.
float fastestImpact(const Collision& collision) {
    float fastest = 0;
    for (const Contact& contact : collision.contacts)
        fastest = std::max(fastest, project(collision.relativeVelocity, contact.normal).length());
    return fastest;
}

}  // namespace

void HandHitWeaponAttacker::onCreate() {
    _collider = getComponent<Collider>();
}

void HandHitWeaponAttacker::onEnable() {
    _collider->setTrigger(true);
    PlayerBehaviour::OnHandHitWeaponAttackerEvent.subscribe(this, &HandHitWeaponAttacker::beginBlow);
}

void HandHitWeaponAttacker::onDisable() {
    PlayerBehaviour::OnHandHitWeaponAttackerEvent.unsubscribe(this);
}

void HandHitWeaponAttacker::beginBlow() {
    isAttackHit = true;
    _collider->setTrigger(false);
}

void HandHitWeaponAttacker::endBlow() {
    isAttackHit = false;
    _collider->setTrigger(true);
}

void HandHitWeaponAttacker::onCollisionEnter(const Collision& collision) {
    for (const Contact& contact : collision.contacts)
        Log::debug("{} touches {} at {}", object().name(), collision.object().name(), toText(contact.point));
    if (!isAttackHit) return;

    // Something without a rigidbody, such as a wall, is not flung but still uses up the blow.
    if (collision.body) fling(*collision.body, fastestImpact(collision));
    endBlow();
}

void HandHitWeaponAttacker::fling(Rigidbody& body, float impactSpeed) {
    // The push grows with the square of the speed: at 3 m/s it is 20 * 9 = 180, and 360 for an
    // NPC's ragdoll.
    Vec3 impulse = (transform().forward() + lift).normalized() * (impulseFactor * impactSpeed * impactSpeed);
    if (const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(&body.transform())) {
        // Limp before the push, so that the puppet is not holding its pose against it.
        npc->SetIsActiveTethrig(false);
        impulse *= ragdollFactor;
    }
    body.addForce(impulse, ForceMode::Impulse);
}

}  // namespace Brackwater
