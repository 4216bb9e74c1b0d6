/*
 * Resolves the hit of a straight bullet in a fixed order: damage or push, mark, critical effect,
 * trail, stop. OnBulletCollision chooses between health, vehicle and character, and push is
 * reached only when the first two have not settled the hit. TryRemove sets off the optional bomb
 * however the flight ends.
 */
#include "game/shooter/Bullet/RangeProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RayHit.h"
#include "engine/Puppet/PuppetBalance.h"
#include "engine/Scene/Scene.h"
#include "engine/Vehicles/VehicleBody.h"
#include "game/shooter/AI/ZombieBehaviour.h"
#include "game/shooter/Bullet/Impacts.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Brackwater {

void RangeProjectile::onCreate() {
    AbstractProjectile::onCreate();
    _decalLayerIndices = Impacts::layersOf(_decalLayers);
}

void RangeProjectile::TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) {
    const std::optional<RayHit> hit = castStretch(origin, direction, maxDistance);
    if (!hit) return;

    OnBulletCollision(*hit);
    SpawnDecalEffect(*hit);
    CriticalImpact(*hit);
    DetachTrail();
    stopAt(*hit);
}

void RangeProjectile::OnBulletCollision(const RayHit& hit) {
    Transform& target = struck(hit);
    const bool inVehicle = target.getComponentInParent<VehicleBody>() != nullptr;
    // Runs before the choice below, so a part of a vehicle that has health is damaged too.
    const bool damaged = ObjectHealth::OnHealth(target, damageAgainst(target), firedBy());
    // A vehicle takes no push from any bullet, nor does an object with health from the player's.
    // An enemy's bullet goes on to push what it has just damaged.
    if (inVehicle || (damaged && _ownerType == BulletOwnerType::Player)) {
        RegisterPlayerHit();
        return;
    }
    push(hit);
    hitCharacter(hit);
}

void RangeProjectile::push(const RayHit& hit) const {
    const Ref<Rigidbody> body = struck(hit).getComponent<Rigidbody>();
    if (!body) return;

    // Follows the flight, not the surface normal, so a glancing hit pushes onward.
    const Vec3 force = transform().forward() * _force;
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(body->transform());
    // Null when the body is no part of an NPC.
    strike(npc);
    // An enemy's push is an impulse, the player's uses the default mode of addForceAt. With _force
    // at 1800, the player's bullet gives an NPC's part 10800 and any other body 1800.
    if (_ownerType == BulletOwnerType::Enemy)
        body->addForceAt(force, hit.point, ForceMode::Impulse);
    else if (npc)
        body->addForceAt(force * ForceFactorZombie, hit.point);
    else
        body->addForceAt(force, hit.point);
}

void RangeProjectile::SpawnDecalEffect(const RayHit& hit) {
    // The collider becomes the parent, so the mark moves with the limb or object that was hit.
    if (_decalLayerIndices.contains(hit.collider->object().layer()))
        showImpact(_decalEffect, hit, hit.collider->transform());
}

void RangeProjectile::CriticalImpact(const RayHit& hit) const {
    if (!_isCritical) return;
    // A critical shot throws down an NPC that stands, but not one that holds its footing, in a leap or getting up.
    const Ref<ZombieBehaviour> npc = ZombieBehaviour::GetZombieBehaviourRagdoll(hit.collider->transform());
    const Ref<PuppetBalance> balance = npc ? npc->Balance() : nullptr;
    // Without an NPC the balance is null and makeLimp is still called, but it finds nobody and
    // does nothing.
    if (!balance || !balance->isFootingHeld()) Impacts::makeLimp(hit.collider->transform());
}

void RangeProjectile::TryRemove() {
    if (_destructionBomb) _destructionBomb->explode();
    AbstractProjectile::TryRemove();
}

}  // namespace Brackwater
