/*
 * Moves the player from one weapon to another, whether by stepping through key numbers, by a
 * chosen key, by a quick-access slot or between a dual pair and a single weapon. A request first
 * settles its target and puts away or unflags what was current. When nothing is drawn,
 * weaponChanged can complete the selection at once. Otherwise, quick draw aside, changingWeapon is
 * raised and runSwitchStep, called from onUpdate, waits for the old weapon to come to rest before
 * drawing the new one. keepingWeapon tells that step that the putting away has already begun.
 */
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/GrabObjects/grabObjects.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// Candidate keys tried by next and previous before they give up.
constexpr int switchSearchRounds = 100;
/// Seconds after an animated reload in which the quick-access slots are ignored.
constexpr float slotsAfterReloadDelay = 0.5f;

const char* trueOrFalse(bool state) {
    return state ? "True" : "False";
}

}  // namespace

void playerWeaponsManager::chooseNextWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {
    chooseWeaponByKeyStep(isDroppingWeapon, checkIfMoreThanOneWeaponAvailable, true);
}

void playerWeaponsManager::choosePreviousWeapon(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable) {
    chooseWeaponByKeyStep(isDroppingWeapon, checkIfMoreThanOneWeaponAvailable, false);
}

// Searches by key number, not by list position, so the order of weaponsList matters only between
// weapons that share a key. With checkIfMoreThanOneWeaponAvailable set, a lone weapon ends the
// call before the cursor or the current weapon is touched.
void playerWeaponsManager::chooseWeaponByKeyStep(bool isDroppingWeapon, bool checkIfMoreThanOneWeaponAvailable,
                                                 bool forward) {
    if (checkIfMoreThanOneWeaponAvailable && !moreThanOneWeaponAvailable()) return;
    if (!cursorLocked) lockOrUnlockCursor(true);
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);

    updateWeaponListCount();
    // Having no current weapon counts as key 0, from which next starts at key 1 and previous at
    // weaponsSlotsAmount.
    const int currentKey = currentIKWeapon ? currentIKWeapon->getWeaponSystemKeyNumber() : 0;
    auto step = [&](int key) {
        // Keys run from 1 to weaponsSlotsAmount and wrap at both ends. With 10 slots, next goes
        // from 10 to 1 and previous from 1 to 10.
        if (forward) return key + 1 > weaponsSlotsAmount ? 1 : key + 1;
        return key > 1 ? key - 1 : weaponsSlotsAmount;
    };
    int candidate = step(currentKey);
    // The bound ends the search when no enabled weapon has a key within the range. The current key
    // comes up last in a round: with 10 slots and key 3, next tries 4 to 10, then 1, 2 and 3, so a
    // lone weapon can be chosen again.
    for (int round = 0; round < switchSearchRounds; ++round) {
        // Of two weapons on one key, next takes the later in the list and previous the earlier.
        bool matched = false;
        for (int n = 0; n < weaponListCount; ++n) {
            const int i = forward ? n : weaponListCount - 1 - n;
            IKWeaponSystem& weapon = *weaponsList[i];
            if (!weapon.weaponEnabled || weapon.getWeaponSystemKeyNumber() != candidate) continue;
            // The loop goes on after a match and the last one stays. If entries 1 and 3 of four
            // share the key, next visits 0 to 3 and ends with 3, while previous visits 3 to 0 and
            // ends with 1.
            choosedWeapon = i;
            matched = true;
        }
        if (matched) {
            checkIfChangeWeapon(isDroppingWeapon);
            return;
        }
        candidate = step(candidate);
    }
}

// Carries out the choice left in choosedWeapon, which must already be a valid index into
// weaponsList. Without motion the selection is complete on return; with motion it may still need
// several updates of runSwitchStep.
void playerWeaponsManager::checkIfChangeWeapon(bool isDroppingWeapon) {
    usingQuickDrawWeapon = false;
    // The carry flags belong to the second branch alone. When a weapon is being dropped,
    // changeToNextWeaponWhenDrop decides by itself whether the next one is drawn.
    const bool changeWithMotion =
        isDroppingWeapon ? changeToNextWeaponWhenDrop : carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    const Ref<IKWeaponSystem> chosen = weaponsList[choosedWeapon];
    const int key = chosen->getWeaponSystemKeyNumber();
    if (!changeWithMotion) {
        checkShowWeaponSlotsParentWhenWeaponSelected(key);
        weaponChanged();
        return;
    }
    if (!canMove) return;
    // Half of a pair cannot be switched to alone, so it takes the same path as a key press. That
    // path shows the weapon slots itself, which is why the call below comes after this branch.
    if (chosen->weaponConfiguredAsDualWeapon) {
        checkWeaponToChangeByIndex(chosen, key, key, choosedWeapon);
        return;
    }
    checkShowWeaponSlotsParentWhenWeaponSelected(key);
    // Quick draw completes the change within this call. The other branch merely raises the flag
    // that starts runSwitchStep.
    if (isThirdPersonView && useQuickDrawWeapon) {
        usingQuickDrawWeapon = true;
        quicChangeWeaponThirdPersonAction();
    } else {
        changingWeapon = true;
    }
}

// Handles one weapon that matches a key or a slot. True means that a change or a new selection was
// started, and the callers then stop searching. False lets them try the next match, and it is also
// returned by branches that did act, such as drawing the weapon already selected.
bool playerWeaponsManager::checkWeaponToChangeByIndex(Ref<IKWeaponSystem> currentWeaponToCheck, int keyNumberToCheck,
                                                      int weaponSlotIndex, int weaponIndex) {
    IKWeaponSystem& weapon = *currentWeaponToCheck;
    checkShowWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
    if (showDebugLog)
        Log::info("{} {}", weapon.getWeaponSystemName(), trueOrFalse(weapon.weaponConfiguredAsDualWeapon));

    // An object that the grabbed object melee system reports as carried is left in the hands;
    // another carried physical object goes through the manager's drop or keep check first.
    if (grabObjectsManager && grabObjectsManager->carryingPhysicalObject &&
        !(grabObjectsManager->mainGrabbedObjectMeleeAttackSystem &&
          grabObjectsManager->mainGrabbedObjectMeleeAttackSystem->carryingObject))
        grabObjectsManager->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();

    const bool carrying = isPlayerCarringWeapon();
    if (weapon.weaponConfiguredAsDualWeapon) {
        const std::string own = weapon.getWeaponSystemName();
        const std::string& linked = weapon.linkedDualWeaponName;
        // A weapon knows its partner's name and its own hand. For weapon A linked to B,
        // usingRightHandDualWeapon gives right A and left B; without it, right is B and left is A.
        const std::string& right = weapon.usingRightHandDualWeapon ? own : linked;
        const std::string& left = weapon.usingRightHandDualWeapon ? linked : own;
        if (chooseDualWeaponIndex == keyNumberToCheck) {
            if (carrying) return false;
            if (showDebugLog) Log::info("configured with dual weapon");
            changeDualWeapons(right, left);
            return false;
        }
        // With a weapon in hand the pair replaces it at once. With empty hands this press just
        // records the key, and a second press finds it recorded and draws the pair.
        chooseDualWeaponIndex = keyNumberToCheck;
        if (carrying) changeDualWeapons(right, left);
        return true;
    }

    if (showDebugLog)
        Log::info("configured as single weapon {}  {} {} {}", choosedWeapon, weaponIndex, keyNumberToCheck,
                  trueOrFalse(usingDualWeapon));

    if (usingDualWeapon) {
        chooseDualWeaponIndex = keyNumberToCheck;
        if (showDebugLog) Log::info("previously using dual weapons");
        // The target is handed over by name here, and choosedWeapon is not set in this branch.
        // Both fields are filled before changeSingleWeapon starts taking the pair apart.
        settingSingleWeaponFromNumberKeys = true;
        singleWeaponNameToChangeFromNumberkeys = weapon.getWeaponSystemName();
        changeSingleWeapon(singleWeaponNameToChangeFromNumberkeys);
        return true;
    }

    if (weaponIndex == choosedWeapon) {
        // A drawn weapon is never put away by its own key.
        if (chooseDualWeaponIndex != keyNumberToCheck) {
            chooseDualWeaponIndex = keyNumberToCheck;
            if (changeToWeaponWithoutDoubleSelectionActive && !carrying) drawOrKeepWeaponInput();
        } else if (!carrying && !carryingWeaponInThirdPerson) {
            drawOrKeepWeaponInput();
        }
        return false;
    }

    chooseDualWeaponIndex = keyNumberToCheck;
    if (showDebugLog) Log::info("previously using single weapon");
    // From here choosedWeapon runs ahead of currentIKWeapon. The put-away must therefore come
    // before weaponChanged, which makes the new choice current.
    choosedWeapon = weaponIndex;
    if (currentIKWeapon) currentIKWeapon->setCurrentWeaponState(false);
    if (carryingWeaponInThirdPerson) {
        if (useQuickDrawWeapon)
            quicChangeWeaponThirdPersonAction();
        else
            changingWeapon = true;
    } else if (carryingWeaponInFirstPerson || changeToWeaponWithoutDoubleSelectionActive) {
        changingWeapon = true;
    } else {
        // Selected, not drawn: a second press draws it.
        weaponChanged();
    }
    return true;
}

// Follows the same rules as readNumberKeys but looks for a name. A request is refused while a
// reload or another change is under way, so two changes cannot overlap.
bool playerWeaponsManager::checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName,
                                                                 bool changeToWeaponWithoutDoubleSelection) {
    if (reloadingWithAnimationActive) return false;
    if (currentIKWeaponLocated && (currentIKWeapon->isWeaponMoving() || currentIKWeapon->isReloadingWeapon()))
        return false;
    if (playerManager->isGamePaused() || changingWeapon || keepingWeapon) return false;
    // With a reload that ended at 12.0, requests are ignored up to and including 12.5.
    if (Time::now() <= lastTimeReload + slotsAfterReloadDelay) return false;

    updateWeaponListCount();
    for (int i = 0; i < weaponListCount; ++i) {
        const Ref<IKWeaponSystem> weapon = weaponsList[i];
        if (!weapon->weaponEnabled || weapon->getWeaponSystemName() != weaponName) continue;
        if (changeToWeaponWithoutDoubleSelection) changeToWeaponWithoutDoubleSelectionActive = true;
        const int key = weapon->getWeaponSystemKeyNumber();
        const bool started = checkWeaponToChangeByIndex(weapon, key, key, i);
        // The flag holds for a single call. Left set, it would make later number key presses draw
        // at once instead of selecting first.
        changeToWeaponWithoutDoubleSelectionActive = false;
        if (started) return true;
    }
    return false;
}

// Makes weaponsList[choosedWeapon] the current weapon and refreshes what depends on it. The list
// is indexed without a check, so it must not be empty and choosedWeapon must be in range. With a
// pair in use or on its way, the single weapon is not flagged as current.
void playerWeaponsManager::weaponChanged() {
    updateWeaponListCount();
    if (!usingDualWeapon && !changingDualWeapon) weaponsList[choosedWeapon]->setCurrentWeaponState(true);
    getCurrentWeapon();
    updateWeaponHUDInfo();
    updateAmmo();
    getCurrentWeaponRotation(weaponsList[choosedWeapon]);
}

// The order matters: the old weapon is put away while it is still current, and the draw comes
// after weaponChanged has replaced it. Clearing changingWeapon leaves runSwitchStep nothing to do.
void playerWeaponsManager::quicChangeWeaponThirdPersonAction() {
    quickKeepWeaponThirdPersonAction();
    weaponChanged();
    quickDrawWeaponThirdPersonAction();
    changingWeapon = false;
    keepingWeapon = false;
}

void playerWeaponsManager::changeDualWeapons(const std::string& rightWeaponName, const std::string& lefWeaponName) {
    carryingSingleWeaponPreviously = false;
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        if (usingDualWeapon) {
            if (currentRightIKWeapon && currentRightIKWeapon->getWeaponSystemName() == rightWeaponName)
                currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
            if (currentLeftIkWeapon && currentLeftIkWeapon->getWeaponSystemName() == lefWeaponName)
                currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(false, "");
            carryingDualWeaponsPreviously = true;
            // Saved before the lookups by name below replace the current pair, because
            // runSwitchStep waits for these old weapons to stop moving. keepDualWeapons also acts
            // on the current pair and so has to run before those lookups.
            previousRightIKWeapon = currentRightIKWeapon;
            previousLeftIKWeapon = currentLeftIkWeapon;
            keepDualWeapons();
        } else {
            previousSingleIKWeapon = currentIKWeapon;
            // Makes runSwitchStep wait until the single weapon, still in currentIKWeapon, has
            // stopped moving.
            carryingSingleWeaponPreviously = true;
            drawOrKeepWeaponInput();
            usingDualWeapon = true;
        }
    } else if (!equippingDualWeaponsFromInventoryMenu) {
        previousSingleIKWeapon = currentIKWeapon;
    }

    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = lefWeaponName;
    setCurrentRightIkWeaponByName(rightWeaponName);
    setCurrentLeftIKWeaponByName(lefWeaponName);
    if (currentRightIKWeapon && currentLeftIkWeapon) {
        currentRightIKWeapon->setWeaponConfiguredAsDualWeaponState(true, lefWeaponName);
        currentLeftIkWeapon->setWeaponConfiguredAsDualWeaponState(true, rightWeaponName);
    } else {
        Log::warning("Warning: dual weapon selected not located for right weapon");
        Log::warning("Warning: dual weapon selected not located for left weapon");
    }
    changingDualWeapon = true;
    changingWeapon = true;
    // Whatever was drawn is already being put away. If this were left false, runSwitchStep would
    // call keepDualWeapons on the new pair.
    keepingWeapon = true;
}

// Leaves dual mode. The pair is put away while usingDualWeapon is still true, and its references
// stay set so that runSwitchStep can wait for both weapons; changingSingleWeapon has it release
// them at the end.
void playerWeaponsManager::changeSingleWeapon(const std::string& singleWeaponName) {
    if (showDebugLog) Log::info("set single weapon {}", singleWeaponName);
    carryingDualWeaponsPreviously = false;
    if ((carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) && usingDualWeapon) {
        carryingDualWeaponsPreviously = true;
        keepDualWeapons();
    }
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    changingWeapon = true;
    keepingWeapon = true;
    changingSingleWeapon = true;
    changingDualWeapon = false;
}

void playerWeaponsManager::keepDualWeapons() {
    // Marked carried in both views, so that the toggles below put them away.
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(true);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(true);
    drawRightWeapon();
    drawLeftWeapon();
}

// The reverse of keepDualWeapons: both weapons are first marked as not carried, so that the same
// toggles now draw them. A draw from the inventory menu skips the movement and busy checks and
// uses up its flag.
void playerWeaponsManager::drawDualWeapons() {
    if (currentRightWeaponSystem) currentRightWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (currentLeftWeaponSystem) currentLeftWeaponSystem->setWeaponCarryStateAtOnce(false);
    if (playerIsDead) return;
    if (equippingDualWeaponsFromInventoryMenu) {
        drawRightWeapon();
        drawLeftWeapon();
        equippingDualWeaponsFromInventoryMenu = false;
        return;
    }
    canMove = playerManager->canPlayerMove();
    if (!canMove || !weaponsModeActive || playerIsBusy() || !anyWeaponAvailable) return;
    drawRightWeapon();
    drawLeftWeapon();
}

// Neither hand moves unless both weapons of the pair were located.
void playerWeaponsManager::drawRightWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(true);
}

void playerWeaponsManager::drawLeftWeapon() {
    if (currentRightIKWeapon && currentLeftIkWeapon) drawCurrentDualWeaponSelected(false);
}

// Keeps one weapon of the pair, the right one for true. Its key and name are recorded before
// separateDualWeapons runs; if that hand has no weapon, nothing changes.
void playerWeaponsManager::keepDualWeaponAndDrawSingle(bool drawRightWeaponActive) {
    const Ref<IKWeaponSystem> weapon = drawRightWeaponActive ? currentRightIKWeapon : currentLeftIkWeapon;
    if (!weapon) return;
    settingSingleWeaponFromNumberKeys = true;
    chooseDualWeaponIndex = weapon->getWeaponSystemKeyNumber();
    singleWeaponNameToChangeFromNumberkeys = weapon->getWeaponSystemName();
    separateDualWeapons();
}

void playerWeaponsManager::updateWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory || !playerInventoryManager) return;
    playerInventoryManager->updateDualWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    // Brings the recorded key up to date before the icon below is placed by it.
    updateCurrentChoosedDualWeaponIndex();
    playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

// A pair is represented by the key of its right weapon: right on key 2 and left on key 4 give 2.
// With nothing drawn, the key selected last is kept.
void playerWeaponsManager::updateCurrentChoosedDualWeaponIndex() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        if (currentRightIKWeapon) chooseDualWeaponIndex = currentRightIKWeapon->getWeaponSystemKeyNumber();
    } else if (currentIKWeaponLocated) {
        chooseDualWeaponIndex = currentIKWeapon->getWeaponSystemKeyNumber();
    }
}

void playerWeaponsManager::checkShowWeaponSlotsParentWhenWeaponSelected(int weaponSlotIndex) {
    if (storePickedWeaponsOnInventory && playerInventoryManager)
        playerInventoryManager->showWeaponSlotsParentWhenWeaponSelected(weaponSlotIndex);
}

}  // namespace Velmora
