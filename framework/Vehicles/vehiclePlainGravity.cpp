/*
 * Answers for a vehicle's gravity through its gravity control if there is one, and otherwise
 * through the physics gravity, the rigid body or a short ray.
 */
#include "framework/Vehicles/vehiclePlainGravity.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehicleGravityControl.h"

namespace Velmora {

using namespace engine;

Vec3 plainGravityUp() {
    const Vec3 up = -Physics::gravity().normalized();
    // Gravity of (0, -9.81, 0) gives (0, 1, 0). A zero result has no direction, so the fixed up
    // takes its place.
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
    if (vehicle.mainVehicleGravityControl) vehicle.mainVehicleGravityControl->pauseDownForce(paused);
}

void turnVehicleToSurface(Transform& vehicle, Vec3 normal) {
    // Flattening the forward onto the surface lets the up match the normal. A forward parallel to
    // the normal would leave no heading.
    vehicle.setRotation(Quat::lookRotation(projectOnPlane(vehicle.forward(), normal), normal));
}

bool isVehicleOnGround(const vehicleController& vehicle, LayerMask layer) {
    if (vehicle.mainVehicleGravityControl) return vehicle.mainVehicleGravityControl->OnGround;
    const Transform& body = vehicle.transform();
    // The ray starts 0.5 m above the origin and is 1 m long, so it ends 0.5 m below. It follows
    // the body's own down, not gravity's.
    return Physics::castRay(body.position() + body.up() * groundCheckHeight, -body.up(), groundCheckHeight * 2, layer)
        .has_value();
}

}  // namespace Velmora
