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

void useInventoryObject::updateUseInventoryObjectState() {
    notBuilt();
}

}  // namespace Velmora
