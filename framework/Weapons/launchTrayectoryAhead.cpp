/*
 * Accepts a parable state without reading it and calls `notBuilt`.
 */
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/launchTrayectory.h"

namespace Velmora {

using namespace engine;

void launchTrayectory::changeParableState(bool) {
    notBuilt();
}

}  // namespace Velmora
