/*
 * Makes an arcing shot act where it lands: once castStretch meets a surface, the body there is
 * thrown, the subclass leaves its bomb and the mark is shown, with stopAt last, while the flight
 * can still be read.
 */
#include "game/shooter/Bullet/BallisticProjectile.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RayHit.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/Bullet/Impacts.h"

using namespace engine;

namespace Brackwater {

void BallisticProjectile::onCreate() {
    AbstractProjectile::onCreate();
    _decalLayerIndices = Impacts::layersOf(_decalLayers);
    // Marks the launch arguments of Initialize as the ones that this flight uses.
    _isBallistic = true;
}

void BallisticProjectile::TryHitTarget(Vec3 origin, Vec3 direction, float maxDistance) {
    const std::optional<RayHit> hit = castStretch(origin, direction, maxDistance);
    if (!hit) return;

    OnBulletCollision(*hit);
    SpawnBomb(*hit);
    SpawnDecalEffect(*hit);
    stopAt(*hit);
}

void BallisticProjectile::SpawnDecalEffect(const RayHit& hit) {
    // The layer of the collider itself decides, not that of the body that it may stand for.
    if (_decalLayerIndices.contains(hit.collider->object().layer())) showImpact(_decalEffect, hit);
}

void BallisticProjectile::TryRemove() {
    if (_destructionBomb) _destructionBomb->explode();
    AbstractProjectile::TryRemove();
}

}  // namespace Brackwater
