#include "framework/CombatSystem/closeCombatSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void closeCombatSystem::enableOrDisableTriggers(bool) {
    notBuilt();
}

void closeCombatSystem::setNewParentForDamageTriggers(Ref<Transform>) {
    notBuilt();
}

void closeCombatSystem::setOriginalParentForDamageTriggers() {
    notBuilt();
}

}  // namespace Velmora
