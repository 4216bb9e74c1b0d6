/*
 * Grades a collision by the speed at which the surfaces meet, and deals out damage and sound to
 * match. onCollisionEnter first looks for an NPC and throws it whatever the grade, then tries
 * three bands, hardest first. Damage goes through ObjectHealth, save that a hard hit on a living
 * NPC goes to the NPC itself, along with the player's unit.
 */
#include "game/shooter/Vehicle/VehicleContact.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/shooter/AI/CombatUnit.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Grenade/PlayerGrenade.h"
#include "game/shooter/Health/ObjectExplosive.h"
#include "game/shooter/Health/ObjectHealth.h"
#include "game/shooter/Player/PlayerBehaviour.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float sceneryMass = 4000;
constexpr float explosiveDamage = 100;
constexpr float crashVolume = 0.5f;
constexpr int hardSound = 2, lightSound = 3, middlingSound = 4;

// Counts only the part of the velocity along a contact's normal, and takes the largest: scraping a
// wall at 10 m/s while closing on it at 1 m/s gives 1. No contacts give 0.
float impactSpeed(const Collision& collision) {
    float speed = 0;
    for (const Contact& contact : collision.contacts)
        speed = std::max(speed, project(collision.relativeVelocity, contact.normal).length());
    return speed;
}

Ref<ZombieBehaviour> npcOf(Transform& other) {
    if (other.getComponent<VehicleBody>() || other.getComponent<PlayerGrenade>()) return nullptr;
    return ZombieBehaviour::GetZombieBehaviourRagdoll(other);
}

}  // namespace

void VehicleContact::onStart() {
    vehicleBody = getComponent<VehicleBody>();
    if (PlayerBehaviour::instance) playerCombatUnit = PlayerBehaviour::instance->getComponent<CombatUnit>();
}

void VehicleContact::onCollisionEnter(const Collision& collision) {
    Transform& other = collision.transform();
    const float mass = collision.body ? collision.body->mass() : sceneryMass;
    const float energy = mass * square(impactSpeed(collision));
    const Ref<ZombieBehaviour> npc = npcOf(other);
    if (npc) throwNpc(*npc, collision, energy);

    // Mass is on both sides of the comparisons and cancels, so speed alone picks the band: hard
    // above about 2.24 m/s (the root of 5), middling above 1.58, light above 0.87.
    const float base = mass * massFactor;
    if (energy > base * forceMax) {
        hitHard(other, npc);
        ObjectHealth::OnHealth(transform(), damageEsy);
        playCrash(hardSound);
    } else if (energy > base * forceMid) {
        ObjectHealth::OnHealth(other, damageMid);
        ObjectHealth::OnHealth(transform(), damageEsy);
        playCrash(middlingSound);
    } else if (energy > base * forceEsy) {
        ObjectHealth::OnHealth(other, damageEsy);
        playCrash(lightSound);
    }
}

void VehicleContact::throwNpc(ZombieBehaviour& npc, const Collision& collision, float energy) const {
    npc.SetIsActiveTethrig(false);
    if (!collision.body) return;

    const Vec3 away = (collision.transform().position() - transform().position()).normalized();
    // Adding one on each axis tips the push upwards, and towards +x and +z. Mass does count here:
    // 70 kg at 3 m/s is an energy of 630, so an impulse of 157.5.
    collision.body->addForce((away + Vec3::one).normalized() * energy * forceImpulseFactor, ForceMode::Impulse);
}

void VehicleContact::hitHard(Transform& other, Ref<ZombieBehaviour> npc) const {
    if (other.getComponent<ObjectExplosive>())
        ObjectHealth::OnHealth(other, explosiveDamage);
    else if (!npc)
        ObjectHealth::OnHealth(other, damageMid);
    else if (!npc->CombatUnitMy()->IsDeath())
        npc->OnDamageHit(other, damageZombieMax, playerCombatUnit);
}

void VehicleContact::playCrash(int sound) const {
    // A body with three sounds ends at index 2, so its light and middling crashes stay silent.
    if (audioSource && vehicleBody && sound < vehicleBody->crashSounds.count())
        audioSource->playOneShot(vehicleBody->crashSounds[sound], crashVolume);
}

}  // namespace Brackwater
