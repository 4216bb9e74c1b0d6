#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A scene-setup tool on an AI character: `addPatrolSystem` gives the character a patrol walker made from a template,
/// placed a little ahead of it and tied to its decision loop and navigation. The game itself never uses it.
class addPatrolSystemToAI : public engine::Component {
public:
    Ref<SceneObject> patrolSystemPrefab;  ///< The walker's template, such as framework/ai/patrol.yaml.

    void addPatrolSystem();
};

}  // namespace Velmora
