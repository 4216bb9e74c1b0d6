#include "framework/Inventory/inventoryObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryObject::eventOnPickObjectNewBehaviour(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
