#include "framework/Weapons/playerWeaponSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

const std::string& playerWeaponSystem::getWeaponSystemName() {
    notBuilt();
    static const std::string none;
    return none;
}

bool playerWeaponSystem::canIncreaseRemainAmmo() {
    notBuilt();
    return false;
}

int playerWeaponSystem::ammoAmountToMaximumLimit() {
    notBuilt();
    return 0;
}

void playerWeaponSystem::addAuxRemainAmmo(int) {
    notBuilt();
}

}  // namespace Velmora
