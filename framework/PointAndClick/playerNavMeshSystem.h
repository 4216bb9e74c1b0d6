#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The player's click-to-move navigation: a tap on the ground sends the character there along the navigation mesh.
class playerNavMeshSystem : public engine::Component {
public:
    bool usingPlayerNavmeshExternally = false;  ///< A scene script drives it, not the player's clicks.
    bool playerNavMeshEnabled = false;

    /// Switches the navigation, its agent, the controller's and the camera's flags and the cursor on or off.
    void setPlayerNavMeshEnabledState(bool state);
    /// Sends the character to `position`.
    void checkRaycastPositionWithVector3(Vec3 position);
    /// A route of waypoints, or none to clear it.
    void setNewWaypointList(const List<Ref<Transform>>& waypoints);

    bool showCursorPaused = false;
    bool useDynamicObstacleDetection = false;
    Vec3 currentMovementDirection;
    bool followingTarget = false;  ///< It still leads the character to a destination.

    void enableCustomNavMeshSpeed(float speed);
    void disableCustomNavMeshSpeed();
    void enableCustomMinDistance(float distance);
    void disableCustomMinDistance();
    void setOriginalUseDynamicObstacleDetection();
};

}  // namespace Velmora
