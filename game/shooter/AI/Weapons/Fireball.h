#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A pooled puff of flame on a trigger. It flies straight ahead and burns all that it passes through, but not the
/// trigger zones about things, which are no part of them.
class Fireball : public engine::Component {
public:
    float speed = 2;  ///< Metres a second.
    float timeLife = 3.5f;  ///< Seconds.
    float damage = 2.5f;  ///< For each solid collider touched.

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }
    void Release();

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    Ref<ObjectPool> _pool;
};

}  // namespace Brackwater
