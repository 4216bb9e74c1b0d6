#include "engine/Scene/Scene.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

void playerWeaponsManager::setDeadState(bool state) {
    if (state) {
        playerIsDead = true;
        if (!cursorLocked) lockOrUnlockCursor(true);
        dropWeaponWhenPlayerDies();
        return;
    }
    playerIsDead = false;
    if (checkIfWeaponsAvailable()) {
        getCurrentWeaponRotation(currentIKWeapon);
        extraRotation = 0;
    }
}

void playerWeaponsManager::dropWeaponWhenPlayerDies() {
    if (!dropCurrentWeaponWhenDie && !dropAllWeaponsWhenDie) return;
    if (!weaponsModeActive) return;
    if (dropWeaponsOnlyIfUsing && !carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    notBuilt();
}

}  // namespace Velmora
