/*
 * Drives a camera rig of three levels: this object follows the target and turns sideways, the
 * pivot tilts, and the camera slides along the pivot's axis to stay in front of walls. A routine
 * repeats the update while the controller is active and enabled. The camera's distance is measured
 * once, before the first slide changes it, and bounds all later movement.
 */
#include "framework/OverrideSystem/overrideCameraController.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/OverrideSystem/overrideInputManager.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float runInterval = 0.0001f;

}  // namespace

void overrideCameraController::onCreate() {
    takeOriginalCameraDistance();
}

void overrideCameraController::onStart() {
    takeOriginalCameraDistance();
}

void overrideCameraController::takeOriginalCameraDistance() {
    // A copy can be switched on before its first frame, so whoever comes first takes it.
    if (originalCameraDistanceTaken || !cameraTransform) return;
    // The full length counts, not only the depth: a camera at (0, 3, -4) gives a distance of 5.
    originalCameraDistance = cameraTransform->localPosition().length();
    currentCameraDistance = originalCameraDistance;
    originalCameraDistanceTaken = true;
}

void overrideCameraController::onEnable() {
    if (cameraControllerEnabled && cameraActive) restart(followRoutine, followTarget());
}

void overrideCameraController::onDisable() {
    // `cameraActive` keeps its value, so `onEnable` can resume the following.
    followRoutine.stop();
}

void overrideCameraController::setCameraActiveState(bool state) {
    if (!cameraControllerEnabled) return;
    cameraActive = state;
    followRoutine.stop();
    if (state) {
        // While the component is disabled only the flag is set, and `onEnable` starts the routine
        // later.
        if (isActiveAndEnabled()) followRoutine = start(followTarget());
        return;
    }
    // Switching off clears input, angles and rotations, so the next activation starts level and
    // without leftover turning.
    axisValues = Vec2{};
    mouseAxis = Vec2{};
    lookAngle = Vec2{};
    currentPivotRotation = Quat::identity;
    currentCameraUpRotation = 0;
    if (pivotTransform) pivotTransform->setLocalRotation(Quat::identity);
    transform().setRotation(Quat::identity);
}

Routine overrideCameraController::followTarget() {
    while (true) {
        updateOnce();
        co_await realSeconds(runInterval);
    }
}

void overrideCameraController::updateOnce() {
    if (!cameraControllerEnabled || !cameraActive) return;
    if (overrideInput && overrideInput->isGamePaused()) return;
    // Only the position is taken over, so the view does not turn with the target.
    if (targetToFollow) transform().setPosition(targetToFollow->position());

    mouseAxis = overrideInput ? overrideInput->getCustomMouseAxis() : Vec2{};
    // The yaw is a rate that follows the stick; the pitch is an angle held within its limits.
    lookAngle.x = mouseAxis.x * rotationSpeed;
    // With a pitch of 10, an axis of 0.5 and a speed of 4, the new pitch is 10 - 2 = 8, if the
    // limits allow it.
    lookAngle.y = clamp(lookAngle.y - mouseAxis.y * rotationSpeed, xLimits.x, xLimits.y);

    currentPivotRotation = Quat::euler(lookAngle.y, 0, 0);
    if (pivotTransform)
        pivotTransform->setLocalRotation(
            slerp(pivotTransform->localRotation(), currentPivotRotation, cameraRotationSpeedVertical * Time::delta()));
    currentCameraUpRotation =
        lerp(currentCameraUpRotation, lookAngle.x, clamp01(cameraRotationSpeedHorizontal * Time::delta()));
    // The eased yaw is added on every pass, so a held stick keeps turning the rig and a released
    // one lets the turn fade out.
    transform().rotate(Vec3::up, currentCameraUpRotation);
    keepClearOfWalls();
}

void overrideCameraController::keepClearOfWalls() {
    if (!pivotTransform || !cameraTransform) return;
    takeOriginalCameraDistance();
    const Vec3 from = pivotTransform->position();
    const Vec3 backward = -pivotTransform->forward();
    // Without a hit the full distance stays wanted, which brings the camera back out.
    float wanted = originalCameraDistance;
    float nearest = infinity;
    for (const RayHit& hit :
         Physics::castSphereAll(from, clipCastRadius, backward, clipCastRadius + originalCameraDistance, layer)) {
        // Triggers do not block the view, and hits can come in any order, so the nearest is
        // tracked by hand.
        if (!hit.collider || hit.collider->isTrigger() || hit.distance >= nearest) continue;
        nearest = hit.distance;
        // The camera sits on the pivot's negative z axis, so a hit at local z -2 allows a distance
        // of 2.
        wanted = -pivotTransform->pointToLocal(hit.point).z;
    }
    wanted = clamp(wanted, 0, originalCameraDistance);
    // In at once toward a wall, out again slowly.
    const float smoothing = wanted < currentCameraDistance ? 0 : backClipSpeed;
    // The outer clamp keeps the smoothing from carrying the camera past its original distance or
    // in front of the pivot.
    currentCameraDistance = clamp(smoothDamp(currentCameraDistance, wanted, cameraSpeed, smoothing, Time::delta()), 0,
                                  originalCameraDistance);
    cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
}

void overrideCameraController::setParentState(bool state) {
    if (!targetToFollow) return;
    if (state) {
        // Detached, the rig no longer inherits the target's rotation and relies on the update to
        // follow its position.
        transform().setParent(nullptr);
        transform().setPosition(targetToFollow->position());
    } else {
        transform().setParent(targetToFollow);
    }
}

void overrideCameraController::resetLocalRotationPosition() {
    transform().setLocalPose(Vec3::zero, Quat::identity);
}

void overrideCameraController::resetRotation(Quat rotation) {
    // Only the heading is kept, so a tilted rotation cannot leave the rig leaning.
    transform().setRotation(Quat::euler(0, rotation.eulerAngles().y, 0));
}

Vec3 overrideCameraController::getPositionToReapear() const {
    return positionToReapear ? positionToReapear->position() : Vec3::zero;
}

}  // namespace Velmora
