/*
 * Handles a shot that both wounds and throws: each hit is resolved to the object struck, thrown,
 * and then passed either to that object's health or to the character that it belongs to, before
 * the effect is shown and the flight stops.
 */
#include "game/shooter/Bullet/ForceProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RayHit.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Health/ObjectHealth.h"

using namespace engine;

namespace Brackwater {

void ForceProjectile::TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) {
    const std::optional<RayHit> hit = castStretch(origin, direction, maxDistance);
    if (!hit) return;

    OnBulletCollision(*hit);
    showImpact(_decalEffect, *hit);
    stopAt(*hit);
}

void ForceProjectile::OnBulletCollision(const RayHit& hit) {
    Transform& target = struck(hit);
    // Worked out before the throw and the wound, so that neither can alter the armour that it
    // reads.
    const float damage = damageAgainst(target);
    throwUpward(hit);
    // Only what OnHealth does not accept is offered to hitCharacter, so one hit is not dealt
    // twice.
    if (ObjectHealth::OnHealth(target, damage, firedBy()))
        RegisterPlayerHit();
    else
        hitCharacter(hit);
}

void ForceProjectile::TryRemove() {
    if (_destructionBomb) _destructionBomb->explode();
    AbstractProjectile::TryRemove();
}

}  // namespace Brackwater
