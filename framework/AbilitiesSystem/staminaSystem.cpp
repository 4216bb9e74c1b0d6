/*
 * Neither entry point reads its arguments or writes the stamina amounts here; both call
 * notBuilt().
 */
#include "framework/AbilitiesSystem/staminaSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void staminaSystem::getStamina(float) {
    notBuilt();
}

void staminaSystem::activeStaminaStateWithCustomAmount(const std::string&, float, float) {
    notBuilt();
}

}  // namespace Velmora
