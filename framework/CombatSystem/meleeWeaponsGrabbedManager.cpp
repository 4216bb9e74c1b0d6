#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

Ref<SceneObject> meleeWeaponsGrabbedManager::getWeaponGrabbedByName(const std::string&) {
    notBuilt();
    return nullptr;
}

}  // namespace Velmora
