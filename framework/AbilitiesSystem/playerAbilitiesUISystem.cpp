/*
 * Selecting a slot goes straight to notBuilt(), and the name is not used.
 */
#include "framework/AbilitiesSystem/playerAbilitiesUISystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerAbilitiesUISystem::selectAbilityByName(const std::string& /*abilityName*/) {
    notBuilt();
}

}  // namespace Velmora
