/*
 * Turns a list of named templates into managers that exist in the scene, taking one that is
 * already there before making a copy. What was found or made is stored in its list entry, and
 * while that reference is set, later requests for the same name return at once. Grouping the
 * managers under a common parent is a separate pass, run after the whole list is added or when
 * scene setup asks for it.
 */
#include "framework/GameManager/mainManagerAdministrator.h"

#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {
const std::string managersParentName = "Main Managers Prefabs";
}

void mainManagerAdministrator::onCreate() {
    for (int index = 0; index < mainManagerInfoList.count(); ++index)
        if (mainManagerInfoList[index].spawnManagerOnAwakeEnabled)
            addMainManagerToScene(mainManagerInfoList[index].Name);
}

// The entry must have a template, which both callers check first. The copy takes the template's
// exact name because `addMainManagerToScene` and `setMainManagersOnParent` search by that name and
// would miss it under another.
Ref<SceneObject> mainManagerAdministrator::instantiateManager(mainManagerInfo& entry) {
    const Ref<SceneObject> copy = instantiate(entry.mainManagerPrefab, Vec3::zero, Quat::identity);
    copy->setName(entry.mainManagerPrefab->name());
    entry.mainManagerOnScene = Ref<SceneNode>(copy);
    return copy;
}

void mainManagerAdministrator::addMainManagerToScene(const std::string& managerName) {
    mainManagerInfo* entry = findByName(mainManagerInfoList, managerName);
    if (!entry || entry->mainManagerOnScene || !entry->mainManagerPrefab) return;

    // An object that already carries the template's name is adopted, so a manager placed in the
    // scene by hand is not doubled.
    if (const Ref<SceneObject> placed = findObject(entry->mainManagerPrefab->name()))
        entry->mainManagerOnScene = Ref<SceneNode>(placed);
    else
        instantiateManager(*entry);
    if (showDebugPrint) Log::debug("Main Manager {} added on scene", managerName);
}

void mainManagerAdministrator::addMainManagerToSceneWithType(const std::string& managerName,
                                                             SceneNode::ComponentTest isOfType) {
    mainManagerInfo* entry = findByName(mainManagerInfoList, managerName);
    if (!entry || entry->mainManagerOnScene) return;

    std::string suffix = " located on scene";
    // Inactive components do not count as present. The template is checked only after this search,
    // so an entry without one can still be filled from the scene.
    if (const Ref<SceneNode> found = Ref<SceneNode>::fromId(firstMatchInScene(Inactive::Skip, isOfType))) {
        entry->mainManagerOnScene = found;
        if (showDebugPrint) Log::debug("{}", found->object().name());
    } else {
        if (!entry->mainManagerPrefab) return;
        instantiateManager(*entry);
        suffix = " added on scene";
    }
    if (showDebugPrint) Log::debug("Main Manager {}{}", managerName, suffix);
}

void mainManagerAdministrator::addAllMainManagersToScene() {
    for (int index = 0; index < mainManagerInfoList.count(); ++index)
        addMainManagerToScene(mainManagerInfoList[index].Name);
    // Grouping comes last because it skips entries whose manager is not on the scene yet.
    setMainManagersOnParent();
}

// A parent once found is kept, so later passes skip the search. An existing object with the fixed
// name is taken before a new one is created.
void mainManagerAdministrator::checkParentForManagers() {
    if (managersParent) return;
    Ref<SceneObject> parent = findObject(managersParentName);
    if (!parent) parent = SceneObject::create(managersParentName);
    managersParent = parent->transform();
    managersParentFound = true;
}

void mainManagerAdministrator::setMainManagersOnParent() {
    if (!placeManagersInParent) return;
    checkParentForManagers();
    // The object is looked up by the template's name, since the stored reference may be a
    // component found by type.
    for (const mainManagerInfo& entry : mainManagerInfoList.snapshot()) {
        if (!entry.mainManagerOnScene || !entry.mainManagerPrefab) continue;
        if (const Ref<SceneObject> manager = findObject(entry.mainManagerPrefab->name()))
            manager->transform().setParent(managersParent);
    }
}

void mainManagerAdministrator::setMainManagersOnParentFromEditor() {
    // The flag stays on, so later calls of `addAllMainManagersToScene` group the managers too.
    placeManagersInParent = true;
    setMainManagersOnParent();
}

void mainManagerAdministrator::selectMainManagersParent() {
    // Without a parent the grouping pass runs first, which also switches `placeManagersInParent`
    // on. A parent with no children selects nothing.
    if (!managersParent) setMainManagersOnParentFromEditor();
    if (managersParent && managersParent->childCount() > 0)
        VLM_Utils::setActiveGameObjectInEditor(managersParent->child(0).object());
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledStateByName(const std::string& managerName, bool state) {
    if (mainManagerInfo* entry = findByName(mainManagerInfoList, managerName))
        entry->spawnManagerOnAwakeEnabled = state;
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledByName(const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, true);
}

void mainManagerAdministrator::setSpawnManagerOnAwakeDisableddByName(const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, false);
}

void mainManagerAdministrator::updateMainManagersInfoToPrefabs() {
    // Writing the list back into the managers' templates is a scene-setup job; in play a manager is a plain copy.
}

void mainManagerAdministrator::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
