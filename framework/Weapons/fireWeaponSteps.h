#pragma once

// Steps that the main weapon (`playerWeaponSystem`) and the attachment-mounted one (`weaponSystem`) take word for word
// on their own members. Their settings are records of different types with the same field names, so the steps are
// written once over either weapon. Only the two weapons' sources include this.

#include "engine/Scene/SceneObject.h"
#include "framework/Health/applyDamage.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/fireWeaponShots.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponShellSystem.h"

namespace Velmora::fireWeaponSteps {

/// Points the shot just made at its target: the nearest enemy for a seeker, and for a homing release the target that
/// this muzzle locked.
template <class Weapon>
void aimShotAtItsTarget(Weapon& weapon, int muzzleIndex) {
    const auto& settings = weapon.weaponSettings;
    if (settings.isSeeker) {
        weapon.closestEnemy = applyDamage::setSeekerProjectileInfo(
            weapon.currentProjectilePosition->position(), settings.tagToLocate, weapon.usingScreenSpaceCamera,
            settings.targetOnScreenForSeeker, weapon.mainCamera, weapon.weaponsManager->targetToDamageLayer,
            weapon.transform().position(), false, nullptr);
        if (weapon.closestEnemy) weapon.currentProjectileSystem->setEnemy(weapon.closestEnemy);
    }
    if (weapon.aimingHommingProjectile && muzzleIndex < weapon.locatedEnemies.count())
        weapon.currentProjectileSystem->setEnemy(weapon.locatedEnemies[muzzleIndex]);
}

/// Throws a casing from each of the weapon's ports and keeps the live ones for their timed removal.
template <class Weapon>
void ejectShellsFromPorts(Weapon& weapon) {
    const auto& settings = weapon.weaponSettings;
    for (const Ref<engine::Transform>& point : settings.shellPosition) {
        weapon.newShellClone =
            fireWeaponShots::ejectShell(settings.shell, *point, settings.shellEjectionForce,
                                        weapon.projectilesPoolEnabled, weapon.maxAmountOfPoolElementsOnWeapon,
                                        weapon.playerCollider, settings.shellDropAudioElements, weapon.newClipToShell);
        weapon.newWeaponShellSystem = weapon.newShellClone->template getComponent<weaponShellSystem>();
        if (!settings.removeDroppedShellsAfterTime) continue;
        if (const Ref<engine::SceneObject> removed =
                fireWeaponShots::keepShell(weapon.shells, weapon.newShellClone,
                                           settings.maxAmountOfShellsBeforeRemoveThem, weapon.projectilesPoolEnabled))
            weapon.currentShellToRemove = removed;
        weapon.shellsActive = true;
        weapon.shellsOnSceneToRemove = true;
    }
}

}  // namespace Velmora::fireWeaponSteps
