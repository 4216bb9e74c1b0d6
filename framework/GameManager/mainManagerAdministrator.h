#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes the scene-wide managers on demand from a named list of templates, or adopts those already in the scene. A
/// component that needs its manager asks by name and type; each entry makes at most one, until that one is destroyed.
class mainManagerAdministrator : public engine::Component {
public:
    /// One manager that the scene may need.
    struct mainManagerInfo {
        std::string Name;  ///< Compared exactly.
        Ref<SceneObject> mainManagerPrefab;
        Ref<engine::SceneNode> mainManagerOnScene;  ///< The copy made, or the component found; unset until then.
        bool spawnManagerOnAwakeEnabled = false;  ///< Make it when the administrator is created.
        bool updatePrefabEnabled = true;  ///< Scene setup only.
        bool instantiateManagerLinkedToPrefabEnabled = true;  ///< Scene setup only; in play a copy is always plain.
    };

    bool placeManagersInParent = false;
    List<mainManagerInfo> mainManagerInfoList;
    std::string explanation;  ///< Help for whoever sets the scene up.
    bool showDebugPrint = false;
    Ref<Transform> managersParent;  ///< Groups the managers.
    bool managersParentFound = false;

    /// Ensures the named manager by its object's name.
    void addMainManagerToScene(const std::string& managerName);
    /// Ensures the named manager by the type that `isOfType` tests.
    void addMainManagerToSceneWithType(const std::string& managerName, engine::SceneNode::ComponentTest isOfType);
    void addAllMainManagersToScene();
    void setMainManagersOnParent();
    void checkParentForManagers();
    void setMainManagersOnParentFromEditor();
    void selectMainManagersParent();
    void setSpawnManagerOnAwakeEnabledStateByName(const std::string& managerName, bool state);
    void setSpawnManagerOnAwakeEnabledByName(const std::string& managerName);
    void setSpawnManagerOnAwakeDisableddByName(const std::string& managerName);
    void updateMainManagersInfoToPrefabs() {}
    void updateComponent() {}

protected:
    void onCreate() override;

private:
    void log(const std::string& managerName, std::string_view suffix) const;
};

}  // namespace Velmora
