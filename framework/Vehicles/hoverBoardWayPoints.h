#pragma once

#include <string>

#include "framework/Framework.h"

namespace engine {
class CapsuleCollider;
class Collider;
}  // namespace engine

namespace Velmora {

class hoverBoardController;
class vehicleHUDManager;

/// A rail in the level: a chain of waypoints, each with a trigger capsule and a rail piece. A driven hoverboard that
/// touches it is carried from waypoint to waypoint, its camera with it, faster while the rider holds forward, and
/// pushed on along its forward at the end; a jump lets it off early. The rail speaks to the board and its camera only
/// by messages, which they need not answer. Place it with a kinematic body at its root, so that its waypoints'
/// triggers report to it.
class hoverBoardWayPoints : public engine::Component {
public:
    struct wayPointsInfo {
        std::string Name;  ///< The waypoint's number.
        Ref<Transform> wayPoint;
        Ref<Transform> direction;  ///< The waypoint's first child, facing the next waypoint.
        Ref<engine::CapsuleCollider> trigger;
        Ref<SceneObject> railMesh;  ///< The piece of rail drawn from this waypoint.
    };

    List<wayPointsInfo> wayPoints;
    float movementSpeed = 0;  ///< Metres a second along the rail.
    float extraRotation = 0;  ///< Degrees added to the board's turn along the rail, about its up.
    float forceAtEnd = 0;  ///< The push along the board's forward at the end, for each kilogram.
    std::string vehicleTag = "vehicle";  ///< What a board's collider must be tagged.
    bool modifyMovementSpeedEnabled = true;  ///< The rider's forward and back change the speed.
    float maxMovementSpeed = 2;  ///< The speed's multiplier with forward held...
    float minMovementSpeed = 0.1f;  ///< ...and with back held.
    float modifyMovementSpeed = 5;  ///< How fast the multiplier changes.
    // The rail's shape, kept by `keepRailInShape` while the level is set up
    float railsOffset = 0;  ///< Height of each rail piece above its waypoint.
    float extraScale = 0;  ///< Lengthens each waypoint's direction beyond the next waypoint, as a part of the gap.
    float triggerRadius = 0;
    Ref<SceneObject> wayPointElement;  ///< The template of a new waypoint.
    bool showGizmo = false;

    // Run-time state
    bool inside = false;  ///< A board is on the rail.
    bool moving = false;  ///< The board is being carried.
    Ref<SceneObject> currentVehicle;
    Ref<SceneObject> currentvehicleCamera;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<hoverBoardController> currentHoverBoardController;
    RoutineHandle movement;
    float currentVerticalDirection = 0;
    float speedMultiplier = 1;  ///< Kept from one ride to the next.
    float currentMovementSpeed = 0;

    static constexpr float reentryDelay = 0.7f;  ///< Seconds after a release before the board is taken again.
    static constexpr float overshootAtEnd = 2;  ///< Metres that the board runs on past the last waypoint.
    static constexpr float arrivalDistance = 0.01f;

    /// Takes the current board on (true) or lets it go; `automatic` is the release at the end of the rail.
    void pickOrReleaseVehicle(bool state, bool automatic);

    // Setting the rail up
    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void removeWaypoint(int index);
    void renameAllWaypoints();
    /// Points each waypoint's direction at the next one, and sizes the triggers and places the rail pieces. Only with
    /// `showGizmo`.
    void keepRailInShape();

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    Routine moveThroughWayPoints();
    int closestWayPointIndex(Vec3 position) const;
    Quat railRotation(const Transform& point) const;
    wayPointsInfo makeWayPoint(Vec3 position, const std::string& objectName);
};

}  // namespace Velmora
