/*
 * Spawns through the shared pool at this object's pose, remembers the latest copy, and returns it
 * only while it is still active.
 */
#include "framework/PoolingSystem/poolSpawnPoint.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void poolSpawnPoint::spawn() {
    if (!prefab) return;
    lastSpawned = VLM_PoolingSystem::Spawn(prefab, transform().position(), transform().rotation(), poolSize);
    eventOnSpawn(lastSpawned);
}

void poolSpawnPoint::despawnLast() {
    if (!lastSpawned || !lastSpawned->active()) return;
    VLM_PoolingSystem::Despawn(lastSpawned);
}

}  // namespace Velmora
