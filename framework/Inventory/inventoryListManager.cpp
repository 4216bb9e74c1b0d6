/*
 * Keeps the catalogue of inventory objects as categories of shared records, with a flat list that
 * points at the same records for lookups to scan. The categories are the source: the flat list is
 * rebuilt from them at creation and by several of the set-up tools, which also renumbers the
 * records. Pickups are spawned from a record's template, either with a record handed in by the
 * caller or with the one the template already holds. The tools edit the categories, copy records
 * into their templates and exchange the catalogue with a data asset.
 */
#include "framework/Inventory/inventoryListManager.h"

#include <filesystem>

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/Files.h"
#include "framework/CraftingSystem/fullCraftingBlueprintInfoTemplateData.h"
#include "framework/Devices/deviceStringAction.h"
#include "framework/Inventory/inventoryListManagerData.h"
#include "framework/Inventory/inventoryObject.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/PickUps/pickUpObject.h"

namespace Velmora {

using namespace engine;

namespace {

std::string lowerCase(std::string text) {
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// The first match in list order wins when several records pass the test; null when none does.
Shared<inventoryInfo> firstWhere(const List<Shared<inventoryInfo>>& records, auto test) {
    const Shared<inventoryInfo>* found =
        records.find([&](const Shared<inventoryInfo>& record) { return test(*record); });
    return found ? *found : nullptr;
}

/// The name given to a pickup of the catalogue in the world, and to its prompt.
void nameSpawnedPickup(SceneObject& instance, const std::string& objectName) {
    instance.setName(objectName + " (inventory)");
    if (const Ref<deviceStringAction> prompt = instance.getComponentInChildren<deviceStringAction>())
        prompt->deviceName = objectName;
}

}  // namespace

void inventoryListManager::onCreate() {
    // The flat list is the set-up tools' work, which a scene file does not hold: it is made from the categories here.
    updateSingleInventoryList();
}

void inventoryListManager::onStart() {
    // Needs the flat list that onCreate() builds; a record added later gets no clip from here.
    for (const Shared<inventoryInfo>& record : inventoryList.snapshot()) record->InitializeAudioElements();
}

// Lookups

Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromName(const std::string& objectName) {
    return firstWhere(inventoryList, [&](const inventoryInfo& record) { return record.Name == objectName; });
}

// Ignores case, unlike getInventoryInfoFromName(): with a record "Medkit", "medkit" exists here
// while the exact lookup returns null. A true answer is therefore no promise that the other
// lookups find the name.
bool inventoryListManager::existInventoryInfoFromName(const std::string& objectName) {
    const std::string wanted = lowerCase(objectName);
    return bool(
        firstWhere(inventoryList, [&](const inventoryInfo& record) { return lowerCase(record.Name) == wanted; }));
}

// Compares the models themselves, not their names, so the caller must pass the very object that
// the record refers to.
Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromInventoryGameObject(Ref<SceneObject> objectToFind) {
    return firstWhere(inventoryList,
                      [&](const inventoryInfo& record) { return record.inventoryGameObject == objectToFind; });
}

// Walks the categories instead of the flat list, so it also finds a record that the flat list has
// not taken in yet, such as one made by addCopyOfInventoryObject() and named since.
Shared<inventoryInfo> inventoryListManager::getInventoryInfoFromCategoryListByName(
    const std::string& inventoryObjectName) {
    for (const Shared<inventoryCategoryInfo>& category : inventoryCategoryInfoList)
        if (const Shared<inventoryInfo> found = firstWhere(category->inventoryList, [&](const inventoryInfo& record) {
                return record.Name == inventoryObjectName;
            }))
            return found;
    return nullptr;
}

// An unknown model gives -1, which sets it apart from a known object with 0 per unit.
// getInventoryObjectAmountPerUnitByName() gives 0 in both cases.
int inventoryListManager::getInventoryAmountPerUnitFromInventoryGameObject(Ref<SceneObject> objectToFind) {
    const Shared<inventoryInfo> found = getInventoryInfoFromInventoryGameObject(objectToFind);
    return found ? found->amountPerUnit : -1;
}

int inventoryListManager::getInventoryCategoryIndexByName(const std::string& categoryName) {
    return inventoryCategoryInfoList.indexWhere(
        [&](const Shared<inventoryCategoryInfo>& category) { return category->Name == categoryName; });
}

// The index counts inside the record's own category, not in the flat list, and the category is not
// reported: the third record of the second category gives 2.
int inventoryListManager::getInventoryInfoIndexByName(const std::string& inventoryObjectName) {
    for (const Shared<inventoryCategoryInfo>& category : inventoryCategoryInfoList) {
        const int index = category->inventoryList.indexWhere(
            [&](const Shared<inventoryInfo>& record) { return record->Name == inventoryObjectName; });
        if (index >= 0) return index;
    }
    return -1;
}

Ref<SceneObject> inventoryListManager::getInventoryPrefab(Ref<SceneObject> inventoryGameObject) {
    const Shared<inventoryInfo> found = getInventoryInfoFromInventoryGameObject(inventoryGameObject);
    return found ? found->inventoryObjectPrefab : nullptr;
}

// Null stands for an unknown name as well as for a record without a template;
// getDisassemblePiecesOfCraftingObjectByName() skips the piece in either case.
Ref<SceneObject> inventoryListManager::getInventoryPrefabByName(const std::string& objectName) {
    const Shared<inventoryInfo> found = getInventoryInfoFromName(objectName);
    return found ? found->inventoryObjectPrefab : nullptr;
}

Ref<SceneObject> inventoryListManager::getInventoryMeshByName(const std::string& objectName) {
    const Shared<inventoryInfo> found = getInventoryInfoFromName(objectName);
    return found ? found->inventoryGameObject : nullptr;
}

// The component belongs to the template, not to a pickup in the world, so a change made through it
// shows in the pickups spawned from that template afterwards.
Ref<inventoryObject> inventoryListManager::getInventoryObjectComponentByInventoryGameObject(
    Ref<SceneObject> inventoryGameObjectToSearch) {
    const Shared<inventoryInfo> found = getInventoryInfoFromInventoryGameObject(inventoryGameObjectToSearch);
    if (!found || !found->inventoryObjectPrefab) return nullptr;
    return found->inventoryObjectPrefab->getComponentInChildren<inventoryObject>(Inactive::Include);
}

int inventoryListManager::getInventoryObjectAmountPerUnitByName(const std::string& inventoryObjectName) {
    const Shared<inventoryInfo> found = getInventoryInfoFromName(inventoryObjectName);
    return found ? found->amountPerUnit : 0;
}

Shared<Texture> inventoryListManager::getInventoryObjectIconByName(const std::string& inventoryObjectName) {
    const Shared<inventoryInfo> found = getInventoryInfoFromName(inventoryObjectName);
    return found ? found->icon : nullptr;
}

// The durability flag is part of the search: a record of that name without durability gives -1,
// not its default maximum of 100.
float inventoryListManager::getMaxDurabilityValueOnObjectByName(const std::string& objectName) {
    const Shared<inventoryInfo> found = firstWhere(
        inventoryList, [&](const inventoryInfo& record) { return record.useDurability && record.Name == objectName; });
    return found ? found->maxDurabilityAmount : -1;
}

Ref<inventoryBankManager> inventoryListManager::getMainInventoryBankManager() {
    return mainInventoryBankManager;
}

// Spawning pickups

Ref<SceneObject> inventoryListManager::spawnInventoryObject(Ref<SceneObject> currentInventoryObjectPrefab,
                                                            Ref<Transform> positionToInstantiate, int amount,
                                                            const inventoryInfo& newInventoryInfo) {
    if (!currentInventoryObjectPrefab || !positionToInstantiate) return nullptr;
    const Ref<SceneObject> instance =
        instantiate(currentInventoryObjectPrefab, positionToInstantiate->position(), positionToInstantiate->rotation());
    const Ref<inventoryObject> record = instance->getComponentInChildren<inventoryObject>(Inactive::Include);
    if (!record) return nullptr;

    // The pickup gets a record of its own, so what happens to it in the world does not reach the
    // caller's record.
    record->inventoryObjectInfo = inventoryInfo(newInventoryInfo);
    inventoryInfo& copy = record->inventoryObjectInfo;
    // Such a record already counts its contents as units, two boxes of 15 being held as 30, so one
    // unit stands for one piece.
    if (copy.storeTotalAmountPerUnit) copy.amountPerUnit = 1;

    // The pickup component is looked for on the instance itself, while the inventory record may
    // sit on a child.
    if (const Ref<pickUpObject> pickup = instance->getComponent<pickUpObject>()) {
        // Taken from the caller's record, because the copy's value may just have been set to 1.
        pickup->amountPerUnit = newInventoryInfo.amountPerUnit;
        // Only ever switched on here; otherwise the template's own setting stands.
        if (newInventoryInfo.amountPerUnit > 0 && !copy.storeTotalAmountPerUnit) pickup->useAmountPerUnit = true;
        pickup->setPickUpAmount(amount);
    }
    nameSpawnedPickup(*instance, newInventoryInfo.Name);
    return instance;
}

// Sets only the amount and the names; everything else comes from the record inside the template,
// unlike in spawnInventoryObject(). A change in the catalogue therefore shows in these pickups
// only after updateInventoryList() or updateInventoryPrefab() has handed the record to the
// template.
Ref<SceneObject> inventoryListManager::spawnInventoryObjectByName(const std::string& objectName, int amount,
                                                                  Vec3 newPosition, Quat newRotation) {
    const Shared<inventoryInfo> found = getInventoryInfoFromName(objectName);
    if (!found || !found->inventoryObjectPrefab) return nullptr;
    const Ref<SceneObject> instance = instantiate(found->inventoryObjectPrefab, newPosition, newRotation);
    if (!instance->getComponentInChildren<inventoryObject>(Inactive::Include)) return nullptr;

    if (const Ref<pickUpObject> pickup = instance->getComponent<pickUpObject>()) pickup->setPickUpAmount(amount);
    nameSpawnedPickup(*instance, objectName);
    return instance;
}

// Returns templates and appends their amounts to amountList in the same order. The list is not
// cleared, so the caller must pass an empty one for index i to mean the same piece in both. No
// value means that there is no recipe data or no recipe of that name, whereas an empty list means
// a recipe without usable pieces.
std::optional<List<Ref<SceneObject>>> inventoryListManager::getDisassemblePiecesOfCraftingObjectByName(
    const std::string& objectName, List<int>& amountList) {
    if (!mainFullCraftingBlueprintInfoTemplateData) return std::nullopt;

    Shared<craftingBlueprintInfoTemplate> recipe;
    for (const Shared<craftingBlueprintInfoTemplateData>& category :
         mainFullCraftingBlueprintInfoTemplateData->craftingBlueprintInfoTemplateDataList) {
        if (!category) continue;
        const Shared<craftingBlueprintInfoTemplate>* found = category->craftingBlueprintInfoTemplateList.find(
            [&](const Shared<craftingBlueprintInfoTemplate>& candidate) {
                return candidate && candidate->Name == objectName;
            });
        if (found) {
            recipe = *found;
            break;
        }
    }
    if (!recipe) return std::nullopt;

    List<Ref<SceneObject>> pieces;
    for (const craftingIngredientObjectInfo& ingredient : recipe->disassembleIngredientObjectInfoList) {
        const Ref<SceneObject> piece = getInventoryPrefabByName(ingredient.Name);
        // Skipped before either list grows, which keeps them in step: for A x2, B without a
        // template and C x1, the pieces are A and C and the amounts 2 and 1.
        if (!piece) continue;
        pieces.add(piece);
        amountList.add(ingredient.amountRequired);
    }
    return pieces;
}

// The data asset

void inventoryListManager::saveInventoryListToFile() {
    if (!mainInventoryListManagerData) return;
    mainInventoryListManagerData->inventoryList = inventoryCategoryInfoList;
    Log::info("Inventory list saved to file");
    updateComponent();
}

void inventoryListManager::loadInventoryListFromFile() {
    if (!mainInventoryListManagerData) return;
    inventoryCategoryInfoList = mainInventoryListManagerData->inventoryList;
    // The flat list still points at the records from before the load, so lookups would go on
    // finding those without this rebuild.
    updateSingleInventoryList();
    updateComponent();
    Log::info("Inventory list loaded from file");
}

// Scene set-up tools

void inventoryListManager::addNewInventoryObject(int categoryIndex, const inventoryInfo& newInventoryInfo) {
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    inventoryCategoryInfo& category = *inventoryCategoryInfoList[categoryIndex];
    // The record goes in whole, templates included, unlike a copy for an owner.
    const Shared<inventoryInfo> record = makeShared<inventoryInfo>();
    *record = newInventoryInfo;
    // Category name and index follow the category that receives the record, whatever the record
    // passed in says.
    record->categoryName = category.Name;
    record->categoryIndex = categoryIndex;
    // The count after adding, not the index: the set-up tools have always numbered new records so.
    record->elementIndex = category.inventoryList.count() + 1;
    category.inventoryList.add(record);
    // Both lists share the one record, so lookups find it without a rebuild. It stands at the end
    // of the flat list until the next rebuild, which also puts it in category order and turns the
    // elementIndex 5 of a fifth record into 4.
    inventoryList.add(record);
    inventoryCaptureToolOpen = false;
    updateComponent();
}

void inventoryListManager::addNewInventoryObject(int categoryIndex) {
    addNewInventoryObject(categoryIndex, inventoryInfo());
}

void inventoryListManager::removeInventoryObject(int categoryIndex, int objectIndex) {
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    if (!records.hasIndex(objectIndex)) return;
    // Copied out because the record may be gone after the removal, while the search and the log
    // below still need its name.
    const std::string name = records[objectIndex]->Name;
    records.removeAt(objectIndex);
    const int flatIndex =
        inventoryList.indexWhere([&](const Shared<inventoryInfo>& record) { return record->Name == name; });
    if (flatIndex >= 0) inventoryList.removeAt(flatIndex);
    // The rebuild settles the flat list whatever the search by name took out, and renumbers the
    // records behind the gap: with index 1 of four removed, 2 and 3 become 1 and 2.
    updateSingleInventoryList();
    // Comes after the removal and the rebuild, so that the asset receives the finished state.
    checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove();
    updateComponent();
    Log::info("Object {} removed from inventory list", name);
}

void inventoryListManager::addCopyOfInventoryObject(int categoryIndex, int index) {
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    if (!records.hasIndex(index)) return;
    const inventoryInfo& original = *records[index];
    const Shared<inventoryInfo> copy = makeShared<inventoryInfo>(original);
    // Name and model are the keys of the lookups, so the copy starts without them and cannot be
    // taken for its original.
    copy->Name.clear();
    copy->inventoryGameObject = nullptr;
    copy->inventoryObjectPrefab = nullptr;
    // The copy constructor unset this reference; it is the one that the copy shares with its
    // original on purpose.
    copy->emptyInventoryPrefab = original.emptyInventoryPrefab;
    // Goes in directly behind the original. The flat list does not hold the copy, and the indices
    // behind it stay as they were, until the next updateSingleInventoryList().
    records.insertAt(index + 1, copy);
    updateComponent();
}

void inventoryListManager::addNewCategory() {
    inventoryCategoryInfoList.add(makeShared<inventoryCategoryInfo>());
    updateComponent();
}

void inventoryListManager::removeCategory(int categoryIndex) {
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    inventoryCategoryInfoList.removeAt(categoryIndex);
    // The categories behind the removed one move up by one, so their records need the new
    // categoryIndex that the rebuild writes.
    updateSingleInventoryList();
    checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove();
    updateComponent();
}

void inventoryListManager::removeAllCategories() {
    inventoryCategoryInfoList.clear();
    inventoryList.clear();
    // With the update flag on, this overwrites the data asset with the empty catalogue too.
    checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove();
    updateComponent();
}

// Whatever stands only in the flat list is dropped, while the categories keep their records alive
// through the clear. Categories of 2 and 3 records give five entries, the last with categoryIndex
// 1 and elementIndex 2. The records' categoryName is left alone; updateCategory() writes that.
void inventoryListManager::updateSingleInventoryList() {
    inventoryList.clear();
    for (int i = 0; i < inventoryCategoryInfoList.count(); ++i) {
        const List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[i]->inventoryList;
        for (int j = 0; j < records.count(); ++j) {
            records[j]->categoryIndex = i;
            records[j]->elementIndex = j;
            inventoryList.add(records[j]);
        }
    }
    VLM_Utils::refreshAssetDatabase();
    updateComponent();
}

// Carries the categories' current names into their records, as needed after a category is renamed.
// The flat list needs no rebuild for this, since it points at the same records.
void inventoryListManager::updateCategory() {
    for (int i = 0; i < inventoryCategoryInfoList.count(); ++i) {
        const inventoryCategoryInfo& category = *inventoryCategoryInfoList[i];
        for (int j = 0; j < category.inventoryList.count(); ++j) {
            inventoryInfo& record = *category.inventoryList[j];
            record.categoryName = category.Name;
            record.categoryIndex = i;
            record.elementIndex = j;
        }
    }
    updateComponent();
}

namespace {

/// Hands the catalogue record to its pickup template; false when the template or its record is missing.
bool handRecordToTemplate(const inventoryInfo& record) {
    if (!record.inventoryObjectPrefab) {
        Log::warning(
            "WARNING: the inventory object called {} hasn't an inventory prefab created, make sure it is created",
            record.Name);
        return false;
    }
    SceneObject& pickupTemplate = *record.inventoryObjectPrefab;
    // Inactive children are searched too, so a template whose record sits on a switched-off child
    // is still found.
    const Ref<inventoryObject> holder = pickupTemplate.getComponentInChildren<inventoryObject>(Inactive::Include);
    if (!holder) {
        Log::warning(
            "WARNING: the inventory object called {} hasn't an inventory object component attached, make sure it "
            "has it assigned",
            record.Name);
        return false;
    }
    // The copy constructor leaves the template reference out, so the template does not end up
    // holding a reference to itself.
    holder->inventoryObjectInfo = inventoryInfo(record);
    if (const Ref<pickUpObject> pickup = pickupTemplate.getComponent<pickUpObject>())
        pickup->assignPickupElementsOnEditor();
    if (const Ref<deviceStringAction> prompt =
            pickupTemplate.getComponentInChildren<deviceStringAction>(Inactive::Include))
        prompt->deviceName = record.Name;
    Log::info("Inventory object {} updated in the list and its prefab", record.Name);
    return true;
}

}  // namespace

void inventoryListManager::updateInventoryList() {
    updateSingleInventoryList();
    Log::info("\n\n");
    Log::info("UPDATING INVENTORY LIST");
    // The result is not needed here: a record without a template has logged its warning, and the
    // others are still handed over.
    for (const Shared<inventoryInfo>& record : inventoryList.snapshot()) handRecordToTemplate(*record);
    Log::info("Inventory list and prefabs updated");
    updateComponent();
}

void inventoryListManager::updateInventoryPrefab(int categoryIndex, int index) {
    // Runs before the record is handed over, so that the template receives its current category
    // and element index.
    updateSingleInventoryList();
    if (!inventoryCategoryInfoList.hasIndex(categoryIndex)) return;
    const List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    if (!records.hasIndex(index)) return;
    Log::info("\n\n");
    Log::info("UPDATING INVENTORY PREFAB");
    handRecordToTemplate(*records[index]);
    Log::info("Inventory prefab updated");
    updateComponent();
}

void inventoryListManager::addObjectInfoIntoInventoryList() {
    // The flag alone picks the source: while it is on, the single object is not looked at, even
    // when the list is empty. The source is emptied after use, so that a second call does not
    // offer the same objects again.
    if (addNewInventoryObjectToAddThroughEditorList) {
        for (const Ref<SceneObject>& newObject : newInventoryObjectToAddThroughEditorList.snapshot()) {
            if (newObject)
                addObjectInfoIntoInventoryListThroughEditor(newObject);
            else
                Log::warning("WARNING: No Inventory Object Prefab was found, make sure to assign it properly");
        }
        newInventoryObjectToAddThroughEditorList.clear();
    } else if (newInventoryObjectToAddThroughEditor) {
        addObjectInfoIntoInventoryListThroughEditor(newInventoryObjectToAddThroughEditor);
        newInventoryObjectToAddThroughEditor = nullptr;
    } else {
        Log::warning("WARNING: No Inventory Object Prefab was found, make sure to assign it properly");
    }
    updateComponent();
}

void inventoryListManager::addObjectInfoIntoInventoryListThroughEditor(Ref<SceneObject> newObject) {
    const Ref<inventoryObject> holder =
        newObject ? newObject->getComponentInChildren<inventoryObject>(Inactive::Include) : nullptr;
    if (!holder) {
        Log::warning("WARNING: No Inventory Object Prefab was found, make sure to assign it properly");
        return;
    }
    // A copy, so that the catalogue's record and the one inside the object can change
    // independently until the next hand-over.
    const Shared<inventoryInfo> copy = makeShared<inventoryInfo>(holder->inventoryObjectInfo);
    std::string categoryName = copy->categoryName;
    // The object's own category name stands unless the flag is on and a name is given. Either way
    // the category must exist already, since none is created here.
    if (useNewCategoryToAddObject && !newCategoryToAddObject.empty()) categoryName = newCategoryToAddObject;

    const int categoryIndex = getInventoryCategoryIndexByName(categoryName);
    if (categoryIndex < 0) {
        Log::info(
            "Category {} wasn't found, make sure to configure a new category with that name or use an already "
            "existing category for it",
            categoryName);
        return;
    }
    List<Shared<inventoryInfo>>& records = inventoryCategoryInfoList[categoryIndex]->inventoryList;
    // Only the target category is searched for the name, and the comparison is exact.
    if (records.find([&](const Shared<inventoryInfo>& record) { return record->Name == copy->Name; })) {
        Log::info("Object {} already exists on the main inventory list manager, on the category {}", copy->Name,
                  categoryName);
        return;
    }
    Log::info(
        "Adding inventory info {} from inventory object prefab to the main inventory list manager, on the "
        "category {}",
        copy->Name, categoryName);
    copy->categoryName = categoryName;
    // Must be set before updateInventoryList() below, which warns and skips a record without a
    // template.
    copy->inventoryObjectPrefab = newObject;
    // Provisional, since updateInventoryList() renumbers by position from 0.
    copy->elementIndex = records.count() + 1;
    records.add(copy);
    // Brings the record into the flat list and writes it, with its final category and indices,
    // back into the object it came from.
    updateInventoryList();
    checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove();
    updateComponent();
}

void inventoryListManager::checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove() {
    // With the flag off, the asset changes only when saveInventoryListToFile() is called directly.
    if (updateInventoryListScriptableObjectOnCreateEditRemove) saveInventoryListToFile();
}

void inventoryListManager::setInventoryCaptureIcon(Shared<inventoryInfo> info, Shared<Texture> texture) {
    // The record is found by identity, not by name, so a separate copy of the same object keeps
    // its icon, and a record that is in no category changes nothing.
    for (const Shared<inventoryCategoryInfo>& category : inventoryCategoryInfoList)
        for (const Shared<inventoryInfo>& record : category->inventoryList)
            if (record == info) record->icon = texture;
    updateComponent();
}

void inventoryListManager::setInventoryCaptureToolOpenState(bool state) {
    inventoryCaptureToolOpen = state;
    Log::info("Inventory Object Capture Icon window opened: {}", toText(state));
}

std::string inventoryListManager::getDataPath() {
    // The folder is the set-up tools' own; a played game writes nothing there.
    if (!Application::isPlaying() && !Files::exists(relativePathCaptures)) Files::createFolder(relativePathCaptures);
    // The closing slash lets a caller append a file name directly.
    return relativePathCaptures + "/";
}

void inventoryListManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Updating main inventory list manager ", Ref<SceneObject>(object()));
}

void inventoryListManager::createInventoryPrafab(int, int) {}

void inventoryListManager::removeInventoryPrafab(int, int) {}

}  // namespace Velmora
