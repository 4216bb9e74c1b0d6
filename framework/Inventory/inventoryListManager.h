#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

class fullCraftingBlueprintInfoTemplateData;
class inventoryBankManager;
class inventoryListManagerData;
class inventoryObject;

/// The scene's catalogue of inventory objects, on the main inventory manager object. Place it once, list the
/// categories and their records; every inventory, bank, vendor and pickup copies its records from here. Lookups search
/// the flat list, which is rebuilt from the categories.
class inventoryListManager : public engine::Component {
public:
    /// Every record of every category, in category order: the same records, not copies.
    List<Shared<inventoryInfo>> inventoryList;
    List<Shared<inventoryCategoryInfo>> inventoryCategoryInfoList;  ///< The authored catalogue.
    Ref<SceneObject> emptyInventoryPrefab;

    // Icon capture, for scene set-up.
    std::string relativePathCaptures = "Assets/Velmora/Prefabs/Inventory/Captures";
    Ref<engine::Camera> inventoryCamera;
    Ref<Transform> lookObjectsPosition;
    Ref<SceneObject> inventoryCameraParentGameObject;
    std::string relativeInventoryPath = "Assets/Velmora/Prefabs/Inventory/Usable";  ///< Where templates are made.

    Ref<inventoryBankManager> mainInventoryBankManager;
    std::string inventoryListMessage =
        "IMPORTANT: THIS IS A DEBUG LIST OF INVENTORY OBJECTS, USE THE INVENTORY CATEGORY INFO LIST ABOVE TO ADD NEW "
        "ONES.";
    std::string inventoryListUpdateMessage =
        "Press the Update Inventory List Button when you change the settings of any inventory object in the Inventory "
        "Category Info List";
    Shared<inventoryListManagerData> mainInventoryListManagerData;  ///< Where the catalogue is saved and loaded.
    bool inventoryCaptureToolOpen = false;
    bool removeInventoryPrefabWhenDeletingInventoryObject = false;  ///< Set-up option; nothing in play.

    // Adding records from templates, for scene set-up.
    bool addNewInventoryObjectToAddThroughEditorList = false;  ///< Take the list below instead of the one template.
    Ref<SceneObject> newInventoryObjectToAddThroughEditor;
    List<Ref<SceneObject>> newInventoryObjectToAddThroughEditorList;
    bool useNewCategoryToAddObject = false;  ///< Add them to `newCategoryToAddObject`, not their own category.
    std::string newCategoryToAddObject;
    bool updateInventoryListScriptableObjectOnCreateEditRemove = true;  ///< Save to the data asset after each edit.

    Shared<fullCraftingBlueprintInfoTemplateData> mainFullCraftingBlueprintInfoTemplateData;  ///< For disassembly.

    // Lookups: the first match in list order; names compare exactly unless said otherwise.
    /// The record itself, or null.
    Shared<inventoryInfo> getInventoryInfoFromName(const std::string& objectName);
    /// Ignores case.
    bool existInventoryInfoFromName(const std::string& objectName);
    Shared<inventoryInfo> getInventoryInfoFromInventoryGameObject(Ref<SceneObject> objectToFind);
    /// Searches the categories rather than the flat list.
    Shared<inventoryInfo> getInventoryInfoFromCategoryListByName(const std::string& inventoryObjectName);
    /// -1 for none.
    int getInventoryAmountPerUnitFromInventoryGameObject(Ref<SceneObject> objectToFind);
    /// -1 for none.
    int getInventoryCategoryIndexByName(const std::string& categoryName);
    /// The index inside the first category that holds it; -1 for none.
    int getInventoryInfoIndexByName(const std::string& inventoryObjectName);
    /// The pickup template of the record with that model, or null.
    Ref<SceneObject> getInventoryPrefab(Ref<SceneObject> inventoryGameObject);
    Ref<SceneObject> getInventoryPrefabByName(const std::string& objectName);
    /// The display model of that inventory object, or null.
    Ref<SceneObject> getInventoryMeshByName(const std::string& objectName);
    /// The inventory record component on the template of the record with that model, or null.
    Ref<inventoryObject> getInventoryObjectComponentByInventoryGameObject(Ref<SceneObject> inventoryGameObjectToSearch);
    /// 0 for none, unlike the search by model.
    int getInventoryObjectAmountPerUnitByName(const std::string& inventoryObjectName);
    Shared<engine::Texture> getInventoryObjectIconByName(const std::string& inventoryObjectName);
    /// Of the first record of that name that uses durability; -1 for none.
    float getMaxDurabilityValueOnObjectByName(const std::string& objectName);
    Ref<inventoryBankManager> getMainInventoryBankManager();

    // Spawning pickups.
    /// Spawns the pickup at the transform's pose with a copy of the record and that amount; null when the template has
    /// no inventory object.
    static Ref<SceneObject> spawnInventoryObject(Ref<SceneObject> currentInventoryObjectPrefab,
                                                 Ref<Transform> positionToInstantiate, int amount,
                                                 const inventoryInfo& newInventoryInfo);
    /// The named object's pickup at that pose, with the template's own record; null when it is not in the catalogue.
    Ref<SceneObject> spawnInventoryObjectByName(const std::string& objectName, int amount, Vec3 newPosition,
                                                Quat newRotation);
    /// The pickup templates of the pieces that disassembling the object gives; one amount a template is appended to
    /// `amountList`. Null when no recipe makes it.
    std::optional<List<Ref<SceneObject>>> getDisassemblePiecesOfCraftingObjectByName(const std::string& objectName,
                                                                                     List<int>& amountList);

    // The data asset.
    void saveInventoryListToFile();
    void loadInventoryListFromFile();

    // Scene set-up tools; in play they change only the lists.
    void addNewInventoryObject(int categoryIndex, const inventoryInfo& newInventoryInfo);
    void addNewInventoryObject(int categoryIndex);
    void removeInventoryObject(int categoryIndex, int objectIndex);
    void addCopyOfInventoryObject(int categoryIndex, int index);
    void addNewCategory();
    void removeCategory(int categoryIndex);
    void removeAllCategories();
    /// Rebuilds the flat list from the categories.
    void updateSingleInventoryList();
    /// Writes each record's category name and indices.
    void updateCategory();
    /// Rebuilds the flat list and hands every record to its template.
    void updateInventoryList();
    void updateInventoryPrefab(int categoryIndex, int index);
    void addObjectInfoIntoInventoryList();
    void addObjectInfoIntoInventoryListThroughEditor(Ref<SceneObject> newObject);
    void checkIfUpdateInventoryListScriptableObjectOnCreateEditRemove();
    void setInventoryCaptureIcon(Shared<inventoryInfo> info, Shared<engine::Texture> texture);
    void setInventoryCaptureToolOpenState(bool state);
    /// The capture folder, made when missing, followed by "/".
    std::string getDataPath();
    void updateComponent();
    /// Template files are made by the set-up tools outside the game; here nothing is made.
    void createInventoryPrafab(int categoryIndex, int index);
    void removeInventoryPrafab(int categoryIndex, int index);

protected:
    void onCreate() override;
    void onStart() override;
};

}  // namespace Velmora
