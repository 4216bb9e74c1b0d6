#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes the scene-wide managers on demand from a named list of templates, or finds those already in the scene. A
/// component that needs a manager asks for it by name and type through `VLM_Utils`.
class mainManagerAdministrator : public engine::Component {
public:
    struct mainManagerInfo {
        std::string Name;  ///< Compared exactly.
        Ref<SceneObject> mainManagerPrefab;
        /// The copy made from the template, or the component found by type; a destroyed one counts as missing.
        Ref<engine::SceneNode> mainManagerOnScene;
        bool spawnManagerOnAwakeEnabled = false;  ///< Made when the administrator is created.
        bool updatePrefabEnabled = true;  ///< For scene setup only.
        bool instantiateManagerLinkedToPrefabEnabled = true;  ///< For scene setup only.
    };

    bool placeManagersInParent = false;
    List<mainManagerInfo> mainManagerInfoList;
    std::string explanation;
    bool showDebugPrint = false;
    Ref<Transform> managersParent;  ///< Groups the managers.
    bool managersParentFound = false;

    /// Ensures the named manager by the name of its template's object.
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
    void updateMainManagersInfoToPrefabs();
    void updateComponent();

protected:
    void onCreate() override;

private:
    Ref<SceneObject> instantiateManager(mainManagerInfo& entry);
};

}  // namespace Velmora
