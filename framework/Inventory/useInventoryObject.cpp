/*
 * Holds the bodies behind the calls that a character's inventory makes on a use point. They call
 * notBuilt() and leave the point's fields as they are; the lookups answer that nothing matches,
 * with false for the needed object and -1 for the amount.
 */
#include "framework/Inventory/useInventoryObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void useInventoryObject::enableOrDisableTrigger(bool) {
    notBuilt();
}

void useInventoryObject::setCharacterDirectly(Ref<SceneObject>) {
    notBuilt();
}

void useInventoryObject::setOriginalUseInventoryType() {
    notBuilt();
}

bool useInventoryObject::inventoryObjectNeededListContainsObject(Ref<SceneObject>, const std::string&) {
    notBuilt();
    return false;
}

int useInventoryObject::getInventoryObjectNeededAmount(Ref<SceneObject>, const std::string&) {
    notBuilt();
    return -1;
}

void useInventoryObject::useObject(int, const std::string&, Ref<SceneObject>) {
    notBuilt();
}

void useInventoryObject::updateUseInventoryObjectState() {
    notBuilt();
}

void useInventoryObject::selectObjectOnInventory() {
    notBuilt();
}

}  // namespace Velmora
