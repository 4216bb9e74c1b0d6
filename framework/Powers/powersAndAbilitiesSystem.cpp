/*
 * Hands a request to enable a power by name to `notBuilt()`.
 */
#include "framework/Powers/powersAndAbilitiesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void powersAndAbilitiesSystem::enableGeneralPower(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
