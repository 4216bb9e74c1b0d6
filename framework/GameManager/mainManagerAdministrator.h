#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Makes the scene-wide managers on demand from a named list of templates, or finds those already in the scene.
class mainManagerAdministrator : public engine::Component {
public:
    /// Ensures the named manager by the type that `isOfType` tests.
    void addMainManagerToSceneWithType(const std::string& managerName, engine::SceneNode::ComponentTest isOfType);
    void addAllMainManagersToScene();
};

}  // namespace Velmora
