#include "framework/Weapons/bowSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Player/playerController.h"
#include "framework/Projectiles/arrowProjectile.h"
#include "framework/Projectiles/projectileSystem.h"
#include "framework/Weapons/arrowManager.h"
#include "framework/Weapons/bowHolderSystem.h"
#include "framework/Weapons/simpleWeaponSystem.h"

namespace Velmora {

using namespace engine;

bowSystem::bowWeaponSystemInfo* bowSystem::currentBowWeaponSystemInfo() {
    if (!bowWeaponSystemInfoList.hasIndex(currentBowWeaponSystemInfoIndex)) return nullptr;
    return &bowWeaponSystemInfoList[currentBowWeaponSystemInfoIndex];
}

bool bowSystem::canUseWeaponsInput() {
    return mainPlayerController && mainPlayerController->canPlayerMove() && !mainPlayerController->playerIsBusy();
}

Ref<bowHolderSystem> bowSystem::getCurrentBowHolderSystem() {
    if (!currentBowHolderSystem) currentBowHolderSystem = getComponentInChildren<bowHolderSystem>(Inactive::Include);
    return currentBowHolderSystem;
}

// The pull.

void bowSystem::setPullBowState(bool state) {
    if (state) {
        lastTimePullBow = Time::real();
        return;
    }
    const bowWeaponSystemInfo* type = currentBowWeaponSystemInfo();
    if (type && type->usePullBowMultipliers && lastTimePullBow > 0 && currentSimpleWeaponSystem) {
        const float pulled = Time::real() - lastTimePullBow;
        const float damageMultiplier =
            std::clamp(1 + pulled * type->pullBowDamageRateMultiplier, 1.0f, type->maxPullBowDamageRateMultiplier);
        float dropForce = type->initialPullBowForceRateMultiplier - pulled / type->pullBowForceRateMultiplier;
        if (dropForce <= 0) dropForce = 1;

        for (const Ref<projectileSystem>& projectile : currentSimpleWeaponSystem->lastProjectilesSystemListFired) {
            if (!projectile) continue;
            projectile->setProjectileDamageMultiplier(damageMultiplier);
            if (const Ref<arrowProjectile> arrow = projectile->getComponent<arrowProjectile>()) {
                arrow->setNewArrowDownForce(dropForce);
                if (type->checkSurfaceTypeDetected) arrow->setArrowSurfaceTypeInfoList(type->arrowSurfaceTypeInfoList);
            }
        }
    }
    lastTimePullBow = 0;
}

// Arrow types.

void bowSystem::setCurrentBowWeaponSystemByID(int id) {
    for (int index = 0; index < bowWeaponSystemInfoList.count(); ++index) {
        bowWeaponSystemInfo& type = bowWeaponSystemInfoList[index];
        if (type.bowWeaponID == id) {
            currentBowWeaponSystemInfoIndex = index;
            type.isCurrentBowWeapon = true;
            currentSimpleWeaponSystem = type.mainSimpleWeaponSystem;
            if (currentSimpleWeaponSystem) currentSimpleWeaponSystem->setEnabled(true);
            currentBowWeaponID = id;
            if (mainArrowManager) {
                mainArrowManager->enableOrDisableArrowInfoPanel(type.showArrowTypeIcon);
                mainArrowManager->setArrowTypeIcon(type.bowIcon, !type.checkArrowsOnInventory);
            }
            if (arrowsManagedByInventory) {
                checkArrowsOnInventory = type.checkArrowsOnInventory;
                if (checkArrowsOnInventory && mainArrowManager)
                    mainArrowManager->setCurrentArrowInventoryObjectName(type.arrowInventoryObjectName);
            }
            if (type.useEventOnBowSelected) type.eventOnBowSelected();
            continue;
        }
        if (type.isCurrentBowWeapon) {
            if (type.useEventOnBowSelected) type.eventOnBowUnselected();
            if (type.mainSimpleWeaponSystem) type.mainSimpleWeaponSystem->setEnabled(false);
        }
        type.isCurrentBowWeapon = false;
    }
}

void bowSystem::inputChangeArrowType() {
    if (!bowActive || !canUseWeaponsInput() || aimingBowActive) return;
    const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem();
    if (!holder || !holder->canUseMultipleArrowType || holder->bowWeaponIDList.empty()) return;

    ++currentMultipleArrowTypeIndex;
    if (currentMultipleArrowTypeIndex >= holder->bowWeaponIDList.count()) currentMultipleArrowTypeIndex = 0;
    setCurrentBowWeaponSystemByID(holder->bowWeaponIDList[currentMultipleArrowTypeIndex]);
    if (arrowsManagedByInventory && checkArrowsOnInventory && mainArrowManager) {
        mainArrowManager->updateArrowAmountText();
        mainArrowManager->checkIfArrowsFoundOnInventory();
    }
}

void bowSystem::setArrowsAvailableToFireState(bool state) {
    arrowsAvailableToFire = state;
}

// Firing.

void bowSystem::fireCurrentBowWeapon() {
    if (!bowActive || !currentSimpleWeaponSystem) return;
    currentSimpleWeaponSystem->inputShootWeaponOnPressDown();
    currentSimpleWeaponSystem->inputShootWeaponOnPressUp();
}

void bowSystem::checkBowHolderFireArrow() {
    if (const Ref<bowHolderSystem> holder = getCurrentBowHolderSystem()) holder->checkEventOnFireArrow();
}

}  // namespace Velmora
