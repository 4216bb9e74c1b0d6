#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    notBuilt();
    return "";
}

bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    notBuilt();
    return false;
}

}  // namespace Velmora
