/*
 * Defines the two materialsZoneSystem operations, external extraction and the full state, as
 * bodies that only call notBuilt.
 */
#include "framework/CraftingSystem/materialsZoneSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void materialsZoneSystem::checkMaterialZoneToExtractExternally() {
    notBuilt();
}

void materialsZoneSystem::setMaterialsZoneFullState(bool) {
    notBuilt();
}

}  // namespace Velmora
