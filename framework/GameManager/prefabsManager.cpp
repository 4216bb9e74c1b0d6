#include "framework/GameManager/prefabsManager.h"

#include "engine/Core/Format.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

std::string lowered(std::string text) {
    for (char& character : text) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

/// A search text of nothing or one blank finds nothing.
bool isSearchable(const std::string& text) {
    return !text.empty() && text != " ";
}

}  // namespace

std::pair<int, int> prefabsManager::findPrefab(const std::string& prefabName) const {
    const std::string wanted = lowered(prefabName);
    for (int category = 0; category < prefabTypeInfoList.count(); ++category) {
        const List<prefabInfo>& prefabs = prefabTypeInfoList[category].prefabInfoList;
        for (int prefab = 0; prefab < prefabs.count(); ++prefab)
            if (lowered(prefabs[prefab].Name) == wanted) return {category, prefab};
    }
    return {-1, -1};
}

Ref<SceneObject> prefabsManager::getPrefabGameObject(const std::string& prefabName) {
    const auto [category, prefab] = findPrefab(prefabName);
    return category < 0 ? nullptr : prefabTypeInfoList[category].prefabInfoList[prefab].prefabGameObject;
}

float prefabsManager::getPrefabSpawnOffset(const std::string& prefabName) {
    const auto [category, prefab] = findPrefab(prefabName);
    return category < 0 ? 0 : prefabTypeInfoList[category].prefabInfoList[prefab].positionToSpawnOffset;
}

void prefabsManager::spawnPrefabByName(const std::string& prefabName) {
    const auto [category, prefab] = findPrefab(prefabName);
    if (category < 0) {
        Log::warning("WARNING: No prefab found with the name {}. Make sure to configure one with that name to use it",
                     lowered(prefabName));
        return;
    }
    placePrefabInScene(category, prefab);
}

void prefabsManager::placePrefabInScene(int categoryIndex, int prefabIndex) {
    Vec3 spawnPoint = Vec3::zero;
    if (const Ref<Camera> sceneView = VLM_Utils::getCameraEditor())
        if (const auto hit = Physics::castRay(sceneView->transform().position(), sceneView->transform().forward(),
                                              infinity, layerToPlaceObjects))
            spawnPoint = hit->point + Vec3::up * placeObjectsOffset;

    if (!prefabTypeInfoList.hasIndex(categoryIndex) ||
        !prefabTypeInfoList[categoryIndex].prefabInfoList.hasIndex(prefabIndex)) {
        Log::warning(
            "WARNING: prefab gameObject is empty or not assigned properly, make sure it is assigned correctly");
        return;
    }
    const prefabInfo& info = prefabTypeInfoList[categoryIndex].prefabInfoList[prefabIndex];
    if (!info.prefabGameObject) {
        Log::warning("WARNING: prefab gameObject is empty, make sure it is assigned correctly");
        return;
    }
    const Ref<SceneObject> placed =
        instantiate(info.prefabGameObject, spawnPoint + Vec3::up * info.positionToSpawnOffset, Quat::identity);
    placed->setName(info.prefabGameObject->name());
    Log::info("{} prefab added to the scene", info.Name);
    lastPrefabCreated = placed;
}

void prefabsManager::placePrefabInSceneByGameObject(Ref<SceneObject> prefab) {
    for (int category = 0; category < prefabTypeInfoList.count(); ++category) {
        const int index = prefabTypeInfoList[category].prefabInfoList.indexWhere(
            [&](const prefabInfo& info) { return info.prefabGameObject == prefab; });
        if (index >= 0) return placePrefabInScene(category, index);
    }
}

std::string prefabsManager::getPrefabPath(const std::string& prefabTypeName, const std::string& prefabName) const {
    std::string path;
    for (const prefabTypeInfo& category : prefabTypeInfoList) {
        if (category.Name != prefabTypeName) continue;
        for (const prefabInfo& prefab : category.prefabInfoList)
            if (prefab.Name == prefabName) path = prefabsUrl + category.url + "/" + prefab.urlName;
    }
    return path;
}

void prefabsManager::addPrefab(int categoryIndex) {
    prefabTypeInfoList[categoryIndex].prefabInfoList.add({.Name = "New Prefab"});
}

void prefabsManager::addPrefabType() {
    prefabTypeInfoList.add({.Name = "New Type"});
}

void prefabsManager::addPrefabType(int categoryIndex) {
    prefabTypeInfoList.insertAt(categoryIndex + 1, {.Name = "New Type"});
}

void prefabsManager::updatePrefabsListToPlaceOnScene() {
    prefabTypeInfoListToPlaceOnScene.clear();
    for (const prefabTypeInfo& category : prefabTypeInfoList) {
        prefabTypeInfo shown{.Name = category.Name, .prefabExplanation = category.prefabExplanation};
        for (const prefabInfo& prefab : category.prefabInfoList)
            shown.prefabInfoList.add({.Name = prefab.Name, .prefabGameObject = prefab.prefabGameObject});
        prefabTypeInfoListToPlaceOnScene.add(std::move(shown));
    }
}

void prefabsManager::makePrefabsSearchByName() {
    prefabSearchResultList.clear();
    if (isSearchable(prefabNameToSearch)) {
        const std::string wanted = lowered(prefabNameToSearch);
        for (const prefabTypeInfo& category : prefabTypeInfoList) {
            prefabTypeInfo result{.Name = category.Name, .prefabExplanation = category.prefabExplanation};
            for (const prefabInfo& prefab : category.prefabInfoList)
                if (lowered(prefab.Name).find(wanted) != std::string::npos) result.prefabInfoList.add(prefab);
            if (!result.prefabInfoList.empty()) prefabSearchResultList.add(std::move(result));
        }
    }
    searchComplete = true;
}

void prefabsManager::makePrefabsSearchByCategory() {
    prefabSearchResultList.clear();
    if (isSearchable(prefabCategoryNameToSearch)) {
        const std::string wanted = lowered(prefabCategoryNameToSearch);
        for (const prefabTypeInfo& category : prefabTypeInfoList)
            if (lowered(category.Name).find(wanted) != std::string::npos && !category.prefabInfoList.empty())
                prefabSearchResultList.add({.Name = category.Name,
                                            .prefabInfoList = category.prefabInfoList,
                                            .prefabExplanation = category.prefabExplanation});
    }
    searchComplete = true;
}

void prefabsManager::cleanSearchResults() {
    prefabSearchResultList.clear();
    prefabNameToSearch.clear();
    prefabCategoryNameToSearch.clear();
    searchComplete = false;
}

void prefabsManager::setURLWithNames(int categoryIndex) {
    prefabTypeInfo& category = prefabTypeInfoList[categoryIndex];
    for (prefabInfo& prefab : category.prefabInfoList) {
        if (!prefab.prefabGameObject) {
            Log::warning(
                "WARNING: there is a prefab which hasn't a gameObject assigned, make sure to assign it on the "
                "category {}",
                category.Name);
            continue;
        }
        prefab.Name = prefab.prefabGameObject->name();
        prefab.urlName = prefab.prefabGameObject->name();
    }
}

void prefabsManager::selectLastPrefabSpawned() {
    // Selecting is the editor's business; in play the record is only forgotten.
    lastPrefabCreated = nullptr;
}

}  // namespace Velmora
