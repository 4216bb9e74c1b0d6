#include "framework/Weapons/playerWeaponsManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/Player/AnimatorIK/IKSystem.h"
#include "framework/Player/playerController.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponSystem.h"
#include "framework/Weapons/weaponListManager.h"

namespace Velmora {

using namespace engine;

bool playerWeaponsManager::playerCanAIm() {
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) return false;
    if (canAimOnAirThirdPerson || isFirstPersonActive() || playerManager->isPlayerOnGround()) return true;
    return aimingInThirdPerson;
}

bool playerWeaponsManager::canUseWeaponsInput() {
    if (!canMove || !weaponsModeActive || playerCurrentlyBusy || !anyWeaponAvailable) return false;
    if (!usingDualWeapon && !(currentIKWeapon && currentIKWeapon->currentWeapon)) return false;
    return !playerManager->usingGenericModelActive && !playerManager->iscloseCombatAttackInProcess();
}

void playerWeaponsManager::lockOrUnlockCursor(bool) {
    notBuilt();
}

void playerWeaponsManager::separateDualWeapons() {
    carryingDualWeaponsPreviously = usingDualWeapon && (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson);
    if (carryingDualWeaponsPreviously) keepDualWeapons();
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon})
        if (weapon) weapon->setWeaponConfiguredAsDualWeaponState(false, "");
    // The switch step draws the single weapon once the pair is away.
    changingWeapon = true;
    keepingWeapon = true;
    changingDualWeapon = false;
    changingSingleWeapon = true;
    updateSingleWeaponSlotInfo();
}

void playerWeaponsManager::updateSingleWeaponSlotInfo() {
    if (!storePickedWeaponsOnInventory || !playerInventoryManager) return;
    playerInventoryManager->updateSingleWeaponSlotInfo(currentRighWeaponName, currentLeftWeaponName);
    updateCurrentChoosedDualWeaponIndex();
    playerInventoryManager->updateWeaponCurrentlySelectedIcon(chooseDualWeaponIndex, true);
}

void playerWeaponsManager::drawCurrentDualWeaponSelected(bool rightHand) {
    if (previousSingleIKWeapon && previousSingleIKWeapon->currentWeapon &&
        previousSingleIKWeapon != currentRightIKWeapon && previousSingleIKWeapon != currentLeftIkWeapon) {
        previousSingleIKWeapon->setCurrentWeaponState(false);
        previousSingleIKWeapon = {};
    }
    const Ref<IKWeaponSystem> handWeapon = rightHand ? currentRightIKWeapon : currentLeftIkWeapon;
    currentIKWeapon = handWeapon;
    checkIfCurrentIkWeaponNotNull();
    currentWeaponSystem = handWeapon->weaponSystemManager;
    handWeapon->setCurrentWeaponState(true);
    if (showDebugLog)
        Log::info("drawing right weapon {} {}", rightHand ? "True" : "False", handWeapon->getWeaponSystemName());
    if (handWeapon->isWeaponMoving()) return;

    for (IKWeaponInfo* view : {handWeapon->thirdPersonWeaponInfo.get(), handWeapon->firstPersonWeaponInfo.get()}) {
        view->dualWeaponActive = true;
        view->usedOnRightHand = rightHand;
    }
    playerWeaponSystem& firing = *currentWeaponSystem;
    const bool drawing = !firing.carryingWeaponInThirdPerson && !firing.carryingWeaponInFirstPerson;
    if (drawing) {
        usingDualWeapon = true;
        if (mainWeaponListManager) mainWeaponListManager->usingDualWepaon = true;
        getCurrentWeaponRotation(currentRightIKWeapon);
    }
    if (rightHand)
        IKManager->setIKWeaponsRightHandSettings(handWeapon->thirdPersonWeaponInfo);
    else
        IKManager->setIKWeaponsLeftHandSettings(handWeapon->thirdPersonWeaponInfo);
    if (isThirdPersonView) IKManager->setUsingDualWeaponState(true);
    handWeapon->setUsingRightHandDualWeaponState(rightHand);
    handWeapon->setUsingDualWeaponState(true);

    drawOrKeepWeapon(drawing);

    auto carried = [](const Ref<playerWeaponSystem>& weapon) {
        return weapon && (weapon->carryingWeaponInThirdPerson || weapon->carryingWeaponInFirstPerson);
    };
    if (carried(currentRightWeaponSystem) || carried(currentLeftWeaponSystem)) {
        if (isThirdPersonView)
            carryingWeaponInThirdPerson = true;
        else
            carryingWeaponInFirstPerson = true;
        enableOrDisableWeaponsHUD(true);
    } else {
        takeSingleWeaponAfterThePair();
    }
    disableFreeFireModeState();
}

// The pair is away: the weapon asked for, or one of the pair, is the single weapon again.
void playerWeaponsManager::takeSingleWeaponAfterThePair() {
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    if (settingSingleWeaponFromNumberKeys) {
        for (const Ref<IKWeaponSystem>& weapon : {currentRightIKWeapon, currentLeftIkWeapon})
            if (weapon) weapon->setCurrentWeaponState(false);
        setWeaponByName(singleWeaponNameToChangeFromNumberkeys);
        settingSingleWeaponFromNumberKeys = false;
    } else {
        if (setRightWeaponAsCurrentSingleWeapon && currentRightIKWeapon && currentRightIKWeapon->weaponEnabled) {
            setWeaponByName(currentRighWeaponName);
        } else if (currentLeftIkWeapon && currentLeftIkWeapon->weaponEnabled) {
            if (!setRightWeaponAsCurrentSingleWeapon) currentIKWeapon = currentRightIKWeapon;
            setWeaponByName(currentLeftWeaponName);
        }
        setRightWeaponAsCurrentSingleWeapon = true;
    }
    weaponChanged();
}

void playerWeaponsManager::setWeaponsModeActive(bool) {
    notBuilt();
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    notBuilt();
}

void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    notBuilt();
}

void playerWeaponsManager::setHoldShootWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::setAimWeaponState(bool) {
    notBuilt();
}

void playerWeaponsManager::selectWeaponByName(const std::string&, bool) {
    notBuilt();
}

}  // namespace Velmora
