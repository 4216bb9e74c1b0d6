/*
 * Drives a camera along a list of waypoints, either straight from one to the next or along a
 * spline. checkMovementRoutine makes sure there is a camera and starts moveThroughWayPoints, which
 * builds the path and hands over to walkWaypoints or walkSpline. Both call takeWaypoint before
 * moving toward a waypoint, because it leaves the target and speeds in fields that the movement
 * and turning read afterwards. The remaining methods edit the waypoint list and pair its records
 * with scene objects.
 */
#include "framework/Camera/cameraWaypointSystem.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/BezierSpline.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// A glide is over this close to its waypoint.
constexpr float arrivalDistance = 0.01f;
/// A look direction shorter than this (squared) turns nothing.
constexpr float smallestLookDirection = 1e-10f;

}  // namespace

// Stopping first keeps two routines from moving the same camera. With play false nothing more
// happens, and a run stopped midway does not reach its end event.
void cameraWaypointSystem::checkMovementRoutine(bool play) {
    movement.stop();
    if (!play) return;
    if (!currentCameraTransform) findPlayerOnScene();
    if (!currentCameraTransform) {
        Log::warning(
            "WARNING: no current camera transform has been assigned on the camera waypoint system. Make sure "
            "to use a trigger to activate the element or assign the player manually");
        return;
    }
    movement = start(moveThroughWayPoints());
}

void cameraWaypointSystem::stopMoveThroughWayPointsRoutine() {
    movement.stop();
}

void cameraWaypointSystem::setCurrentCameraTransform(Ref<SceneObject> cameraObject) {
    if (cameraObject) currentCameraTransform = Ref<Transform>(&cameraObject->transform());
}

// Each step that finds nothing leaves currentCameraTransform as it was, so the caller tests it
// again.
void cameraWaypointSystem::findPlayerOnScene() {
    if (!searchPlayerOnSceneIfNotAssigned) return;
    const Ref<SceneObject> player = VLM_Utils::findMainPlayerOnScene();
    if (!player) return;
    const Ref<playerComponentsManager> hub = player->getComponent<playerComponentsManager>();
    if (!hub || !hub->mainPlayerCamera) return;
    if (const Ref<Camera> camera = hub->mainPlayerCamera->getMainCamera())
        currentCameraTransform = Ref<Transform>(&camera->transform());
}

Routine cameraWaypointSystem::moveThroughWayPoints() {
    currentWaypointIndex = 0;
    previousWaypointIndex = -1;
    // A path that already has entries is kept, not rebuilt. Index n must mean the same waypoint in
    // currentPath and waypointList, because the walk reads both with one index.
    if (currentPath.empty())
        for (const cameraWaypointInfo& waypoint : waypointList) currentPath.add(waypoint.waypointTransform);
    if (currentPath.empty()) co_return;

    if (useBezierCurve)
        co_await walkSpline();
    else
        co_await walkWaypoints();
    fireIf(useEventOnEnd, eventOnEnd);
}

// Target position and rotation are read before the wait, so a waypoint that moves afterwards is
// not followed.
Routine cameraWaypointSystem::takeWaypoint(int index) {
    currentCameraWaypointInfo = waypointList[index];
    currentWaypoint = currentPath[index];
    targetPosition = currentWaypoint->position();
    targetRotation = currentWaypoint->rotation();
    const cameraWaypointInfo& waypoint = waypointList[index];
    currentWaitTime = waypoint.useCustomWaitTimeBetweenPoint ? waypoint.waitTimeBetweenPoints : waitTimeBetweenPoints;
    co_await seconds(currentWaitTime);

    // The record is looked up again after the wait: speeds changed in the meantime then count, and
    // a reference taken earlier could dangle if the list had changed.
    const cameraWaypointInfo& after = waypointList[index];
    currentMovementSpeed = after.useCustomMovementSpeed ? after.movementSpeed : movementSpeed;
    currentRotationSpeed = after.useCustomRotationSpeed ? after.rotationSpeed : rotationSpeed;
}

Routine cameraWaypointSystem::walkWaypoints() {
    for (int index = 0; index < currentPath.count(); ++index) {
        currentWaypointIndex = index;
        co_await takeWaypoint(index);

        Transform& camera = *currentCameraTransform;
        if (waypointList[index].smoothTransitionToNextPoint) {
            // Each frame covers delta times speed, for example 0.02 s * 3 = 0.06 units, until 0.01
            // or less remains. The speed must be above zero, or the camera would not arrive and
            // the loop would not end.
            while (distance(camera.position(), targetPosition) > arrivalDistance) {
                camera.setPosition(
                    moveTowards(camera.position(), targetPosition, Time::delta() * currentMovementSpeed));
                // The direction is taken after the move, so it starts from the camera's new
                // position.
                updateLookDirection(waypointList[index]);
                turnTowardLookDirection();
                co_await nextFrame();
            }
        } else {
            camera.setPosition(targetPosition);
            const cameraWaypointInfo& waypoint = waypointList[index];
            updateLookDirection(waypoint);
            if (waypoint.rotateCameraToNextWaypoint || waypoint.usePointToLook) {
                // Just after the jump the way to the waypoint is zero long, so looking along it keeps the rotation.
                if (targetDirection.lengthSquared() >= smallestLookDirection)
                    camera.setRotation(Quat::lookRotation(targetDirection));
            } else {
                // With neither look option set, the camera takes the waypoint's own rotation.
                camera.setRotation(currentWaypoint->rotation());
            }
            co_await seconds(waypoint.timeOnFixedPosition);
        }

        const cameraWaypointInfo& reached = waypointList[index];
        fireIf(reached.useEventOnPointReached, reached.eventOnPointReached);
    }
    currentWaypointIndex = currentPath.count();
}

Routine cameraWaypointSystem::walkSpline() {
    Transform& camera = *currentCameraTransform;
    // Moving the spline's first point to the camera lets the ride begin where the camera stands,
    // without a jump.
    if (!snapCameraToFirstSplinePoint) spline->setInitialSplinePoint(camera.position());
    float progress = 0;
    // The last waypoint marks the last segment, also at the very end of the spline, where the segment index would
    // be one past it.
    const int lastWaypoint = std::min(waypointList.count(), currentPath.count()) - 1;
    while (true) {
        // On the first pass the indices are 0 and -1, so waypoint 0 is taken and no event fires. A
        // later change from 1 to 2 fires the event of waypoint 1, then takes waypoint 2, including
        // its wait.
        if (currentWaypointIndex != previousWaypointIndex) {
            if (waypointList.hasIndex(previousWaypointIndex)) {
                const cameraWaypointInfo& previous = waypointList[previousWaypointIndex];
                fireIf(previous.useEventOnPointReached, previous.eventOnPointReached);
            }
            previousWaypointIndex = currentWaypointIndex;
            co_await takeWaypoint(currentWaypointIndex);
        }
        // With 4 waypoints lastWaypoint is 3, so a segment index of 4 at the end becomes 3.
        currentWaypointIndex = std::clamp(spline->getPointIndex(progress), 0, lastWaypoint);

        if (useExternalProgress) {
            if (externalProgress)
                progress = externalProgress();
            else
                Log::error("useExternalProgress is set but no externalProgress func is assigned");
        } else {
            progress += Time::delta() / (bezierDuration * currentMovementSpeed);
        }

        camera.setPosition(spline->GetPoint(progress));
        // previousWaypointIndex is the waypoint taken last, the one targetPosition belongs to;
        // currentWaypointIndex may already have moved on in this pass.
        updateLookDirection(waypointList[previousWaypointIndex]);
        turnTowardLookDirection();
        co_await nextFrame();
        // The test comes after the camera has been placed and a frame has passed. At exactly 1 the
        // ride goes on; a value above 1 ends it, also with externalProgress.
        if (progress > 1) co_return;
    }
}

// The point to look at is applied second, so it wins when both options are on. With neither,
// targetDirection keeps its earlier value.
void cameraWaypointSystem::updateLookDirection(const cameraWaypointInfo& waypoint) {
    const Vec3 position = currentCameraTransform->position();
    if (waypoint.rotateCameraToNextWaypoint) targetDirection = targetPosition - position;
    if (waypoint.usePointToLook && waypoint.pointToLook) targetDirection = waypoint.pointToLook->position() - position;
}

void cameraWaypointSystem::turnTowardLookDirection() {
    if (targetDirection.lengthSquared() < smallestLookDirection) return;
    targetRotation = Quat::lookRotation(targetDirection);
    Transform& camera = *currentCameraTransform;
    // Turns by a share of what remains, so the motion eases out: 0.02 s at speed 5 gives 0.1 per
    // frame. A long frame of 0.5 s would give 2.5 and is clamped to 1, which lands on the target
    // instead of past it.
    camera.setRotation(lerp(camera.rotation(), targetRotation, clamp01(Time::delta() * currentRotationSpeed)));
}

// Scene setup ------------------------------------------------------------------------------------------------------

cameraWaypointSystem::cameraWaypointInfo& cameraWaypointSystem::newWaypoint(Vec3 localPosition, int insertAt) {
    // The name comes from the count before insertion: in a list of 3 the new point is "4" wherever
    // it goes, so inserting in the middle calls for renameAllWaypoints.
    SceneObject& point = SceneObject::create(std::to_string(waypointList.count() + 1), Ref<Transform>(&transform()));
    point.transform().setLocalPosition(localPosition);
    cameraWaypointInfo waypoint;
    waypoint.Name = point.name();
    waypoint.waypointTransform = Ref<Transform>(&point.transform());
    waypoint.rotateCameraToNextWaypoint = true;
    waypoint.smoothTransitionToNextPoint = true;
    waypointList.insertAt(insertAt, std::move(waypoint));
    // The reference is good until the list next changes.
    return waypointList[insertAt];
}

// Places the point one unit ahead of the last waypoint, or at this object when the list is empty.
// newWaypoint expects a local position, hence the conversion from world space.
void cameraWaypointSystem::addNewWayPoint() {
    Vec3 position = transform().position();
    if (!waypointList.empty() && waypointList.back().waypointTransform) {
        const Transform& last = *waypointList.back().waypointTransform;
        position = last.position() + last.forward();
    }
    newWaypoint(transform().pointToLocal(position), waypointList.count());
    updateComponent();
}

// With 3 waypoints, index 1 puts the new one at index 2 and renumbers them all. An index out of
// range, or one whose waypoint has no transform, adds to the end instead.
void cameraWaypointSystem::addNewWayPoint(int insertAtIndex) {
    if (insertAtIndex >= 0 && waypointList.hasIndex(insertAtIndex) && waypointList[insertAtIndex].waypointTransform) {
        const Transform& after = *waypointList[insertAtIndex].waypointTransform;
        newWaypoint(after.localPosition() + after.forward() * 2, insertAtIndex + 1);
        // This calls updateComponent itself, so the branch can return at once.
        renameAllWaypoints();
        return;
    }
    Vec3 localPosition;
    // The last waypoint's world position is taken as the new one's local position, as the paths authored so far
    // were placed with it.
    if (!waypointList.empty() && waypointList.back().waypointTransform) {
        const Transform& last = *waypointList.back().waypointTransform;
        localPosition = last.position() + last.forward() * 3;
    }
    newWaypoint(localPosition, waypointList.count());
    updateComponent();
}

// Record and scene object get the same name: index 0 becomes "001" on both. Three digits are the
// minimum width, so longer numbers are not cut. A record without a transform is still renamed.
void cameraWaypointSystem::renameAllWaypoints() {
    for (int index = 0; index < waypointList.count(); ++index) {
        cameraWaypointInfo& waypoint = waypointList[index];
        waypoint.Name = fmt::format("{:03}", index + 1);
        if (waypoint.waypointTransform) waypoint.waypointTransform->object().setName(waypoint.Name);
    }
    updateComponent();
}

// The object is destroyed before its record is removed, because the record holds the reference to
// it. The other waypoints keep their names, which may leave a gap in the numbering.
void cameraWaypointSystem::removeWaypoint(int index) {
    if (!waypointList.hasIndex(index)) return;
    if (const Ref<Transform> point = waypointList[index].waypointTransform)
        destroyNow(Ref<SceneNode>(&point->object()));
    waypointList.removeAt(index);
    updateComponent();
}

// Destroying the objects does not change the list, so the loop can run over it; clear then drops
// the records and their dead references.
void cameraWaypointSystem::removeAllWaypoints() {
    for (const cameraWaypointInfo& waypoint : waypointList)
        if (waypoint.waypointTransform) destroyNow(Ref<SceneNode>(&waypoint.waypointTransform->object()));
    waypointList.clear();
    updateComponent();
}

void cameraWaypointSystem::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
}

}  // namespace Velmora
