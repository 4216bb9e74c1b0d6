/*
 * Passes the inventory text request on to the weapons manager, and does nothing while none is set.
 */
#include "engine/Scene/Scene.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void playerWeaponSystem::checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem() {
    if (weaponsManager) weaponsManager->checkToUpdateInventoryWeaponAmmoText();
}

}  // namespace Velmora
