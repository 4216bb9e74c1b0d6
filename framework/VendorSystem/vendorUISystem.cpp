/*
 * Routes both of the menu's operations, the text refresh and the vendor hand-over, to
 * `notBuilt()`.
 */
#include "framework/VendorSystem/vendorUISystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vendorUISystem::updateAllInventoryVendorUI() {
    notBuilt();
}

void vendorUISystem::setCurrentVendorSystem(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
