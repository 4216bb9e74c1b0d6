/*
 * Decides whether an armour or cloth piece can be picked up and passes its name on when the pickup
 * is confirmed. checkIfCanBePicked comes first, as it sets the store flag that confirmTakePickup
 * hands over.
 */
#include "framework/CharacterAspectCustomizationSystem/armorClothPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

bool armorClothPickup::checkIfCanBePicked() {
    // Another finder, or no inventory manager, gets the answer already held in
    // canPickCurrentObject.
    if (!finderIsPlayer || !mainPickupObject->inventoryObjectManager) return canPickCurrentObject;
    const Ref<playerComponentsManager> hub = player ? player->getComponent<playerComponentsManager>() : nullptr;
    // A character that wears no pieces takes it all the same, without storing it.
    canPickCurrentObject =
        hub && hub->mainInventoryCharacterCustomizationSystem ? mainPickupObject->tryToPickUpObject() : true;
    storePickedObjectOnInventory = true;
    amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void armorClothPickup::confirmTakePickup() {
    confirmPicked(storePickedObjectOnInventory, objectName);
}

}  // namespace Velmora
