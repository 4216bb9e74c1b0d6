#include "framework/AI/AIPatrolSystem.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/AI/AINavMesh.h"
#include "framework/AI/AIWayPointPatrol.h"

namespace Velmora {

using namespace engine;

namespace {
/// Draws before a random choice settles for the last one drawn, which may then equal the one it should differ from.
constexpr int maxRandomDraws = 101;
}  // namespace

void AIPatrolSystem::onStart() {
    if (!AICharacter) AICharacter = Ref(transform());
    if (!mainAINavmesh) mainAINavmesh = AICharacter->object().getComponent<AINavMesh>();
    if (patrolPath) setClosestWayPoint();
}

void AIPatrolSystem::onUpdate() {
    if (paused || !patrolAssigned || settingNextPoint) return;
    if (AIIsDestroyed) {
        setEnabled(false);
        return;
    }
    // The navigation lives on the character, so either gone means the character is gone; nothing is measured from it.
    if (!AICharacter || !mainAINavmesh) {
        AIIsDestroyed = true;
        return;
    }
    if (!walkingThePatrol()) return;

    distanceToPoint = distance(AICharacter->position(), currentWayPoint->position());
    if (distanceToPoint < minDistanceToNextPoint) {
        if (returningToPatrol) {
            mainAINavmesh->patrolSpeed = patrolSpeed;
            returningToPatrol = false;
        }
        const int chance = std::max(changeRandomlyProbability, 0) + 1;
        if (changeBetweenPointRandomly && Random::range(0, chance) == 0)
            setNextRandomWaypoint();
        else
            setNextWaypoint();
    }

    if (changeBetweenPointRandomly && useTimeToChangeBetweenPointRandomly && !useRandomTimeToChangePatrol &&
        Time::now() > lastTimeChanged + fixedTimeToChangeBetweenPatrols) {
        lastTimeChanged = Time::now();
        setNextRandomWaypoint();
    }
}

// Choosing the waypoint

void AIPatrolSystem::setClosestWayPoint() {
    if (paused) return;
    const nearestWayPoint nearest = findNearestWayPoint(AICharacter->position());
    if (!nearest.waypoint) return;

    patrolAssigned = true;
    currentWayPoint = nearest.waypoint;
    currentPatrolIndex = nearest.patrolIndex;
    currentWaypointIndex = nearest.waypointIndex;
    setCurrentPatrolTarget(currentWayPoint);
    mainAINavmesh->patrolSpeed = patrolSpeed;
}

Ref<Transform> AIPatrolSystem::closestWaypoint(Vec3 position) {
    closestWaypointTransform = findNearestWayPoint(position).waypoint;
    return closestWaypointTransform;
}

AIPatrolSystem::nearestWayPoint AIPatrolSystem::findNearestWayPoint(Vec3 position) const {
    nearestWayPoint nearest;
    if (!patrolPath) return nearest;
    float shortest = infinity;
    const List<AIWayPointPatrol::patrolElementInfo>& patrols = patrolPath->patrolList;
    for (int patrol = 0; patrol < patrols.count(); ++patrol) {
        const List<Ref<Transform>>& waypoints = patrols[patrol].wayPoints;
        for (int waypoint = 0; waypoint < waypoints.count(); ++waypoint) {
            if (!waypoints[waypoint]) continue;
            const float away = distance(position, waypoints[waypoint]->position());
            if (away >= shortest) continue;
            shortest = away;
            nearest = {waypoints[waypoint], patrol, waypoint};
        }
    }
    return nearest;
}

void AIPatrolSystem::setCurrentPatrolTarget(Ref<Transform> waypoint) {
    AINavMesh& navigation = *mainAINavmesh;
    if (!navigation.patrollingPaused) navigation.setTarget(waypoint);
    navigation.patrolling = true;
}

void AIPatrolSystem::setReturningToPatrolState(bool) {
    returningToPatrol = true;
    mainAINavmesh->patrolSpeed = returnToPatrolSpeed;
}

bool AIPatrolSystem::walkingThePatrol() const {
    // The decision loop takes the navigation over to fight, investigate or follow by clearing its patrol flag, and
    // hands it back through `setClosestWayPoint`; until then a waypoint would replace the loop's own target.
    return mainAINavmesh->patrolling && !mainAINavmesh->patrollingPaused;
}

// Waiting at a waypoint

void AIPatrolSystem::setNextWaypoint() {
    startWait(false);
}

void AIPatrolSystem::setNextRandomWaypoint() {
    startWait(true);
}

void AIPatrolSystem::startWait(bool randomNext) {
    waitRoutine.stop();
    settingNextPoint = false;
    if (!mainAINavmesh->patrollingPaused) restart(waitRoutine, waitAtWayPoint(randomNext));
}

Routine AIPatrolSystem::waitAtWayPoint(bool randomNext) {
    // Without a target the character stops at the waypoint, also for a wait of 0, which lasts a frame.
    mainAINavmesh->removeTarget();
    settingNextPoint = true;
    co_await seconds(useGeneralWaitTime ? generalWaitTimeBetweenPoints : patrolPath->waitTimeBetweenPoints);

    if (walkingThePatrol()) {
        if (randomNext)
            takeRandomWayPoint();
        else
            takeNextWayPointInOrder();
        setCurrentPatrolTarget(currentWayPoint);
    }
    settingNextPoint = false;
}

void AIPatrolSystem::takeNextWayPointInOrder() {
    const List<AIWayPointPatrol::patrolElementInfo>& patrols = patrolPath->patrolList;
    int patrol = currentPatrolIndex;
    int waypoint = currentWaypointIndex + 1;
    if (waypoint >= patrols[patrol].wayPoints.count()) {
        waypoint = 0;
        if (moveBetweenPatrolsInOrder) patrol = (patrol + 1) % patrols.count();
    }
    // A patrol without waypoints has nothing to head for: the character stays with the waypoint that it has.
    if (waypoint >= patrols[patrol].wayPoints.count()) return;
    currentPatrolIndex = patrol;
    currentWaypointIndex = waypoint;
    currentWayPoint = patrols[patrol].wayPoints[waypoint];
}

void AIPatrolSystem::takeRandomWayPoint() {
    const List<AIWayPointPatrol::patrolElementInfo>& patrols = patrolPath->patrolList;
    int patrol = currentPatrolIndex;
    if (patrols.count() >= 2) {
        for (int draw = 0; draw < maxRandomDraws; ++draw) {
            patrol = Random::range(0, patrols.count());
            if (patrol != currentPatrolIndex) break;
        }
    }
    const int waypointCount = patrols[patrol].wayPoints.count();
    if (waypointCount == 0) return;
    int waypoint = currentWaypointIndex;
    for (int draw = 0; draw < maxRandomDraws; ++draw) {
        waypoint = Random::range(0, waypointCount);
        if (waypoint != currentWaypointIndex) break;
    }
    currentPatrolIndex = patrol;
    currentWaypointIndex = waypoint;
    currentWayPoint = patrols[patrol].wayPoints[waypoint];
}

// Pausing

void AIPatrolSystem::pausePatrolStateOnAI() {
    paused = true;
    mainAINavmesh->patrolling = false;
}

void AIPatrolSystem::resumePatrolStateOnAI() {
    paused = false;
    setClosestWayPoint();
}

}  // namespace Velmora
