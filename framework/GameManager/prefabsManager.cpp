/*
 * Keeps a catalogue of object templates grouped by category, and places copies of them in the
 * scene. Requests by name go through one lookup that yields a category index and a template index,
 * and spawning by name or by object ends in the same placement routine, which remembers the copy
 * for later selection. Searches and the placing list are built as separate lists, so they show the
 * catalogue as it was when they were last made. Edits to the catalogue finish by reporting the
 * component as changed.
 */
#include "framework/GameManager/prefabsManager.h"

#include <cctype>

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

// Works on its own copy, so the caller's text keeps its case. The cast to unsigned char is needed
// because std::tolower is undefined for negative values other than EOF, which a plain char can
// hold.
std::string lowerCased(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

// Compares whole names without regard to case, in list order, so the earliest of two equal names
// wins. The pair holds positions, not references, and goes stale once categories or templates are
// inserted or removed.
std::optional<std::pair<int, int>> prefabsManager::find(const std::string& prefabName) const {
    const std::string wanted = lowerCased(prefabName);
    for (int category = 0; category < prefabTypeInfoList.count(); ++category) {
        const List<prefabInfo>& templates = prefabTypeInfoList[category].prefabInfoList;
        for (int index = 0; index < templates.count(); ++index)
            if (lowerCased(templates[index].Name) == wanted) return std::pair(category, index);
    }
    return std::nullopt;
}

Ref<SceneObject> prefabsManager::getPrefabGameObject(const std::string& prefabName) {
    const auto found = find(prefabName);
    return found ? prefabTypeInfoList[found->first].prefabInfoList[found->second].prefabGameObject : nullptr;
}

// An unknown name gives 0, the same answer as a template whose offset is 0.
float prefabsManager::getPrefabSpawnOffset(const std::string& prefabName) {
    const auto found = find(prefabName);
    return found ? prefabTypeInfoList[found->first].prefabInfoList[found->second].positionToSpawnOffset : 0;
}

void prefabsManager::spawnPrefabByName(const std::string& prefabName) {
    if (const auto found = find(prefabName)) return placePrefabInScene(found->first, found->second);
    Log::warning("WARNING: No prefab found with the name {}. Make sure to configure one with that name to use it",
                 lowerCased(prefabName));
}

void prefabsManager::placePrefabInScene(int categoryIndex, int templateIndex) {
    // An editor would aim a ray from its scene view; the game has none, so things appear above the origin.
    const Vec3 spawnPoint = Vec3::zero;
    // The category is tested first because the second test already indexes with it. Each early
    // return leaves `lastPrefabCreated` as it was.
    if (!prefabTypeInfoList.hasIndex(categoryIndex) ||
        !prefabTypeInfoList[categoryIndex].prefabInfoList.hasIndex(templateIndex)) {
        Log::warning(
            "WARNING: prefab gameObject is empty or not assigned properly, make sure it is assigned correctly");
        return;
    }
    const prefabInfo& chosen = prefabTypeInfoList[categoryIndex].prefabInfoList[templateIndex];
    if (!chosen.prefabGameObject) {
        Log::warning("WARNING: prefab gameObject is empty, make sure it is assigned correctly");
        return;
    }
    // The offset only raises the copy: with 1.5 it appears 1.5 units along the up axis from the
    // spawn point, unrotated.
    const Ref<SceneObject> placed =
        instantiate(chosen.prefabGameObject, spawnPoint + Vec3::up * chosen.positionToSpawnOffset, Quat::identity);
    placed->setName(chosen.prefabGameObject->name());
    Log::debug("{} prefab added to the scene", chosen.Name);
    lastPrefabCreated = placed;
}

// Matches the template object itself, not its name, and places the first entry that holds it. An
// object in no category is ignored without a warning.
void prefabsManager::placePrefabInSceneByGameObject(Ref<SceneObject> templateObject) {
    for (int category = 0; category < prefabTypeInfoList.count(); ++category) {
        const int index = prefabTypeInfoList[category].prefabInfoList.indexWhere(
            [&](const prefabInfo& candidate) { return candidate.prefabGameObject == templateObject; });
        if (index >= 0) return placePrefabInScene(category, index);
    }
}

// Names must match exactly here, case included, and the last match wins, unlike `find`. Only one
// slash is added: "Root/", "Props" and "Crate" give "Root/Props/Crate", so the separator after the
// root must come from the stored parts. No match gives an empty path.
std::string prefabsManager::getPrefabPath(const std::string& categoryName, const std::string& templateName) {
    std::string path;
    for (const prefabTypeInfo& category : prefabTypeInfoList) {
        if (category.Name != categoryName) continue;
        for (const prefabInfo& entry : category.prefabInfoList)
            if (entry.Name == templateName) path = prefabsUrl + category.url + "/" + entry.urlName;
    }
    return path;
}

void prefabsManager::addPrefab(int categoryIndex) {
    prefabTypeInfoList[categoryIndex].prefabInfoList.add({"New Prefab"});
    updateComponent();
}

void prefabsManager::addPrefabType() {
    prefabTypeInfoList.add({"New Type"});
    updateComponent();
}

// Inserts after the given category, so 1 puts the new one at index 2 and moves later categories up
// by one; indices kept from before must be looked up again.
void prefabsManager::addPrefabType(int categoryIndex) {
    prefabTypeInfoList.insertAt(categoryIndex + 1, {"New Type"});
    updateComponent();
}

void prefabsManager::updatePrefabsListToPlaceOnScene() {
    prefabTypeInfoListToPlaceOnScene.clear();
    for (const prefabTypeInfo& category : prefabTypeInfoList) {
        // The category address stays blank in this list, as do the entries' own, so paths can't be
        // built from it.
        prefabTypeInfo shown{category.Name, "", {}, category.prefabExplanation};
        for (const prefabInfo& entry : category.prefabInfoList)
            shown.prefabInfoList.add({entry.Name, "", entry.prefabGameObject});
        prefabTypeInfoListToPlaceOnScene.add(std::move(shown));
    }
}

// Finds the text anywhere in a name, ignoring case, and leaves out categories without a hit.
// Positions in the result therefore needn't agree with those `placePrefabInScene` expects.
void prefabsManager::search(const std::string& text, bool byCategory) {
    prefabSearchResultList.clear();
    if (!text.empty() && text != " ") {
        const std::string wanted = lowerCased(text);
        for (const prefabTypeInfo& category : prefabTypeInfoList) {
            prefabTypeInfo result{category.Name, "", {}, category.prefabExplanation};
            if (byCategory) {
                // A matching category brings all its templates, whatever their names; one with no
                // templates is still dropped below.
                if (lowerCased(category.Name).find(wanted) != std::string::npos)
                    result.prefabInfoList = category.prefabInfoList;
            } else {
                for (const prefabInfo& entry : category.prefabInfoList)
                    if (lowerCased(entry.Name).find(wanted) != std::string::npos) result.prefabInfoList.add(entry);
            }
            if (result.prefabInfoList.count() > 0) prefabSearchResultList.add(std::move(result));
        }
    }
    // Set even for blank text or no hits, which tells a finished search with nothing found from no
    // search at all.
    searchComplete = true;
}

void prefabsManager::makePrefabsSearchByName() {
    search(prefabNameToSearch, false);
}

void prefabsManager::makePrefabsSearchByCategory() {
    search(prefabCategoryNameToSearch, true);
}

void prefabsManager::cleanSearchResults() {
    prefabSearchResultList.clear();
    prefabNameToSearch.clear();
    prefabCategoryNameToSearch.clear();
    searchComplete = false;
}

// Overwrites both names of each entry with its object's name, so later lookups by name must use
// that one. Entries without an object keep their names.
void prefabsManager::setURLWithNames(int categoryIndex) {
    prefabTypeInfo& category = prefabTypeInfoList[categoryIndex];
    for (prefabInfo& entry : category.prefabInfoList) {
        if (!entry.prefabGameObject) {
            Log::warning(
                "WARNING: there is a prefab which hasn't a gameObject assigned, make sure to assign it on the "
                "category {}",
                category.Name);
            continue;
        }
        entry.Name = entry.urlName = entry.prefabGameObject->name();
    }
    updateComponent();
}

// The templates are authored in content; there is no asset folder to read while the game runs.
void prefabsManager::getAndSetAllPrefabsInFolder(int, bool) {}

// The reference is dropped after use, so a second call without a new placement passes null.
void prefabsManager::selectLastPrefabSpawned() {
    VLM_Utils::setActiveGameObjectInEditor(lastPrefabCreated);
    lastPrefabCreated = nullptr;
}

void prefabsManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
