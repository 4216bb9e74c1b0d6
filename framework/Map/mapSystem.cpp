/*
 * The compass, building-list and mini-map calls each end in notBuilt(), whatever state is passed
 * in.
 */
#include "framework/Map/mapSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void mapSystem::setCompassEnabledStateAndUpdateState(bool) {
    notBuilt();
}

void mapSystem::searchBuildingList() {
    notBuilt();
}

void mapSystem::enableOrDisableMiniMap(bool) {
    notBuilt();
}

}  // namespace Velmora
