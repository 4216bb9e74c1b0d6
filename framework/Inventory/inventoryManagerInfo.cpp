/*
 * Keeps a basic inventory's flags, slot limit and slot list, and gives neutral answers where it
 * has nothing of its own to offer, for derived inventories to override.
 */
#include "framework/Inventory/inventoryManagerInfo.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void inventoryManagerInfo::InitializeAudioElements() {
    // The loop walks a snapshot, so a change to inventoryList made during these calls does not
    // disturb it.
    for (const Shared<inventoryInfo>& slot : inventoryList.snapshot()) slot->InitializeAudioElements();
}

bool inventoryManagerInfo::isSaveCurrentPlayerInventoryToSaveFileActive() {
    return saveCurrentPlayerInventoryToSaveFile;
}

bool inventoryManagerInfo::isLoadCurrentPlayerInventoryFromSaveFileActive() {
    return loadCurrentPlayerInventoryFromSaveFile;
}

void inventoryManagerInfo::setInventorySlotAmountValue(int newValue) {
    // Only the number is stored; inventoryList keeps its present size.
    inventorySlotAmount = newValue;
}

int inventoryManagerInfo::getInventorySlotAmount() {
    return inventorySlotAmount;
}

void inventoryManagerInfo::setInfiniteSlotsState(bool state) {
    infiniteSlots = state;
}

bool inventoryManagerInfo::isSetInfiniteSlotValuesOnSaveLoadActive() {
    return setInfiniteSlotValuesOnSaveLoad;
}

bool inventoryManagerInfo::isInfiniteSlotsActive() {
    return infiniteSlots;
}

void inventoryManagerInfo::initializeInventoryValues() {}

List<Shared<inventoryInfo>>& inventoryManagerInfo::getInventoryList() {
    // Returned by reference, so a caller's changes go straight into this inventory.
    return inventoryList;
}

List<inventoryListElement>* inventoryManagerInfo::getCurrentInventoryListManagerList() {
    // Callers have to test for null before using the list.
    return nullptr;
}

void inventoryManagerInfo::setNewInventoryListManagerList(List<inventoryListElement>) {}

void inventoryManagerInfo::updateDurabilityAmountStateOnAllInventoryObjects() {}

void inventoryManagerInfo::setIsLoadingGameState(bool state) {
    isLoadingGame = state;
}

bool inventoryManagerInfo::isLoadingGameState() {
    return isLoadingGame;
}

}  // namespace Velmora
