/*
 * Moves weapons into and out of a character's ownership, puts held weapons away without a keep
 * animation step, and registers new weapon objects. A weapon taken singly first pushes out the
 * owned weapon in its sub-pocket: pickWeapon drops that one, equipWeapon unequips it. Both then
 * mark the new weapon as owned and let flags decide whether it is stored, made current or drawn.
 * The methods share the current weapon, the right and left weapons of a pair, and the carrying and
 * aiming flags. Several steps clear these, so code that needs the earlier state copies it first.
 */
#include <algorithm>
#include <cctype>

#include "engine/Animation/Animator.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Player/usingDevicesSystem.h"
#include "framework/Vehicles/launchTrayectory.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"
#include "framework/Weapons/weaponAttachmentSystem.h"
#include "framework/Weapons/weaponListManager.h"
#include "framework/Weapons/weaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

// Changes only its own copy, so the names stored on the weapons keep their letter case. The lambda
// takes unsigned char because std::tolower must not be given a negative value.
std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// Weapons are searched this many key numbers ahead for one with ammunition.
constexpr int keysToSearchForAmmo = 100;

}  // namespace

// Lookups

Ref<playerWeaponSystem> playerWeaponsManager::getWeaponSystemByName(const std::string& weaponName) {
    // The result is empty for an unknown name, and also when the weapon found has no
    // weaponSystemManager, so callers can't tell the two apart.
    const Ref<IKWeaponSystem> weapon = getIKWeaponSystem(weaponName);
    return weapon ? weapon->weaponSystemManager : Ref<playerWeaponSystem>{};
}

// Finds listed weapons whether or not they are owned; callers that care must check weaponEnabled
// themselves.
Ref<IKWeaponSystem> playerWeaponsManager::getIKWeaponSystem(const std::string& weaponName) {
    const int index = getWeaponIndexByName(weaponName);
    return index < 0 ? Ref<IKWeaponSystem>{} : weaponsList[index];
}

// Letter case matters here, unlike in pickWeapon. The first of several equal names wins and -1
// means not found. The loop asks the list for its size, so it doesn't depend on weaponListCount
// being up to date.
int playerWeaponsManager::getWeaponIndexByName(const std::string& weaponName) {
    for (int index = 0; index < int(weaponsList.count()); index++)
        if (weaponsList[index]->getWeaponSystemName() == weaponName) return index;
    return -1;
}

int playerWeaponsManager::getNumberOfWeaponsAvailable() {
    int owned = 0;
    for (const Ref<IKWeaponSystem>& weapon : weaponsList)
        if (weapon->weaponEnabled) owned++;
    return owned;
}

// The names of the pair count only while usingDualWeapon is set, so names left in those fields
// after a pair has ended don't give true.
bool playerWeaponsManager::isPlayerUsingWeapon(const std::string& weaponName) {
    if (weaponName == currentWeaponName) return true;
    return usingDualWeapon && (weaponName == currentRighWeaponName || weaponName == currentLeftWeaponName);
}

bool playerWeaponsManager::anyWeaponOwned() {
    return getNumberOfWeaponsAvailable() > 0;
}

// Holster pockets

playerWeaponsManager::weaponListOnPocket* playerWeaponsManager::findSubPocketOf(const Ref<SceneObject>& weaponObject) {
    // The first pocket with a hit decides, but inside that pocket the last sub-pocket holding the
    // weapon wins, since the inner loop runs on. The pointer leads into the pocket's own list, so
    // don't keep it across changes to that list. Null means the weapon is in no sub-pocket.
    for (weaponPocket& pocket : weaponPocketList) {
        weaponListOnPocket* found = nullptr;
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            if (subPocket.weaponList.contains(weaponObject)) found = &subPocket;
        if (found) return found;
    }
    return nullptr;
}

// Empty entries and objects without an IKWeaponSystem are passed over, and the first owned weapon
// in list order is returned. Both callers ask before they enable the new weapon, so the answer is
// a rival in the sub-pocket and not the new weapon itself.
Ref<IKWeaponSystem> playerWeaponsManager::findOwnedWeaponOnSubPocket(const weaponListOnPocket& subPocket) {
    for (const Ref<SceneObject>& weaponObject : subPocket.weaponList) {
        if (!weaponObject) continue;
        const Ref<IKWeaponSystem> weapon = weaponObject->getComponent<IKWeaponSystem>();
        if (weapon && weapon->weaponEnabled) return weapon;
    }
    return {};
}

void playerWeaponsManager::addWeaponToPocketByPrefab(const std::string& weaponName, Ref<SceneObject> weaponObject) {
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            for (Ref<SceneObject>& entry : subPocket.weaponList)
                if (entry && entry->name() == weaponName) {
                    // The entry is a reference into the list, so this replaces the stored object
                    // in place and keeps its position. Matching is by object name, only the first
                    // match is replaced, and without a match nothing is added.
                    entry = weaponObject;
                    return;
                }
}

void playerWeaponsManager::addWeaponToSamePocket(const std::string& newWeaponName, const std::string& weaponName) {
    Log::info("Adding weapon  {} to same pocket as {}", newWeaponName, weaponName);
    const Ref<IKWeaponSystem> other = getIKWeaponSystem(weaponName);
    // Sub-pockets store scene objects, not weapon components, so the weapon's object is what has
    // to be looked up. Both names must belong to weapons already in weaponsList.
    weaponListOnPocket* subPocket = other ? findSubPocketOf(Ref(other->object())) : nullptr;
    if (!subPocket) {
        Log::info("WARNING: Pocket of weapon {} hasn't been found", weaponName);
        return;
    }
    const Ref<IKWeaponSystem> newWeapon = getIKWeaponSystem(newWeaponName);
    if (!newWeapon) {
        Log::info("WARNING: Weapon {} not found on weapon list", newWeaponName);
        return;
    }
    subPocket->weaponList.add(Ref(newWeapon->object()));
    Log::info("Weapon {} added to pocket {}", newWeaponName, subPocket->Name);
}

// The test is made per sub-pocket: two weapons in different sub-pockets of one pocket give false.
// It also gives false when either name isn't in the weapon list.
bool playerWeaponsManager::checkIfWeaponIsOnSamePocket(const std::string& firstWeaponName,
                                                       const std::string& secondWeaponName) {
    const Ref<IKWeaponSystem> first = getIKWeaponSystem(firstWeaponName);
    const Ref<IKWeaponSystem> second = getIKWeaponSystem(secondWeaponName);
    if (!first || !second) return false;
    for (const weaponPocket& pocket : weaponPocketList)
        for (const weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            if (subPocket.weaponList.contains(Ref(first->object())) &&
                subPocket.weaponList.contains(Ref(second->object())))
                return true;
    return false;
}

// Only the weapon entries go; the pockets and sub-pockets stay and can be filled again.
void playerWeaponsManager::removeAllWeaponsFromPocketList() {
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList) subPocket.weaponList.clear();
}

// Runs from the back so that a removal doesn't shift entries still to be visited. With [A, null,
// null, B], index 2 goes first, then index 1, and A and B remain in order.
void playerWeaponsManager::removeAllNullWeaponsFromPocketList() {
    for (weaponPocket& pocket : weaponPocketList)
        for (weaponListOnPocket& subPocket : pocket.weaponOnPocketList)
            for (int index = int(subPocket.weaponList.count()) - 1; index >= 0; index--)
                if (!subPocket.weaponList[index]) subPocket.weaponList.removeAt(index);
}

// Taking a weapon from a pickup

void playerWeaponsManager::takeOwnership(IKWeaponSystem& weapon) {
    // Hand targets and weights are zeroed before the weapon is enabled, so a weapon that is owned
    // but not drawn doesn't pull on the hands.
    weapon.setHandsIKTargetValue(0, 0);
    weapon.setIKWeight(0, 0);
    weapon.setWeaponEnabledState(true);
}

// The inventory is told last, when the weapon is already disabled and no longer current. The held
// state of the character isn't touched here, so a weapon in the hands has to be put away with
// disableCurrentWeapon before this call, as equipWeapon and unequipWeapon do.
void playerWeaponsManager::giveUpOwnership(IKWeaponSystem& weapon) {
    weapon.setWeaponEnabledState(false);
    weapon.setCurrentWeaponState(false);
    weapon.enableOrDisableWeaponMesh(false);
    if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weapon.getWeaponSystemName());
}

// True means the weapon is owned on return, including when it was owned before. False means that
// no listed weapon has the name or that the rival in its sub-pocket couldn't be dropped. Letter
// case is ignored, so "Rifle" finds "rifle".
bool playerWeaponsManager::pickWeapon(const std::string& weaponName) {
    const std::string wanted = lowerCased(weaponName);
    Ref<IKWeaponSystem> newWeapon;
    int newIndex = -1;
    for (int index = 0; index < int(weaponsList.count()); index++)
        if (lowerCased(weaponsList[index]->getWeaponSystemName()) == wanted) {
            newWeapon = weaponsList[index];
            newIndex = index;
            break;
        }
    if (!newWeapon) return false;
    if (newWeapon->weaponEnabled) return true;

    // Taken before the sub-pocket is dealt with, because dropping a weapon can change both the
    // carrying flags and the current weapon, and the choices further down depend on the state at
    // the moment of the pick.
    const bool wasCarrying = carryingWeaponInFirstPerson || carryingWeaponInThirdPerson;
    const Ref<IKWeaponSystem> priorWeapon = currentIKWeapon;

    bool conflictHandled = false;
    if (const weaponListOnPocket* subPocket = findSubPocketOf(Ref(newWeapon->object()))) {
        // This is a member and is overwritten on each pick that finds a sub-pocket, even with an
        // empty result. The end of the method compares it with the weapon held before.
        IKWeaponToDrop = findOwnedWeaponOnSubPocket(*subPocket);
        if (IKWeaponToDrop) {
            conflictHandled = true;
            bool dropped = false;
            // A weapon that may not be dropped refuses before anything moves.
            const bool mayDrop = IKWeaponToDrop->canBeDropped;
            // Three cases: the rival is in the hands, it is selected but not in the hands, or it
            // is merely stored. The first and last remember the current weapon and select it again
            // after the drop, so that dropping the rival doesn't decide what is current.
            if (IKWeaponToDrop->carrying) {
                currentIKWeaponBeforeCheckPockets = currentIKWeapon;
                dropped = mayDrop && dropCurrentWeapon(IKWeaponToDrop, false, setWeaponWhenPicked, false, false);
                if (dropped) setWeaponByElement(currentIKWeaponBeforeCheckPockets);
            } else if (IKWeaponToDrop->currentWeapon) {
                dropped = mayDrop && dropCurrentWeapon(IKWeaponToDrop, false, false, false, false);
                if (dropped && currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
            } else {
                currentIKWeaponBeforeCheckPockets = currentIKWeapon;
                const bool changeToNext = !carryingWeaponInFirstPerson && !carryingWeaponInThirdPerson;
                dropped = mayDrop && dropCurrentWeapon(IKWeaponToDrop, false, changeToNext, false, false);
                if (dropped) setWeaponByElement(currentIKWeaponBeforeCheckPockets);
            }
            // Reached when the rival may not be dropped or when dropCurrentWeapon reports failure.
            // Returning here, ahead of takeOwnership, leaves the new weapon unowned. The message
            // starts with the rival's name, not with the name of the weapon wanted.
            if (!dropped) {
                const std::string message = IKWeaponToDrop->getWeaponSystemName() + " " + cantPickWeaponMessage;
                showObjectMessage(message, weaponMessageDuration, weaponsMessageWindow);
                return false;
            }
        }
    }

    // Must be read before takeOwnership: afterwards the new weapon itself would count and the
    // answer would be true on every pick.
    const bool hadWeapons = anyWeaponOwned();
    takeOwnership(*newWeapon);
    if (isThirdPersonView) newWeapon->enableOrDisableWeaponMesh(true);
    getCurrentWeaponRotation(newWeapon);
    anyWeaponAvailable = checkIfWeaponsAvailable();

    if (setWeaponWhenPicked) {
        setWeaponByElement(newWeapon);
        // With weapons mode off the new weapon becomes the current one, but nothing is drawn.
        if (!weaponsModeActive) {
            setWeaponByElement(newWeapon);
            return true;
        }
        // A change starts from the weapon in the hands, so the previous weapon is made current
        // again and the new one is named through choosedWeapon, an index into weaponsList. Quick
        // draw in third person begins with a direct call; otherwise changingWeapon is raised as a
        // request.
        if (wasCarrying) {
            setWeaponByElement(priorWeapon);
            if (priorWeapon) priorWeapon->setCurrentWeaponState(false);
            choosedWeapon = newIndex;
            keepingWeapon = false;
            if (useQuickDrawWeapon && isThirdPersonView)
                quicChangeWeaponThirdPersonAction();
            else
                changingWeapon = true;
            return true;
        }
        if (hadWeapons) {
            newWeapon->setCurrentWeaponState(true);
            if (!conflictHandled) setWeaponByElement(newWeapon);
        }
        drawOrKeepWeapon(true);
        return true;
    }

    // While another weapon is carried, the new one is only stored: holding A and picking B from
    // another sub-pocket leaves A current. If the weapon just dropped was the one held, B takes
    // its place and both carrying flags are cleared, since the hands are empty.
    if (!(wasCarrying && hadWeapons)) {
        setWeaponByElement(newWeapon);
    } else if (conflictHandled && IKWeaponToDrop == priorWeapon) {
        setWeaponByElement(newWeapon);
        carryingWeaponInThirdPerson = false;
        carryingWeaponInFirstPerson = false;
    }
    return true;
}

// Equipping and unequipping for the inventory

Ref<IKWeaponSystem> playerWeaponsManager::equipWeapon(const std::string& weaponName, bool initializingInventory,
                                                      bool equippingDualWeapon, const std::string& rightWeaponName,
                                                      const std::string& lefWeaponName) {
    checkTypeView();
    // Must come before the index lookup, so that a weapon which this call adds to the list can be
    // found by name.
    if (useUsableWeaponPrefabInfoList) instantiateWeaponInRunTime(weaponName);
    const int newIndex = getWeaponIndexByName(weaponName);
    if (newIndex < 0) return {};
    const Ref<IKWeaponSystem> newWeapon = weaponsList[newIndex];
    // An owned weapon needs no more work unless it is to join a pair; then it has to go on to the
    // code that assigns the hands.
    if (newWeapon->weaponEnabled && !equippingDualWeapon) return newWeapon;

    if (showDebugLog && !initializingInventory) {
        if (equippingDualWeapon)
            Log::info("equip dual weapons: {} and {}", rightWeaponName, lefWeaponName);
        else
            Log::info("equip single weapon: {}", weaponName);
    }

    // Saved now because disableCurrentWeapon, called below for a held rival, clears the carrying
    // flags. Later branches must know what was in the hands when the call began.
    const bool wasCarrying = carryingWeaponInFirstPerson || carryingWeaponInThirdPerson;
    const Ref<IKWeaponSystem> priorWeapon = currentIKWeapon;
    bool conflictHandled = false;
    bool removedFromHeldPair = false;

    // Pairs skip the sub-pocket rule, so two weapons from one sub-pocket can be equipped together.
    if (!equippingDualWeapon) {
        const weaponListOnPocket* subPocket = findSubPocketOf(Ref(newWeapon->object()));
        const Ref<IKWeaponSystem> owned = subPocket ? findOwnedWeaponOnSubPocket(*subPocket) : Ref<IKWeaponSystem>{};
        if (owned) {
            conflictHandled = true;
            IKWeaponToDrop = owned;
            if (showDebugLog)
                Log::info("{} is on the same pocket as {} so it will be unequipped", owned->object().name(),
                          weaponName);
            if (usingDualWeapon) {
                // disableCurrentWeapon works only on the current weapon, so the half of the pair
                // that has to go is made current first. The list holds copies of the references,
                // which keeps it unaffected by the assignments inside the loop.
                for (const auto& [handling, firing] : {std::pair{currentRightIKWeapon, currentRightWeaponSystem},
                                                       std::pair{currentLeftIkWeapon, currentLeftWeaponSystem}}) {
                    if (handling != owned) continue;
                    currentIKWeapon = handling;
                    currentWeaponSystem = firing;
                    disableCurrentWeapon();
                }
                currentIKWeaponLocated = bool(currentIKWeapon);
            } else if (owned == priorWeapon) {
                disableCurrentWeapon();
            }
            giveUpOwnership(*owned);
            if (owned->weaponConfiguredAsDualWeapon) {
                // Copied before the link is cleared, because the partner can only be found through
                // this name and clearDualConfiguration replaces it with an empty one.
                const std::string partnerName = owned->linkedDualWeaponName;
                if (showDebugLog)
                    Log::info("{} was configured as dual weapon with {}", owned->object().name(), partnerName);
                clearDualConfiguration(owned);
                clearDualConfiguration(getIKWeaponSystem(partnerName));
                if (storePickedWeaponsOnInventory && playerInventoryManager) {
                    playerInventoryManager->updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(partnerName);
                    updateCurrentChoosedDualWeaponIndex();
                }
                const std::string& objectName = owned->object().name();
                // disableCurrentWeapon leaves usingDualWeapon as it was, so a pair that has just
                // lost one weapon is still recognised here. The flag steers the later steps that
                // move from the pair to a single weapon.
                if (usingDualWeapon && (objectName == currentRighWeaponName || objectName == currentLeftWeaponName)) {
                    removedFromHeldPair = true;
                    if (showDebugLog) Log::info("carrying the weapon to remove {} as dual weapon", objectName);
                }
            }
        }
    }

    // Counted after the rival was given up and before the new weapon is enabled. If A was the only
    // weapon and B replaces it from the same sub-pocket, this is false although wasCarrying may be
    // true.
    const bool hadWeapons = anyWeaponOwned();
    takeOwnership(*newWeapon);
    if (initializingInventory) checkTypeView();
    // In third person a weapon kept on the body can be visible, unless it is set to be hidden
    // there. In first person the mesh is touched only while the inventory is being set up.
    if (isThirdPersonView) {
        if (drawWeaponWhenPicked && !newWeapon->hideWeaponIfKeptInThirdPerson)
            newWeapon->enableOrDisableWeaponMesh(true);
    } else if (initializingInventory) {
        newWeapon->enableOrDisableWeaponMesh(false);
    }
    // All three conditions are needed: the option is on, the weapon comes from a pickup, and
    // something was carried. The new weapon is then owned, but the one in the hands stays.
    const bool keepHeldWeapon =
        drawPickedWeaponOnlyItNotPreviousWeaponEquipped && equippingPickedWeaponActive && wasCarrying;
    if (drawWeaponWhenPicked && !keepHeldWeapon) getCurrentWeaponRotation(newWeapon);
    anyWeaponAvailable = checkIfWeaponsAvailable();

    // Path without a weapon change: taken while the inventory is being set up, or when neither
    // changing nor drawing is wanted. If something is carried and another weapon was owned, the
    // hands are left alone.
    if ((!changeToNextWeaponWhenEquipped && !drawWeaponWhenPicked) || initializingInventory) {
        if (wasCarrying && hadWeapons) return newWeapon;
        if (!equippingDualWeapon) {
            setWeaponByElement(newWeapon);
            if (!wasCarrying && drawPickedWeaponOnlyItNotPreviousWeaponEquipped) drawOrKeepWeapon(true);
            return newWeapon;
        }
        // The old pair is released while the two references still point to it; the assignments
        // below replace them.
        clearDualConfiguration(currentRightIKWeapon);
        clearDualConfiguration(currentLeftIkWeapon);
        currentRighWeaponName = rightWeaponName;
        currentLeftWeaponName = lefWeaponName;
        setCurrentRightIkWeaponByName(rightWeaponName);
        setCurrentLeftIKWeaponByName(lefWeaponName);
        // Each weapon is given the name of the other. For right "A" and left "B", A is linked to
        // "B" and B to "A", which lets either one lead to its partner when the pair is taken
        // apart.
        if (const Ref<IKWeaponSystem> right = getIKWeaponSystem(rightWeaponName))
            right->setWeaponConfiguredAsDualWeaponState(true, lefWeaponName);
        if (const Ref<IKWeaponSystem> left = getIKWeaponSystem(lefWeaponName))
            left->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
        return newWeapon;
    }

    if (keepHeldWeapon && priorWeapon != newWeapon) return newWeapon;
    if (!equippingDualWeapon && !removedFromHeldPair) setWeaponByElement(newWeapon);

    // With weapons mode off, a single weapon only becomes current, while a pair is returned
    // without changeDualWeapons being called.
    if (!weaponsModeActive) {
        if (!equippingDualWeapon) setWeaponByElement(newWeapon);
        return newWeapon;
    }
    if (equippingDualWeapon) {
        equippingDualWeaponsFromInventoryMenu = true;
        // The comparison uses the hands as they are before changeDualWeapons runs. A weapon that
        // already belongs to that pair keeps its current state; any other previous weapon is
        // deselected.
        if (priorWeapon && priorWeapon != currentRightIKWeapon && priorWeapon != currentLeftIkWeapon)
            priorWeapon->setCurrentWeaponState(false);
        changeDualWeapons(rightWeaponName, lefWeaponName);
    } else if (!wasCarrying) {
        newWeapon->setCurrentWeaponState(true);
        if (hadWeapons && !conflictHandled) setWeaponByElement(newWeapon);
        drawOrKeepWeapon(true);
    } else if (usingDualWeapon) {
        if (showDebugLog) Log::info("previously using dual weapons");
        // IKWeaponToDrop is the half removed in the sub-pocket step. Its hand targets and weights
        // are zeroed and both halves lose their pair settings, so that changeSingleWeapon begins
        // with no weapon still configured as part of a pair.
        if (removedFromHeldPair) {
            IKWeaponToDrop->setHandsIKTargetValue(0, 0);
            IKWeaponToDrop->setIKWeight(0, 0);
            clearDualConfiguration(currentRightIKWeapon);
            clearDualConfiguration(currentLeftIkWeapon);
        }
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = weaponName;
        changeSingleWeapon(weaponName);
    } else {
        // The sub-pocket step and setWeaponByElement above may have moved the selection, so the
        // weapon held at the start is made current again. It is what the change leaves, and
        // choosedWeapon is the list index it goes to.
        setWeaponByElement(priorWeapon);
        if (priorWeapon) priorWeapon->setCurrentWeaponState(false);
        choosedWeapon = newIndex;
        keepingWeapon = false;
        if (useQuickDrawWeapon && isThirdPersonView)
            quicChangeWeaponThirdPersonAction();
        else
            changingWeapon = true;
    }
    return newWeapon;
}

// Accepts an empty reference, so a failed lookup can be passed straight in. Only one side is
// cleared, which is why both partners need a call; usingDualWeapon and the references to the two
// hands stay as they are.
void playerWeaponsManager::clearDualConfiguration(const Ref<IKWeaponSystem>& weapon) {
    if (!weapon) return;
    weapon->setWeaponConfiguredAsDualWeaponState(false, "");
    weapon->setUsingDualWeaponState(false);
}

void playerWeaponsManager::unequipWeapon(const std::string& weaponName, bool unequippingDualWeapon,
                                         bool equipSingleWeaponDirectlyIfUsed) {
    const int index = getWeaponIndexByName(weaponName);
    if (index < 0) return;
    const Ref<IKWeaponSystem> weapon = weaponsList[index];
    // A weapon that isn't owned has nothing to put away, so only the inventory is told, which
    // brings its equipped mark into line.
    if (!weapon->weaponEnabled) {
        if (playerInventoryManager) playerInventoryManager->unEquipObjectByName(weaponName);
        return;
    }

    // The half that stays is the right weapon unless that is the one removed. With right "A" and
    // left "B", unequipping "A" keeps "B" and unequipping "B" keeps "A". Outside logging, the name
    // is used only when a held pair is taken apart.
    std::string keepName = currentRighWeaponName;
    if (weaponName == currentRighWeaponName) {
        keepName = currentLeftWeaponName;
        setRightWeaponAsCurrentSingleWeapon = false;
        if (showDebugLog)
            Log::info("dual right weapon {} is the same to unequip, setting {} as the one to keep as single",
                      currentRighWeaponName, currentLeftWeaponName);
    }
    if (showDebugLog) {
        if (unequippingDualWeapon)
            Log::info("Unequipping Dual Weapon: {} to leave equipped {}", weaponName, keepName);
        else
            Log::info("Unequipping Single Weapon: {}", weaponName);
    }

    bool wasHeld = false;
    // The weapon has to be made current before disableCurrentWeapon, which acts on nothing else.
    // Without a pair, wasHeld also becomes true for a weapon that is selected but not carried;
    // disableCurrentWeapon then returns at once.
    if (usingDualWeapon) {
        const bool right = weapon == currentRightIKWeapon;
        const bool left = weapon == currentLeftIkWeapon;
        if (showDebugLog && (right || left))
            Log::info("setting {}  as the current weapon to disable", weapon->getWeaponSystemName());
        currentIKWeapon = weapon;
        currentWeaponSystem = weapon->weaponSystemManager;
        disableCurrentWeapon();
        wasHeld = right || left;
    } else if (weapon == currentIKWeapon) {
        wasHeld = true;
        disableCurrentWeapon();
    }

    // Comes after the weapon has been put away, since disableCurrentWeapon works with the carrying
    // flags and the current weapon, and giveUpOwnership marks the weapon as not current and hides
    // its mesh.
    giveUpOwnership(*weapon);
    weapon->setHandsIKTargetValue(0, 0);
    weapon->setIKWeight(0, 0);

    if (!unequippingDualWeapon) {
        const bool anyOwned = anyWeaponOwned();
        // The search for a successor comes after ownership was given up, so the removed weapon is
        // no longer marked as enabled. It runs only if the removed weapon was held and others
        // remain; weaponChanged follows only when one was found.
        if (anyOwned && wasHeld && setNextWeaponAvailableToIndex(index)) {
            weaponChanged();
            if (currentWeaponSystem) chooseDualWeaponIndex = currentWeaponSystem->getWeaponNumberKey();
        }
        if (!anyOwned) {
            if (playerInventoryManager) playerInventoryManager->disableCurrentlySelectedIcon();
            return;
        }
        // The successor is drawn only into empty hands. When one half of a pair was put away,
        // disableCurrentWeapon may have raised a carrying flag again for the other half, and then
        // nothing is drawn here.
        if (changeToNextWeaponWhenUnequipped && weaponsModeActive && wasHeld && !carryingWeaponInThirdPerson &&
            !carryingWeaponInFirstPerson)
            drawOrKeepWeapon(true);
        return;
    }
    if (!weaponsModeActive) return;

    // A pair that isn't in the hands only needs its link removed on both sides. The partner's name
    // is copied first because clearing the weapon also clears the link.
    if (!wasHeld) {
        if (showDebugLog) Log::info("not carrying current dual weapons to unequip {}", weaponName);
        const std::string partnerName = weapon->linkedDualWeaponName;
        clearDualConfiguration(weapon);
        clearDualConfiguration(getIKWeaponSystem(partnerName));
        return;
    }
    if (showDebugLog) Log::info("carrying current dual weapons to unequip {}", weaponName);
    usingDualWeaponsPreviously = true;
    // disableCurrentDualWeapon returns at once if neither flag is set, and the earlier
    // disableCurrentWeapon call may have cleared them. Setting both makes it put the weapons away
    // for third and first person alike.
    carryingWeaponInThirdPerson = true;
    carryingWeaponInFirstPerson = true;
    disableCurrentDualWeapon();
    carryingWeaponInThirdPerson = false;
    carryingWeaponInFirstPerson = false;
    disableCurrentWeapon();
    for (const Ref<IKWeaponSystem>& held : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!held) continue;
        clearDualConfiguration(held);
        held->disablingDualWeapon = false;
        held->disableWeaponConfiguredAsDualWeaponPreviously();
    }
    // The remaining weapon is marked as not owned for now. If it stayed enabled, equipWeapon would
    // return at its check for owned weapons and the weapon would not be set up again as a single
    // one.
    if (const Ref<IKWeaponSystem> kept = getIKWeaponSystem(keepName)) {
        kept->setWeaponEnabledState(false);
        kept->setCurrentWeaponState(false);
        kept->enableOrDisableWeaponMesh(false);
    }
    if (playerInventoryManager) playerInventoryManager->activatingDualWeaponSlot = false;
    // Either the remaining weapon is equipped right away, or its name is stored with a flag until
    // checkEquipSingleWeaponAfterRemovingDualWeapon is called.
    if (equipSingleWeaponDirectlyIfUsed) {
        if (playerInventoryManager) playerInventoryManager->equipObjectByNameWithoutCheckIfEquipped(keepName);
    } else {
        equipSingleWeaponAfterRemovingDualWeaponActive = true;
        weaponNameToEquipAfterRemovingDualWeapon = keepName;
    }
}

// Works once per request: flag and name are cleared on every call, so a second call does nothing.
// The name is cleared after the inventory call because that call still needs it.
void playerWeaponsManager::checkEquipSingleWeaponAfterRemovingDualWeapon() {
    if (equipSingleWeaponAfterRemovingDualWeaponActive && playerInventoryManager)
        playerInventoryManager->equipObjectByNameWithoutCheckIfEquipped(weaponNameToEquipAfterRemovingDualWeapon);
    equipSingleWeaponAfterRemovingDualWeaponActive = false;
    weaponNameToEquipAfterRemovingDualWeapon.clear();
}

// Read by equipWeapon to decide whether the held weapon stays in the hands, so it has to be set
// before that call. Nothing in equipWeapon resets it.
void playerWeaponsManager::setEquippingPickedWeaponActiveState(bool state) {
    equippingPickedWeaponActive = state;
}

// Adding a weapon object while playing

void playerWeaponsManager::addWeaponToListInRunTime(Ref<SceneObject> newWeaponObject, bool showDebugInfo,
                                                    bool addingOnRunTime, bool weaponEnabledState) {
    // Works in two modes. With addingOnRunTime the object serves as a template and a new instance
    // is made under weaponsParent; otherwise the given object itself is registered. An object
    // without an IKWeaponSystem isn't added to the list.
    if (!newWeaponObject) return;
    const bool logging = showDebugLog || showDebugInfo;
    Ref<SceneObject> weaponObject = newWeaponObject;
    if (addingOnRunTime) {
        getAnimatorElements(false);
        const Transform& character = transform();
        weaponObject = instantiate(newWeaponObject, character.position(), character.rotation(), weaponsParent);
        // Puts the instance exactly on its parent's origin, replacing the character's position and
        // rotation that were passed to instantiate.
        weaponObject->transform().setLocalPose(Vec3{}, Quat::identity);
    } else {
        getAnimatorElements(true);
    }
    const Ref<IKWeaponSystem> handling = weaponObject->getComponent<IKWeaponSystem>();
    if (!handling) return;
    const Ref<playerWeaponSystem> firing = handling->weaponSystemManager;
    const Ref<SceneObject> cameraObject = playerCameraManager ? Ref(playerCameraManager->object()) : Ref<SceneObject>{};

    handling->player = Ref(object());
    if (firing) firing->setCharacter(Ref(object()), cameraObject);
    handling->setHandTransform(rightHandTransform, leftHandTransform, rightHandMountPoint, leftHandMountPoint);
    if (firing) {
        if (logging) {
            Log::info("Warning: Assign weapon parent into PlayerWeaponSystem inspector of the weapon: {}",
                      firing->getWeaponSystemName());
            if (temporalWeaponsParent)
                Log::info("{} Assigned by default, change it in the player weapon system inspector",
                          temporalWeaponsParent->object().name());
            else
                Log::info(
                    "Parent not assigned or assigned by using Human Bones configuration. Check it in the "
                    "player weapon system inspector if there is any issue");
        }
        // The parent comes from getAnimatorElements, which is why that call is made at the top. It
        // may be empty, and is then passed on as it is.
        firing->setWeaponParent(temporalWeaponsParent, mainCharacterAnimator);
    }
    handling->setWeaponSystemManager();
    handling->checkWeaponBuilder();

    if (firing) {
        firing->getWeaponComponents();
        // Inactive children are included, so a part that is switched off at this moment also gets
        // its character and camera. The same holds for the mounted weapon systems below.
        if (const Ref<launchTrayectory> preview =
                weaponObject->getComponentInChildren<launchTrayectory>(Inactive::Include)) {
            preview->character = Ref(object());
            preview->mainCameraTransform = getMainCameraTransform();
        }
        firing->getWeaponComponents();
        for (const Ref<weaponSystem>& mounted :
             weaponObject->getComponentsInChildren<weaponSystem>(Inactive::Include)) {
            mounted->getWeaponComponents(Ref(*this));
            if (logging)
                Log::info("Weapon attachment {} found in weapon  {} updated", mounted->object().name(),
                          firing->getWeaponSystemName());
        }
    }
    if (const Ref<weaponAttachmentSystem> attachments =
            weaponObject->getComponentInChildren<weaponAttachmentSystem>(Inactive::Include))
        handling->setWeaponAttachmentSystem(attachments);
    else
        handling->removeAttachmentSystem();

    // The count is renewed right after the addition, because loops that run up to weaponListCount
    // would otherwise miss the new last entry.
    weaponsList.add(handling);
    updateWeaponListCount();

    if (addingOnRunTime) {
        // The weapon's mesh part waits at the keep position of the view.
        const Ref<SceneObject> parked = handling->weaponGameObject ? handling->weaponGameObject : weaponObject;
        Transform& mesh = parked->transform();
        if (isFirstPersonActive()) {
            if (const Ref<Transform> keep = handling->firstPersonWeaponInfo->keepPosition) {
                mesh.setParent(Ref(handling->transform()), Keep::LocalPose);
                mesh.setLocalPose(keep->localPosition(), keep->localRotation());
            }
        } else if (const Ref<Transform> keep = handling->thirdPersonWeaponInfo->keepPosition) {
            // Sharing the parent of the keep position puts both local poses in the same space, so
            // copying position and rotation lays the mesh exactly over it. Without a keep position
            // the mesh stays where it is.
            mesh.setParent(keep->parent(), Keep::LocalPose);
            mesh.setLocalPose(keep->localPosition(), keep->localRotation());
        }
        handling->setWeaponEnabledState(weaponEnabledState);
        // Replaces the template of the same name in its sub-pocket. findSubPocketOf compares
        // objects rather than names, so the new instance would not be found there otherwise.
        addWeaponToPocketByPrefab(weaponObject->name(), weaponObject);
        setWeaponsParent(isFirstPersonActive(), false, true);
        handling->initializeComponents();
        if (firing) firing->initializeComponents();
    } else if (usedByAI) {
        // Renumbers the whole list from 1 in list order. Entries without a weaponSystemManager get
        // no number and use none up: if the second of three lacks one, the others get 1 and 2.
        int key = 1;
        for (const Ref<IKWeaponSystem>& weapon : weaponsList)
            if (weapon->weaponSystemManager) weapon->weaponSystemManager->setNumberKey(key++);
    }
    if (logging) Log::info("\n\n");
}

// Results are kept after the first call, and force makes it look again. The animator is searched
// for under the first child and only then on the character itself. An assigned thirdPersonParent
// wins over any bone.
void playerWeaponsManager::getAnimatorElements(bool force) {
    if (animatorInfoAssigned && !force) return;
    const Transform& character = transform();
    Ref<Animator> animator;
    if (character.childCount() > 0) animator = character.child(0).object().getComponentInChildren<Animator>();
    if (!animator) animator = object().getComponent<Animator>();
    mainCharacterAnimator = animator;
    temporalWeaponsParent = thirdPersonParent;
    if (!temporalWeaponsParent && animator) {
        chest = animator->bone(HumanBone::Chest);
        spine = animator->bone(HumanBone::Spine);
        temporalWeaponsParent = chest;
        if (!temporalWeaponsParent) {
            // Fallback for a skeleton without a chest bone: start two levels above the head and go
            // one further up, unless that next bone is missing or is the spine. With spine, X,
            // neck, head, the result is X; with spine, Y, X, neck, head, it is Y.
            if (const Ref<Transform> head = animator->bone(HumanBone::Head)) {
                const Ref<Transform> grandparent = head->parent() ? head->parent()->parent() : Ref<Transform>{};
                temporalWeaponsParent = grandparent;
                if (grandparent && grandparent->parent() && grandparent->parent() != spine)
                    temporalWeaponsParent = grandparent->parent();
            }
        }
    }
    animatorInfoAssigned = true;
}

// Assigning the hands of a pair

void playerWeaponsManager::setCurrentRightIkWeaponByName(const std::string& weaponName) {
    // Only owned weapons can be put in the hand, and a name without a match leaves the hand as it
    // was. The former weapon is deselected before its reference is replaced. The loop doesn't stop
    // at a match, so the last of several equal names stays.
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentRightIKWeapon) currentRightIKWeapon->setCurrentWeaponState(false);
        currentRightIKWeapon = weapon;
        currentRightWeaponSystem = weapon->weaponSystemManager;
    }
}

// Same rules as for the right hand. The two methods don't compare hands, so the caller has to pass
// different names.
void playerWeaponsManager::setCurrentLeftIKWeaponByName(const std::string& weaponName) {
    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (currentLeftIkWeapon) currentLeftIkWeapon->setCurrentWeaponState(false);
        currentLeftIkWeapon = weapon;
        currentLeftWeaponSystem = weapon->weaponSystemManager;
    }
}

// Clears the pair state on both weapons, the list manager and the hand IK. The references to the
// two weapons are kept on purpose of later steps: unequipWeapon still goes through them after this
// has run.
void playerWeaponsManager::disableDualWeaponStateOnWeapons() {
    if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = false;
    for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon}) {
        if (!weapon) continue;
        weapon->setUsingDualWeaponState(false);
        weapon->disableUsingDualWeaponState();
    }
    if (IKManager) IKManager->setUsingDualWeaponState(false);
}

// Ammunition

void playerWeaponsManager::changeToNextWeaponWithAmmo() {
    if (usingDualWeapon || !currentIKWeaponLocated) return;
    // With this option an empty weapon is dropped instead of being exchanged by the search below.
    if (removeCurrentWeaponAsNotUsableIfAmmoEmptyEnabled) {
        dropCurrentWeapon(currentIKWeapon, true, true, true, true);
        return;
    }
    updateWeaponListCount();
    int key = currentIKWeapon->getWeaponSystemKeyNumber();
    int chosenIndex = -1;
    bool chosenIsPair = false;
    // Goes through the key numbers after the current one and wraps round: with 10 slots and key 9
    // it tries 10, 1, 2 and so on. The limit on tries ends the search when no weapon has
    // ammunition; the current weapon then stays.
    for (int tries = 0; tries < keysToSearchForAmmo && chosenIndex < 0; tries++) {
        key++;
        if (key > weaponsSlotsAmount) key = 1;
        for (int index = 0; index < weaponListCount; index++) {
            const Ref<IKWeaponSystem>& weapon = weaponsList[index];
            // The first owned weapon on a key decides for that key. The break at the end of the
            // loop body is taken even if it has no ammunition, and the next key is tried.
            if (!weapon->weaponEnabled || weapon->getWeaponSystemKeyNumber() != key) continue;
            const bool hasAmmo = weapon->weaponSystemManager && weapon->weaponSystemManager->hasAnyAmmo();
            if (weapon->weaponConfiguredAsDualWeapon) {
                const int partnerIndex = getWeaponIndexByName(weapon->linkedDualWeaponName);
                const Ref<IKWeaponSystem> partner =
                    partnerIndex < 0 ? Ref<IKWeaponSystem>{} : weaponsList[partnerIndex];
                const bool partnerHasAmmo =
                    partner && partner->weaponSystemManager && partner->weaponSystemManager->hasAnyAmmo();
                // One loaded half is enough to choose a pair. The index points to the half with
                // ammunition, with preference for the one found on the key: if that is empty and
                // its partner is loaded, the partner's index is taken.
                if (hasAmmo || partnerHasAmmo) {
                    chosenIndex = hasAmmo ? index : partnerIndex;
                    chosenIsPair = true;
                }
            } else if (hasAmmo) {
                chosenIndex = index;
            }
            break;
        }
    }
    if (chosenIndex < 0) return;
    const Ref<IKWeaponSystem> chosen = weaponsList[chosenIndex];
    if (showDebugLog) {
        if (chosenIsPair)
            Log::info("Ammo of the weapon {} is over. Changing to dual weapon {} and {}", currentWeaponName,
                      chosen->getWeaponSystemName(), chosen->linkedDualWeaponName);
        else
            Log::info("Ammo of the weapon {} is over. Changing to weapon {}", currentWeaponName,
                      chosen->getWeaponSystemName());
    }
    choosedWeapon = chosenIndex;
    // Pairs go through checkIfChangeWeapon, which gets the target from choosedWeapon, so the index
    // must be stored first. The steps below serve single weapons only.
    if (chosenIsPair) {
        checkIfChangeWeapon(false);
        return;
    }
    currentIKWeapon->setCurrentWeaponState(false);
    if (useQuickDrawWeapon && isThirdPersonView)
        quicChangeWeaponThirdPersonAction();
    else
        changingWeapon = true;
}

void playerWeaponsManager::setWeaponRemainAmmoFromInventory(Ref<playerWeaponSystem> weaponToCheck) {
    if (!weaponToCheck->isUseRemainAmmoFromInventoryActive() || !playerInventoryManager) return;
    const int amount = playerInventoryManager->getInventoryObjectAmountByName(weaponToCheck->weaponSettings.ammoName);
    // The inventory's amount replaces the weapon's own count instead of being added to it. A
    // negative amount becomes 0: -1 is stored as 0 and 30 as 30.
    weaponToCheck->weaponSettings.remainAmmo = std::max(amount, 0);
}

void playerWeaponsManager::useAmmoFromInventory(const std::string& ammoName, int amount) {
    if (playerInventoryManager) playerInventoryManager->removeObjectAmountFromInventoryByName(ammoName, amount);
}

bool playerWeaponsManager::isUseAmmoFromInventoryInAllWeaponsActive() {
    return useAmmoFromInventoryInAllWeapons;
}

// Putting weapons away at once

void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        // Recorded first, because disableCurrentDualWeapon resets usingDualWeapon and the
        // information would be lost afterwards.
        usingDualWeaponsPreviously = true;
        disableCurrentDualWeapon();
    } else {
        disableCurrentWeapon();
    }
}

// Reads the aiming flags to learn which view has to be left, so callers must clear those flags
// after this call and not before it.
void playerWeaponsManager::leaveAimsAtOnce() {
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        if (IKManager) IKManager->disableIKWeight();
    }
    if (aimingInFirstPerson) playerManager->enableOrDisableAiminig(false);
    changeCameraFov(false);
}

// The views arrive as arguments because both callers have already cleared the carrying members by
// then. Both can be true, as when unequipWeapon takes a pair apart, and then the weapon is put
// away for both views.
void playerWeaponsManager::putAwayAtOnce(IKWeaponSystem& weapon, playerWeaponSystem& firing, bool thirdPerson,
                                         bool firstPerson) {
    weapon.stopWeaponMovement();
    firing.setPauseDrawKeepWeaponSound();
    firing.setWeaponAimState(false, false);
    firing.setWeaponCarryState(false, false);
    if (thirdPerson) weapon.quickKeepWeaponThirdPerson();
    if (firstPerson) {
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }
}

// Does nothing unless a weapon is carried and both parts of the current weapon are known. The four
// copies preserve the state that the following lines clear: the carrying pair tells how to put the
// weapon away, the aiming pair whether aim assist needs an update.
void playerWeaponsManager::disableCurrentWeapon() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (!currentIKWeapon || !currentWeaponSystem) return;
    const bool wasAimingInThirdPerson = aimingInThirdPerson;
    const bool wasAimingInFirstPerson = aimingInFirstPerson;
    const bool thirdPerson = carryingWeaponInThirdPerson;
    const bool firstPerson = carryingWeaponInFirstPerson;
    currentIKWeapon->stopWeaponMovement();
    leaveAimsAtOnce();
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    // Where jumping isn't allowed while aiming, it has to be permitted again here, because the aim
    // has just ended.
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(true);
    carryingWeaponInThirdPerson = false;
    carryingWeaponInFirstPerson = false;
    putAwayAtOnce(*currentIKWeapon, *currentWeaponSystem, thirdPerson, firstPerson);
    // Skipped for a pair, since the hand IK still serves the other weapon when only one half is
    // put away.
    if (thirdPerson && !usingDualWeapon && IKManager) {
        IKManager->quickKeepWeaponState();
        IKManager->setUsingWeaponsState(false);
        IKManager->setDisableWeaponsState(false);
    }
    enableOrDisableWeaponsHUD(false);
    currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon && currentRightIKWeapon->currentWeapon &&
        currentLeftIkWeapon->currentWeapon) {
        // The other weapon of the pair is still in the hands.
        if (isThirdPersonView)
            carryingWeaponInThirdPerson = true;
        else
            carryingWeaponInFirstPerson = true;
    }
    // Runs after the aiming flags were cleared, and only if the view now in use was aiming when
    // the call began.
    if (!isThirdPersonView && wasAimingInFirstPerson)
        setAimAssistInFirstPersonState();
    else if (isThirdPersonView && wasAimingInThirdPerson)
        setAimAssistInThirdPersonState();
}

// Ends the pair as a whole, unlike disableCurrentWeapon, which leaves usingDualWeapon set. A hand
// with a missing weapon or weapon system is skipped, so half a pair can be put away as well.
void playerWeaponsManager::disableCurrentDualWeapon() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    const bool thirdPerson = carryingWeaponInThirdPerson;
    const bool firstPerson = carryingWeaponInFirstPerson;
    leaveAimsAtOnce();
    aimingInThirdPerson = false;
    aimingInFirstPerson = false;
    if (!canJumpWhileAimingThirdPerson) playerManager->setcanJumpActiveState(true);
    carryingWeaponInThirdPerson = false;
    carryingWeaponInFirstPerson = false;
    for (const auto& [handling, firing] : {std::pair{currentRightIKWeapon, currentRightWeaponSystem},
                                           std::pair{currentLeftIkWeapon, currentLeftWeaponSystem}})
        if (handling && firing) putAwayAtOnce(*handling, *firing, thirdPerson, firstPerson);
    enableOrDisableWeaponsHUD(false);
    if (currentWeaponSystem) currentWeaponSystem->enableHUD(false);
    enableOrDisableWeaponCursor(false);
    playerCameraManager->setOriginalRotationSpeed();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
}

// The refusal message

void playerWeaponsManager::showObjectMessage(const std::string& message, float messageDuration,
                                             Ref<SceneObject> messagePanel) {
    // The running message is stopped before the panel is checked, so a call without a panel still
    // ends it. A new message gets its full duration instead of sharing the time left from the old
    // one.
    stopShowObjectMessageCoroutine();
    if (!messagePanel) return;
    restart(weaponMessageCoroutine, showMessageForAWhile(message, messageDuration, messagePanel));
}

// The text is taken by value because the routine outlives its caller: pickWeapon builds the
// message in a local string that is gone before the wait ends.
Routine playerWeaponsManager::showMessageForAWhile(std::string message, float messageDuration,
                                                   Ref<SceneObject> messagePanel) {
    if (usingDevicesManager) usingDevicesManager->checkDeviceName();
    messagePanel->setActive(true);
    if (const Ref<Label> text = messagePanel->getComponentInChildren<Label>(Inactive::Include))
        text->setText(std::move(message));
    // The routine pauses here while the game goes on; the panel stays visible until the time is
    // over and the last step hides it.
    co_await seconds(messageDuration);
    messagePanel->setActive(false);
}

void playerWeaponsManager::stopShowObjectMessageCoroutine() {
    weaponMessageCoroutine.stop();
}

}  // namespace Velmora
