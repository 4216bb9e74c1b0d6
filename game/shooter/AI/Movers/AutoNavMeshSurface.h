#pragma once

#include "game/Game.h"

namespace engine {
class NavigationSurface;
}

namespace Brackwater {

/// Settings for a navigation surface round an NPC, which go when it dies. Nothing is baked from them: every NPC walks
/// on the one mesh of its location.
class AutoNavMeshSurface : public engine::Component {
public:
    float timeUpdate = 0.25f;
    float regularUpdate = 6;
    float sizeSurface = 8;
    float freeArea = 6;
    Ref<engine::NavigationSurface> navMeshSurface;
    Ref<Transform> targetTransform;
};

}  // namespace Brackwater
