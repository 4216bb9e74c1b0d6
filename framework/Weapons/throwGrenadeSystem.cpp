/*
 * Gates a two-step throw: the start input checks the inventory and opens the gate, and the confirm
 * input fires its event only while the gate is open. Both inputs share canConfirmThrowGrenade, so
 * a start has to come before a confirm. The count on the HUD is read afresh at start-up and after
 * each confirmed throw.
 */
#include "framework/Weapons/throwGrenadeSystem.h"

#include <algorithm>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

void throwGrenadeSystem::onStart() {
    checkGrenadesInfo();
}

void throwGrenadeSystem::checkGrenadesInfo() {
    if (throwGrenadeEnabled)
        updateGrenadeAmountText();
    else if (grenadeInfoPanel && grenadeInfoPanel->active())
        grenadeInfoPanel->setActive(false);
}

int throwGrenadeSystem::readGrenadeAmount() {
    // The inventory answers -1 when it holds none.
    const int amount =
        mainInventoryManager ? mainInventoryManager->getInventoryObjectAmountByName(grenadeInventoryObjectName) : -1;
    return std::max(amount, 0);
}

void throwGrenadeSystem::updateGrenadeAmountText() {
    if (!throwGrenadeEnabled || !grenadeAmountText) return;
    currentGrenadeAmount = readGrenadeAmount();
    grenadeAmountText->text = std::to_string(currentGrenadeAmount);
}

void throwGrenadeSystem::inputStartThrowGrenade() {
    if (!throwGrenadeEnabled) return;
    // Cleared first, so that a start refused for an empty inventory also withdraws the permission
    // left by an earlier one.
    canConfirmThrowGrenade = false;
    if (checkInventoryInfo) {
        currentGrenadeAmount = readGrenadeAmount();
        if (currentGrenadeAmount < 1) {
            if (showDebugPrint) Log::info("Amount found is 0");
            return;
        }
    } else {
        currentGrenadeAmount = 1;
    }
    canConfirmThrowGrenade = true;
    eventOnStartThrowGrenade();
    if (showDebugPrint) Log::info("Amount found higher than 0");
}

void throwGrenadeSystem::inputConfirmThrowGrenade() {
    if (!throwGrenadeEnabled) return;
    if (!canConfirmThrowGrenade) {
        if (showDebugPrint) Log::info("Can't confirm to throw grenade");
        return;
    }
    eventOnConfirmThrowGrenade();
    // Read after the event, so that a grenade which a bound callback has already taken from the
    // inventory is no longer counted.
    updateGrenadeAmountText();
    if (showDebugPrint) Log::info("Confirm to throw grenade");
}

}  // namespace Velmora
