#include "framework/Vehicles/vehiclePlainGravity.h"

#include "engine/Physics/Physics.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGravityControl.h"

namespace Velmora {

using namespace engine;

Vec3 plainGravityUp() {
    const Vec3 up = -Physics::gravity().normalized();
    return up == Vec3::zero ? Vec3::up : up;
}

void usePlainGravityNormal(vehicleController& vehicle) {
    if (!vehicle.mainVehicleGravityControl) vehicle.currentNormal = plainGravityUp();
}

void pauseVehicleGravityForce(vehicleController& vehicle, bool paused) {
    if (vehicle.mainVehicleGravityControl)
        vehicle.mainVehicleGravityControl->setGravityForcePausedState(paused);
    else if (vehicle.mainRigidbody)
        vehicle.mainRigidbody->setUseGravity(!paused);
}

void pauseVehicleDownForce(vehicleController& vehicle, bool paused) {
    if (vehicle.mainVehicleGravityControl)
        vehicle.mainVehicleGravityControl->pauseDownForce(paused);
    else if (vehicle.mainRigidbody)
        vehicle.mainRigidbody->setUseGravity(!paused);
}

}  // namespace Velmora
