/*
 * Holds the projectiles stuck in a body and runs one removal routine over them, which each arrival
 * restarts.
 */
#include "framework/Projectiles/projectilesOnCharacterBodyManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void projectilesOnCharacterBodyManager::addProjectileToCharacterBody(Ref<SceneObject> projectile) {
    if (!projectilesOnCharacterBodyList.contains(projectile)) projectilesOnCharacterBodyList.add(projectile);
    // With the default times, three projectiles go 5, 7 and 9 seconds after the last arrival;
    // adding one already listed also starts the wait again.
    currentWaitTime = timeToRemoveProjectiles;
    activateProjectileRemove();
}

void projectilesOnCharacterBodyManager::activateProjectileRemove() {
    restart(removalRoutine, removeProjectiles());
}

void projectilesOnCharacterBodyManager::stopRemoveProjectilesCoroutine() {
    removalRoutine.stop();
}

Routine projectilesOnCharacterBodyManager::removeProjectiles() {
    while (!projectilesOnCharacterBodyList.empty()) {
        co_await seconds(currentWaitTime);
        const Ref<SceneObject> newest = projectilesOnCharacterBodyList.takeLast();
        // One destroyed elsewhere leaves an empty reference, which is dropped.
        if (newest) destroy(newest);
        currentWaitTime = waitTimeBetweenProjectileRemoving;
    }
}

}  // namespace Velmora
