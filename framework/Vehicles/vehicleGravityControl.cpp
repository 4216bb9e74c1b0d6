/*
 * Turns the vehicle onto a landing surface by way of its controller's transform; the remaining
 * operations call notBuilt(), and the two queries among them then answer world up and regular
 * gravity.
 */
#include "framework/Vehicles/vehicleGravityControl.h"

#include "engine/Physics/Collision.h"
#include "engine/Scene/Scene.h"
#include "framework/Vehicles/vehicleController.h"
#include "framework/Vehicles/vehiclePlainGravity.h"

namespace Velmora {

using namespace engine;

void vehicleGravityControl::activateGravityPower(Vec3, Vec3) {
    notBuilt();
}

Vec3 vehicleGravityControl::getCurrentNormal() {
    notBuilt();
    return Vec3::up;
}

void vehicleGravityControl::changeGravityControlState(bool) {
    notBuilt();
}

void vehicleGravityControl::setCollisionDetected(const Collision&) {
    notBuilt();
}

void vehicleGravityControl::rotateVehicleToLandSurface(Vec3 normal) {
    // The transform turned is the controller's, so without a controller the call does nothing.
    if (mainVehicleController) turnVehicleToSurface(mainVehicleController->transform(), normal);
}

void vehicleGravityControl::setOriginalGravityForce() {
    notBuilt();
}

bool vehicleGravityControl::isUsingRegularGravity() {
    notBuilt();
    return true;
}

}  // namespace Velmora
