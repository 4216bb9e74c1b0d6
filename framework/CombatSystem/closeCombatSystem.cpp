#include "framework/CombatSystem/closeCombatSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void closeCombatSystem::enableOrDisableTriggers(bool) {
    notBuilt();
}

}  // namespace Velmora
