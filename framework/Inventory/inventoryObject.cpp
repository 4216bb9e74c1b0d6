/*
 * Hands what happens to an inventory object, such as being used, combined, picked or dropped, on
 * to the objectOnInventory behaviour in mainObjectOnInventory. The reference is checked on every
 * call, so an object without a behaviour can be passed through the same calls. The record's audio
 * elements are initialized in onStart.
 */
#include "framework/Inventory/inventoryObject.h"

#include "engine/Scene/Scene.h"
#include "framework/Inventory/objectOnInventory.h"

namespace Velmora {

using namespace engine;

void inventoryObject::onStart() {
    inventoryObjectInfo.InitializeAudioElements();
}

void inventoryObject::useObjectOnNewBehavior(Ref<SceneObject> currentPlayer, int amountToUse) {
    if (mainObjectOnInventory) mainObjectOnInventory->activateUseObjectActionOnInventory(currentPlayer, amountToUse);
}

void inventoryObject::combineObjectsOnNewBehavior(Ref<SceneObject> currentPlayer,
                                                  const inventoryInfo& inventoryInfoToUse) {
    if (mainObjectOnInventory)
        mainObjectOnInventory->activateCombineObjectActionOnInventory(currentPlayer, inventoryInfoToUse);
}

void inventoryObject::carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer) {
    if (mainObjectOnInventory) mainObjectOnInventory->carryPhysicalObjectFromInventory(currentPlayer);
}

void inventoryObject::eventOnPickObjectNewBehaviour(Ref<SceneObject> currentPlayer) {
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnPickObject(currentPlayer);
}

void inventoryObject::eventOnDropObjectNewBehaviour(Ref<SceneObject> currentPlayer) {
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnDropObject(currentPlayer);
}

// The behaviour's own answer is returned, so false can mean either that there is no behaviour or
// that it answered false.
bool inventoryObject::setObjectEquippedStateOnInventoryOnNewBehavior(Ref<SceneObject> currentPlayer, bool state) {
    return mainObjectOnInventory && mainObjectOnInventory->setObjectEquippedStateOnInventory(currentPlayer, state);
}

}  // namespace Velmora
