#include "framework/VendorSystem/vendorUISystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void vendorUISystem::updateAllInventoryVendorUI() {
    notBuilt();
}

}  // namespace Velmora
