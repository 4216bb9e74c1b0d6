#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::isPlayerCarringWeapon() {
    notBuilt();
    return false;
}

}  // namespace Velmora
