/*
 * Gives the defaults for equippable objects: until a subclass overrides them, equipping is refused
 * and updating does nothing.
 */
#include "framework/Inventory/inventoryObjectToEquipInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool inventoryObjectToEquipInfo::setObjectEquippedState(bool) {
    return false;
}

bool inventoryObjectToEquipInfo::isObjectEquipped() {
    return false;
}

void inventoryObjectToEquipInfo::updateObjectState() {}

}  // namespace Velmora
