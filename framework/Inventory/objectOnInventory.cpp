/*
 * Holds the base versions of the inventory hooks, which a subclass overrides for the actions its
 * object takes part in. Here they call notBuilt() and use none of their arguments, and the equip
 * hook's result is false, which refuses the equip.
 */
#include "framework/Inventory/objectOnInventory.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

// Built with the inventory objects' behaviours.
void objectOnInventory::activateUseObjectActionOnInventory(Ref<SceneObject>, int) {
    notBuilt();
}

void objectOnInventory::activateCombineObjectActionOnInventory(Ref<SceneObject>, const inventoryInfo&) {
    notBuilt();
}

void objectOnInventory::carryPhysicalObjectFromInventory(Ref<SceneObject>) {
    notBuilt();
}

void objectOnInventory::eventOnPickObject(Ref<SceneObject>) {
    notBuilt();
}

void objectOnInventory::eventOnDropObject(Ref<SceneObject>) {
    notBuilt();
}

bool objectOnInventory::setObjectEquippedStateOnInventory(Ref<SceneObject>, bool) {
    notBuilt();
    return false;
}

}  // namespace Velmora
