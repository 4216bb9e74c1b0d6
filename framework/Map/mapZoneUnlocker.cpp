/*
 * Gives the map zone unlocker its one public call, which runs `notBuilt`.
 */
#include "framework/Map/mapZoneUnlocker.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void mapZoneUnlocker::unlockMapZone() {
    notBuilt();
}

}  // namespace Velmora
