#include "framework/Map/mapZoneUnlocker.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void mapZoneUnlocker::unlockMapZone() {
    notBuilt();
}

}  // namespace Velmora
