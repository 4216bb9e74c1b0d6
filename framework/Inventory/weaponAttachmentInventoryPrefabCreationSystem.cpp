/*
 * Copies the inventory object's name into the attachment pickup on this object or among its
 * children, inactive ones included; without a pickup nothing is changed.
 */
#include "framework/Inventory/weaponAttachmentInventoryPrefabCreationSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/PickUps/weaponAttachmentPickup.h"

namespace Velmora {

using namespace engine;

void weaponAttachmentInventoryPrefabCreationSystem::createInventoryPrefabObject() {
    const Ref<weaponAttachmentPickup> pickup =
        object().getComponentInChildren<weaponAttachmentPickup>(Inactive::Include);
    if (!pickup) return;
    pickup->attachmentName = inventoryObjectName();
}

}  // namespace Velmora
