/*
 * Carries a driven hoverboard along a chain of waypoints, and builds and shapes that chain while
 * the level is set up. onTriggerEnter checks the board, stores it with its camera, takes it on
 * through pickOrReleaseVehicle and starts the routine that moves it frame by frame. The ride ends
 * in pickOrReleaseVehicle too, called by that routine at the end of the rail or by the board's
 * jump. currentVehicle marks a ride as live: the release clears it, and a second release then does
 * nothing.
 */
#include "framework/Vehicles/hoverBoardWayPoints.h"

#include <fmt/format.h>

#include "engine/Core/Time.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/hoverBoardController.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

void hoverBoardWayPoints::onTriggerEnter(Collider& other) {
    SceneObject& touching = other.object();
    if (touching.tag() != vehicleTag || inside) return;
    // A rail without waypoints has nowhere to carry a board.
    if (wayPoints.empty()) return;

    const Ref<hoverBoardController> board = touching.getComponent<hoverBoardController>();
    if (!board) return;
    const Ref<vehicleHUDManager> hub = touching.getComponent<vehicleHUDManager>();
    if (!hub || !hub->isVehicleBeingDriven()) return;

    const float releasedAt = board->getLastTimeReleasedFromWaypoint();
    // The release time is kept on the board, so the wait also holds for other rails. A board let
    // go at 12.0 seconds is taken again from 12.7 on.
    if (releasedAt > 0 && !board->isUsingHoverBoardWaypoint() && Time::now() < releasedAt + reentryDelay) return;

    currentVehicle = Ref(touching);
    currentVehicleHUDManager = hub;
    currentHoverBoardController = board;
    currentvehicleCamera = hub->vehicleCameraManager ? Ref(hub->vehicleCameraManager->object()) : Ref<SceneObject>();
    // The vehicle and its camera must be stored before this call, which returns at once without a
    // vehicle.
    pickOrReleaseVehicle(true, false);
    restart(movement, moveThroughWayPoints());
}

void hoverBoardWayPoints::onTriggerExit(Collider& other) {
    // Exits are ignored during a ride, since the moving board leaves one waypoint's capsule after
    // another.
    if (other.object().tag() == "Player" && inside && !moving) pickOrReleaseVehicle(false, false);
}

void hoverBoardWayPoints::pickOrReleaseVehicle(bool state, bool automatic) {
    if (!currentVehicle) return;
    inside = state;
    currentVehicle->sendMessage("enterOrExitFromWayPoint", Argument(state));
    currentVehicle->sendMessage("receiveWayPoints", Argument(Ref(*this)));
    const bool followByItself = !inside;
    if (currentvehicleCamera)
        currentvehicleCamera->sendMessage("startOrStopFollowVehiclePosition", Argument(followByItself));
    if (state) return;

    // At the end of the rail the routine stopped here is the one making the call, so that call has
    // to stay its last step.
    movement.stop();
    if (automatic) {
        if (const Ref<Rigidbody> body = currentVehicle->getComponent<Rigidbody>())
            body->addForce(currentVehicle->transform().forward() * body->mass() * forceAtEnd, ForceMode::Impulse);
    }
    currentVehicle = nullptr;
    currentvehicleCamera = nullptr;
}

// Equal distances keep the lower index. An empty list gives 0, so callers must make sure there is
// a waypoint, as onTriggerEnter does.
int hoverBoardWayPoints::closestWayPointIndex(Vec3 position) const {
    int closest = 0;
    float closestDistance = infinity;
    for (int index = 0; index < wayPoints.count(); ++index) {
        const float gap = distance(position, wayPoints[index].wayPoint->position());
        if (gap < closestDistance) {
            closestDistance = gap;
            closest = index;
        }
    }
    return closest;
}

// Needs currentVehicle to be set. For an upright board only the yaw changes: an extraRotation of
// 90 turns a heading of 30 into 120.
Quat hoverBoardWayPoints::railRotation(const Transform& point) const {
    return Quat::euler(point.eulerAngles() + currentVehicle->transform().up() * extraRotation);
}

Routine hoverBoardWayPoints::moveThroughWayPoints() {
    moving = true;
    Transform& board = currentVehicle->transform();
    int start = closestWayPointIndex(board.position());
    const Transform& closest = *wayPoints[start].direction;
    // A board already beyond the closest waypoint skips it instead of being pulled back. With the
    // waypoint at z 10 facing +z, a board at 11 gives 1 and starts at the next one, while one at 9
    // gives -1 and comes here first. Beyond the last waypoint the loop does not run and the board
    // is released at once.
    if (dot((board.position() - wayPoints[start].wayPoint->position()).normalized(), closest.forward()) > 0) ++start;

    // Each direction faces the following waypoint, so the way to a waypoint uses the rotation of
    // the one before it.
    Quat targetRotation = railRotation(*wayPoints[std::max(start - 1, 0)].direction);
    for (int index = start; index < wayPoints.count(); ++index) {
        const Transform& point = *wayPoints[index].direction;
        const bool last = index == wayPoints.count() - 1;
        const Vec3 target = last ? point.position() + point.forward() * overshootAtEnd : point.position();
        while (currentVehicle && distance(currentVehicle->transform().position(), target) > arrivalDistance) {
            const float frameTime = Time::delta();
            if (modifyMovementSpeedEnabled) {
                currentVerticalDirection = currentHoverBoardController->verticalAxis;
                const float wanted = currentVerticalDirection > 0   ? maxMovementSpeed
                                     : currentVerticalDirection < 0 ? minMovementSpeed
                                                                    : 1;
                // Eases towards the wanted multiplier: from 1 towards 2, with a delta of 0.02 and
                // a modifyMovementSpeed of 5, one frame gives 1.1.
                speedMultiplier = lerp(speedMultiplier, wanted, frameTime * modifyMovementSpeed);
            }
            currentMovementSpeed = speedMultiplier * movementSpeed;
            // One number serves as metres for the movement and as the fraction of the remaining
            // turn, so a faster board also turns faster. At a speed of 10 and a delta of 0.02 it
            // is 0.2: 0.2 metres and a fifth of the turn.
            const float stride = frameTime * currentMovementSpeed;
            Transform& carried = currentVehicle->transform();
            carried.setPosition(moveTowards(carried.position(), target, stride));
            carried.setRotation(slerp(carried.rotation(), targetRotation, stride));
            // The camera was told at pick-up to stop following by itself, so the rail moves it
            // here.
            if (currentvehicleCamera) {
                Transform& camera = currentvehicleCamera->transform();
                camera.setPosition(moveTowards(camera.position(), target, stride));
            }
            co_await nextFrame();
        }
        if (!currentVehicle) break;
        targetRotation = railRotation(point);
    }
    moving = false;
    pickOrReleaseVehicle(false, true);
}

hoverBoardWayPoints::wayPointsInfo hoverBoardWayPoints::makeWayPoint(Vec3 position, const std::string& objectName) {
    const Ref<SceneObject> made = instantiate(wayPointElement, position, Quat::identity, Ref(transform()));
    made->setName(objectName);
    wayPointsInfo record;
    record.Name = objectName;
    record.wayPoint = Ref(made->transform());
    // The ride uses wayPoint and direction without a check, so the template needs a child; trigger
    // and railMesh may be absent.
    if (made->transform().childCount() > 0) record.direction = Ref(made->transform().child(0));
    record.trigger = made->getComponentInChildren<CapsuleCollider>(Inactive::Include);
    if (const Ref<MeshRenderer> mesh = made->getComponentInChildren<MeshRenderer>(Inactive::Include))
        record.railMesh = Ref(mesh->object());
    return record;
}

void hoverBoardWayPoints::addNewWayPoint() {
    const Vec3 position = wayPoints.empty()
                              ? transform().position()
                              : wayPoints.back().wayPoint->position() + wayPoints.back().wayPoint->forward();
    wayPoints.add(makeWayPoint(position, fmt::format("{:03}", wayPoints.count() + 1)));
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void hoverBoardWayPoints::addNewWayPointAtIndex(int index) {
    const Transform& at = *wayPoints[index].wayPoint;
    wayPoints.insertAt(index, makeWayPoint(at.position() + at.forward(), fmt::format("{:03}", index + 1)));
    renameAllWaypoints();
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void hoverBoardWayPoints::removeWaypoint(int index) {
    // The object goes first, while the entry still refers to it. The other waypoints keep their
    // numbers until renameAllWaypoints runs.
    if (wayPoints[index].wayPoint) destroyNow(Ref<SceneNode>(wayPoints[index].wayPoint->object()));
    wayPoints.removeAt(index);
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void hoverBoardWayPoints::renameAllWaypoints() {
    for (int index = 0; index < wayPoints.count(); ++index) {
        wayPointsInfo& record = wayPoints[index];
        if (!record.wayPoint) continue;
        record.Name = std::to_string(index + 1);
        record.wayPoint->object().setName(fmt::format("{:03}", index + 1));
        record.wayPoint->setSiblingIndex(index);
    }
    VLM_Utils::updateComponent(Ref<Component>(*this));
}

void hoverBoardWayPoints::keepRailInShape() {
    if (!showGizmo) return;
    for (int index = 0; index < wayPoints.count(); ++index) {
        wayPointsInfo& record = wayPoints[index];
        if (record.direction) {
            Transform& direction = *record.direction;
            if (index + 1 < wayPoints.count()) {
                const Vec3 next = wayPoints[index + 1].wayPoint->position();
                const float gap = distance(direction.position(), next);
                direction.lookAt(next);
                // The z scale is the length to the next waypoint: a gap of 4 with an extraScale of
                // 0.25 gives 5.
                direction.setLocalScale({1, 1, gap + gap * extraScale});
            } else if (index > 0) {
                const Vec3 previous = wayPoints[index - 1].wayPoint->position();
                // The last waypoint has no next one, so it looks at the mirror image of the
                // previous one and continues its line: from 10, with the previous at 6, it faces
                // 14.
                direction.lookAt(direction.position() * 2 - previous);
                direction.setLocalScale(Vec3::one);
            }
        }
        if (record.trigger) record.trigger->setRadius(triggerRadius);
        if (record.railMesh) {
            Transform& rail = record.railMesh->transform();
            rail.setLocalPosition(rail.localPosition().withY(railsOffset));
        }
    }
}

}  // namespace Velmora
