#pragma once

#include "framework/EventSystem/eventParameters.h"
#include "framework/PoolingSystem/VLM_PoolingSystem.h"

namespace Velmora {

/// Puts a copy of a template into play from the framework's pool, at this object's place, and hands it to a list;
/// gives copies back to the pool. For scenes that bring pooled things in without a weapon or an effect to do it.
class poolSpawnPoint : public engine::Component {
public:
    Ref<SceneObject> prefab;
    int poolSize = VLM_PoolingSystem::DEFAULT_POOL_SIZE;  ///< Copies the pool starts with, if this makes it.
    eventParameters::eventToCallWithGameObject eventOnSpawn;  ///< Gets the copy.

    void spawn();
    /// The copy handed out last goes back to the pool; nothing when it went already.
    void despawnLast();
    Ref<SceneObject> getLastSpawned() const { return lastSpawned; }

private:
    Ref<SceneObject> lastSpawned;
};

}  // namespace Velmora
