#pragma once

#include <functional>

#include "framework/Framework.h"

namespace Velmora {

class BezierSpline;

/// Flies a camera along an authored path for a cutscene or a fly-over: from waypoint to waypoint, with a wait at each,
/// a glide or a jump and a choice of where to look, or smoothly along a spline whose segments the waypoints mark.
/// Moves the main player's camera unless told of another. Driven by trigger and remote events.
class cameraWaypointSystem : public engine::Component {
public:
    struct cameraWaypointInfo {
        std::string Name;  ///< "001", "002"... after renaming.
        Ref<Transform> waypointTransform;
        bool rotateCameraToNextWaypoint = false;  ///< Look along the way to this waypoint.
        bool usePointToLook = false;  ///< Look at `pointToLook` instead.
        Ref<Transform> pointToLook;
        bool smoothTransitionToNextPoint = true;  ///< Glide to the waypoint rather than jump onto it.
        bool useCustomMovementSpeed = false;
        float movementSpeed = 0;
        bool useCustomRotationSpeed = false;
        float rotationSpeed = 0;
        float timeOnFixedPosition = 0;  ///< Seconds held on a waypoint reached by a jump.
        bool useCustomWaitTimeBetweenPoint = false;
        float waitTimeBetweenPoints = 0;  ///< Seconds of rest before moving on to this waypoint.
        bool useEventOnPointReached = false;
        CallbackList<> eventOnPointReached;
    };

    // Target
    Ref<Transform> currentCameraTransform;  ///< What is moved.
    bool searchPlayerOnSceneIfNotAssigned = true;

    // Path
    List<cameraWaypointInfo> waypointList;
    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    /// Seconds for the whole spline at movement speed 1; the walk takes this times the movement speed.
    float bezierDuration = 10;
    bool snapCameraToFirstSplinePoint = false;  ///< Otherwise the spline starts where the camera is.
    bool useExternalProgress = false;
    std::function<float()> externalProgress;  ///< Progress along the spline, 0 to 1.

    // Defaults for all waypoints
    float waitTimeBetweenPoints = 0;  ///< Seconds.
    float movementSpeed = 0;  ///< Metres per second.
    float rotationSpeed = 0;  ///< Rate per second.

    // End
    bool useEventOnEnd = false;
    CallbackList<> eventOnEnd;

    // Scene-view drawing
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandleForWaypoints = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool showWaypointHandles = false;

    // Run time
    float currentMovementSpeed = 0;
    float currentRotationSpeed = 0;
    float currentWaitTime = 0;
    Vec3 targetDirection;  ///< Kept from one waypoint to the next.
    RoutineHandle movement;
    Ref<Transform> currentWaypoint;
    int currentWaypointIndex = 0;
    int previousWaypointIndex = -1;
    List<Ref<Transform>> currentPath;  ///< Built on the first run and kept.
    cameraWaypointInfo currentCameraWaypointInfo;
    Vec3 targetPosition;
    Quat targetRotation;

    /// Stops a running traversal and, with `play`, starts from the first waypoint.
    void checkMovementRoutine(bool play);
    /// Leaves the camera where it is.
    void stopMoveThroughWayPointsRoutine();
    void setCurrentCameraTransform(Ref<SceneObject> cameraObject);
    void findPlayerOnScene();

    // Scene setup
    void addNewWayPoint();
    void addNewWayPoint(int insertAtIndex);
    void renameAllWaypoints();
    void removeWaypoint(int index);
    void removeAllWaypoints();
    void updateComponent();

private:
    Routine moveThroughWayPoints();
    Routine walkWaypoints();
    Routine walkSpline();
    /// Makes the waypoint at `index` current and rests before leaving for it.
    Routine takeWaypoint(int index);
    void updateLookDirection(const cameraWaypointInfo& waypoint);
    void turnTowardLookDirection();
    cameraWaypointInfo& newWaypoint(Vec3 localPosition, int insertAt);
};

}  // namespace Velmora
