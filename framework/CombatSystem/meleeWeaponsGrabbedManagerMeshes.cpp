/*
 * Shows and hides the sheathed copies of carried melee weapons and the shield objects, and passes
 * durability requests to the weapon or shield with a given name. A copy is made the first time it
 * is asked for and kept in its entry; the plain show and hide methods work only on entries that
 * already have one. Durability requests by name first test the switches on the melee attack
 * system: attack or block for weapons, block alone for shields. The entry lists and the current
 * shield are shared with the methods that equip and drop.
 */
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeShieldObjectSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/GrabObjects/grabPhysicalObjectSystem.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

// Sheathed copies on the body

void meleeWeaponsGrabbedManager::checkObjectMeshToEnableOrDisable(
    bool enableWeaponMesh, Shared<meleeWeaponGrabbedInfo> currentMeleeWeaponGrabbedInfo) {
    // Works in three steps: make the copy if there is none, switch it on or off, and when it is
    // on, place it again from the weapon's present settings. Calling it again with true is
    // therefore how a changed mount or a throw reaches the copy.
    meleeWeaponGrabbedInfo& entry = *currentMeleeWeaponGrabbedInfo;
    const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
        entry.weaponStored ? entry.weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
    // Without the weapon component there is neither a mesh to copy nor a pose to use, so an
    // existing copy is left exactly as it was.
    if (!weapon) return;

    // The copy is made even when the call asks to hide, and is then reused. Its scale comes from
    // the weapon's own mesh, also when a custom mesh is the source, and holds until the first
    // showing, which ends by setting local scale 1.
    if (!entry.weaponMesh) {
        const Ref<SceneObject> source =
            weapon->useCustomWeaponMeshToInstantiate ? weapon->customWeaponMeshToInstantiate : weapon->weaponMesh;
        if (source) {
            entry.weaponMesh = instantiate(source, Vec3{}, Quat{});
            if (weapon->weaponMesh)
                entry.weaponMesh->transform().setLocalScale(weapon->weaponMesh->transform().localScale());
        }
    }
    if (!entry.weaponMesh) return;

    // Touching the object only on a real change keeps repeated calls from printing a line each
    // time.
    if (entry.weaponMesh->active() != enableWeaponMesh) {
        entry.weaponMesh->setActive(enableWeaponMesh);
        debugPrint(fmt::format("{} {}", enableWeaponMesh ? "True" : "False", Time::now()));
    }
    // Hiding leaves parent and pose alone; the next showing works them out afresh.
    if (!enableWeaponMesh) return;

    // The show and hide methods for all weapons skip entries by this flag, and they read it from
    // the entry, not from the weapon. It is refreshed here on showing.
    entry.objectThrown = weapon->objectThrown;

    const Ref<grabPhysicalObjectSystem> grabObject = weapon->mainGrabPhysicalObjectSystem
                                                         ? weapon->mainGrabPhysicalObjectSystem
                                                         : entry.weaponStored->getComponent<grabPhysicalObjectSystem>();
    // The named mount point goes first and the bone is the fallback when the name is not found or
    // not used. With neither, the copy keeps the parent it has.
    Ref<Transform> mount;
    if (grabObject && grabObject->useMountPointToKeepObject)
        mount = VLM_Utils::getMountPointTransformByName(grabObject->mountPointTokeepObjectName,
                                                        Ref(playerGameObject->transform()));
    if (!mount && grabObject)
        mount = mainGrabbedObjectMeleeAttackSystem->getCharacterHumanBone(int(grabObject->boneToKeepObject));

    // This pose is read in local space, so it is an offset from the mount. Moving the reference
    // under another parent changes where the copy sits only if its local values change.
    const Ref<Transform> pose = weapon->useCustomReferencePositionToKeepObjectMesh
                                    ? weapon->customReferencePositionToKeepObjectMesh
                                    : weapon->referencePositionToKeepObjectMesh;
    Transform& copy = entry.weaponMesh->transform();

    if (entry.objectThrown) {
        // The copy stays where the thrown weapon lies, not on the body.
        if (grabObject && grabObject->lastParentAssigned)
            entry.weaponStored->transform().setParent(grabObject->lastParentAssigned);
        // Zero offset and rotation under the weapon's mesh put the copy exactly over it. This has
        // to come before the next change of parent, which keeps the world pose reached here.
        if (weapon->weaponMesh) {
            copy.setParent(Ref(weapon->weaponMesh->transform()), Keep::LocalPose);
            copy.setLocalPosition(Vec3{});
            copy.setLocalRotation(Quat{});
        }
        // The stored weapon may just have been given its last parent above, so its parent is read
        // after that step. The copy becomes a sibling of the weapon instead of staying a child of
        // its mesh.
        copy.setParent(entry.weaponStored->transform().parent(), Keep::WorldPose);
    } else if (mount) {
        copy.setParent(mount, Keep::LocalPose);
        if (pose) {
            copy.setLocalPosition(pose->localPosition());
            copy.setLocalRotation(pose->localRotation());
        }
    }
    // Runs for thrown and mounted copies alike, so the final size in the world follows from the
    // parent's scale.
    copy.setLocalScale(Vec3{1, 1, 1});
}

bool meleeWeaponsGrabbedManager::checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const {
    // With the override on, the caller's value is ignored: hideWeaponMeshWhenNotUsed false and
    // currentValue true give false.
    return overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed : currentValue;
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(
    bool state, const std::string& weaponName) {
    // Asking to show does not guarantee a visible copy: when hidesSheathedCopy says so, true is
    // turned into a hide. The copy is still created in that case, ready for later.
    const int index = entryIndexByName(weaponName);
    if (index < 0) return;
    const Shared<meleeWeaponGrabbedInfo> entry = meleeWeaponGrabbedInfoList[index];
    checkObjectMeshToEnableOrDisable(state && !hidesSheathedCopy(*entry), entry);
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(
    bool state, const std::string& weaponNameToSearch) {
    // Unlike the variant that instantiates, this one does nothing for a weapon that has no copy
    // yet or is not carried.
    const int index = entryIndexByName(weaponNameToSearch);
    if (index < 0) return;
    const meleeWeaponGrabbedInfo& entry = *meleeWeaponGrabbedInfoList[index];
    if (entry.carryingWeapon && entry.weaponMesh && entry.weaponMesh->active() != state)
        entry.weaponMesh->setActive(state);
}

void meleeWeaponsGrabbedManager::enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state) {
    // Copies of thrown weapons lie in the world rather than on the body, so a change to the body's
    // meshes must not touch them.
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->carryingWeapon && !entry->objectThrown && entry->weaponMesh) entry->weaponMesh->setActive(state);
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state) {
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        if (!entry->carryingWeapon || entry->objectThrown || !entry->weaponMesh) continue;
        // Hiding takes the current weapon's copy too, but showing leaves it out, as that weapon is
        // in use. With a current sword and a spare axe, false hides both copies and true brings
        // back just the axe's.
        if (!state)
            entry->weaponMesh->setActive(false);
        else if (!entry->isCurrentWeapon)
            entry->weaponMesh->setActive(true);
    }
}

void meleeWeaponsGrabbedManager::enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state) {
    // Showing again restores the shields that were visible when they were hidden: the one in use, on the arm or the
    // back, and not the others, which wait inactive. A second hiding before that (a seat, then its camera view) keeps
    // what the first one noted.
    if (!state) {
        for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList) {
            if (!shield->carryingShield || !shield->shieldStored) continue;
            // Shields already inactive are not noted, so showing will not wake them.
            if (shield->shieldStored->active() && !shieldsVisibleBeforeHiding.contains(shield->shieldStored))
                shieldsVisibleBeforeHiding.add(shield->shieldStored);
            shield->shieldStored->setActive(false);
        }
        return;
    }
    // A shield that was dropped while hidden no longer counts as carried and stays inactive,
    // although it was noted.
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
        if (shield->carryingShield && shield->shieldStored && shieldsVisibleBeforeHiding.contains(shield->shieldStored))
            shield->shieldStored->setActive(true);
    // Emptied after restoring, so the next hiding starts a new note and a second call to show
    // changes nothing.
    shieldsVisibleBeforeHiding.clear();
}

// Durability by name

bool meleeWeaponsGrabbedManager::checksDurability() const {
    return mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnAttackEnabled ||
           mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnBlockEnabled;
}

bool meleeWeaponsGrabbedManager::checksDurabilityOnBlock() const {
    return mainGrabbedObjectMeleeAttackSystem->checkDurabilityOnBlockEnabled;
}

namespace {

Ref<grabPhysicalObjectMeleeAttackSystem> weaponOf(const meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo& entry) {
    // Null covers both a missing weapon object and a missing component, so callers need one test.
    return entry.weaponStored ? entry.weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>() : nullptr;
}

}  // namespace

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnAllObjects() {
    if (!checksDurability()) return;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponOf(*entry))
            weapon->updateDurabilityAmountState();
    // Shields depend on the block switch alone. With attack checks on and block checks off,
    // weapons are updated and shields are not.
    if (!checksDurabilityOnBlock()) return;
    for (const Shared<shieldGrabbedInfo>& shield : shieldGrabbedInfoList)
        if (shield->mainMeleeShieldObjectSystem) shield->mainMeleeShieldObjectSystem->updateDurabilityAmountState();
}

void meleeWeaponsGrabbedManager::updateDurabilityAmountStateOnObjectByName(const std::string& weaponName) {
    if (!checksDurability()) return;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        // An entry with the name but no stored object is passed over, so a later entry of the same
        // name can still match. The first one with an object ends the search, even if it lacks the
        // melee component.
        if (entry->Name != weaponName || !entry->weaponStored) continue;
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponOf(*entry))
            weapon->updateDurabilityAmountState();
        return;
    }
}

float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectByName(const std::string& weaponName) {
    // The answer -1 means there is no value: durability checks are off, or no entry with this name
    // has a melee weapon component.
    if (!checksDurability()) return -1;

    // A weapon that has just left the hand for the inventory answers once with what it had left.
    if (lastDroppeWeaponDurabilityStored) {
        // The flag is cleared before the names are compared, so any query that gets this far uses
        // up the stored value. While durability checks are off the method returns earlier and the
        // value is kept.
        lastDroppeWeaponDurabilityStored = false;
        if (lastDroppedWeaponName == weaponName) return lastDroppedWeaponDurabilityValue;
    }
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList)
        if (entry->Name == weaponName)
            if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponOf(*entry))
                return weapon->getDurabilityAmount();
    return -1;
}

namespace {

Ref<meleeShieldObjectSystem> shieldByName(const List<Shared<meleeWeaponsGrabbedManager::shieldGrabbedInfo>>& shields,
                                          const std::string& shieldName) {
    // Records without an object or a shield component are skipped, so a result that is not null
    // can be used directly.
    for (const Shared<meleeWeaponsGrabbedManager::shieldGrabbedInfo>& shield : shields)
        if (shield->Name == shieldName && shield->shieldStored && shield->mainMeleeShieldObjectSystem)
            return shield->mainMeleeShieldObjectSystem;
    return nullptr;
}

}  // namespace

float meleeWeaponsGrabbedManager::getDurabilityAmountStateOnObjectShieldByName(const std::string& weaponName) {
    if (!checksDurabilityOnBlock()) return -1;
    const Ref<meleeShieldObjectSystem> shield = shieldByName(shieldGrabbedInfoList, weaponName);
    // Same convention as for weapons: -1 stands for no value.
    return shield ? shield->getDurabilityAmount() : -1;
}

void meleeWeaponsGrabbedManager::initializeDurabilityValue(float newAmount, const std::string& weaponName) {
    if (!checksDurability()) return;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        if (entry->Name != weaponName || !entry->weaponStored) continue;
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponOf(*entry))
            weapon->initializeDurabilityValue(newAmount);
        // One weapon at most receives the amount, even when several entries share the name.
        return;
    }
}

void meleeWeaponsGrabbedManager::initializeDurabilityValueOnShield(float newAmount, const std::string& shieldName) {
    if (!checksDurabilityOnBlock()) return;
    if (const Ref<meleeShieldObjectSystem> shield = shieldByName(shieldGrabbedInfoList, shieldName))
        shield->initializeDurabilityValue(newAmount);
}

void meleeWeaponsGrabbedManager::repairObjectFully(const std::string& weaponName) {
    if (!checksDurability()) return;
    for (const Shared<meleeWeaponGrabbedInfo>& entry : meleeWeaponGrabbedInfoList) {
        if (entry->Name != weaponName || !entry->weaponStored) continue;
        if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon = weaponOf(*entry)) weapon->repairObjectFully();
        return;
    }
}

void meleeWeaponsGrabbedManager::repairObjectShieldFully(const std::string& weaponName) {
    if (!checksDurabilityOnBlock()) return;
    if (const Ref<meleeShieldObjectSystem> shield = shieldByName(shieldGrabbedInfoList, weaponName))
        shield->repairObjectFully();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentWeapon() {
    // The weapon comes from the melee system, not from the entry list, so what is in the hand
    // breaks whatever its name.
    if (!meleeWeaponsGrabbedManagerActive || !mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return;
    if (!checksDurability()) return;
    if (const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
            mainGrabbedObjectMeleeAttackSystem->getCurrentGrabPhysicalObjectMeleeAttackSystem())
        weapon->breakFullDurabilityOnCurrentWeapon();
}

void meleeWeaponsGrabbedManager::breakFullDurabilityOnCurrentShield() {
    // Something must be carried in the hand here as well, even though it is the shield that
    // breaks.
    if (!meleeWeaponsGrabbedManagerActive || !mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) return;
    if (!checksDurabilityOnBlock() || !currentShieldGrabbedInfo) return;
    if (currentShieldGrabbedInfo->mainMeleeShieldObjectSystem)
        currentShieldGrabbedInfo->mainMeleeShieldObjectSystem->breakFullDurabilityOnCurrentWeapon();
}

bool meleeWeaponsGrabbedManager::checkDurabilityOnBlockWithShield(float extraMultiplier) {
    // No durability switch is tested here. Without a current shield or its component the answer is
    // false; otherwise the shield decides and its result is passed on.
    if (!currentShieldGrabbedInfo || !currentShieldGrabbedInfo->mainMeleeShieldObjectSystem) return false;
    return currentShieldGrabbedInfo->mainMeleeShieldObjectSystem->checkDurabilityOnBlockWithShield(extraMultiplier);
}

}  // namespace Velmora
