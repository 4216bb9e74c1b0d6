/*
 * Runs the camera rig of a vehicle through a list of camera states. The active state is a copy in
 * currentState, and each state has a pivot that tilts and a camera point that sits behind it. Look
 * input turns the rig and pivot in the physics step; the late update then moves the rig to the
 * vehicle and sets the camera's distance. originalCameraDistance is the distance wanted, which
 * state changes and boosts alter, and currentCameraDistance is what obstacles leave of it. Getting
 * on and off sets up or clears the view, the zoom and the driver's camera.
 */
#include "framework/Vehicles/vehicleCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Player/playerComponentsManager.h"
#include "framework/Player/playerController.h"
#include "framework/Vehicles/IKDrivingSystem.h"
#include "framework/Vehicles/vehicleCameraShake.h"
#include "framework/Vehicles/vehicleGravityControl.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "framework/Vehicles/vehicleWeaponSystem.h"

namespace Velmora {

using namespace engine;

namespace {

/// The change-camera search gives up after this many states that cannot be reached.
constexpr int maximumStateSearchPasses = 101;
/// A fixed camera turns the other way while the vehicle backs up faster than this (three times its local speed).
constexpr float reversingSpeedThreshold = -2;
constexpr float reversingSpeedScale = 3;

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // Given both ends, std::equal is false for different lengths. The casts are needed because
    // tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// Unity-style signed reading of an angle in [0, 360): above 180 it is negative.
float signedDegrees(float angle) {
    // For example 350 becomes -10, while 90 and 180 stay as they are.
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace

// Creation.

void vehicleCameraController::onCreate() {
    if (!vehicleTransformToFollow && vehicle) vehicleTransformToFollow = Ref(vehicle->transform());
    cameraShakeLocated = static_cast<bool>(shakingManager);

    // Each state's rest values are measured before setCameraState copies one of them into
    // currentState, since a copy taken earlier would lack them. A camera point at (0, 3, -4) gives
    // a distance of 5.
    for (vehicleCameraStateInfo& state : vehicleCameraStates) {
        if (state.cameraTransform) state.originalDist = state.cameraTransform->localPosition().length();
        if (state.pivotTransform) state.originalPivotPosition = state.pivotTransform->localPosition();
    }

    setCameraState(currentStateName);
    if (currentState.cameraTransform) originalCameraDistance = currentState.cameraTransform->localPosition().length();
    currentCameraDistance = originalCameraDistance;

    giveWeaponsTheCamera();
    if (gravityControl) gravityControl->cameraPivot = currentState.pivotTransform;

    // Zooming overwrites the live speeds, so the authored ones are kept here for
    // setOriginalRotationSpeed and setZoom to return to.
    originalFirstPersonVerticalRotationSpeed = firstPersonVerticalRotationSpeed;
    originalFirstPersonHorizontalRotationSpeed = firstPersonHorizontalRotationSpeed;
    originalThirdPersonVerticalRotationSpeed = thirdPersonVerticalRotationSpeed;
    originalThirdPersonHorizontalRotationSpeed = thirdPersonHorizontalRotationSpeed;
}

// The driver.

void vehicleCameraController::getPlayer(Ref<SceneObject> playerObject) {
    // The old driver's references are cleared first, so a null player leaves none of them behind.
    // Code that uses them tests for null.
    player = playerObject;
    playerManager = nullptr;
    playerCameraManager = nullptr;
    mainCamera = nullptr;
    mainCameraTransform = nullptr;
    if (!player) return;

    const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>();
    playerManager = parts ? parts->getPlayerController() : player->getComponent<playerController>();
    // The camera named by the player's controller comes first; the components manager is asked
    // when that gives none.
    if (playerManager) playerCameraManager = playerManager->getPlayerCameraManager().as<playerCamera>();
    if (!playerCameraManager && parts) playerCameraManager = parts->getPlayerCamera();
    if (playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        mainCameraTransform = playerCameraManager->mainCameraTransform;
    }
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
}

// States.

void vehicleCameraController::setCameraState(const std::string& stateName) {
    // Looks the state up by its exact name. An unknown name keeps the current state, yet the steps
    // after the copy still run and send that state out again.
    const int index =
        vehicleCameraStates.indexWhere([&](const vehicleCameraStateInfo& each) { return each.name == stateName; });
    if (index >= 0) {
        // This is a copy: a later change to the entry in the list does not show until the state is
        // set again.
        currentState = vehicleCameraStates[index];
        // The copy leaves the editor's drawing settings behind.
        currentState.showGizmo = false;
        currentState.gizmoColor = Color::white;
        currentState.labelGizmoOffset = Vec3{};
        currentState.gizmoSettings = false;
        currentStateName = stateName;
        cameraStateIndex = index;
    }

    if (hudManager) hudManager->disableUnlockedCursor();
    // Zoom speeds belong to the state being left, so a change of state ends the zoom and puts the
    // authored turn speeds back.
    if (usingZoomOn) {
        usingZoomOn = false;
        setOriginalRotationSpeed();
    }
    if (IKDrivingManager) IKDrivingManager->setPassengerFirstPersonState(currentState.firstPersonCamera, player);
    if (sendCurrentCameraTransformOnChangeState)
        eventToSendCurrentCameraTransformOnChangeState(currentState.cameraTransform);
    if (hudManager) {
        const bool firstPerson = currentState.firstPersonCamera;
        hudManager->setUseRightDirectionForCameraDirectionState(firstPerson);
        hudManager->setUseForwardDirectionForCameraDirectionState(firstPerson);
        hudManager->setAddExtraRotationPausedState(firstPerson);
    }
}

// Steps to the next enabled state, wrapping at the end of the list: with three states, index 2 is
// followed by 0. When no other state is enabled the search comes round to the current one and
// applies it again.
void vehicleCameraController::changeCameraPosition() {
    if (playerCameraManager && !playerCameraManager->isCameraTypeFree()) {
        Log::info("camera is locked");
        return;
    }
    if (!cameraChangeEnabled || vehicleCameraStates.empty()) return;

    const int count = vehicleCameraStates.count();
    cameraStateIndex = (cameraStateIndex + 1) % count;
    // The pass limit ends the loop when no state is enabled, which would otherwise go round for
    // ever.
    for (int passes = 0; !vehicleCameraStates[cameraStateIndex].enabled;) {
        if (++passes >= maximumStateSearchPasses) {
            Log::info("error");
            return;
        }
        cameraStateIndex = (cameraStateIndex + 1) % count;
    }
    updateCameraPositionOnCameraStateChange(false);
}

void vehicleCameraController::updateCameraPositionOnCameraStateChange(bool useSmoothTransition) {
    // An index outside the list makes the call do nothing. A true argument skips the steps that
    // move the main camera and the distance, and still sets the state and informs the other
    // components.
    if (cameraStateIndex < 0 || cameraStateIndex >= vehicleCameraStates.count()) return;
    // Taken from the old state, so it must come before setCameraState replaces currentState. The
    // smooth transition starts the new pivot from this place.
    if (currentState.pivotTransform) nextPivotPositon = currentState.pivotTransform->position();
    setCameraState(vehicleCameraStates[cameraStateIndex].name);
    lookAngle = {};

    const Ref<Transform> pivot = currentState.pivotTransform;
    const Ref<Transform> cameraPoint = currentState.cameraTransform;
    if (!useSmoothTransition) {
        // A state with pitch limits or a fixed camera begins looking straight ahead, in line with
        // the look angle that was just reset.
        if (currentState.xLimits != Vec2{} || currentState.cameraFixed) {
            if (pivot) pivot->setLocalRotation(Quat::identity);
            if (cameraPoint) cameraPoint->setLocalRotation(Quat::identity);
        }
        if (mainCameraTransform && cameraPoint) {
            // The main camera hangs on the state's camera point with no offset of its own, so
            // moving the rig, the pivot or that point moves the view.
            mainCameraTransform->setParent(cameraPoint);
            mainCameraTransform->setLocalPose(Vec3::zero, Quat::identity);
        }
        // The routine reads its goal distance from this field, so it is set before the routine
        // starts.
        currentOriginalDistValue = currentState.originalDist;
        if (currentState.smoothTransition)
            restart(transitionCoroutine, smoothStateTransition());
        else
            originalCameraDistance = currentState.originalDist;
    }

    // These come after the change of state, because they hand out the new pivot, camera and
    // first-person flag.
    if (gravityControl) gravityControl->cameraPivot = pivot;
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
    giveWeaponsTheCamera();
    setHeadHidden(currentState.firstPersonCamera);
    if (currentState.useNewCameraFov) {
        originalCameraFov = currentState.newCameraFov;
        changeFov(currentState.newCameraFov, smoothTransitionsInNewCameraFov);
    }
}

Routine vehicleCameraController::smoothStateTransition() {
    // The pivot and its goal are held from the start, so the routine keeps moving the same pivot
    // even if currentState is replaced while it waits.
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Vec3 pivotTarget = currentState.originalPivotPosition;
    if (pivot) pivot->setPosition(nextPivotPositon);
    for (float t = 0; t < 1;) {
        t += Time::delta() * smoothBetweenState;
        const float step = clamp01(t);
        // Each step blends from the value already reached, so the move runs ahead of a straight
        // line. From 4 to 8, a step of 0.5 gives 6, and the last step is clamped to 1 and lands
        // exactly on 8.
        originalCameraDistance = lerp(originalCameraDistance, currentOriginalDistValue, step);
        if (pivot) pivot->setLocalPosition(lerp(pivot->localPosition(), pivotTarget, step));
        co_await nextFrame();
    }
}

void vehicleCameraController::setCameraPosition(bool state) {
    bool chosen = false;
    // The seat's wish comes first: a state it names, compared without regard to case. If it has
    // none or the name is not found, the first state of the wanted kind, first person or not, is
    // used.
    if (IKDrivingManager && IKDrivingManager->setVehicleCameraStateOnGetOn) {
        // changeCameraDrivingState reads this flag later to decide whether the driver's head is
        // hidden.
        firstCameraEnabled = IKDrivingManager->setVehicleCameraStateOnFirstPersonOnGetOn;
        const std::string& wanted = IKDrivingManager->vehicleCameraStateOnGetOn;
        const int index = vehicleCameraStates.indexWhere(
            [&](const vehicleCameraStateInfo& each) { return equalsIgnoringCase(each.name, wanted); });
        if (index >= 0) {
            cameraStateIndex = index;
            updateCameraPositionOnCameraStateChange(true);
            chosen = true;
        }
    }
    if (!chosen) {
        firstCameraEnabled = state;
        const int index = vehicleCameraStates.indexWhere(
            [&](const vehicleCameraStateInfo& each) { return each.firstPersonCamera == state; });
        if (index >= 0) {
            setCameraState(vehicleCameraStates[index].name);
            cameraStateIndex = index;
        }
    }
    giveWeaponsTheCamera();
}

// Getting on and off.

void vehicleCameraController::changeCameraDrivingState(bool driving, bool resetCameraRotationWhenGetOn) {
    // Getting on either resets the view to the vehicle's forward or carries the player's view
    // over. Getting off undoes boost, zoom, field of view and the hidden head.
    drivingVehicle = driving;
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Ref<Transform> cameraPoint = currentState.cameraTransform;

    if (driving) {
        if (firstCameraEnabled && playerManager) setHeadHidden(true);

        if (resetCameraRotationWhenGetOn) {
            originalCameraDistance = currentState.originalDist;
            if (pivot) pivot->setLocalRotation(Quat::identity);
            // The camera point lies on the pivot's backward axis, so a distance of 6 is a local
            // position of (0, 0, -6).
            if (cameraPoint) cameraPoint->setLocalPosition({0, 0, -originalCameraDistance});
            lookAngle = {};
            resetAxisCameraRotationToVehicleForwardDirection();
        } else {
            // The camera keeps the player's view: the rig takes the yaw of the player's camera and the pivot its pitch.
            resetAxisCameraRotationToVehicleForwardDirection();
            if (pivot) pivot->setLocalRotation(Quat::identity);
            if (cameraPoint) cameraPoint->setLocalRotation(Quat::identity);
            drivingVehicle = false;
            originalCameraDistance = currentState.originalDist;
            lookAngle = {};

            const Ref<Transform> playerPivot =
                playerCameraManager ? playerCameraManager->getPivotCameraTransform() : nullptr;
            if (playerPivot && pivot) {
                pivot->setLocalRotation(playerPivot->localRotation());
                // The engine gives angles from 0 to 360, but the pitch limits work around zero. A
                // view 10 degrees up reads as 350 and has to become -10, or the first clamp would
                // throw it to the other limit.
                lookAngle.y = signedDegrees(playerPivot->localEulerAngles().x);
            }
            if (cameraPoint) cameraPoint->setLocalPosition({0, 0, -originalCameraDistance});

            if (currentState.firstPersonCamera) {
                // In this mode rotateFirstPerson keeps the yaw on the pivot and the pitch on the
                // camera point, so the pitch just copied to the pivot is moved over. The smoothed
                // value starts from the same pitch, so that smoothing does not swing in from an
                // old angle.
                if (!currentState.rotateMainCameraOnFirstPerson) {
                    if (pivot) pivot->setLocalEulerAngles(Vec3::zero);
                    lookAngle.x = 0;
                    if (cameraPoint) cameraPoint->setLocalEulerAngles({lookAngle.y, 0, 0});
                    currentCameraUpRotation = lookAngle.y;
                } else {
                    currentCameraUpRotation = lookAngle.x;
                }
            }

            Transform& rig = transform();
            // For a level rig this is its yaw. The first turn brings the yaw to zero and the next
            // adds the player's: a rig at 90 turns by 270, then by 30 for a player facing 30.
            const float rigYaw = rig.directionToLocal(rig.eulerAngles()).y;
            rig.rotate(Vec3::up, rigYaw > 0 ? 360 - rigYaw : std::abs(rigYaw));
            if (playerCameraManager) {
                const Transform& playerRig = playerCameraManager->transform();
                rig.rotate(Vec3::up, playerRig.directionToLocal(playerRig.eulerAngles()).y);
            }
            drivingVehicle = true;
        }

        if (playerCameraManager) {
            // This is the field of view that setZoom returns to when the zoom ends.
            originalCameraFov =
                currentState.useNewCameraFov ? currentState.newCameraFov : playerCameraManager->getOriginalCameraFov();
            playerCameraManager->setMainCameraFov(originalCameraFov, currentState.zoomSpeed);
            if (playerCameraManager->isUsingZoom()) playerCameraManager->setUsingZoomOnValue(false);
        } else if (currentState.useNewCameraFov) {
            originalCameraFov = currentState.newCameraFov;
        }
    } else {
        // Without these flags updateBoostDistance no longer runs, so a boost cut short by getting
        // off does not go on moving the camera.
        pickCamera = false;
        boosting = false;
        releaseCamera = false;
        setHeadHidden(false);
        // Must come before the field of view is handed back, because ending the zoom sends the
        // vehicle's own value, which the next call replaces with the player's.
        if (usingZoomOn) setZoom(false);
        if (currentState.useNewCameraFov && playerCameraManager)
            playerCameraManager->setMainCameraFov(playerCameraManager->getOriginalCameraFov(), currentState.zoomSpeed);
        cameraPaused = false;
    }

    if (resetCameraRotationOnGetOff && !driving) resetCameraRotation();
}

void vehicleCameraController::adjustCameraToCurrentCollisionDistance() {
    if (currentState.firstPersonCamera || !currentState.cameraTransform) return;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    currentCameraDistance = std::clamp(checkCameraCollision(), 0.0f, std::max(originalCameraDistance, 0.0f));
    currentState.cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
}

// Each frame: following, collision and the boost distance.

void vehicleCameraController::onLateUpdate() {
    // The rig moves first, with or without a driver, since the collision cast starts from the
    // pivot that moves with it. The boost step comes last, so its new distance is used in the next
    // frame.
    followVehicle();

    if (drivingVehicle) {
        isGamePaused = gameIsPaused();
        if (!isGamePaused && !cameraPaused) {
            if (currentState.cameraFixed) computeFixedTurn();
            // A plain first-person camera stays at its point in the vehicle. A fixed one still
            // gets the collision distance, even when its state is first person.
            const bool firstPersonOnly = currentState.firstPersonCamera && !currentState.cameraFixed;
            if (!firstPersonOnly && currentState.cameraTransform) {
                currentCameraDistance =
                    std::clamp(checkCameraCollision(), 0.0f, std::max(originalCameraDistance, 0.0f));
                currentState.cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
            }
        }
    }

    if (boosting) updateBoostDistance();
}

void vehicleCameraController::followVehicle() {
    if (!followVehiclePosition || !vehicleTransformToFollow) return;
    Transform& rig = transform();
    const Vec3 target = vehicleTransformToFollow->position();
    if (!useSmoothCameraFollow) {
        rig.setPosition(target);
        return;
    }
    // Beyond the maximum distance the smoothing time is multiplied, so a factor below 1 makes a
    // rig that lags behind catch up sooner: 0.2 with a factor of 0.5 becomes 0.1.
    float smoothTime = smoothCameraFollowSpeed;
    if (distance(rig.position(), target) > smoothCameraFollowMaxDistance)
        smoothTime *= smoothCameraFollowMaxDistanceSpeed;
    // cameraVelocity is carried from frame to frame by smoothDamp and must not be reset between
    // calls.
    rig.setPosition(smoothDamp(rig.position(), target, cameraVelocity, smoothTime, Time::delta()));
}

// Finds how far behind the pivot the camera may sit and returns the smoothed distance. Without a
// pivot there is nothing to cast from, so the wanted distance is returned unchanged.
float vehicleCameraController::checkCameraCollision() {
    const Ref<Transform> pivot = currentState.pivotTransform;
    if (!pivot) return originalCameraDistance;

    const Vec3 back = -pivot->forward().normalized();
    const List<RayHit> hits =
        Physics::castSphereAll(pivot->position(), clipCastRadius, back, clipCastRadius + originalCameraDistance, layer);
    const RayHit* nearest = nullptr;
    for (const RayHit& hit : hits) {
        // Triggers do not block the view. The nearest hit is searched for here, so the order of
        // the list does not matter.
        if (!hit.collider || hit.collider->isTrigger()) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    // A point behind the pivot has a negative local z, hence the sign: a hit at z -2.5 allows a
    // distance of 2.5. The next line keeps the result between 0 and the wanted distance.
    const float wanted = nearest ? -pivot->pointToLocal(nearest->point).z : originalCameraDistance;
    const float target = std::min(originalCameraDistance, std::max(wanted, 0.0f));

    // In at once, out again with the back-clip smoothing.
    const float smoothTime = currentCameraDistance > target ? 0 : backClipSpeed;
    return smoothDamp(currentCameraDistance, target, cameraSpeed, smoothTime, Time::delta());
}

// Moves the wanted distance and leaves the camera itself to the collision check. With a rest
// distance of 6 and a boost distance of 2 it grows to 8, waits there while boosting stays set, and
// shrinks back to 6 once pickCamera is set.
void vehicleCameraController::updateBoostDistance() {
    const float step = cameraBoostSpeed * Time::delta();
    if (releaseCamera) {
        const float farthest = currentState.originalDist + maximumBoostDistance;
        originalCameraDistance += step;
        if (originalCameraDistance >= farthest) {
            originalCameraDistance = farthest;
            releaseCamera = false;
        }
    } else if (pickCamera) {
        originalCameraDistance -= step;
        if (originalCameraDistance <= currentState.originalDist) {
            originalCameraDistance = currentState.originalDist;
            pickCamera = false;
            // The boost ends here, when the camera is back at rest, and not when the button is
            // released.
            boosting = false;
        }
    }
}

// The fixed chase camera.

void vehicleCameraController::computeFixedTurn() {
    Transform& rig = transform();
    const Transform& followed = vehicle ? vehicle->transform() : rig;
    // The cross product of the two right vectors has the sine of the angle between them as its
    // length, and its local y gives the side. A vehicle 30 degrees to one side gives 0.5, which
    // asin turns back into 30.
    const Vec3 turn = cross(rig.right(), followed.right());
    // Rounding can push the value slightly past 1, where asin gives NaN, so it is clamped first.
    upRotationAmount = std::asin(std::clamp(rig.directionToLocal(turn).y, -1.0f, 1.0f)) * radiansToDegrees;

    vehicleSpeed = 0;
    if (mainRigidbody)
        vehicleSpeed = reversingSpeedScale * mainRigidbody->transform().directionToLocal(mainRigidbody->velocity()).z;
    // Backing up at 1 gives a scaled speed of -3 and flips the turn, while 0.5 gives -1.5 and does
    // not.
    forwadDirection = vehicleSpeed < reversingSpeedThreshold ? -1.0f : 1.0f;

    // Worked out once a frame but applied in each physics step, hence the physics step time. An
    // angle of 30 with a damping of 3 and a step of 0.02 turns the rig by 1.8 degrees a step.
    fixedRotationAmount = upRotationAmount * Time::physicsStep() * rotationDamping * forwadDirection;
    // A NaN would spoil the rig's rotation for good, because each turn builds on the one before.
    if (std::isnan(fixedRotationAmount)) fixedRotationAmount = 0;
}

// Each physics step: the look input.

void vehicleCameraController::onPhysicsStep() {
    if (!canUseInput()) return;
    // A fixed camera takes its turn from the vehicle alone and does not read the look input.
    if (currentState.cameraFixed) {
        transform().rotate(Vec3::up, fixedRotationAmount);
        return;
    }
    rotateCamera();
}

void vehicleCameraController::rotateCamera() {
    mouseAxis = actionManager ? actionManager->getPlayerMouseAxis() : Vec2{};
    playerCameraIsLocked = playerCameraManager && !playerCameraManager->isCameraTypeFree();

    if (currentState.firstPersonCamera) {
        // setZoom, changeRotationSpeedValue and the damage shake choose their values by this flag,
        // so it is kept up to date even when the state takes no rotation input.
        isFirstPerson = true;
        if (currentState.useRotationInput)
            rotateFirstPerson(firstPersonVerticalRotationSpeed, firstPersonHorizontalRotationSpeed);
    } else {
        isFirstPerson = false;
        if (currentState.useRotationInput)
            rotateThirdPerson(thirdPersonVerticalRotationSpeed, thirdPersonHorizontalRotationSpeed);
    }

    // Runs after the turn and discards the rig's yaw, so in these cases just the rotations of the
    // pivot and the camera point remain.
    if (currentState.useIdentityRotation || playerCameraIsLocked) transform().setRotation(Quat::identity);
}

void vehicleCameraController::rotateFirstPerson(float vertical, float horizontal) {
    // Two layouts: either the rig takes the yaw and the pivot the pitch, or the rig stays still
    // while the pivot takes the yaw and the camera point the pitch.
    const bool turnRig = currentState.rotateMainCameraOnFirstPerson;
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Ref<Transform> cameraPoint = currentState.cameraTransform;

    // A turning rig adds up the yaw itself, so lookAngle.x is then this step's turn. Otherwise it
    // is the whole angle from straight ahead and has to be summed here.
    if (turnRig)
        lookAngle.x = horizontal * mouseAxis.x;
    else
        lookAngle.x += horizontal * mouseAxis.x;
    // Both limits are written as positive sizes: xLimits of (40, 80) allow a pitch from -40 to 80.
    // yLimits do the same for the yaw, which is limited when the rig does not turn.
    lookAngle.y = std::clamp(lookAngle.y - vertical * mouseAxis.y, -currentState.xLimits.x, currentState.xLimits.y);
    if (!turnRig) lookAngle.x = std::clamp(lookAngle.x, -currentState.yLimits.x, currentState.yLimits.y);

    const float frameTime = Time::delta();
    if (useSmoothCameraRotation && useSmoothCameraRotationFirstPerson) {
        currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalFirstPerson;
        currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalFirstPerson;
        const float pivotStep = currentSmoothCameraRotationSpeedVertical * frameTime;
        if (!turnRig) {
            if (pivot)
                pivot->setLocalRotation(slerp(pivot->localRotation(), Quat::euler(0, lookAngle.x, 0), pivotStep));
            // The cap at 1 stops a long step from carrying the blend past its goal.
            currentCameraUpRotation = lerp(currentCameraUpRotation, lookAngle.y, std::min(1.0f, pivotStep));
            if (cameraPoint) cameraPoint->setLocalRotation(Quat::euler(currentCameraUpRotation, 0, 0));
        } else {
            if (pivot)
                pivot->setLocalRotation(slerp(pivot->localRotation(), Quat::euler(lookAngle.y, 0, 0), pivotStep));
            // What is smoothed here is the turn per step, not an angle. When the mouse stops, the
            // value runs down to zero and the rig glides to a halt.
            currentCameraUpRotation = lerp(currentCameraUpRotation, lookAngle.x,
                                           std::min(1.0f, currentSmoothCameraRotationSpeedHorizontal * frameTime));
            transform().rotate(Vec3::up, currentCameraUpRotation);
        }
        return;
    }

    if (!turnRig) {
        if (cameraPoint) cameraPoint->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
        if (pivot) pivot->setLocalRotation(Quat::euler(0, lookAngle.x, 0));
    } else {
        transform().rotate(Vec3::up, lookAngle.x);
        if (pivot) pivot->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
    }
}

void vehicleCameraController::rotateThirdPerson(float vertical, float horizontal) {
    const Ref<Transform> pivot = currentState.pivotTransform;
    // The rig adds up the yaw, so this is the turn of one step and needs no limit. The pitch on
    // the next line is a running total and is clamped.
    lookAngle.x = horizontal * mouseAxis.x;
    lookAngle.y = std::clamp(lookAngle.y - vertical * mouseAxis.y, -currentState.xLimits.x, currentState.xLimits.y);

    if (useSmoothCameraRotation && useSmoothCameraRotationThirdPerson) {
        const float frameTime = Time::delta();
        currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalThirdPerson;
        currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalThirdPerson;
        if (pivot)
            pivot->setLocalRotation(slerp(pivot->localRotation(), Quat::euler(lookAngle.y, 0, 0),
                                          currentSmoothCameraRotationSpeedVertical * frameTime));
        // The yaw per step is eased towards the input, so the rig gathers speed and runs out
        // gently.
        currentCameraUpRotation = lerp(currentCameraUpRotation, lookAngle.x,
                                       std::min(1.0f, currentSmoothCameraRotationSpeedHorizontal * frameTime));
        transform().rotate(Vec3::up, currentCameraUpRotation);
        return;
    }
    transform().rotate(Vec3::up, lookAngle.x);
    if (pivot) pivot->setLocalRotation(Quat::euler(lookAngle.y, 0, 0));
}

// Steering.

Vec3 vehicleCameraController::getLookDirection() {
    const Ref<Transform> pivot = currentState.pivotTransform;
    // In first person the pivot may carry a yaw that the rig does not have, so it gives the
    // direction. Otherwise the yaw is on the rig.
    const Vec3 direction = currentState.firstPersonCamera && pivot ? pivot->forward() : transform().forward();
    if (currentState.useDeadZoneForCameraSteer && angle(direction, Vec3::forward) < currentState.deadZoneAngle)
        return Vec3::forward;
    return direction;
}

// Boost and shakes.

void vehicleCameraController::usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake,
                                         bool moveCameraAwayOnBoost) {
    // While the shakes are switched off the call is ignored, including the camera's move away.
    if (!checkCameraShakeActive) return;
    // Set also when the boost stops, so that the camera is pulled back in.
    boosting = true;
    if (state) {
        if (moveCameraAwayOnBoost) {
            // At most one of the two flags is set at a time: releaseCamera lets the camera out and
            // pickCamera draws it in, so a new boost cuts a return short.
            releaseCamera = true;
            pickCamera = false;
        }
        if (shakingManager && useBoostCameraShake) shakingManager->startShake(shakeName);
    } else {
        if (moveCameraAwayOnBoost) {
            releaseCamera = false;
            pickCamera = true;
        }
        if (shakingManager && useBoostCameraShake) shakingManager->stopShake();
    }
}

void vehicleCameraController::setCheckCameraShakeActiveState(bool state) {
    checkCameraShakeActive = state;
    if (shakingManager) shakingManager->setVehicleActiveState(state);
    if (state) return;
    // Switching off during a boost also brings the camera home. pickCamera acts while boosting is
    // set, so it moves nothing when there was no boost.
    releaseCamera = false;
    pickCamera = true;
    if (shakingManager) shakingManager->stopShake();
}

void vehicleCameraController::setDamageCameraShake() {
    if (!shakingManager) return;
    // A first-person view with its damage shake turned off gets no shake; it does not fall back to
    // the third-person one.
    if (isFirstPerson) {
        if (shakeSettings.useDamageShakeInFirstPerson)
            shakingManager->setExternalShakeState(shakeSettings.firstPersonDamageShake);
    } else if (shakeSettings.useDamageShakeInThirdPerson) {
        shakingManager->setExternalShakeState(shakeSettings.thirdPersonDamageShake);
    }
}

void vehicleCameraController::setCameraExternalShake(const externalShakeInfo& shake) {
    if (shakingManager) shakingManager->setExternalShakeState(shake);
}

// Zoom and input speeds.

void vehicleCameraController::setZoom(bool on) {
    // A state that cannot zoom makes the call do nothing, for both on and off.
    if (!zoomEnabled || !currentState.canUseZoom) return;
    usingZoomOn = on;
    // Starts from the values without zoom and replaces them when zooming in, so leaving the zoom
    // goes through the same two calls at the end.
    float fieldOfView = originalCameraFov;
    float vertical =
        isFirstPerson ? originalFirstPersonVerticalRotationSpeed : originalThirdPersonVerticalRotationSpeed;
    float horizontal =
        isFirstPerson ? originalFirstPersonHorizontalRotationSpeed : originalThirdPersonHorizontalRotationSpeed;
    if (on) {
        fieldOfView = currentState.zoomFovValue;
        vertical = currentState.verticalRotationSpeedZoomIn;
        horizontal = currentState.horizontalRotationSpeedZoomIn;
    }
    if (playerCameraManager) playerCameraManager->setMainCameraFov(fieldOfView, currentState.zoomSpeed);
    changeRotationSpeedValue(vertical, horizontal);
}

void vehicleCameraController::disableZoom() {
    setOriginalRotationSpeed();
}

// Changes the speeds of the view in use and leaves the other view's pair alone.
void vehicleCameraController::changeRotationSpeedValue(float vertical, float horizontal) {
    if (isFirstPerson) {
        firstPersonVerticalRotationSpeed = vertical;
        firstPersonHorizontalRotationSpeed = horizontal;
    } else {
        thirdPersonVerticalRotationSpeed = vertical;
        thirdPersonHorizontalRotationSpeed = horizontal;
    }
}

// Restores both pairs, so it does not matter in which view the speeds were changed.
void vehicleCameraController::setOriginalRotationSpeed() {
    firstPersonVerticalRotationSpeed = originalFirstPersonVerticalRotationSpeed;
    firstPersonHorizontalRotationSpeed = originalFirstPersonHorizontalRotationSpeed;
    thirdPersonVerticalRotationSpeed = originalThirdPersonVerticalRotationSpeed;
    thirdPersonHorizontalRotationSpeed = originalThirdPersonHorizontalRotationSpeed;
}

void vehicleCameraController::checkCurrentRotationSpeed() {
    currentVerticalRotationSpeed = isFirstPerson ? firstPersonVerticalRotationSpeed : thirdPersonVerticalRotationSpeed;
    currentHorizontalRotationSpeed =
        isFirstPerson ? firstPersonHorizontalRotationSpeed : thirdPersonHorizontalRotationSpeed;
}

// The rig.

void vehicleCameraController::resetCameraRotation() {
    // Levels the pivot and the camera point and leaves the rig's own rotation;
    // resetCameraTransformRotation clears that too.
    if (currentState.pivotTransform) currentState.pivotTransform->setLocalRotation(Quat::identity);
    if (currentState.cameraTransform) currentState.cameraTransform->setLocalRotation(Quat::identity);
}

void vehicleCameraController::resetCameraTransformRotation() {
    transform().setRotation(Quat::identity);
    resetCameraRotation();
}

// Turns the rig about its up axis until it faces as the vehicle does. Without a vehicle to compare
// with it stays as it is.
void vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection() {
    if (!vehicleTransformToFollow && !vehicle) return;
    const Transform& followed = vehicle ? vehicle->transform() : *vehicleTransformToFollow;
    Transform& rig = transform();
    const Vec3 vehicleForward = followed.forward();
    const Vec3 rigForward = rig.forward();
    const float turn = angle(vehicleForward, rigForward);
    // The angle has no sign, so the cross product supplies the side. A rig 40 degrees to the right
    // of the vehicle gives a positive y and is turned by -40.
    const float side = rig.directionToLocal(cross(vehicleForward, rigForward)).y;
    rig.rotate(Vec3::up, side >= 0 ? -turn : turn);
}

void vehicleCameraController::setVehicleAndCameraParent(Ref<Transform> newParent) {
    // Both get the same parent, so the rig does not become a child of the vehicle and take on its
    // tilt.
    if (vehicle) vehicle->transform().setParent(newParent);
    transform().setParent(newParent);
}

bool vehicleCameraController::gameIsPaused() const {
    // Without an action manager or its input the game counts as running.
    return actionManager && actionManager->input && actionManager->input->isGameManagerPaused();
}

// Input.

void vehicleCameraController::inputChangeCamera() {
    if (canUseInput()) changeCameraPosition();
}

void vehicleCameraController::inputZoom() {
    if (canUseInput()) setZoom(!usingZoomOn);
}

void vehicleCameraController::inputTakeCapture() {
    if (canUseInput() && playerCameraManager) playerCameraManager->takeCapture();
}

// Helpers.

void vehicleCameraController::giveWeaponsTheCamera() {
    // Called again after a change of state, because the weapons aim with the state's own camera
    // transform.
    if (weaponManager) weaponManager->getCameraInfo(currentState.cameraTransform, currentState.useRotationInput);
}

void vehicleCameraController::setHeadHidden(bool hidden) {
    if (playerManager) playerManager->changeHeadScale(hidden);
}

void vehicleCameraController::changeFov(float value, bool gradually) {
    if (!playerCameraManager) return;
    // A gradual change runs at the state's zoomSpeed; otherwise the new value is set at once.
    if (gradually)
        playerCameraManager->setMainCameraFov(value, currentState.zoomSpeed);
    else
        playerCameraManager->quickChangeFovValue(value);
}

}  // namespace Velmora
