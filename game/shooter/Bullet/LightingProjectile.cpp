/*
 * Gives a bullet a pooled trail that rides along as its child and is cut loose before the bullet
 * itself goes back to the pool.
 */
#include "game/shooter/Bullet/LightingProjectile.h"

#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Bullet/Impacts.h"

using namespace engine;

namespace Brackwater {

void LightingProjectile::onEnable() {
    if (!_trailFx) return;

    _activeTrail = _pool->Get(_trailFx);
    _activeTrail->transform().setPose(transform().position(), Quat::identity);
    _activeTrail->transform().setParent(transform());
}

void LightingProjectile::DetachTrail() {
    // A flight may come here twice, at the hit and again from TryRemove; the second call finds
    // nothing to do.
    if (!_activeTrail) return;

    // Still a child, the trail would go wherever the pool takes the bullet.
    _activeTrail->transform().setParent(nullptr);
    Impacts::ReleaseEffectAfterDelay(*_pool, _activeTrail, _activeTrail->duration);
    // Forgotten at once, as the pool now owns it: a second release could take it from its next
    // user.
    _activeTrail = nullptr;
}

void LightingProjectile::TryRemove() {
    DetachTrail();
    RangeProjectile::TryRemove();
}

}  // namespace Brackwater
