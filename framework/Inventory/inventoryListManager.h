#pragma once

#include "framework/Framework.h"
#include "framework/Inventory/inventoryInfo.h"

namespace Velmora {

/// The scene's catalogue of inventory objects.
class inventoryListManager : public engine::Component {
public:
    /// Ignores case.
    bool existInventoryInfoFromName(const std::string& objectName);
    /// The template of that inventory object, or null.
    Ref<SceneObject> getInventoryPrefabByName(const std::string& objectName);
    /// Null when no category holds it. The pointer lasts until the catalogue changes.
    inventoryInfo* getInventoryInfoFromCategoryListByName(const std::string& objectName);
    /// -1 for none.
    int getInventoryCategoryIndexByName(const std::string& categoryName);
    int getInventoryInfoIndexByName(const std::string& objectName);
    void addNewInventoryObject(int categoryIndex, const inventoryInfo& info);
    /// Scene setup; in play nothing is made.
    void createInventoryPrafab(int categoryIndex, int index);
    void updateInventoryList();
    /// Spawns the pickup at the transform's pose with a copy of the record and that amount; null when the template has
    /// no inventory object.
    Ref<SceneObject> spawnInventoryObject(Ref<SceneObject> pickupTemplate, Ref<Transform> position, int amount,
                                          const inventoryInfo& info);
    // Built with the inventory's drops.
    /// The bare mesh object of that inventory object, or null.
    Ref<SceneObject> getInventoryMeshByName(const std::string& objectName);
};

}  // namespace Velmora
