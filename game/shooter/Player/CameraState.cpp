#include "game/shooter/Player/CameraState.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/InputControllers/InputController.h"
#include "game/shooter/Player/BrackwaterCamera.h"
#include "game/shooter/Player/CustomExtensions.h"
#include "game/shooter/Player/PlayerBehaviour.h"
#include "game/shooter/Weapons/PlayerWeapon.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float wallProbeRadius = 0.1f;
constexpr float aimTime = 0.1f;  ///< Seconds.

// Each is the share of the remaining way for a second.
constexpr float pitchSpeed = 14;
constexpr float returnSpeed = 100;
constexpr float zoomSpeed = 12;
constexpr float vehicleReturnSpeed = 14;
constexpr float vehicleZoomSpeed = 2;

const WeaponScopeSettings& currentScope() {
    return PlayerBehaviour::instance->CurrentWeaponBehaviour()->ScopeSettings;
}

}  // namespace

bool CameraState::stopAtWall(Vec3 direction, float reach, LayerMask walls) const {
    const Vec3 origin = brackwaterCamera->pivot->position();
    const auto wall = Physics::castSphere(origin, wallProbeRadius, direction, reach, walls);
    if (wall) brackwaterCamera->cameraContainer->setPosition(origin + direction.normalized() * wall->distance);
    return wall.has_value();
}

void CameraState::zoomTowards(float fieldOfView, float speed) const {
    Camera& camera = *brackwaterCamera->camera();
    camera.fieldOfView = lerp(camera.fieldOfView, fieldOfView, Time::delta() * speed);
}

void CameraFollowState::OnEnter() {
    pivotCurrentLocalRotation = brackwaterCamera->pivot->localEulerAngles();
    pivotCurrentLocalRotation.x = CustomExtensions::WrapAngle(pivotCurrentLocalRotation.x);
}

void CameraFollowState::turn(float yaw, float pitch) {
    brackwaterCamera->transform().rotate(Vec3::up, yaw);

    const PlayerCameraSettings& settings = brackwaterCamera->playerCameraSettings;
    const bool crouching = PlayerBehaviour::instance->IsCrouching();
    pivotCurrentLocalRotation.x =
        clamp(pivotCurrentLocalRotation.x - pitch, crouching ? settings.crouchMinAngle : settings.standMinAngle,
              crouching ? settings.crouchMaxAngle : settings.standMaxAngle);
    pivotCurrentLocalRotation.z = 0;
    Transform& pivot = *brackwaterCamera->pivot;
    pivot.setLocalRotation(
        slerp(pivot.localRotation(), Quat::euler(pivotCurrentLocalRotation), Time::delta() * pitchSpeed));

    Transform& player = *brackwaterCamera->target;
    player.setEulerAngles(player.eulerAngles().withY(pivot.eulerAngles().y));
}

void CameraFollowState::follow(Vec3 place) {
    brackwaterCamera->transform().setPosition(brackwaterCamera->target->position());
    turn(InputController::HorizontalRotation, InputController::VerticalRotation);

    Transform& container = *brackwaterCamera->cameraContainer;
    const Vec3 direction = container.position() - brackwaterCamera->pivot->position();
    if (stopAtWall(direction, std::abs(place.z), brackwaterCamera->playerCameraSettings.wallLayers)) return;
    container.setLocalPosition(lerp(container.localPosition(), place, Time::delta() * returnSpeed));
}

void CameraPlayerState::OnEnter() {
    CustomExtensions::AnulateRotationExceptY(brackwaterCamera->transform());
    CameraFollowState::OnEnter();
}

void CameraPlayerState::OnUpdate() {
    follow(cachedContainerLocalPos);
    zoomTowards(brackwaterCamera->playerCameraSettings.normalFieldOfView, zoomSpeed);
}

void CameraPlayerAimingState::OnEnter() {
    CameraFollowState::OnEnter();

    const WeaponScopeSettings& scope = currentScope();
    const Ref<Camera> camera = brackwaterCamera->camera();
    brackwaterCamera->Sequence(StartMovementSequence)
        .then(moveLocallyTo(brackwaterCamera->cameraContainer, scope.CameraPosition->localPosition(), aimTime,
                            Ease::OutSine));
    brackwaterCamera->Sequence(StartMovementSequence)
        .then(changeTo(
            camera, [camera] { return camera->fieldOfView; }, [camera](float value) { camera->fieldOfView = value; },
            scope.FieldOfView, aimTime, Ease::OutSine));
}

void CameraPlayerAimingState::OnExit() {
    brackwaterCamera->KillSequences(StartMovementSequence);
}

void CameraPlayerAimingState::OnUpdate() {
    follow(currentScope().CameraPosition->localPosition());
}

void CameraVehicleState::OnEnter() {
    Transform& pivot = *brackwaterCamera->pivot;
    Transform& container = *brackwaterCamera->cameraContainer;
    const Vec3 containerPosition = container.position();
    cachedPivotLocalPos = pivot.localPosition();
    pivot.setLocalPosition(Vec3::zero);
    container.setPosition(containerPosition);
    currentPivotRotation = pivot.localEulerAngles().withZ(0);
}

void CameraVehicleState::OnExit() {
    brackwaterCamera->pivot->setLocalPosition(cachedPivotLocalPos);
}

void CameraVehicleState::OnUpdate() {
    const VehicleCameraSettings& settings = brackwaterCamera->vehicleCameraSettings;
    const Transform& pivot = *brackwaterCamera->pivot;
    Transform& container = *brackwaterCamera->cameraContainer;
    const Vec3 offset = -pivot.forward() * settings.distanceToVehicle;
    if (!stopAtWall(offset, offset.length(), settings.wallLayers))
        container.setPosition(
            lerp(container.position(), pivot.position() + offset, Time::delta() * vehicleReturnSpeed));
    zoomTowards(settings.fieldOfView, vehicleZoomSpeed);
}

}  // namespace Brackwater
