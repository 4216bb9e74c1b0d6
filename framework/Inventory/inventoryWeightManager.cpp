/*
 * Adds up the weight of the inventory's entries and compares the sum with the limit, raising
 * events and refreshing the text and slider. Requests for a recount go through a short delayed
 * routine, so currentTotalWeight keeps its old value until that routine has run. The carry check
 * works from this stored total, while the texts for the selected object are built straight from
 * its entry. Each of these weighs objects through getUnitWeight.
 */
#include "framework/Inventory/inventoryWeightManager.h"

#include <cmath>

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/Slider.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryManager.h"
#include "framework/StatsSystem/playerStatsSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// A burst of requests is recounted once, this long after its last.
constexpr float recountDelay = 0.01f;

}  // namespace

void inventoryWeightManager::onStart() {
    if (!useInventoryWeightEnabled && inventoryWeightPanel) inventoryWeightPanel->setActive(false);
}

// Weights

float inventoryWeightManager::getUnitWeight(const inventoryInfo& info) {
    if (!info.storeTotalAmountPerUnit || !mainInventoryManager || !mainInventoryManager->mainInventoryListManager)
        return info.weight;
    // The inventory's own lookup only forwards to the catalogue.
    const int amountPerUnit =
        mainInventoryManager->mainInventoryListManager->getInventoryObjectAmountPerUnitByName(info.Name);
    // An entry of weight 2 with 20 per unit gives 0.1 each, so an amount of 60 weighs 6. A
    // catalogue amount of 0 or less keeps the plain weight and avoids a division by zero.
    return amountPerUnit > 0 ? info.weight / static_cast<float>(amountPerUnit) : info.weight;
}

int inventoryWeightManager::checkIfCanCarryObjectWeight(const inventoryInfo& info) {
    const float unitWeight = getUnitWeight(info);
    const int amount = info.amount;
    if (currentTotalWeight + unitWeight * static_cast<float>(amount) < inventoryWeightLimit) return amount;

    // With limit 50, total 44 and unit weight 2, five units would reach 54, so (50 - 44) / 2 = 3
    // fit. A total already over the limit gives a negative result.
    const float fitting = (inventoryWeightLimit - currentTotalWeight) / unitWeight;
    // A weightless object met with the total at or over the limit divides by zero; the infinity or
    // NaN must not reach the integer conversion.
    if (!std::isfinite(fitting)) return 0;
    return toInt(fitting);
}

bool inventoryWeightManager::checkIfCanCarrySingleObjectWeight(const inventoryInfo& info) {
    if (!useMaxObjectWeightToPick) return true;
    const float unitWeight = getUnitWeight(info);
    if (showDebugPrint) Log::debug("object weight {}", toText(unitWeight));
    return unitWeight <= maxObjectWeightToPick;
}

// The recount

void inventoryWeightManager::updateInventoryWeight() {
    if (!useInventoryWeightEnabled) return;
    restart(recountCoroutine, recountAfterBurst());
}

Routine inventoryWeightManager::recountAfterBurst() {
    co_await seconds(recountDelay);
    recount();
}

void inventoryWeightManager::recount() {
    currentTotalWeight = 0;
    if (mainInventoryManager)
        for (const Shared<inventoryInfo>& entry : List(mainInventoryManager->inventoryList))
            currentTotalWeight += getUnitWeight(*entry) * static_cast<float>(entry->amount);

    // This must come before the comparison below, while weightLimitReached still holds the
    // previous recount's result. Since the mark stays set, totals of 55, 45 and 40 against a limit
    // of 50 raise the regular-weight event on both the second and third recount.
    if (weightLimitReached) weightLimitReachedPreviously = true;

    if (useInventoryWeightLimit) {
        if (currentTotalWeight > inventoryWeightLimit) {
            weightLimitReached = true;
            evenOnWeightLimitReached();
        } else {
            weightLimitReached = false;
            if (weightLimitReachedPreviously) eventOnRegularWeight();
        }
    } else if (weightLimitReached) {
        evenOnWeightLimitReached();
    } else if (weightLimitReachedPreviously) {
        eventOnRegularWeight();
    }
    showTotal();
}

void inventoryWeightManager::showTotal() {
    std::string text = fmt::format("{:.1f}", currentTotalWeight);
    if (useInventoryWeightLimit) text += " / " + toText(inventoryWeightLimit) + " " + weightUnit;
    if (totalInventoryWeightText) totalInventoryWeightText->setText(text);

    if (useInventoryWeightLimit && totalInventoryWeightSlider) {
        // The maximum is set first so that the new value is measured against the current limit.
        totalInventoryWeightSlider->maxValue = inventoryWeightLimit;
        totalInventoryWeightSlider->setValue(currentTotalWeight);
    }
}

// The selected object

void inventoryWeightManager::updateCurrentInventoryObjectWeight() {
    if (!useInventoryWeightEnabled) return;
    const inventoryInfo* selected = mainInventoryManager ? mainInventoryManager->currentInventoryObject.get() : nullptr;
    // An entry without its scene object counts as no selection.
    if (!selected || !selected->inventoryGameObject) {
        if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(false);
        return;
    }
    if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(true);

    const float unitWeight = getUnitWeight(*selected);
    const int amount = selected->amount;
    std::string text = fmt::format("{:.1f} {}", unitWeight * static_cast<float>(amount), weightUnit);
    // Three units of 0.5 read "1.5 Kg (0.50 x 3)"; a single unit shows only the total.
    if (amount >= 2) text += fmt::format(" ({:.2f} x {})", unitWeight, amount);
    if (currentObjectWeightText) currentObjectWeightText->setText(text);
}

void inventoryWeightManager::disableCurrentInventoryObjectWeight() {
    if (currentInventoryObjectWeightPanel) currentInventoryObjectWeightPanel->setActive(false);
}

// The limit

void inventoryWeightManager::increaseInventoryBagWeight(float newValue) {
    inventoryWeightLimit += newValue;
    updateInventoryWeight();

    // The search on this object repeats on each call until it succeeds, and is skipped when the
    // reference is already set.
    if (!hasPlayerStatsManager) {
        if (!playerStatsManager) playerStatsManager = object().getComponent<playerStatsSystem>();
        hasPlayerStatsManager = static_cast<bool>(playerStatsManager);
    }
    if (hasPlayerStatsManager && playerStatsManager)
        playerStatsManager->updateStatValue(inventoryWeightLimitStatName, inventoryWeightLimit);
}

void inventoryWeightManager::initializeInventoryWeightLimitAmount(float newValue) {
    // No recount is requested here, so the displayed limit changes with the next one.
    inventoryWeightLimit = newValue;
}

void inventoryWeightManager::increaseInventoryWeightLimitAmount(float newValue) {
    inventoryWeightLimit += newValue;
    updateInventoryWeight();
}

void inventoryWeightManager::updateInventoryWeightLimitAmountWithoutUpdatingStatManager(int, float amount) {
    inventoryWeightLimit = amount;
}

void inventoryWeightManager::setUseInventoryWeightEnabledState(bool state) {
    useInventoryWeightEnabled = state;
}

}  // namespace Velmora
