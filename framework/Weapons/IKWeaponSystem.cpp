#include "framework/Weapons/IKWeaponSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"

namespace Velmora {

using namespace engine;

bool IKWeaponSystem::isFirstPersonActive() {
    notBuilt();
    return false;
}

const std::string& IKWeaponSystem::getWeaponSystemName() {
    return weaponSystemManager->getWeaponSystemName();
}

}  // namespace Velmora
