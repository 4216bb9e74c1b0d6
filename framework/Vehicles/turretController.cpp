#include "framework/Vehicles/turretController.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Scene/Scene.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleCameraController.h"

namespace Velmora {

using namespace engine;

namespace {
/// The chassis swings back to rest in a third of a second.
constexpr float resetRate = 3;
}  // namespace

void turretController::onCreate() {
    vehicleController::onCreate();
}

void turretController::vehicleUpdate() {
    // A turret has no engine, fuel or boost: the base's update does not run.
    if (!driving || !settings.turretCanRotate) return;

    if (mainInputActionManager) {
        horizontalAxis = mainInputActionManager->getPlayerMovementAxis().x;
        if (!useHorizontalInputLerp && !touchPlatform) {
            rawAxisValues = mainInputActionManager->getPlayerRawMovementAxis();
            horizontalAxis = rawAxisValues.x;
        }
    }

    if (mainVehicleCameraController && mainVehicleCameraController->currentState.useCameraSteer &&
        horizontalAxis == 0 && vehicleParts.chassis) {
        localLook = vehicleParts.chassis->transform().directionToLocal(mainVehicleCameraController->getLookDirection());
        if (localLook.z < 0) localLook.x = localLook.x >= 0 ? 1.0f : -1.0f;
        steering = std::clamp(localLook.x, -1.0f, 1.0f);
        horizontalAxis = steering;  // Unlike a car, a turret never reverses, so the steering is not flipped.
    }

    // Per frame, not per second: authored turrets are tuned to it.
    lookAngle -= horizontalAxis * settings.rotationSpeed;
    if (settings.rotationLimited)
        lookAngle = std::clamp(lookAngle, -settings.clampTiltXTurret.x, settings.clampTiltXTurret.y);
}

void turretController::onPhysicsStep() {
    if (!driving || !settings.turretCanRotate || !vehicleParts.chassis) return;
    Transform& chassis = vehicleParts.chassis->transform();
    chassis.setLocalRotation(
        slerp(chassis.localRotation(), Quat::euler(0, -lookAngle, 0), Time::delta() * settings.smoothRotationSpeed));
}

void turretController::changeVehicleState() {
    const bool wasDriving = driving;
    driving = !driving;
    if (!wasDriving) return;
    restart(resetRoutine, resetTurretRotation());
    lookAngle = 0;
}

Routine turretController::resetTurretRotation() {
    const Ref<SceneObject> chassis = vehicleParts.chassis;
    if (!chassis) co_return;
    const Quat from = chassis->transform().localRotation();
    for (float t = 0; t < 1;) {
        t += Time::delta() * resetRate;
        chassis->transform().setLocalRotation(slerp(from, Quat::identity, t));
        co_await nextFrame();
    }
}

void turretController::disableVehicle() {
    setEnabled(false);
}

}  // namespace Velmora
