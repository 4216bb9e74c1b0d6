#include "framework/Weapons/IKWeaponSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool IKWeaponSystem::isFirstPersonActive() {
    notBuilt();
    return false;
}

}  // namespace Velmora
