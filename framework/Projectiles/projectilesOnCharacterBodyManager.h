#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Keeps the arrows and other projectiles stuck in a character's body, and removes them one by one, the newest first:
/// a while after the last one came, then at a steady pace.
class projectilesOnCharacterBodyManager : public engine::Component {
public:
    float timeToRemoveProjectiles = 5;  ///< Seconds from the last stuck projectile to the first removal.
    float waitTimeBetweenProjectileRemoving = 2;  ///< Seconds between later removals.
    List<Ref<SceneObject>> projectilesOnCharacterBodyList;
    float currentWaitTime = 0;

    void addProjectileToCharacterBody(Ref<SceneObject> projectile);
    /// Restarts the removal routine.
    void activateProjectileRemove();
    void stopRemoveProjectilesCoroutine();

private:
    RoutineHandle removalRoutine;
    Routine removeProjectiles();
};

}  // namespace Velmora
