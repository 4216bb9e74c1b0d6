/*
 * Strips a weapon model down for its pickup, destroying the listed parts.
 */
#include "framework/Weapons/weaponPartstToRemoveOnPickupCreation.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void weaponPartstToRemoveOnPickupCreation::removeWeaponObjects() {
    // Walks a copy, so destroying parts cannot disturb the loop.
    for (const Ref<SceneObject>& part : List<Ref<SceneObject>>(objectListToRemove)) {
        if (!part) continue;
        Log::info("destroy {}", part->name());
        destroyNow(part);
    }
    objectListToRemove.clear();
}

}  // namespace Velmora
