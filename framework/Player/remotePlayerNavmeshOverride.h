#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerNavMeshSystem;

/// On the player: lets a scene script take over its click-to-move navigation and send it to a point or along a
/// route.
class remotePlayerNavmeshOverride : public engine::Component {
public:
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    bool playerNavMeshActive = false;

    void setPlayerNavMeshEnabledState(bool state);
    void enablePlayerNavMeshState() { setPlayerNavMeshEnabledState(true); }
    void disablePlayerNavMeshState() { setPlayerNavMeshEnabledState(false); }
    void setPlayerNavMeshTransformTargetPosition(Ref<Transform> target);
    /// Sends the player to this component's own position.
    void setPlayerNavMeshTargetPosition();
    /// An empty list clears the route.
    void setPlayerNavMeshWaypointTargetPosition(const List<Ref<Transform>>& waypoints);
};

}  // namespace Velmora
