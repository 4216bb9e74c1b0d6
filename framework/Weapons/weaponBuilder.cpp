#include "framework/Weapons/weaponBuilder.h"

#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

void weaponBuilder::checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager) {
    if (!weaponsManager) return;
    mainPlayerWeaponsManager = weaponsManager;
    weaponParent = weaponsManager->weaponsParent;
}

}  // namespace Velmora
