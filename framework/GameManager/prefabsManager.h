#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A registry of templates by category, looked up by name ignoring case, each with the height above the spawn point
/// at which it is placed. The console spawns from it, and the game manager restores vehicles from it.
class prefabsManager : public engine::Component {
public:
    struct prefabInfo {
        std::string Name;  ///< Looked up ignoring case.
        std::string urlName;
        Ref<SceneObject> prefabGameObject;
        float positionToSpawnOffset = 0;  ///< Metres above the spawn point.
    };
    struct prefabTypeInfo {
        std::string Name;
        std::string url;  ///< The category's asset sub-folder.
        List<prefabInfo> prefabInfoList;
        std::string prefabExplanation;
    };

    std::string prefabsUrl = "Assets/Velmora/Prefabs/";
    List<prefabTypeInfo> prefabTypeInfoList;
    LayerMask layerToPlaceObjects;
    float placeObjectsOffset = 0.5f;  ///< Metres above the point that a placement ray hits.
    List<prefabTypeInfo> prefabTypeInfoListToPlaceOnScene;  ///< What the scene-setup window shows.
    List<prefabTypeInfo> prefabSearchResultList;
    std::string prefabNameToSearch;
    std::string prefabCategoryNameToSearch;
    bool searchComplete = false;
    bool seePrefabTypesExplanation = false;
    Ref<SceneObject> lastPrefabCreated;

    Ref<SceneObject> getPrefabGameObject(const std::string& prefabName);
    /// 0 for an unknown name.
    float getPrefabSpawnOffset(const std::string& prefabName);
    void spawnPrefabByName(const std::string& prefabName);
    void placePrefabInScene(int categoryIndex, int templateIndex);
    void placePrefabInSceneByGameObject(Ref<SceneObject> templateObject);
    /// Case-sensitive, unlike the other lookups; "" when nothing matches.
    std::string getPrefabPath(const std::string& categoryName, const std::string& templateName);

    // Scene setup.
    void addPrefab(int categoryIndex);
    void addPrefabType();
    void addPrefabType(int categoryIndex);
    void updatePrefabsListToPlaceOnScene();
    void makePrefabsSearchByName();
    void makePrefabsSearchByCategory();
    void cleanSearchResults();
    void setURLWithNames(int categoryIndex);
    void getAndSetAllPrefabsInFolder(int categoryIndex, bool searchOnSubFolders);
    void selectLastPrefabSpawned();
    void updateComponent();

private:
    /// The category and template indices of the first template of that name, ignoring case.
    std::optional<std::pair<int, int>> find(const std::string& prefabName) const;
    void search(const std::string& text, bool byCategory);
};

}  // namespace Velmora
