/*
 * Keeps a cached arrow count in step with the inventory and passes it on as HUD text or as a found
 * or not-found event. Both paths read the inventory again first, so the count is only as fresh as
 * the last call. The name of the current arrow type is the lookup key, so it has to be set before
 * a new type is counted.
 */
#include "framework/Weapons/arrowManager.h"

#include "engine/Scene/Scene.h"
#include "engine/Ui/Label.h"
#include "engine/Ui/RawPicture.h"
#include "framework/Inventory/inventoryManager.h"

namespace Velmora {

using namespace engine;

void arrowManager::onStart() {
    if (useArrowsEnabled)
        updateArrowAmountText();
    else if (arrowInfoPanel)
        arrowInfoPanel->setActive(false);
}

void arrowManager::readAmount() {
    // Without an inventory the count is -1, which the check treats as no arrows and the label
    // shows as 0.
    currentArrowAmount = mainInventoryManager
                             ? mainInventoryManager->getInventoryObjectAmountByName(currentArrowInventoryObjectName)
                             : -1;
}

void arrowManager::updateArrowAmountText() {
    if (!useArrowsEnabled) return;
    readAmount();
    if (!arrowAmountText) return;
    if (currentArrowAmount < 0) currentArrowAmount = 0;
    arrowAmountText->setText(std::to_string(currentArrowAmount));
}

void arrowManager::enableOrDisableArrowInfoPanel(bool state) {
    if (!useArrowsEnabled) return;
    if (arrowInfoPanel && arrowInfoPanel->active() != state) arrowInfoPanel->setActive(state);
}

void arrowManager::checkIfArrowsFoundOnInventory() {
    if (!useArrowsEnabled) return;
    readAmount();
    if (currentArrowAmount < 1)
        eventOnArrowsNotFoundOnInventory();
    else
        eventOnArrowsFoundOnInventory();
}

void arrowManager::useArrowFromInventory(int amountToUse) {
    if (!useArrowsEnabled) return;
    // The events go out on the count before the removal: with 1 arrow left this still reports it
    // as found.
    checkIfArrowsFoundOnInventory();
    if (currentArrowAmount > 0 && mainInventoryManager)
        mainInventoryManager->removeObjectAmountFromInventoryByName(currentArrowInventoryObjectName, amountToUse);
    updateArrowAmountText();
}

void arrowManager::setCurrentArrowInventoryObjectName(const std::string& name) {
    if (!useArrowsEnabled) return;
    currentArrowInventoryObjectName = name;
}

void arrowManager::setArrowTypeIcon(Shared<Texture> newIcon, bool useInfiniteArrows) {
    if (!useArrowsEnabled || !arrowTypeIcon) return;
    // A null icon hides the picture and leaves its old texture in place.
    arrowTypeIcon->setEnabled(static_cast<bool>(newIcon));
    if (newIcon) arrowTypeIcon->setTexture(newIcon);
    if (infiniteArrowsIcon && infiniteArrowsIcon->active() != useInfiniteArrows)
        infiniteArrowsIcon->setActive(useInfiniteArrows);
    if (arrowAmountText) arrowAmountText->object().setActive(!useInfiniteArrows);
}

}  // namespace Velmora
