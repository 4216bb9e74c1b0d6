#pragma once

#include "engine/Scene/Layers.h"
#include "framework/Framework.h"

namespace Velmora {

/// A registry of templates by category, looked up by name ignoring case, each with the height above the ground at
/// which it is placed. Vehicles are restored from it and the console spawns from it.
class prefabsManager : public engine::Component {
public:
    /// One template.
    struct prefabInfo {
        std::string Name;  ///< Looked up ignoring case.
        std::string urlName;
        Ref<SceneObject> prefabGameObject;
        float positionToSpawnOffset = 0;  ///< Metres above the spawn point.
    };

    /// A category of templates.
    struct prefabTypeInfo {
        std::string Name;
        std::string url;  ///< The category's asset folder.
        List<prefabInfo> prefabInfoList;
        std::string prefabExplanation;
    };

    std::string prefabsUrl = "Assets/Velmora/Prefabs/";
    List<prefabTypeInfo> prefabTypeInfoList;
    engine::LayerMask layerToPlaceObjects = engine::LayerMask::none;
    float placeObjectsOffset = 0.5f;  ///< Metres above the point that a placement ray hits.
    List<prefabTypeInfo> prefabTypeInfoListToPlaceOnScene;  ///< The copy that the setup window shows.
    List<prefabTypeInfo> prefabSearchResultList;
    std::string prefabNameToSearch;
    std::string prefabCategoryNameToSearch;
    bool searchComplete = false;
    bool seePrefabTypesExplanation = false;
    Ref<SceneObject> lastPrefabCreated;

    /// The template itself, or null.
    Ref<SceneObject> getPrefabGameObject(const std::string& prefabName);
    /// 0 when there is no such template.
    float getPrefabSpawnOffset(const std::string& prefabName);
    void spawnPrefabByName(const std::string& prefabName);
    void placePrefabInScene(int categoryIndex, int prefabIndex);
    void placePrefabInSceneByGameObject(Ref<SceneObject> prefab);
    /// Compared exactly, unlike the other lookups; "" when nothing matches.
    std::string getPrefabPath(const std::string& prefabTypeName, const std::string& prefabName) const;

    // Scene setup.
    void addPrefab(int categoryIndex);
    void addPrefabType();
    void addPrefabType(int categoryIndex);
    void updatePrefabsListToPlaceOnScene();
    void makePrefabsSearchByName();
    void makePrefabsSearchByCategory();
    void cleanSearchResults();
    void setURLWithNames(int categoryIndex);
    /// Reads an asset folder, which only an editor can; in play it does nothing.
    void getAndSetAllPrefabsInFolder(int, bool) {}
    void selectLastPrefabSpawned();
    void updateComponent() {}

private:
    /// Category and template of the first template of that name ignoring case, or (-1, -1).
    std::pair<int, int> findPrefab(const std::string& prefabName) const;
};

}  // namespace Velmora
