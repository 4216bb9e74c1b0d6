#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerAbilitiesSystem::setCurrentAbilityByName(const std::string&) {
    notBuilt();
}

void playerAbilitiesSystem::enableOrDisableAbilityGroupByName(const List<std::string>&, bool) {
    notBuilt();
}

}  // namespace Velmora
