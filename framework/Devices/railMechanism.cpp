/*
 * Stores the in-use flag of the rail handle whenever it is set.
 */
#include "framework/Devices/railMechanism.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void railMechanism::setUsingRailState(bool state) {
    usingRail = state;
    notBuilt();
}

}  // namespace Velmora
