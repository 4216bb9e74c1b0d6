/*
 * Defines two weaponSystem entry points that leave their argument unread and hand over to
 * notBuilt().
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponSystem.h"

namespace Velmora {

using namespace engine;

void weaponSystem::setUsingWeaponState(bool) {
    notBuilt();
}

void weaponSystem::getWeaponComponents(Ref<playerWeaponsManager>) {
    notBuilt();
}

}  // namespace Velmora
