/*
 * Gives a player a weapon attachment, either into the inventory or straight onto the named weapon.
 * The direct variant does its work during the check, which leaves only the message and the removal
 * to the confirm.
 */
#include "framework/PickUps/weaponAttachmentPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

bool weaponAttachmentPickup::checkIfCanBePicked() {
    if (!finderIsPlayer) return false;
    if (storePickupOnInventory) return storeInInventory();
    const Ref<playerComponentsManager> hub = player ? player->getComponent<playerComponentsManager>() : nullptr;
    // The hub's weapons manager comes first; a missing hub or an empty entry falls back to the
    // component on the player itself.
    weaponsManager = hub && hub->mainPlayerWeaponsManager
                         ? hub->mainPlayerWeaponsManager
                         : (player ? player->getComponent<playerWeaponsManager>() : nullptr);
    if (!weaponsManager) return false;
    // This call makes the pickup happen, so the check is not a mere query.
    canPickCurrentObject = weaponsManager->pickupAttachment(weaponName, attachmentName);
    if (!canPickCurrentObject) weaponsManager->showCantPickAttacmentMessage(attachmentName);
    return canPickCurrentObject;
}

void weaponAttachmentPickup::confirmTakePickup() {
    showMessageAndLeave(amountTaken, "Attachment " + attachmentName + (storePickupOnInventory ? " Stored" : " Picked"));
}

}  // namespace Velmora
