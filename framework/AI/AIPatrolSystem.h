#pragma once

#include "framework/Framework.h"

namespace Velmora {

class AINavMesh;
class AIWayPointPatrol;

/// Walks an AI character along the waypoint loops of a patrol while it has nothing better to do: it hands the
/// waypoint that the character heads for to its navigation, waits at each one, and picks the next in order or, now
/// and then, at random. Put it on an object of its own beside the AI, point `patrolPath` at the routes and
/// `AICharacter` at the character, and give the character's decision loop this walker as its `AIPatrolManager`: the
/// loop pauses the walk while the AI fights or investigates and sends it back to the nearest waypoint afterwards.
class AIPatrolSystem : public engine::Component {
public:
    bool paused = false;  ///< The walker does nothing while set.
    float minDistanceToNextPoint = 0.6f;  ///< Metres: a waypoint nearer than this is reached.
    float patrolSpeed = 0.2f;  ///< The navigation's speed factor while patrolling.
    float returnToPatrolSpeed = 1;  ///< The speed factor on the way back to the patrol, up to its first waypoint.
    bool useGeneralWaitTime = true;  ///< Wait the time below at each waypoint, not the route's.
    float generalWaitTimeBetweenPoints = 0;  ///< Seconds.
    bool moveBetweenPatrolsInOrder = true;  ///< After the last waypoint of a patrol go on with the next patrol.
    bool changeBetweenPointRandomly = true;  ///< Random choices are allowed at all.
    int changeRandomlyProbability = 1;  ///< An arrival picks a random waypoint once in this plus one times.
    bool useTimeToChangeBetweenPointRandomly = false;  ///< Also jump to a random waypoint every so often...
    float fixedTimeToChangeBetweenPatrols = 0;  ///< ...this many seconds.
    /// Switches the timed jump off; the limits are kept for the scenes that set them.
    bool useRandomTimeToChangePatrol = false;
    Vec2 randomTimeLimits;  ///< Seconds, min and max.
    Ref<AIWayPointPatrol> patrolPath;
    Ref<Transform> AICharacter;  ///< The patrolling character; this object when left empty.
    Ref<AINavMesh> mainAINavmesh;  ///< The character's navigation; the one on `AICharacter` when left empty.

    // State
    bool patrolAssigned = false;  ///< A first waypoint was chosen.
    Ref<Transform> currentWayPoint;
    int currentPatrolIndex = 0;
    int currentWaypointIndex = 0;
    Ref<Transform> closestWaypointTransform;
    bool settingNextPoint = false;  ///< Waiting at a waypoint.
    bool returningToPatrol = false;
    bool AIIsDestroyed = false;
    float lastTimeChanged = 0;  ///< Game seconds of the last timed jump.
    float distanceToPoint = 0;  ///< Metres from the character to `currentWayPoint`.

    /// Heads for the waypoint nearest to the character; ignored while paused, and without any waypoint.
    void setClosestWayPoint();
    /// The waypoint nearest to the position over every patrol, remembered as `closestWaypointTransform`; null when
    /// the route has no waypoint.
    Ref<Transform> closestWaypoint(Vec3 position);
    /// Makes the waypoint the navigation's target, unless the navigation's patrol is paused, and marks it patrolling.
    void setCurrentPatrolTarget(Ref<Transform> waypoint);
    /// Waits at the waypoint reached, then heads for the next one in order.
    void setNextWaypoint();
    /// Waits at the waypoint reached, then heads for a random one.
    void setNextRandomWaypoint();
    /// The argument is not used: the walk back to the patrol is at the return speed.
    void setReturningToPatrolState(bool state);
    void pauseOrPlayPatrol(bool state) { paused = state; }
    bool isPatrolPaused() const { return paused; }
    /// Pauses the walker and stops the navigation's patrolling.
    void pausePatrolStateOnAI();
    /// Lets the walker go on, from the nearest waypoint.
    void resumePatrolStateOnAI();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    struct nearestWayPoint {
        Ref<Transform> waypoint;
        int patrolIndex = 0;
        int waypointIndex = 0;
    };
    nearestWayPoint findNearestWayPoint(Vec3 position) const;
    /// The navigation is the walker's: it patrols and its patrol is not paused.
    bool walkingThePatrol() const;
    void startWait(bool randomNext);
    Routine waitAtWayPoint(bool randomNext);
    void takeNextWayPointInOrder();
    void takeRandomWayPoint();

    RoutineHandle waitRoutine;
};

}  // namespace Velmora
