#pragma once

#include "game/Game.h"

namespace Brackwater {

class PlayerBehaviour;

/// A pooled puff of flame on a trigger. It flies straight ahead and burns all that it passes through, but not the
/// trigger zones about things, which are no part of them.
class Fireball : public engine::Component {
public:
    float speed = 2;  ///< Metres a second.
    float timeLife = 3.5f;  ///< Seconds.
    float damage = 2.5f;  ///< For each solid collider touched.
    /// Who sprays it, set as it leaves the nozzle. The player is proof against the flames of his allies, and those of
    /// a foe are blamed on it, for the marker round the crosshair and the death screen.
    Ref<Transform> thrower;

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }
    void Release();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void burn(PlayerBehaviour& player);

    Ref<ObjectPool> _pool;
};

}  // namespace Brackwater
