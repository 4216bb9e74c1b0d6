#pragma once

#include "framework/Framework.h"

namespace Velmora {

class remotePlayerNavmeshOverride;

/// In a scene: walks the player to a point or along a route of waypoints, for a scripted walk, through the
/// player's `remotePlayerNavmeshOverride`.
class remotePlayerNavmeshOverrideSystem : public engine::Component {
public:
    bool activateNavmesh = false;  ///< What `setRemoteNavmeshState` does: take over, or let go.
    Ref<Transform> navmeshTargetTransform;
    bool useWaypointList = false;
    List<Ref<Transform>> waypointList;
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;  ///< The first in the scene when left empty.

    void setRemoteNavmeshState();
    void setRemoteNavmeshStateExternally(bool state);
    void activateRemoteNavmesh();
    void disableRemoteNavmesh();

private:
    bool findPlayerOverride();
};

}  // namespace Velmora
