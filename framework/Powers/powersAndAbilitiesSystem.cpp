#include "framework/Powers/powersAndAbilitiesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

void powersAndAbilitiesSystem::enableGeneralPower(const std::string&) {
    notBuilt();
}

}  // namespace Velmora
