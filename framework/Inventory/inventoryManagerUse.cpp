#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

}  // namespace Velmora
