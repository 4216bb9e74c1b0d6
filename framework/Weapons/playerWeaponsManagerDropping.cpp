/*
 * Ties weapon drops to the character's life state: death locks the cursor and runs the configured
 * drop, while revival reads the current weapon's rotation again and clears the extra rotation.
 */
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
    // A weapon that cannot be dropped stays without a word: nobody is there to read it.
    if (dropAllWeaponsWhenDie) {
        // Iterates over a copy, so the loop does not depend on weaponsList staying unchanged while
        // each drop runs.
        const List<Ref<IKWeaponSystem>> weapons = weaponsList;
        for (const Ref<IKWeaponSystem>& weapon : weapons)
            if (weapon && weapon->isWeaponEnabled()) dropCurrentWeapon(weapon, true, true, false, false);
        return;
    }
    // The first true makes the thrown weapon ignore the ragdoll's colliders.
    if (currentIKWeapon && currentIKWeapon->isWeaponEnabled())
        dropCurrentWeapon(currentIKWeapon, true, true, false, false);
}

}  // namespace Velmora
