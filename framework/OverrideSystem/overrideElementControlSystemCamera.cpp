// The flight of the main camera between the player's rig and the orbit camera of what the player controls.

#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/sharedMoves.h"
#include "framework/OverrideSystem/overrideCameraController.h"
#include "framework/OverrideSystem/overrideController.h"
#include "framework/OverrideSystem/overrideElementControlSystem.h"
#include "framework/OverrideSystem/overrideInputManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// A return is over this close to its place...
constexpr float arrivalDistance = 0.01f;
// Position and turn must both pass: a camera 0.005 from its place but still turned by 0.5 degrees
// keeps moving.
constexpr float arrivalDegrees = 0.2f;
/// ...or this long after the time it was given.
constexpr float extraSeconds = 1;

}  // namespace

// Until `startFunctionCalled` is set, the separate setting for the start decides, so a character
// taken over at start can cut while later ones fly, or the reverse.
bool overrideElementControlSystem::smoothTransitionNow() const {
    return startFunctionCalled ? useSmoothTransition : useSmoothTransitionAtStart;
}

// One handle holds the flight, so a new request takes the place of one still under way and two
// flights do not steer the same camera.
void overrideElementControlSystem::launchCameraToTarget(bool toTarget) {
    restart(cameraRoutine, cameraFlight(toTarget));
}

// Each route through here ends in `finishFlight`, which does the actual handover; the routes
// differ only in how the camera gets there.
Routine overrideElementControlSystem::cameraFlight(bool toTarget) {
    // This exit comes before `prepareFlight`, so no camera is re-parented and the pre-override
    // callbacks do not run. Everything below it dereferences `mainCamera` without a further check.
    if (controllingVehicle || !mainCamera) {
        // A vehicle takes the camera through its own seat.
        finishFlight(toTarget);
        co_return;
    }
    // Has to run before any pose is written: it gives the camera its new parent, and the local
    // zero pose used below means that parent's place.
    prepareFlight(toTarget);
    if (!smoothTransitionNow()) {
        mainCamera->setLocalPose(Vec3::zero, Quat::identity);
        if (toTarget) {
            if (currentOverrideCameraController) currentOverrideCameraController->setCameraActiveState(true);
        } else {
            checkCharacterMesh(false);
        }
        finishFlight(toTarget);
        co_return;
    }

    // Only a hidden player that reappears beside the object gets the short return; any other
    // return, and the way out, takes the two-stage flight.
    if (!toTarget && hidePlayerWhileControlling && reapearCloseToControllerObject) {
        co_await shortReturn();
    } else {
        co_await flyToGoal(toTarget);
        co_await settleIntoParent(toTarget);
    }
    launchingCamera = false;
    if (toTarget && hidePlayerWhileControlling && reapearCloseToControllerObject) followingTargetPosition = true;
    if (toTarget && currentOverrideCameraController) currentOverrideCameraController->setCameraActiveState(true);
    finishFlight(toTarget);
}

// Hands the camera to the parent it will end under and readies both rigs. It moves nothing along
// the path; the flight or the cut does that afterwards.
void overrideElementControlSystem::prepareFlight(bool toTarget) {
    overrideCameraController* camera = currentOverrideCameraController.get();
    if (toTarget) {
        if (camera) {
            camera->setParentState(true);
            // The orbit camera starts from the rotation of the player's rig, so the view direction
            // carries over.
            if (camera->isCameraControllerEnabled() && playerCameraTransform)
                camera->resetRotation(playerCameraTransform->rotation());
            if (camera->getCameraTransform()) mainCamera->setParent(camera->getCameraTransform());
        }
        // The rig left behind is put back to neutral, so no old look angle or pivot turn is
        // waiting when the camera returns.
        if (playerCameraManager) {
            playerCamera& rig = *playerCameraManager;
            if (rig.pivotCameraTransform) rig.pivotCameraTransform->setLocalRotation(Quat::identity);
            rig.lookAngle = Vec2{};
            rig.resetMainCameraTransformLocalPosition();
            rig.resetPivotCameraTransformLocalPosition();
            rig.resetCurrentCameraStateAtOnce();
        }
    } else {
        // The rig takes over the orbit camera's rotation before that camera is switched off and
        // its parent state changed below.
        if (camera && playerCameraTransform) playerCameraTransform->setRotation(camera->transform().rotation());
        if (playerCameraManager && playerCameraManager->mainCameraTransform)
            mainCamera->setParent(playerCameraManager->mainCameraTransform);
        if (camera) {
            camera->setCameraActiveState(false);
            camera->setParentState(false);
        }
    }
    // Runs in both directions ahead of `finishFlight`; the input manager ignores it unless
    // `usePreOverrideFunctions` is set.
    if (currentOverrideInputManager) currentOverrideInputManager->setPreOverrideControlState(toTarget);
}

// Works in local space, so the camera stays on course while the player it is parented to moves. A
// distance of 3 at speed 6 gives a duration of 0.5 s, and the loop gives up once 1.5 s have
// passed.
Routine overrideElementControlSystem::shortReturn() {
    launchingCamera = true;
    checkCharacterMesh(false);
    Transform& camera = *mainCamera;
    const Ref<Transform> home = playerCameraManager ? playerCameraManager->mainCameraTransform : camera.parent();
    const float duration = home ? distance(camera.position(), home->position()) / reapearCloseCameraSpeed : 0;
    float t = 0;
    float timer = 0;
    bool back = false;
    while (!back) {
        t += glideStep(Time::delta(), duration);
        // Each step blends from the current pose, not from the start, so the steps compound: with
        // t at 0.25 and then 0.5, 0.75 * 0.5 = 0.375 of the way is left. At t = 1 the pose is
        // exact.
        camera.setLocalPose(lerp(camera.localPosition(), Vec3::zero, clamp01(t)),
                            lerp(camera.localRotation(), Quat::identity, clamp01(t)));
        timer += Time::delta();
        back = (angle(camera.localRotation(), Quat::identity) < arrivalDegrees &&
                camera.localPosition().length() < arrivalDistance) ||
               timer > duration + extraSeconds;
        co_await nextFrame();
    }
}

// Covers the long stretch in world space and leaves the exact local pose to `settleIntoParent`.
// Without a goal it returns at once, and the settling still runs.
Routine overrideElementControlSystem::flyToGoal(bool toTarget) {
    launchingCamera = true;
    const Ref<Transform> goal =
        toTarget ? targetTransformPosition : (playerCameraManager ? playerCameraManager->mainCameraTransform : nullptr);
    if (!goal) co_return;
    Transform& camera = *mainCamera;
    // Without an orbit camera the reach is 0, which no distance can undercut, so only the time or
    // an exact arrival ends the loop.
    const float reach = currentOverrideCameraController ? currentOverrideCameraController->getControllerRadius() : 0;
    const float duration = distance(camera.position(), goal->position()) / launchCameraSpeed;
    float t = 0;
    bool reached = false;
    // However slow the flight, it ends when its time is up or within the orbit camera's reach.
    while (!reached && t < 1 && camera.position() != goal->position()) {
        t += glideStep(Time::delta(), duration);
        // The goal's position is read anew in each frame, so a moving object is followed; the
        // duration stays as measured at the start.
        camera.setPosition(lerp(camera.position(), goal->position(), clamp01(t)));
        const Vec3 direction = goal->position() - camera.position();
        // A zero direction has no look rotation, so it is skipped. On the way back the turn is
        // left to `settleIntoParent`.
        if (toTarget && direction != Vec3::zero)
            camera.setRotation(
                slerp(camera.rotation(), Quat::lookRotation(direction), Time::delta() * cameraRotationSpeed));
        reached = distance(camera.position(), goal->position()) < reach;
        co_await nextFrame();
    }
}

// Brings the local pose to zero under the new parent, position and turn together first, then any
// turn that is left. On a return the player's mesh is dealt with here, after the long flight,
// whereas `shortReturn` does it at its start.
Routine overrideElementControlSystem::settleIntoParent(bool toTarget) {
    if (!toTarget) checkCharacterMesh(false);
    Transform& camera = *mainCamera;
    const Ref<Transform> measuredFrom =
        currentOverrideCameraController ? currentOverrideCameraController->getCameraTransform() : camera.parent();
    const float duration = measuredFrom ? distance(camera.position(), measuredFrom->position()) / backCameraSpeed : 0;

    float t = 0;
    while (camera.localPosition() != Vec3::zero) {
        t += glideStep(Time::delta(), duration);
        camera.setLocalPose(lerp(camera.localPosition(), Vec3::zero, clamp01(t)),
                            lerp(camera.localRotation(), Quat::identity, clamp01(t)));
        co_await nextFrame();
        if (t >= 1) break;
    }
    t = 0;
    // Matters when the camera already sat at local zero but was still turned, as the first loop
    // then never ran. A `backCameraSpeed` of 4 gives this turn 0.25 s.
    while (!(camera.localRotation() == Quat::identity)) {
        t += glideStep(Time::delta(), 1 / backCameraSpeed);
        camera.setLocalRotation(lerp(camera.localRotation(), Quat::identity, clamp01(t)));
        co_await nextFrame();
        if (t >= 1) break;
    }
}

void overrideElementControlSystem::finishFlight(bool toTarget) {
    if (toTarget) {
        startOverride();
        launchingCamera = false;
        // Undoes the kinematic state that `releaseTarget` gives a controller found on the mesh, so
        // physics moves it again.
        if (controllerFoundOnMesh && currentCharacter)
            if (const Ref<Rigidbody> body = currentCharacter->getComponent<Rigidbody>()) body->setKinematic(false);
        showStopTouchButton(true);
        return;
    }
    pauseOrPlayPlayerComponents(false);
    releaseTarget();
}

// The order counts: the velocity is read while the controller's body still moves, then
// `giveBodyBack` uses it, and only after that is the controller made kinematic or deactivated.
void overrideElementControlSystem::releaseTarget() {
    const Ref<Rigidbody> controllerBody =
        isDefaultController && currentCharacter ? currentCharacter->getComponent<Rigidbody>() : nullptr;
    if (controllerBody) currentOverrideControllerVelocity = controllerBody->velocity();
    if (isDefaultController && controllerMesh) giveBodyBack();
    if (currentOverrideInputManager)
        currentOverrideInputManager->overrideControlState(false, Ref<SceneObject>(&object()));

    if (isDefaultController) {
        if (currentOverrideController) currentOverrideController->removeControllerMesh();
        // A controller that came with the body goes back under it and rests as kinematic; a copy
        // of the default one is only deactivated, ready for the next use.
        if (controllerFoundOnMesh && currentCharacter && controllerMesh) {
            currentCharacter->transform().setParent(Ref<Transform>(&controllerMesh->transform()));
            if (const Ref<Rigidbody> own = currentCharacter->getComponent<Rigidbody>()) own->setKinematic(true);
        } else if (currentOverrideControllerObject) {
            currentOverrideControllerObject->setActive(false);
        }
    }
    if (currentOverrideCameraController) currentOverrideCameraController->resetLocalRotationPosition();
}

void overrideElementControlSystem::giveBodyBack() {
    // The body gets back the rigid body it had, with what it had of it, and flies on as the controller did.
    Rigidbody& body = controllerMesh->getOrAddComponent<Rigidbody>();
    // These values come from `removedBody`, so they must have been stored there before the body
    // lost its rigid body.
    body.setMass(removedBody.mass);
    body.drag = removedBody.drag;
    body.angularDrag = removedBody.angularDrag;
    body.maxAngularSpeed = removedBody.maxAngularSpeed;
    body.setUseGravity(removedBody.useGravity);
    body.interpolate = removedBody.interpolate;
    body.collisionDetection = static_cast<CollisionDetection>(removedBody.collisionDetection);
    body.setFrozen({removedBody.frozenPosition[0], removedBody.frozenPosition[1], removedBody.frozenPosition[2],
                    removedBody.frozenRotation[0], removedBody.frozenRotation[1], removedBody.frozenRotation[2]});
    body.setVelocity(currentOverrideControllerVelocity);
}

}  // namespace Velmora
