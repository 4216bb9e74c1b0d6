#pragma once

#include "game/shooter/Bullet/BallisticProjectile.h"

namespace Brackwater {

class ChickenGrenade;

/// Leaves a walking chicken grenade where it lands.
class ChickenBombProjectile : public BallisticProjectile {
protected:
    void SpawnBomb(const engine::RayHit& hit) override;

private:
    Ref<ChickenGrenade> _chickenGrenade;  ///< A template.
};

}  // namespace Brackwater
