#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> meleeWeaponsGrabbedManager::getWeaponGrabbedByName(const std::string&) {
    notBuilt();
    return nullptr;
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool) {
    notBuilt();
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool) {
    notBuilt();
}

}  // namespace Velmora
