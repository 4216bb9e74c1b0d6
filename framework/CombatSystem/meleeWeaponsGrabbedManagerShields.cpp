/*
 * Equips, draws, sheathes and unequips shields by name. The work meets in setShieldActiveState,
 * which finds or creates the shield's record, makes it the one current shield and hands its object
 * and mount points to the melee system. Unequipping and sheathing call it first and then correct
 * the flags it has set. A name without an entry in shieldPrefabInfoList is refused, even if a
 * record exists.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

namespace {

// New shields start 1000 up the y axis, away from the character, until they are given a place on
// the hand or back.
const Vec3 placeForNewShields{0, 1000, 0};

}  // namespace

bool meleeWeaponsGrabbedManager::setShieldActiveState(bool state, const std::string& shieldName) {
    const int recordIndex = shieldGrabbedInfoList.indexWhere(
        [&](const Shared<shieldGrabbedInfo>& shield) { return shield->Name == shieldName; });
    const int prefabIndex = shieldPrefabInfoList.indexWhere(
        [&](const Shared<shieldPrefabInfo>& prefab) { return prefab->Name == shieldName; });
    // The poses on the hand and the back come from the template.
    if (prefabIndex < 0) return false;
    const shieldPrefabInfo& prefab = *shieldPrefabInfoList[prefabIndex];

    Shared<shieldGrabbedInfo> named = recordIndex >= 0 ? shieldGrabbedInfoList[recordIndex] : nullptr;
    // The shield object is created once per name. Unequipping keeps the record and its object, so
    // equipping the same name again finds both and instantiates nothing.
    if (!named) {
        named = makeShared<shieldGrabbedInfo>();
        named->Name = shieldName;
        named->shieldInstantiated = true;
        named->shieldStored = instantiate(prefab.shieldPrefab, placeForNewShields, Quat{});
        named->shieldPrefabIndex = prefab.shieldPrefabIndex;
        named->carryingShield = true;
        named->mainMeleeShieldObjectSystem = named->shieldStored->getComponent<meleeShieldObjectSystem>();
        if (named->mainMeleeShieldObjectSystem) {
            named->mainMeleeShieldObjectSystem->setCurrentCharacter(playerGameObject);
            named->mainMeleeShieldObjectSystemLocated = true;
        }
        named->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy =
            prefab.equipShieldWhenPickedIfNotShieldEquippedPrevioulsy;
        shieldGrabbedInfoList.add(named);
    }

    // The events below run handlers in the middle of this loop, so it walks a snapshot and not the
    // list itself.
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList.snapshot()) {
        if (shield == named) {
            currentShieldGrabbedInfo = shield;
            // Events mark a change of the current shield. Calling again for the shield that is
            // already current raises none.
            if (!shield->isCurrentShield && shield->useEventsOnEquipShieldChangeState) {
                if (state)
                    shield->eventOnEquipShield();
                else
                    shield->eventOnUnequippShield();
            }
            // Set for both values of state, so after a call with false the shield still counts as
            // current and carried. That suits sheathing; unequipeShield has to clear both flags
            // itself.
            shield->isCurrentShield = true;
            shield->carryingShield = true;
            if (shield->shieldStored) shield->shieldStored->setActive(state);
        } else {
            if (shield->isCurrentShield && shield->useEventsOnEquipShieldChangeState) shield->eventOnUnequippShield();
            // The other shields lose their current mark but not carryingShield: they stay owned,
            // just inactive. This is what keeps at most one record current.
            shield->isCurrentShield = false;
            if (shield->shieldStored) shield->shieldStored->setActive(false);
        }
    }

    // The melee system must know the shield and its mount points before it is told to switch it,
    // or it would act on the one from before.
    mainGrabbedObjectMeleeAttackSystem->setShieldInfo(named->Name, named->shieldStored,
                                                      prefab.shieldHandMountPointTransformReference,
                                                      prefab.shieldBackMountPointTransformReference, state);
    mainGrabbedObjectMeleeAttackSystem->setShieldActiveState(state);
    return true;
}

bool meleeWeaponsGrabbedManager::equipShield(const std::string& shieldName) {
    return setShieldActiveState(true, shieldName);
}

bool meleeWeaponsGrabbedManager::unequipeShield(const std::string& shieldName) {
    const bool known = setShieldActiveState(false, shieldName);

    // Undoes the current and carried flags that the call above has just set. It runs even when the
    // name has no template, so an existing record is still released.
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList) {
        if (shield->Name != shieldName) continue;
        if (shield->shieldStored) shield->shieldStored->setActive(false);
        shield->isCurrentShield = false;
        shield->carryingShield = false;
        break;
    }

    // The empty weapon that only held the shield goes too.
    const int emptyWeapon = entryIndexByName(getEmptyWeaponToUseOnlyShield());
    if (emptyWeapon >= 0) {
        meleeWeaponGrabbedInfo& entry = *meleeWeaponGrabbedInfoList[emptyWeapon];
        if (entry.weaponStored) entry.weaponStored->setActive(false);
        entry.isCurrentWeapon = false;
        entry.carryingWeapon = false;
    }
    return known;
}

void meleeWeaponsGrabbedManager::toggleDrawOrSheatheShield(const std::string& shieldName) {
    // Sheathes only if this very shield is current and drawn. Naming another shield, or the
    // current one while sheathed, draws it.
    if (getCurrentShieldName() == shieldName && mainGrabbedObjectMeleeAttackSystem->shieldActive) {
        drawOrSheatheShield(false, shieldName);
        return;
    }
    // Lets the melee side draw the empty weapon that holds only the shield.
    currentMeleeWeaponSheathedOrCarried = false;
    drawOrSheatheShield(true, shieldName);
}

void meleeWeaponsGrabbedManager::drawOrSheatheShield(bool state, const std::string& shieldName) {
    // True is passed for sheathing as well, since a sheathed shield stays visible on the back;
    // state only decides what the melee side does next.
    setShieldActiveState(true, shieldName);
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    melee.drawOrSheatheShield(state);
    // Checked after the melee call, because that call may leave shieldActive false. A carried
    // shield that did not become active then gets its parent state set with false.
    if (!state)
        melee.setShieldActiveFieldValueDirectly(false);
    else if (melee.carryingShield && !melee.shieldActive)
        melee.setShieldParentState(false);
}

void meleeWeaponsGrabbedManager::checkEquipShieldIfNotCarryingPreviously() {
    grabbedObjectMeleeAttackSystem& melee = *mainGrabbedObjectMeleeAttackSystem;
    if (melee.carryingShield) return;
    // An inactive manager is no obstacle if shields may be used without a melee weapon.
    if (!meleeWeaponsGrabbedManagerActive && !melee.shieldCanBeUsedWithoutMeleeWeapon) return;
    if (!mainInventoryManager) return;

    // Relies on the inventory having recorded the picked object's name already, so call this after
    // the pick-up.
    const std::string picked = mainInventoryManager->lastInventoryObjectPickedName;
    if (picked.empty()) return;
    for (const Shared<shieldPrefabInfo>& prefab : shieldPrefabInfoList) {
        if (prefab->equipShieldWhenPickedIfNotShieldEquippedPrevioulsy && prefab->Name == picked) {
            // Equipping goes through the inventory by name instead of calling equipShield
            // directly. The first matching template ends the search.
            mainInventoryManager->equipObjectByName(picked);
            return;
        }
    }
}

std::string meleeWeaponsGrabbedManager::getCurrentShieldName() const {
    // The result is empty when no shield is current.
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
        if (shield->isCurrentShield) return shield->Name;
    return {};
}

std::string meleeWeaponsGrabbedManager::getEmptyWeaponToUseOnlyShield() const {
    return mainGrabbedObjectMeleeAttackSystem->getEmptyWeaponToUseOnlyShield();
}

}  // namespace Velmora
