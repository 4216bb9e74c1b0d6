#pragma once

#include "game/Game.h"

namespace Brackwater {

/// Sprays fireballs for as long as its NPC's melee attack runs.
class Flamethrower : public engine::Component {
public:
    float speedFire = 0.075f;  ///< Seconds between two fireballs, at any frame rate; 0 gives one in each frame.
    Ref<SceneObject> fireballPrefab;
    Ref<Transform> transformStartFire;  ///< The nozzle.
    Ref<SceneObject> objLight;  ///< Shown while it fires.
    Ref<ZombieBehaviour> _zombieBehaviour;

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    void Play();
    void Stop();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ZombieBehaviourOnAttackHit(bool isAttack);
    Routine spray();
    void puff();

    Ref<ObjectPool> _pool;
    RoutineHandle spraying;
};

}  // namespace Brackwater
