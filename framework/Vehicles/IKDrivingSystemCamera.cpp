/*
 * Moves the player's main camera between its own rig and the vehicle camera as characters board,
 * leave or are put in the vehicle. The entry points stop the glide stored on the camera, then
 * start moveCamera, which sets up a passenger's rig and eases the camera's local pose to the
 * vehicle's shared target pose. Parenting has to come before the glide, because the start and
 * target poses are both local to the camera's parent. On the way out, the vehicle view's direction
 * can be copied to the player's camera first, so that the player goes on looking the same way.
 */
#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/riderSeatSteps.h"
#include "framework/Vehicles/vehicleCameraController.h"
#include "framework/Vehicles/vehicleGravityControl.h"

namespace Velmora {

using namespace engine;

namespace {

/// The glide covers its way in half a second.
constexpr float cameraGlideRate = 2;

}  // namespace

void IKDrivingSystem::checkCameraTranslation(bool state, passengerComponents& passengerInfo) {
    const Ref<playerCamera> camera = passengerInfo.playerCameraManager;
    if (!camera) return;
    // Two glides would write the same transform each frame, so the one stored on the camera is
    // stopped before another starts.
    camera->getVehicleCameraMovementCoroutine().stop();
    passengerInfo.moveCameraCoroutine =
        start(moveCamera(state, passengerInfo.mainCameraTransform, camera, passengerInfo.passengerOnDriverSeat,
                         passengerInfo.originalCameraParentTransform));
    // The camera holds the handle as well as the record, so code that knows just the camera can
    // stop the glide.
    camera->setVehicleCameraMovementCoroutine(passengerInfo.moveCameraCoroutine);
}

void IKDrivingSystem::stopCheckCameraTranslation(RoutineHandle& handle) {
    handle.stop();
}

void IKDrivingSystem::checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> camera) {
    if (!camera) return;
    camera->getVehicleCameraMovementCoroutine().stop();
    camera->setVehicleCameraMovementCoroutine(
        start(moveCamera(state, camera->mainCameraTransform, camera, true, camera->pivotCameraTransform)));
}

// Leaves the camera wherever the glide had brought it; the rest of moveCamera, including the
// resume at its end, does not run.
void IKDrivingSystem::stopCameraTranslationByPlayerCamera(Ref<playerCamera> camera) {
    if (camera) camera->getVehicleCameraMovementCoroutine().stop();
}

Routine IKDrivingSystem::moveCamera(bool state, Ref<Transform> cameraTransform, Ref<playerCamera> camera, bool driver,
                                    Ref<Transform> rigParent) {
    // A driver skips this block, since the driver's camera hangs under the vehicle camera and
    // needs no state change here.
    if (!driver) {
        if (state) {
            camera->setCameraState(camera->getDefaultVehiclePassengerStateName());
            if (vehicleCameraManager) {
                const vehicleCameraController::vehicleCameraStateInfo& view = vehicleCameraManager->currentState;
                // A view without a pivot or camera transform gives a zero offset, so the lerp
                // state is still filled.
                const Vec3 pivotOffset = view.pivotTransform ? view.pivotTransform->localPosition() : Vec3::zero;
                const Vec3 cameraOffset = view.cameraTransform ? view.cameraTransform->localPosition() : Vec3::zero;
                camera->configureCurrentLerpState(pivotOffset, cameraOffset);
                camera->setTargetToFollow(Ref(vehicleCameraManager->transform()));
            }
            // State, offsets and target are set by now, so the snap lands on the new view rather
            // than the old one.
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
        } else {
            // The camera is held while its state is swapped, and the last line of the routine lets
            // it play again.
            camera->pauseOrPlayCamera(false);
            if (cameraTransform) cameraTransform->setParent(nullptr);
            camera->setCameraState(camera->getDefaultThirdPersonStateName());
            camera->resetCurrentCameraStateAtOnce();
            camera->configureCameraAndPivotPositionAtOnce();
            camera->setOriginalTargetToFollow();
        }
        // A passenger watches through its own rig, which follows the vehicle camera: the camera goes back into it.
        if (cameraTransform) cameraTransform->setParent(rigParent ? rigParent : camera->pivotCameraTransform);
    }
    if (cameraTransform) {
        // Read after any change of parent above, so the start pose is in the same space as the
        // target.
        const Quat startRotation = cameraTransform->localRotation();
        const Vec3 startPosition = cameraTransform->localPosition();
        if (!checkIfPlayerStartInVehicle && startGameInThisVehicle) {
            // The scene starts inside the vehicle: the camera is in place at once.
            cameraTransform->setLocalRotation(mainCameraTargetRotation);
            cameraTransform->setLocalPosition(mainCameraTargetPosition);
        } else {
            // The step is added before the pose is written: at 0.125 s a frame, t goes 0.25, 0.5,
            // 0.75, 1, which takes four frames. The target is read from the vehicle at each step,
            // so a change to it in mid-glide bends the path.
            for (float t = 0; t < 1;) {
                t += cameraGlideRate * Time::delta();
                cameraTransform->setLocalRotation(lerp(startRotation, mainCameraTargetRotation, t));
                cameraTransform->setLocalPosition(lerp(startPosition, mainCameraTargetPosition, t));
                co_await nextFrame();
            }
        }
    }
    // A driver who has just boarded is the one case left paused, since the vehicle camera now
    // carries the view.
    if (!state || !driver) camera->pauseOrPlayCamera(true);
}

void IKDrivingSystem::setPlayerCameraParentAndPosition(Ref<Transform> mainCameraTransform,
                                                       Ref<playerCamera> playerCameraManager) {
    if (!vehicleCameraManager) return;
    vehicleCameraManager->changeCameraDrivingState(true, true);
    if (mainCameraTransform) mainCameraTransform->setParent(vehicleCameraManager->getCurrentCameraTransform());
    // The glide needs the occupant's record, found by its camera; with no match the camera is
    // parented but does not glide.
    for (int i = 0; i < int(passengerComponentsList.size()); i++) {
        if (passengerComponentsList[i]->playerCameraManager != playerCameraManager) continue;
        checkCameraTranslation(true, *passengerComponentsList[i]);
        return;
    }
}

void IKDrivingSystem::handCameraBackToLeaver(passengerComponents& passengerInfo) {
    if (passengerInfo.playerCameraGameObject) {
        // Facing the vehicle's forward wins over keeping the view. Otherwise a driver takes over
        // the vehicle camera's direction, and a passenger's own camera is left as it is turned.
        if (resetCameraRotationWhenGetOff && vehicle)
            riderSeatSteps::turnCameraToForward(passengerInfo.playerCameraGameObject->transform(),
                                                vehicle->transform().forward());
        else if (passengerInfo.passengerOnDriverSeat)
            setPlayerCameraDirectionWithVehicleCameraDirection(passengerInfo);
    }
    // Back under the parent noted at boarding before the glide starts, as the glide works in local
    // space.
    if (passengerInfo.mainCameraTransform)
        passengerInfo.mainCameraTransform->setParent(passengerInfo.originalCameraParentTransform);
    checkCameraTranslation(false, passengerInfo);
}

void IKDrivingSystem::setPlayerCameraDirectionWithVehicleCameraDirection(const passengerComponents& passengerInfo) {
    const Ref<playerCamera> camera = passengerInfo.playerCameraManager;
    if (!camera || !vehicleCameraManager) return;
    Transform& rig = vehicleCameraManager->transform();
    // A vehicle without a gravity manager counts as being on regular gravity. On other gravity the
    // camera's own rotation is left alone, and just the pivot and pitch are copied.
    const bool regularGravity = !vehicleGravityManager || vehicleGravityManager->isUsingRegularGravity();
    Ref<Transform> reference;
    // The state itself: the first-person flag is refreshed only by the look input, which a fixed view never reads.
    if (vehicleCameraManager->currentState.firstPersonCamera) {
        const Ref<Transform> pivot = vehicleCameraManager->getCurrentCameraPivot();
        // In first person the sideways look sits on the pivot, so it is added to the rig's
        // heading: a level rig at 90 with the pivot at 30 gives 120.
        const float yaw = pivot ? pivot->localEulerAngles().y : 0;
        if (regularGravity) camera->transform().setRotation(Quat::euler(rig.eulerAngles() + yaw * rig.up()));
        reference = vehicleCameraManager->getCurrentCameraTransform();
    } else {
        if (regularGravity) camera->transform().setRotation(rig.rotation());
        reference = vehicleCameraManager->getCurrentCameraPivot();
    }
    if (!reference) return;
    if (camera->pivotCameraTransform) camera->pivotCameraTransform->setLocalRotation(reference->localRotation());
    float pitch = reference->localEulerAngles().x;
    // Euler angles run from 0 to 360, while the look angle is signed: 350 becomes -10, and 20
    // stays 20.
    if (pitch > 180) pitch -= 360;
    camera->lookAngle = {0, pitch};
}

}  // namespace Velmora
