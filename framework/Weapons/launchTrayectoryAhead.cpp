#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"

namespace Velmora {

void launchTrayectory::changeParableState(bool) {
    notBuilt();
}

}  // namespace Velmora
