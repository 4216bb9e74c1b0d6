#include "framework/Inventory/inventoryObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void inventoryObject::eventOnPickObjectNewBehaviour(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
