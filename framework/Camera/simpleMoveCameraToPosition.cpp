/*
 * Hands a player's main camera from its rig to a marker object and back, with an optional ease
 * between the two. setCurrentPlayer has to find the camera first; without one moveCamera only
 * records the request. moveCamera re-parents the camera, so both directions end at the same local
 * pose, zero and identity, under whichever parent it then has. easeCamera runs over several frames
 * and shares movingCamera and the cameraState handle with stopMovement.
 */
#include "framework/Camera/simpleMoveCameraToPosition.h"

#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/sharedMoves.h"
#include "framework/Player/playerComponentsManager.h"

namespace Velmora {

using namespace engine;

namespace {

/// A speed-based ease is over this close to its target...
constexpr float arrivalDistance = 0.01f;
constexpr float arrivalDegrees = 0.2f;
/// ...or this long after the time it was given.
constexpr float extraSeconds = 1;

}  // namespace

// Clearing the player keeps the camera found earlier, so a later moveCamera(false) can still
// return it to its rig.
void simpleMoveCameraToPosition::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!player) return;
    mainPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    // A player without a hub has no rig to take the camera from.
    if (!mainPlayerComponentsManager) return;
    playerCameraManager = mainPlayerComponentsManager->mainPlayerCamera;
    if (playerCameraManager) mainCamera = playerCameraManager->getMainCamera();
}

void simpleMoveCameraToPosition::moveCamera(bool state) {
    moveCameraActive = state;
    if (!cameraPosition) cameraPosition = Ref<SceneObject>(&object());
    mainCameraTargetPosition = Vec3::zero;
    mainCameraTargetRotation = Quat::identity;
    if (!cameraMovementActive || !mainCamera) return;

    Transform& camera = mainCamera->transform();
    if (state) {
        // A stored parent also marks the camera as away, so a second call with true does not store
        // the marker as the rig parent.
        if (!cameraParentTransform) {
            cameraParentTransform = camera.parent();
            camera.setParent(Ref<Transform>(&cameraPosition->transform()));
        }
    } else if (cameraParentTransform) {
        camera.setParent(cameraParentTransform);
        cameraParentTransform = nullptr;
    }

    if (!smoothCameraMovement) {
        camera.setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
        return;
    }
    restart(cameraState, easeCamera());
}

void simpleMoveCameraToPosition::stopMovement() {
    // Stopping the routine skips its last line, so movingCamera is cleared here.
    cameraState.stop();
    movingCamera = false;
}

Routine simpleMoveCameraToPosition::easeCamera() {
    movingCamera = true;
    Transform& camera = mainCamera->transform();
    const Vec3 target = mainCameraTargetPosition;
    const Quat targetRotation = mainCameraTargetRotation;

    if (useFixedLerpMovement) {
        // Read after the re-parenting, so the start is local to the new parent, as the target is.
        const Vec3 fromPosition = camera.localPosition();
        const Quat fromRotation = camera.localRotation();
        float fraction = 0;
        while (fraction < 1) {
            // At 2 per second the ease takes half a second. The step comes before the pose and is
            // clamped, so the last pass lands on the target itself.
            fraction += Time::delta() * fixedLerpMovementSpeed;
            camera.setLocalPose(lerp(fromPosition, target, clamp01(fraction)),
                                lerp(fromRotation, targetRotation, clamp01(fraction)));
            co_await nextFrame();
        }
    } else {
        const bool firstPerson = playerCameraManager && playerCameraManager->isFirstPersonActive();
        const float speed = firstPerson ? cameraMovementSpeedFirstPerson : cameraMovementSpeedThirdPerson;
        // From 3 m away at 1 m/s the duration is 3 s, and the loop ends at the latest once the
        // timer passes 4 s.
        const float duration = distance(camera.localPosition(), target) / speed;
        float t = 0;
        float timer = 0;
        bool arrived = false;
        while (!arrived) {
            t += glideStep(Time::delta(), duration);
            camera.setLocalPose(lerp(camera.localPosition(), target, clamp01(t)),
                                lerp(camera.localRotation(), targetRotation, clamp01(t)));
            timer += Time::delta();
            arrived = (angle(camera.localRotation(), targetRotation) < arrivalDegrees &&
                       distance(camera.localPosition(), target) < arrivalDistance) ||
                      timer > duration + extraSeconds;
            co_await nextFrame();
        }
    }
    movingCamera = false;
}

}  // namespace Velmora
