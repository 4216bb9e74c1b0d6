/*
 * Both calls of the menu ignore their argument and go straight to notBuilt().
 */
#include "framework/Inventory/inventoryBankUISystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryBankUISystem::setCurrentInventoryBankSystem(Ref<SceneObject>) {
    notBuilt();
}

void inventoryBankUISystem::openOrCloseInventoryBankMenu(bool) {
    notBuilt();
}

}  // namespace Velmora
