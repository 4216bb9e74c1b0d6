/*
 * Decides whether a player or an AI character may take a weapon lying in the scene, then hands it
 * over. checkIfCanBePicked stores the finder's weapons manager in weaponsManager and tests its
 * state, and confirmTakePickup relies on that stored reference, so the check has to run first.
 * When a player's weapons go to the inventory, the check itself performs the pickup and the
 * confirmation just reports it.
 */
#include "framework/PickUps/weaponPickup.h"

#include "engine/Scene/Scene.h"
#include "framework/AI/findObjectivesSystem.h"
#include "framework/PickUps/pickUpObject.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

// The manager named by the components hub wins; without a hub, or with none set there, the
// character's own component is looked up.
Ref<playerWeaponsManager> weaponsOf(const Ref<SceneObject>& character) {
    if (!character) return nullptr;
    const Ref<playerComponentsManager> hub = character->getComponent<playerComponentsManager>();
    return hub && hub->mainPlayerWeaponsManager ? hub->mainPlayerWeaponsManager
                                                : character->getComponent<playerWeaponsManager>();
}

}  // namespace

bool weaponPickup::checkIfCanBePicked() {
    if (finderIsPlayer)
        canPickCurrentObject = checkPlayer();
    else if (finderIsCharacter)
        canPickCurrentObject = checkCharacter();
    return canPickCurrentObject;
}

bool weaponPickup::checkPlayer() {
    weaponsManager = weaponsOf(player);
    if (!weaponsManager) return false;
    playerWeaponsManager& weapons = *weaponsManager;
    if (weapons.isAimingWeapons()) return false;
    // An owned weapon passes this way only when the manager may store any number of the same one.
    const bool pickable = weapons.checkIfWeaponCanBePicked(weaponName) ||
                          (weapons.canStoreAnyNumberSameWeapon && weapons.checkIfWeaponExists(weaponName));
    if (!pickable || weapons.weaponsAreMoving() || weapons.currentWeaponIsMoving()) return false;
    if (weapons.storePickedWeaponsOnInventory && mainPickupObject->inventoryObjectManager) {
        storePickedWeaponsOnInventory = true;
        // The item is stored here, during the check, so running the check can change the
        // inventory.
        return mainPickupObject->tryToPickUpObject();
    }
    return true;
}

bool weaponPickup::checkCharacter() {
    const Ref<findObjectivesSystem> brain = npc ? npc->getComponent<findObjectivesSystem>() : nullptr;
    // An AI takes weapons only while it is searching for one.
    if (!brain || !brain->isSearchingWeapon()) return false;
    weaponsManager = weaponsOf(npc);
    if (!weaponsManager) return false;
    playerWeaponsManager& weapons = *weaponsManager;
    return !weapons.isAimingWeapons() && weapons.checkIfWeaponCanBePicked(weaponName) && !weapons.weaponsAreMoving();
}

void weaponPickup::confirmTakePickup() {
    if (!finderIsPlayer && !finderIsCharacter) return;
    // A weapon that the check stored counts as picked; otherwise the manager decides.
    const bool picked =
        (finderIsPlayer && storePickedWeaponsOnInventory) || (weaponsManager && weaponsManager->pickWeapon(weaponName));
    if (!picked) return;
    showMessageAndLeave(amountTaken, weaponName + " Picked");
}

}  // namespace Velmora
