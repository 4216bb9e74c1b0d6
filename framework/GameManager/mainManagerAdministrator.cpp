#include "framework/GameManager/mainManagerAdministrator.h"

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/sharedMoves.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr std::string_view managersParentName = "Main Managers Prefabs";

/// A plain copy of the template at the origin, under the template's own name.
Ref<SceneObject> makeFromTemplate(const Ref<SceneObject>& prefab) {
    const Ref<SceneObject> copy = instantiate(prefab, Vec3::zero, Quat::identity);
    copy->setName(prefab->name());
    return copy;
}

}  // namespace

void mainManagerAdministrator::onCreate() {
    for (const mainManagerInfo& info : mainManagerInfoList.snapshot())
        if (info.spawnManagerOnAwakeEnabled) addMainManagerToScene(info.Name);
}

void mainManagerAdministrator::log(const std::string& managerName, std::string_view suffix) const {
    if (showDebugPrint) Log::info("Main Manager {}{}", managerName, suffix);
}

void mainManagerAdministrator::addMainManagerToScene(const std::string& managerName) {
    mainManagerInfo* info = findByName(mainManagerInfoList, managerName);
    if (!info || info->mainManagerOnScene || !info->mainManagerPrefab) return;

    const Ref<SceneObject> prefab = info->mainManagerPrefab;
    const Ref<SceneObject> present = findObject(prefab->name());
    // The lookup by path would read a "/" in the name as a step down; a manager's name is one object's name.
    const bool sameName = present && present->name() == prefab->name();
    const Ref<SceneObject> manager = sameName ? present : makeFromTemplate(prefab);
    if ((info = findByName(mainManagerInfoList, managerName))) info->mainManagerOnScene = manager;
    log(managerName, " added on scene");
}

void mainManagerAdministrator::addMainManagerToSceneWithType(const std::string& managerName,
                                                             SceneNode::ComponentTest isOfType) {
    mainManagerInfo* info = findByName(mainManagerInfoList, managerName);
    if (!info || info->mainManagerOnScene) return;

    std::string_view suffix;
    Ref<SceneNode> manager = Ref<SceneNode>::fromId(firstMatchInScene(Inactive::Skip, isOfType));
    if (manager) {
        if (showDebugPrint) Log::info("{}", manager->object().name());
        suffix = " located on scene";
    } else {
        if (!info->mainManagerPrefab) return;
        manager = makeFromTemplate(info->mainManagerPrefab);
        suffix = " added on scene";
    }
    if ((info = findByName(mainManagerInfoList, managerName))) info->mainManagerOnScene = manager;
    log(managerName, suffix);
}

void mainManagerAdministrator::addAllMainManagersToScene() {
    for (const mainManagerInfo& info : mainManagerInfoList.snapshot()) addMainManagerToScene(info.Name);
    setMainManagersOnParent();
}

void mainManagerAdministrator::checkParentForManagers() {
    if (managersParent) return;
    Ref<SceneObject> parent = findObject(managersParentName);
    if (!parent) parent = SceneObject::create(std::string(managersParentName));
    managersParent = parent->transform();
    managersParentFound = true;
}

void mainManagerAdministrator::setMainManagersOnParent() {
    if (!placeManagersInParent) return;
    checkParentForManagers();
    for (const mainManagerInfo& info : mainManagerInfoList.snapshot()) {
        if (!info.mainManagerOnScene || !info.mainManagerPrefab) continue;
        if (const Ref<SceneObject> manager = findObject(info.mainManagerPrefab->name()))
            manager->transform().setParent(managersParent);
    }
}

void mainManagerAdministrator::setMainManagersOnParentFromEditor() {
    placeManagersInParent = true;
    setMainManagersOnParent();
}

void mainManagerAdministrator::selectMainManagersParent() {
    // Selecting the first manager is the editor's business; in play only the parent is made.
    if (managersParent) return;
    placeManagersInParent = true;
    setMainManagersOnParent();
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledStateByName(const std::string& managerName, bool state) {
    if (mainManagerInfo* info = findByName(mainManagerInfoList, managerName)) info->spawnManagerOnAwakeEnabled = state;
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledByName(const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, true);
}

void mainManagerAdministrator::setSpawnManagerOnAwakeDisableddByName(const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, false);
}

}  // namespace Velmora
