#include "framework/Inventory/inventoryManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

// State and set-up

void inventoryManager::InitializeAudioElements() {
    notBuilt();
}

bool inventoryManager::isSaveCurrentPlayerInventoryToSaveFileActive() {
    return saveCurrentPlayerInventoryToSaveFile;
}

bool inventoryManager::isLoadCurrentPlayerInventoryFromSaveFileActive() {
    return loadCurrentPlayerInventoryFromSaveFile;
}

void inventoryManager::setInventorySlotAmountValue(int newValue) {
    inventorySlotAmount = newValue;
}

int inventoryManager::getInventorySlotAmount() {
    return inventorySlotAmount;
}

void inventoryManager::setInfiniteSlotsState(bool state) {
    infiniteSlots = state;
}

bool inventoryManager::isInfiniteSlotsActive() {
    return infiniteSlots;
}

void inventoryManager::initializeInventoryValues() {
    notBuilt();
}

List<Shared<inventoryInfo>>& inventoryManager::getInventoryList() {
    return inventoryList;
}

List<inventoryListElement>* inventoryManager::getCurrentInventoryListManagerList() {
    return &inventoryListManagerList;
}

void inventoryManager::setNewInventoryListManagerList(List<inventoryListElement> newList) {
    inventoryListManagerList = std::move(newList);
}

void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects() {
    notBuilt();
}

void inventoryManager::checkMainInventoryManager() {
    notBuilt();
}

void inventoryManager::instantiateMainInventoryManagerPrefab() {
    notBuilt();
}

void inventoryManager::getMainInventoryManager() {
    notBuilt();
}

void inventoryManager::selectMainInventoryManagerOnScene() {
    notBuilt();
}

void inventoryManager::setInventoryFromInventoryListManager() {
    notBuilt();
}

void inventoryManager::checkIfWeaponUseAmmoFromInventory() {
    notBuilt();
}

void inventoryManager::checkEventOnInventoryInitialized() {
    notBuilt();
}

void inventoryManager::checkEventOnClickInventoryChange() {
    notBuilt();
}

void inventoryManager::checkEventOnInventoryListChange() {
    notBuilt();
}

void inventoryManager::checkEventOnInventorySlotSelected() {
    notBuilt();
}

void inventoryManager::addNewInventoryObjectToInventoryListManagerList() {
    notBuilt();
}

void inventoryManager::clearInitialInventoryListOnEditor() {
    notBuilt();
}

void inventoryManager::removeAllObjectsFromInitialInventoryList() {
    notBuilt();
}

void inventoryManager::addNewInventoryObject() {
    notBuilt();
}

void inventoryManager::setInventoryObjectListNames() {
    notBuilt();
}

void inventoryManager::getInventoryListManagerList() {
    notBuilt();
}

void inventoryManager::saveCurrentInventoryListToFileFromEditor() {
    notBuilt();
}

void inventoryManager::removeAllWeaponsFromInitialInventoryList() {
    notBuilt();
}

void inventoryManager::setInventory(bool) {
    notBuilt();
}

void inventoryManager::setAddAllObjectEnabledState(bool) {
    notBuilt();
}

void inventoryManager::setEquipAllObjectEnabledState(bool) {
    notBuilt();
}

void inventoryManager::setAddObjectEnabledState(int) {
    notBuilt();
}

void inventoryManager::setEquippedObjectState(int) {
    notBuilt();
}

void inventoryManager::setDestroyObjectsOnEmptyDurabilityValueFromEditor(bool) {
    notBuilt();
}

void inventoryManager::setCheckDurabilityOnObjectEnabledValueFromEditor(bool) {
    notBuilt();
}

void inventoryManager::setSetObjectsAsBrokenOnEmptyDurabilityValueFromEditor(bool) {
    notBuilt();
}

void inventoryManager::setEquippedObjectState(int, bool) {
    notBuilt();
}

float inventoryManager::getDeltaTime() {
    notBuilt();
    return 0;
}

float inventoryManager::getTimeTime() {
    notBuilt();
    return 0;
}

std::string inventoryManager::getLastInventoryObjectPickedName() {
    return lastInventoryObjectPickedName;
}

std::string inventoryManager::getArmorClothPieceCategoryByName(const std::string&) {
    notBuilt();
    return {};
}

void inventoryManager::setExamineObjectBeforeStoreEnabledState(bool state) {
    examineObjectBeforeStoreEnabled = state;
}

// Declared earlier by the areas that call them

bool inventoryManager::existInventoryInfoFromName(const std::string&) {
    notBuilt();
    return false;
}

Ref<SceneObject> inventoryManager::getInventoryPrefab(Ref<SceneObject>) {
    notBuilt();
    return nullptr;
}

void inventoryManager::showInventoryFullMessage() {
    notBuilt();
}

void inventoryManager::examineCurrentPickupObject(const inventoryInfo&) {
    notBuilt();
}

}  // namespace Velmora
