/*
 * Fills a character's inventory at start-up and keeps the list it is filled from. Entries in
 * `inventoryListManagerList` point into the scene catalogue by category and element index; each
 * usable entry becomes a separate slot in `inventoryList`, copied from its catalogue record and
 * overlaid with the entry's amount, equipped state and, during a load, durability. The catalogue
 * has to be found before that happens, and `onStart` then equips slots, links them to weapon
 * objects and sets reserve ammo, each step relying on the one before. The later methods edit the
 * initial list for scene set-up and mark the component as changed.
 */
#include "framework/Inventory/inventoryManager.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/CharacterAspectCustomizationSystem/armorClothPickup.h"
#include "framework/CharacterAspectCustomizationSystem/inventoryCharacterCustomizationSystem.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Inventory/initialinventoryListData.h"
#include "framework/Inventory/inventoryListManager.h"
#include "framework/Inventory/inventoryQuickAccessSlotsSystem.h"
#include "framework/Menu/menuPause.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Weapons/IKWeaponSystem.h"
#include "framework/Weapons/playerWeaponsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// The editor's note that the inventory changed; nothing in play.
void markChangedForEditor(inventoryManager& inventory) {
    VLM_Utils::updateComponent(Ref<Component>(&inventory));
    VLM_Utils::updateDirtyScene("Update player inventory state", Ref<SceneObject>(inventory.object()));
}

// Melee weapons carry `isWeapon` as well, so both flags are needed to pick out the ones that fire.
bool isFireWeapon(const inventoryInfo& slot) {
    return slot.isWeapon && !slot.isMeleeWeapon;
}

}  // namespace

// State and set-up

void inventoryManager::onStart() {
    // Runs ahead of the early return, so audio is set up even for a disabled inventory or one used
    // by AI.
    InitializeAudioElements();
    if (!inventoryEnabled || usedByAI) return;

    if (objectIcon && objectIcon->active()) objectIcon->setActive(false);
    // The slots must exist before `setInventory` checks them and creates their icons, and before
    // anything below walks `inventoryList`.
    setInventoryFromInventoryListManager();
    setInventory(true);

    if (inventoryPanel && inventoryPanel->active()) inventoryPanel->setActive(false);
    disableCurrentObjectInfo();

    if (inventoryCamera) {
        originalFov = inventoryCamera->fieldOfView;
        if (inventoryCamera->enabled()) inventoryCamera->setEnabled(false);
    }

    // Quick-access slots are initialised first because equipping at start may write objects into
    // them.
    if (mainInventoryQuickAccessSlotsSystem) mainInventoryQuickAccessSlotsSystem->initializeQuickAccessSlots();
    if (storePickedWeaponsOnInventory) equipSlotsEquippedAtStart();
    // The follow-up calls run only when linking has reset a slot, since that leaves a blank record
    // in the list.
    if (linkWeaponSlots()) {
        checkEmptySlots();
        updateFullInventorySlots();
    }
    // Has to follow `linkWeaponSlots`: a slot whose `mainWeaponObjectInfo` is still null is
    // skipped there.
    checkIfWeaponUseAmmoFromInventory();

    // Cleared before the initialised event is raised, so listeners already see start-up as
    // finished.
    initializingInventory = false;
    checkInventoryOptionsOnSlot(false);
    checkEventOnInventoryInitialized();
    updateAllQuickAccessSlotsAmount();
}

// Applies the equipped flags that the entries brought along. A slot that does not end up equipped
// but has a quick-access index is placed in that quick-access slot instead. The count is read
// once, so slots appended while equipping are not visited.
void inventoryManager::equipSlotsEquippedAtStart() {
    const int slotCount = inventoryList.count();
    for (int i = 0; i < slotCount; ++i) {
        const Shared<inventoryInfo> slot = inventoryList[i];
        if (slot->isEquipped) {
            if (slot->canBeEquiped) {
                // `equipCurrentObject` takes no argument; the slot is handed to it through
                // `currentInventoryObject`, which therefore has to be set first.
                currentInventoryObject = slot;
                equipCurrentObject();
                if (slot->isWeapon) ++currentNumberOfWeaponsEquipped;
                // An equipped object took its quick-access slot while it was equipped.
                if (slot->isEquipped) continue;
            } else {
                // An object that cannot be equipped loses the flag and falls through to the
                // quick-access check below.
                slot->isEquipped = false;
            }
        }
        if (slot->canBePlaceOnQuickAccessSlot && slot->quickAccessSlotIndex != -1) {
            // Read once so that both calls address the same quick-access slot; -1 means the object
            // has none.
            const int quickAccessSlotIndex = slot->quickAccessSlotIndex;
            updateQuickAccessSlotInfo(quickAccessSlotIndex, slot, nullptr, nullptr);
            updateQuickAccesSlotAmount(quickAccessSlotIndex);
        }
    }
}

// Connects weapon slots to the character's weapon objects by name. The two kinds treat a missing
// weapon differently: a melee slot is kept with whatever the lookup gave, while a firearm slot is
// reset. Returns true when at least one slot was reset, which tells the caller to tidy the list.
bool inventoryManager::linkWeaponSlots() {
    bool anySlotEmptied = false;
    for (const Shared<inventoryInfo>& slot : inventoryList.snapshot()) {
        if (!slot->isWeapon) continue;
        if (slot->isMeleeWeapon) {
            if (mainMeleeWeaponsGrabbedManager)
                slot->mainWeaponObjectInfo = mainMeleeWeaponsGrabbedManager->getWeaponGrabbedByName(slot->Name);
            continue;
        }
        if (!weaponsManager) continue;
        const Ref<IKWeaponSystem> weapon = weaponsManager->getIKWeaponSystem(slot->Name);
        if (!weapon) {
            slot->resetInventoryInfo();
            anySlotEmptied = true;
            continue;
        }
        slot->mainWeaponObjectInfo = weapon;
        // A negative count means no magazine state was stored, so the weapon keeps its own. For
        // example, 0 starts it with an empty magazine, 12 with twelve rounds, and -1 leaves it
        // untouched.
        if (slot->projectilesInMagazine >= 0) weapon->setInitialProjectilesInMagazine(slot->projectilesInMagazine);
    }
    return anySlotEmptied;
}

// Adds to the base class set-up by pointing every slot's use sound at the one shared audio source;
// without that source the slots are left as they are.
void inventoryManager::InitializeAudioElements() {
    inventoryManagerInfo::InitializeAudioElements();
    if (!mainAudioSource) return;
    for (const Shared<inventoryInfo>& slot : inventoryList.snapshot())
        slot->onUseObjectAudioElement.audioSource = mainAudioSource;
}

// Unless the catalogue reference is already set, this must run before `onStart`, because
// `setInventoryFromInventoryListManager` does not search for it. The start-up flag raised here is
// lowered near the end of `onStart`.
void inventoryManager::initializeInventoryValues() {
    checkMainInventoryManager();
    if (!inventoryEnabled)
        checkEventOnSystemDisabled();
    else
        initializingInventory = true;
}

// Gives out the live list, not a copy, so edits through the pointer change this component. The
// pointer stays valid after `setNewInventoryListManagerList`, which replaces the contents and not
// the list object.
List<inventoryListElement>* inventoryManager::getCurrentInventoryListManagerList() {
    return &inventoryListManagerList;
}

void inventoryManager::setNewInventoryListManagerList(List<inventoryListElement> newList) {
    inventoryListManagerList = std::move(newList);
}

void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects() {
    if (!checkDurabilityOnObjectEnabled) return;
    if (weaponsManager) weaponsManager->updateDurabilityAmountStateOnAllObjects();
    if (mainMeleeWeaponsGrabbedManager) mainMeleeWeaponsGrabbedManager->updateDurabilityAmountStateOnAllObjects();
    if (mainInventoryCharacterCustomizationSystem)
        mainInventoryCharacterCustomizationSystem->updateDurabilityAmountStateOnAllObjects();
}

void inventoryManager::checkEventOnSystemDisabled() {
    if (useEventIfSystemDisabled) eventIfSystemDisabled();
}

// Finding the catalogue

void inventoryManager::checkMainInventoryManager() {
    // The flag alone is not enough: if the reference is empty, the search runs again even after an
    // earlier success.
    if (mainInventoryManagerFound && mainInventoryListManager) return;
    instantiateMainInventoryManagerPrefab();
    getMainInventoryManager();
    if (!mainInventoryListManager)
        Log::warning("WARNING: No Main Inventory Manager Prefab found, make sure to drop it on the scene");
}

// Tries two sources in turn: the shared utility, whose result is checked by searching the scene,
// and then the prefab assigned to this component. With neither, the reference stays null and
// `checkMainInventoryManager` logs the warning.
void inventoryManager::instantiateMainInventoryManagerPrefab() {
    if (mainInventoryListManager) {
        Log::info("Main Inventory Manager is already on the scene");
        return;
    }
    VLM_Utils::instantiateMainManagerOnSceneWithType<inventoryListManager>(mainInventoryManagerName);
    mainInventoryListManager = findComponent<inventoryListManager>();
    if (mainInventoryListManager || !mainInventoryManagerPrefab) return;

    const Ref<SceneObject> instance = instantiate(mainInventoryManagerPrefab, Vec3(), Quat());
    instance->setName(mainInventoryManagerPrefab->name());
    // Inactive children are included, so the catalogue is found even on a switched-off part of the
    // prefab.
    mainInventoryListManager = instance->getComponentInChildren<inventoryListManager>(Inactive::Include);
}

void inventoryManager::getMainInventoryManager() {
    if (!mainInventoryListManager) mainInventoryListManager = findComponent<inventoryListManager>();
    if (mainInventoryListManager) mainInventoryManagerFound = true;
}

void inventoryManager::selectMainInventoryManagerOnScene() {
    if (!mainInventoryListManager) instantiateMainInventoryManagerPrefab();
    if (mainInventoryListManager)
        VLM_Utils::setActiveGameObjectInEditor(Ref<SceneObject>(mainInventoryListManager->object()));
}

// Filling the slots

void inventoryManager::setInventoryFromInventoryListManager() {
    // Rebuilding clears the initial list, so it is skipped during a load to keep the entries that
    // came with the saved game.
    if (useScriptableObjectForInitialInventoryList && !isLoadingGame) rebuildInitialListFromDataAssets();

    for (const inventoryListElement& element : inventoryListManagerList.snapshot()) {
        // Without the catalogue no entry can be found; its absence was reported when it was looked for.
        if (!element.addInventoryObject || !mainInventoryListManager) continue;
        const Shared<inventoryInfo> record = catalogueRecordAt(element.categoryIndex, element.elementIndex);
        if (!record) {
            Log::warning(
                "WARNING: The inventory system is trying to load an inventory object with an index higher than the "
                "count of the inventory list for the object called {}. Make sure to configure the initial inventory "
                "properly",
                element.Name);
            continue;
        }
        // The slot gets its own record because the catalogue's one is shared; the amounts and
        // states written below must not leak into it.
        const Shared<inventoryInfo> slot = makeShared<inventoryInfo>(*record);
        // The entry names the record by its indices; its own name wins over the record's.
        slot->Name = element.Name;
        // Such an object counts its total directly, so the per-unit figure is dropped. An entry
        // with amount 30 for a record with 10 per unit becomes a slot with amount 30 and 0 per
        // unit.
        if (slot->storeTotalAmountPerUnit && slot->amountPerUnit > 0) slot->amountPerUnit = 0;
        slot->amount = element.amount;
        slot->isEquipped = element.isEquipped;
        slot->quickAccessSlotIndex = element.quickAccessSlotIndex;
        slot->projectilesInMagazine = element.projectilesInMagazine;
        // Outside a load, durability stays as the catalogue record has it, and the entry's own
        // durability fields are ignored.
        if (isLoadingGame) {
            slot->useDurability = element.useDurability;
            slot->durabilityAmount = element.durabilityAmount;
            slot->maxDurabilityAmount = element.maxDurabilityAmount;
            slot->objectIsBroken = element.objectIsBroken;
        }
        inventoryList.add(slot);
    }

    // Drops the entries that were switched off. Walking backwards keeps the remaining indices
    // right: with entries 1 and 2 of three switched off, 2 goes first, then 1, and entry 0 is
    // still in place.
    for (int i = inventoryListManagerList.count() - 1; i >= 0; --i)
        if (!inventoryListManagerList[i].addInventoryObject) inventoryListManagerList.removeAt(i);
}

// Returns the catalogue's own record, so callers must copy it before changing anything. An index
// outside either list gives null; with two categories, category index 2 does.
Shared<inventoryInfo> inventoryManager::catalogueRecordAt(int categoryIndex, int elementIndex) {
    if (!mainInventoryListManager) return nullptr;
    const List<Shared<inventoryCategoryInfo>>& categories = mainInventoryListManager->inventoryCategoryInfoList;
    if (!categories.hasIndex(categoryIndex)) return nullptr;
    const List<Shared<inventoryInfo>>& records = categories[categoryIndex]->inventoryList;
    return records.hasIndex(elementIndex) ? records[elementIndex] : nullptr;
}

// Translates the names stored in the data assets into catalogue indices. The multiple-asset option
// takes precedence over the single asset. With that option off and no single asset assigned, it
// returns before clearing, so the list set on the component survives.
void inventoryManager::rebuildInitialListFromDataAssets() {
    List<Shared<initialinventoryListData>> assets;
    if (useMultipleScriptableObjectForInitialInventoryList)
        assets = mainMultipleInitialInventoryListData;
    else if (mainInitialInventoryListData)
        assets.add(mainInitialInventoryListData);
    else
        return;

    inventoryListManagerList.clear();
    for (const Shared<initialinventoryListData>& asset : assets) {
        if (!asset) continue;
        for (const initialinventoryListData::initialInventoryObjectInfo& entry :
             asset->initialInventoryObjectInfoList) {
            const Shared<inventoryInfo> record =
                mainInventoryListManager ? mainInventoryListManager->getInventoryInfoFromName(entry.Name) : nullptr;
            // Names are matched exactly, including case, and an entry without a match is left out
            // without a message.
            if (!record) continue;
            inventoryListElement element;
            element.Name = record->Name;
            element.amount = entry.amount;
            element.isEquipped = entry.isEquipped;
            element.addInventoryObject = entry.addInventoryObject;
            // These indices are what `catalogueRecordAt` later looks up, so the ones stored in the
            // record must match its actual position in the catalogue. Fields not set here, such as
            // the quick-access index and magazine count, keep the element's defaults.
            element.categoryIndex = record->categoryIndex;
            element.elementIndex = record->elementIndex;
            inventoryListManagerList.add(element);
        }
    }
}

void inventoryManager::setInventory(bool creatingInventoryIcons) {
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    if (creatingInventoryIcons) createInventoryIcons();
}

// Sets each linked firearm's reserve ammo from the amount held in the inventory, for weapons that
// draw on it.
void inventoryManager::checkIfWeaponUseAmmoFromInventory() {
    if (!storePickedWeaponsOnInventory) return;
    for (const Shared<inventoryInfo>& slot : inventoryList.snapshot()) {
        if (!isFireWeapon(*slot) || !slot->mainWeaponObjectInfo) continue;
        weaponObjectInfo& weapon = *slot->mainWeaponObjectInfo;
        if (!weapon.isWeaponUseRemainAmmoFromInventoryActive()) continue;
        // The lower bound turns a negative lookup result into an empty reserve: -1 gives 0, while
        // 30 stays 30.
        weapon.setWeaponRemainAmmoAmount(std::max(0, getInventoryObjectAmountByName(weapon.getWeaponAmmoName())));
    }
}

// Small queries

float inventoryManager::getDeltaTime() {
    // The condition groups as (no pause manager or regular time scale), so without a pause manager
    // the ordinary game delta is used.
    return !pauseManager || pauseManager->isRegularTimeScaleActive() ? Time::delta() : Time::realDelta();
}

float inventoryManager::getTimeTime() {
    return !pauseManager || pauseManager->isRegularTimeScaleActive() ? Time::now() : Time::real();
}

std::string inventoryManager::getLastInventoryObjectPickedName() {
    return lastInventoryObjectPickedName;
}

// Reads the category straight from the pickup template, so nothing is spawned. A missing
// catalogue, template or armour component gives an empty string.
std::string inventoryManager::getArmorClothPieceCategoryByName(const std::string& pieceName) {
    if (!mainInventoryListManager) return {};
    const Ref<SceneObject> pieceTemplate = mainInventoryListManager->getInventoryPrefabByName(pieceName);
    if (!pieceTemplate) return {};
    const Ref<armorClothPickup> piece = pieceTemplate->getComponent<armorClothPickup>();
    return piece ? piece->categoryName : std::string();
}

void inventoryManager::setExamineObjectBeforeStoreEnabledState(bool state) {
    examineObjectBeforeStoreEnabled = state;
}

void inventoryManager::checkEventOnInventoryInitialized() {
    eventOnInventoryInitialized();
}

void inventoryManager::checkEventOnClickInventoryChange() {
    eventOnClickInventoryChange();
}

void inventoryManager::checkEventOnInventoryListChange() {
    eventOnInventoryListChange();
}

void inventoryManager::checkEventOnInventorySlotSelected() {
    eventOnInventorySlotSelected();
}

// Set-up tools on the initial list

void inventoryManager::addNewInventoryObjectToInventoryListManagerList() {
    inventoryListElement element;
    element.Name = "New Object";
    element.amount = 1;
    inventoryListManagerList.add(element);
    markChangedForEditor(*this);
}

void inventoryManager::clearInitialInventoryListOnEditor() {
    inventoryListManagerList.clear();
    markChangedForEditor(*this);
}

void inventoryManager::removeAllObjectsFromInitialInventoryList() {
    inventoryListManagerList.clear();
    markChangedForEditor(*this);
}

void inventoryManager::addNewInventoryObject() {
    // Adds a blank record to the slots themselves, unlike the tools around it, which edit the
    // initial list.
    inventoryList.add(makeShared<inventoryInfo>());
    markChangedForEditor(*this);
}

void inventoryManager::setInventoryObjectListNames() {
    // `Name` is the one that counts when slots are filled, since it replaces the catalogue
    // record's name.
    for (inventoryListElement& element : inventoryListManagerList) element.Name = element.inventoryObjectName;
    markChangedForEditor(*this);
}

// Rebuilds the category and object names in catalogue order, so a position in these lists equals
// the category or element index of the same record. Without a catalogue both lists end up empty.
void inventoryManager::getInventoryListManagerList() {
    checkMainInventoryManager();
    inventoryManagerListString.clear();
    inventoryManagerStringInfoList.clear();
    if (mainInventoryListManager) {
        for (const Shared<inventoryCategoryInfo>& category : mainInventoryListManager->inventoryCategoryInfoList) {
            inventoryManagerListString.push_back(category->Name);
            inventoryManagerStringInfo names;
            names.Name = category->Name;
            for (const Shared<inventoryInfo>& record : category->inventoryList)
                names.inventoryManagerListString.push_back(record->Name);
            inventoryManagerStringInfoList.add(names);
        }
    }
    markChangedForEditor(*this);
}

void inventoryManager::saveCurrentInventoryListToFileFromEditor() {
    if (pauseManager) pauseManager->saveGameInfoFromEditor("Player Inventory");
    Log::info("Inventory list saved");
    markChangedForEditor(*this);
}

void inventoryManager::setAddAllObjectEnabledState(bool state) {
    // An entry switched off here creates no slot and is removed from the list the next time the
    // slots are filled.
    for (inventoryListElement& element : inventoryListManagerList) element.addInventoryObject = state;
    markChangedForEditor(*this);
}

void inventoryManager::setEquipAllObjectEnabledState(bool state) {
    for (inventoryListElement& element : inventoryListManagerList) element.isEquipped = state;
    markChangedForEditor(*this);
}

void inventoryManager::setAddObjectEnabledState(int objectIndex) {
    if (!inventoryListManagerList.hasIndex(objectIndex)) return;
    bool& flag = inventoryListManagerList[objectIndex].addInventoryObject;
    flag = !flag;
    markChangedForEditor(*this);
}

void inventoryManager::setEquippedObjectState(int objectIndex) {
    if (!inventoryListManagerList.hasIndex(objectIndex)) return;
    setEquippedObjectState(objectIndex, !inventoryListManagerList[objectIndex].isEquipped);
}

void inventoryManager::setEquippedObjectState(int objectIndex, bool state) {
    if (!inventoryListManagerList.hasIndex(objectIndex)) return;
    inventoryListManagerList[objectIndex].isEquipped = state;
    markChangedForEditor(*this);
}

// Decides by looking up each entry's name in the catalogue, not by its stored indices. Entries
// with no matching record are kept, and so is the whole list when there is no catalogue.
void inventoryManager::removeAllWeaponsFromInitialInventoryList() {
    for (int i = inventoryListManagerList.count() - 1; i >= 0; --i) {
        // Copied because the entry is gone by the time the last message prints its name.
        const std::string name = inventoryListManagerList[i].Name;
        const Shared<inventoryInfo> record =
            mainInventoryListManager ? mainInventoryListManager->getInventoryInfoFromName(name) : nullptr;
        if (!record) continue;
        Log::info("remove {} {}", name, toText(record->isWeapon));
        if (!record->isWeapon) continue;
        inventoryListManagerList.removeAt(i);
        Log::info("{} weapon removed", name);
    }
    markChangedForEditor(*this);
}

void inventoryManager::setDestroyObjectsOnEmptyDurabilityValueFromEditor(bool state) {
    destroyObjectsOnEmptyDurability = state;
    markChangedForEditor(*this);
}

void inventoryManager::setCheckDurabilityOnObjectEnabledValueFromEditor(bool state) {
    // Nothing is refreshed at this point; `updateDurabilityAmountStateOnAllInventoryObjects` reads
    // the flag when it is next called and returns at once while it is false.
    checkDurabilityOnObjectEnabled = state;
    markChangedForEditor(*this);
}

void inventoryManager::setSetObjectsAsBrokenOnEmptyDurabilityValueFromEditor(bool state) {
    setObjectsAsBrokenOnEmptyDurability = state;
    markChangedForEditor(*this);
}

}  // namespace Velmora
