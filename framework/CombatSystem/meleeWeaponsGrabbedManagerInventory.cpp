/*
 * Carries out equip and unequip requests made by weapon name, and registers new weapon and shield
 * templates. Equipping either draws a listed weapon at once or builds an inactive one from its
 * template and records it in the manager's list. Unequipping releases the object but keeps the
 * entry, so a later equip finds the same entry again. The grabber, the melee attack system and the
 * list share state here, so the flags set around a draw or a drop have to be restored before
 * returning.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// The result tells that the weapon is now listed, not that it is in hand: while the character
// holds another object, an entry with a stored weapon is left undrawn, and a newly made weapon is
// only added. It is false when melee grabbing is off, when the name has no entry and the caller
// asked for that check, or when no template matches.
bool meleeWeaponsGrabbedManager::equipMeleeWeapon(const std::string& weaponNameToSearch, bool checkIfWeaponNotFound) {
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (!melee.isGrabbedObjectMeleeAttackEnabled() || !melee.isCanGrabMeleeObjectsEnabled()) return false;

    const int index = entryIndexByName(weaponNameToSearch);
    // Stays raised through the draw or creation below, so each return from here on has to lower it
    // first.
    equipMeleeWeaponPaused = true;

    if (index >= 0) {
        if (meleeWeaponGrabbedInfoList[index]->isCurrentWeapon) {
            equipMeleeWeaponPaused = false;
            return true;
        }
        // With free hands the entry is drawn straight away; checkWeaponByNumber takes the list
        // position, not the digit of the key.
        if (!melee.isCarryingObject()) {
            checkWeaponByNumber(index);
            updateQuickAccesSlotOnInventory(weaponNameToSearch);
            equipMeleeWeaponPaused = false;
            return true;
        }
    }

    debugPrint(weaponNameToSearch);
    if (index < 0 && checkIfWeaponNotFound) {
        equipMeleeWeaponPaused = false;
        return false;
    }

    if (index < 0 || !meleeWeaponGrabbedInfoList[index]->weaponStored) {
        debugPrint("instantiate new weapon");
        // Looked up before anything is created or added, so an unknown name leaves the list as it
        // was.
        const Shared<meleeWeaponPrefabInfo> prefab = getWeaponPrefabByName(weaponNameToSearch);
        if (!prefab) {
            equipMeleeWeaponPaused = false;
            return false;
        }
        const Ref<SceneObject> weaponObject = createWeapon(*prefab);
        weaponObject->setActive(false);

        // An entry that lost its object is filled again rather than followed by a second one, which first-match
        // lookups would never reach.
        const Shared<meleeWeaponGrabbedInfo> entry =
            index >= 0 ? meleeWeaponGrabbedInfoList[index] : makeShared<meleeWeaponGrabbedInfo>();
        entry->Name = weaponNameToSearch;
        entry->weaponStored = weaponObject;
        entry->weaponPrefabIndex = prefab->weaponPrefabIndex;
        entry->carryingWeapon = true;
        entry->weaponInstantiated = true;
        const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            weaponObject->getComponent<grabPhysicalObjectMeleeAttackSystem>();
        // The manager's override wins; otherwise the weapon's own setting counts, and an object
        // without the melee component gives false.
        entry->hideWeaponMeshWhenNotUsed = overrideOptionToHideWeaponMeshWhenNotUsed
                                               ? hideWeaponMeshWhenNotUsed
                                               : weapon && weapon->hideWeaponMeshWhenNotUsed;
        if (index < 0) meleeWeaponGrabbedInfoList.add(entry);
        getCurrentNumberOfWeaponsAvailable();
    } else {
        debugPrint("check weapon by number");
    }

    equipMeleeWeaponPaused = false;
    updateQuickAccesSlotOnInventory(weaponNameToSearch);
    return true;
}

// A name without an entry changes nothing and returns false. With dropWeaponObject true the weapon
// stays active in the world, otherwise it is hidden but still referenced by its entry.
bool meleeWeaponsGrabbedManager::unEquipMeleeWeapon(const std::string& weaponNameToSearch, bool dropWeaponObject) {
    const int index = entryIndexByName(weaponNameToSearch);
    if (index < 0) return false;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];

    if (entry->weaponStored) {
        if (entry->isCurrentWeapon) {
            // Lowered only around this release and raised again below, because this method updates
            // the entry itself.
            mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = false;
            mainGrabObjects->grabbed = true;
            mainGrabObjects->checkIfDropObject(entry->weaponStored);
        } else {
            const Transform& grabber = mainGrabObjects->transform();
            // A sheathed weapon is moved next to the character first: with the grabber at (0, 0,
            // 0), up (0, 1, 0) and forward (0, 0, 1), it lands at (0, 1, 1).
            entry->weaponStored->transform().setPosition(grabber.position() + grabber.up() + grabber.forward());
        }
        showSheathedCopy(entry, false);
        mainGrabObjects->removeCurrentPhysicalObjectToGrabFound(entry->weaponStored);
        entry->weaponStored->setActive(dropWeaponObject);
        mainGrabbedObjectMeleeAttackSystem->removeWeaponsFromManager = true;
    }

    entry->isCurrentWeapon = false;
    entry->carryingWeapon = false;
    currentMeleeWeaponSheathedOrCarried = false;
    getCurrentNumberOfWeaponsAvailable();

    // Starts at the last position, then settles on the last carried entry: with four entries of
    // which 0 and 2 are carried, 3 becomes 2. Only the index moves; no entry is marked current or
    // drawn.
    currentWeaponIndex = meleeWeaponGrabbedInfoList.empty() ? 0 : meleeWeaponGrabbedInfoList.count() - 1;
    for (int position = meleeWeaponGrabbedInfoList.count() - 1; position >= 0; position--) {
        if (meleeWeaponGrabbedInfoList[position]->carryingWeapon) {
            currentWeaponIndex = position;
            break;
        }
    }
    return true;
}

bool meleeWeaponsGrabbedManager::checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName) {
    const int index = entryIndexByName(weaponName);
    if (index < 0) return false;
    checkWeaponByNumber(index);
    mainGrabbedObjectMeleeAttackSystem->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
    // The entry is looked at again after the draw, with its position checked anew, so a list that
    // shrank meanwhile gives false instead of an invalid access.
    return meleeWeaponGrabbedInfoList.hasIndex(index) && meleeWeaponGrabbedInfoList[index]->isCurrentWeapon;
}

void meleeWeaponsGrabbedManager::updateQuickAccesSlotOnInventory(const std::string& weaponNameToSearch) {
    if (storePickedWeaponsOnInventory && mainInventoryManager)
        mainInventoryManager->showWeaponSlotsParentWhenWeaponSelectedByName(weaponNameToSearch);
}

bool meleeWeaponsGrabbedManager::checkIfReturnThrowWeaponOrDropItExternally() {
    if (!isCurrentWeaponThrown()) return false;
    if (!dropThrownWeaponIfChangingToAnotherWeaponEnabled) {
        mainGrabbedObjectMeleeAttackSystem->inputThrowOrReturnObject();
        return true;
    }
    // Once dropped, the thrown weapon no longer holds up the change, so the caller gets false and
    // can go on.
    mainGrabbedObjectMeleeAttackSystem->dropMeleeWeaponsExternallyWithoutResult();
    return false;
}

void meleeWeaponsGrabbedManager::addNewMeleeWeaponPrefab(Ref<SceneObject> newWeaponPrefab,
                                                         const std::string& newWeaponName) {
    if (!newWeaponPrefab) return;
    const Shared<meleeWeaponPrefabInfo> existing = getWeaponPrefabByName(newWeaponName);
    if (!existing) {
        const Shared<meleeWeaponPrefabInfo> prefab = makeShared<meleeWeaponPrefabInfo>();
        prefab->Name = newWeaponName;
        prefab->weaponPrefab = newWeaponPrefab;
        // Templates are appended, so the count before adding is the new position: the fourth
        // template gets 3. Saves store these positions, so reordering the list would make them
        // point to other weapons.
        prefab->weaponPrefabIndex = meleeWeaponPrefabInfoList.count();
        meleeWeaponPrefabInfoList.add(prefab);
    } else if (!existing->weaponPrefab) {
        // Fills a named template that has no object; one that already has an object keeps it.
        existing->weaponPrefab = newWeaponPrefab;
    }
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void meleeWeaponsGrabbedManager::addNewMeleeShieldPrefab(Ref<SceneObject> newShieldPrefab,
                                                         const std::string& newShieldName) {
    if (!newShieldPrefab) return;
    const int index = shieldPrefabInfoList.indexWhere(
        [&](const Shared<shieldPrefabInfo>& prefab) { return prefab->Name == newShieldName; });
    if (index < 0) {
        const Shared<shieldPrefabInfo> prefab = makeShared<shieldPrefabInfo>();
        prefab->Name = newShieldName;
        prefab->shieldPrefab = newShieldPrefab;
        prefab->shieldPrefabIndex = shieldPrefabInfoList.count();
        // A new shield borrows the hand and back mount points of the first template; the very
        // first one added has none to copy and leaves them unset.
        if (!shieldPrefabInfoList.empty()) {
            prefab->shieldHandMountPointTransformReference =
                shieldPrefabInfoList[0]->shieldHandMountPointTransformReference;
            prefab->shieldBackMountPointTransformReference =
                shieldPrefabInfoList[0]->shieldBackMountPointTransformReference;
        }
        shieldPrefabInfoList.add(prefab);
    } else if (!shieldPrefabInfoList[index]->shieldPrefab) {
        shieldPrefabInfoList[index]->shieldPrefab = newShieldPrefab;
    }
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

}  // namespace Velmora
