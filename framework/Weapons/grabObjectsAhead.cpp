/*
 * Forwards the aiming call to `notBuilt()` and ignores its argument.
 */
#include "engine/Scene/Scene.h"
#include "framework/GrabObjects/grabObjects.h"

namespace Velmora {

using namespace engine;

void grabObjects::setAimingState(bool) {
    notBuilt();
}

}  // namespace Velmora
