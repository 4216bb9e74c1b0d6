/*
 * Supplies the landing step of an arcing shot: a pooled grenade is moved to the point of impact
 * before it is initialized with the shooter as its owner.
 */
#include "game/shooter/Bullet/ChickenBombProjectile.h"

#include "engine/Physics/RayHit.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Grenade/ChickenGrenade.h"

using namespace engine;

namespace Brackwater {

void ChickenBombProjectile::SpawnBomb(const RayHit& hit) {
    const Ref<ChickenGrenade> chicken = _pool->Get(_chickenGrenade);
    chicken->transform().setPosition(hit.point);
    chicken->Initialize(OwnerTransform());
}

}  // namespace Brackwater
