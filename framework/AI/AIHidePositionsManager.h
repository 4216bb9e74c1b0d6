#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The scene's places where a friend AI can hide: the hide order sends a friend to the nearest. Place one in the scene
/// with the places as its children; `addNewWayPoint` adds the next one.
class AIHidePositionsManager : public engine::Component {
public:
    List<Ref<Transform>> hidePositionList;
    // Drawing in a scene view, kept for the scenes that set them; this program has no scene view to draw in.
    bool showGizmo = false;
    float gizmoRadius = 0.3f;  ///< Metres.

    /// A new place one metre in front of the last (at this object for the first), named by its number.
    void addNewWayPoint();
};

}  // namespace Velmora
