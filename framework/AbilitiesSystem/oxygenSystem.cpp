/*
 * Both entry points ignore their argument and write neither oxygen amount here.
 */
#include "framework/AbilitiesSystem/oxygenSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void oxygenSystem::getOxygen(float) {
    notBuilt();
}

void oxygenSystem::refillOxygen(float) {
    notBuilt();
}

}  // namespace Velmora
