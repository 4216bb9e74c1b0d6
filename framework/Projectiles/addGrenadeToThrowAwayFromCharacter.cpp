/*
 * Lends a grenade to a character's throw ability and takes it back. Adding raises the ability's
 * extra inventory amount, registers this object as a projectile to fire and shows a message;
 * removing undoes these three on the character remembered from the add. Confirming a throw
 * prepares the projectile and lets it collide with its owner again. It has to come before the
 * removal, which otherwise cancels the ability press.
 */
#include "framework/Projectiles/addGrenadeToThrowAwayFromCharacter.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/AbilitiesSystem/abilityInfo.h"
#include "framework/AbilitiesSystem/playerAbilitiesSystem.h"
#include "framework/AbilitiesSystem/playerAbilitiesUISystem.h"
#include "framework/Inventory/getObjectFromInventorySystem.h"
#include "framework/Others/showMessageOnHUDSystem.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/simpleWeaponSystem.h"

namespace Velmora {

using namespace engine;

// Null when a link from the character to the named ability is absent, or when the ability has no
// `getObjectFromInventorySystem` among its children, inactive ones included. Callers rely on this
// and use that component, and the character's hub and abilities system, without checking again.
Ref<abilityInfo> addGrenadeToThrowAwayFromCharacter::throwGrenadeAbility(Ref<SceneObject> character) {
    if (!character) return nullptr;
    const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
    if (!hub) return nullptr;
    const Ref<playerAbilitiesSystem> abilities = hub->getPlayerAbilitiesSystem();
    if (!abilities) return nullptr;
    const Ref<abilityInfo> ability = abilities->getAbilityByName(throwGrenadeAbilityName);
    if (!ability || !ability->getComponentInChildren<getObjectFromInventorySystem>(Inactive::Include)) return nullptr;
    return ability;
}

// The character is remembered even when it has no usable throw ability; the removal then looks the
// ability up again and stops at the same point.
void addGrenadeToThrowAwayFromCharacter::addGrenadeToCharacterSystem(Ref<SceneObject> character) {
    if (!checkGrenadeOnCharacterEnabled) return;
    currentPlayer = character;

    const Ref<abilityInfo> ability = throwGrenadeAbility(character);
    if (!ability) return;

    ability->getComponentInChildren<getObjectFromInventorySystem>(Inactive::Include)->addExtraInventoryObjectAmount(1);
    if (setThrowGrenadeAbilityAutomatically) {
        if (const Ref<playerAbilitiesUISystem> selection =
                character->getComponentInChildren<playerAbilitiesUISystem>(Inactive::Include))
            selection->selectAbilityByName(throwGrenadeAbilityName);
    }
    if (const Ref<simpleWeaponSystem> weapon = ability->getComponentInChildren<simpleWeaponSystem>(Inactive::Include))
        weapon->addExternalProjectileToFire(Ref(object()));
    if (const Ref<showMessageOnHUDSystem> message =
            ability->getComponentInChildren<showMessageOnHUDSystem>(Inactive::Include))
        message->showMessagePanel(messagePanelName);
}

void addGrenadeToThrowAwayFromCharacter::removeGrenadeToCharacterSystem() {
    if (!checkGrenadeOnCharacterEnabled || !currentPlayer) return;

    const Ref<abilityInfo> ability = throwGrenadeAbility(currentPlayer);
    if (!ability) return;

    if (const Ref<showMessageOnHUDSystem> message =
            ability->getComponentInChildren<showMessageOnHUDSystem>(Inactive::Include))
        message->hideMessagePanel(messagePanelName);
    // Balances the 1 given when the grenade was added, so an add followed by a remove changes the
    // extra amount by 1 - 1 = 0.
    ability->getComponentInChildren<getObjectFromInventorySystem>(Inactive::Include)->addExtraInventoryObjectAmount(-1);
    if (const Ref<simpleWeaponSystem> weapon = ability->getComponentInChildren<simpleWeaponSystem>(Inactive::Include))
        weapon->removeExternalProjectileToFire(Ref(object()));

    const Ref<playerAbilitiesSystem> abilities =
        currentPlayer->getComponent<playerComponentsManager>()->getPlayerAbilitiesSystem();
    currentPlayer = nullptr;
    // A confirmed throw keeps its ability press; a grenade taken away without one has the press
    // cancelled. The flag is then cleared so that it counts for one removal only.
    if (!confirmThrowGrenadeActive) abilities->cancelPressAbility();
    confirmThrowGrenadeActive = false;
}

void addGrenadeToThrowAwayFromCharacter::confirmThrowAwayGrenade() {
    // Set before the projectile check, so the removal sees the throw as confirmed even when there
    // is no projectile system to prepare.
    confirmThrowGrenadeActive = true;
    if (!mainProjectileSystem) return;

    mainProjectileSystem->projectileInitialized = false;
    mainProjectileSystem->projectileUsed = false;

    const Shared<projectileInfo>& info = mainProjectileSystem->currentProjectileInfo;
    // Without an owner there is no collider pair to restore, but the two flags above have already
    // been reset.
    if (!info || !info->owner) return;
    const Ref<Collider> ownerCollider = info->owner->getComponent<Collider>();
    mainProjectileSystem->getProjectileComponents(false);
    const Ref<Collider> grenadeCollider = mainProjectileSystem->mainCollider;
    // Passing false ends the ignoring, so the grenade and its owner's collider touch again.
    if (ownerCollider && grenadeCollider) Physics::ignoreCollision(*grenadeCollider, *ownerCollider, false);
}

}  // namespace Velmora
