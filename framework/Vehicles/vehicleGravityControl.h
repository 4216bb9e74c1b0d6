#pragma once

#include "framework/Framework.h"

namespace engine {
struct Collision;
}

namespace Velmora {

class vehicleController;

/// A vehicle's own gravity, which it can turn onto another surface.
class vehicleGravityControl : public engine::Component {
public:
    // Built with the gravity of vehicles.
    bool useGravity = true;  ///< The vehicle falls along its own gravity instead of the world's.
    bool gravityPowerActive = false;  ///< Falling toward a chosen surface.
    float gravityForce = 0;  ///< Metres a second squared, along the current normal.
    Ref<vehicleController> mainVehicleController;
    Ref<Transform> cameraPivot;  ///< The vehicle camera's current pivot, handed over at each change of camera state.
    bool changeDriverGravityWhenGetsOff = true;  ///< A leaving driver takes the vehicle's gravity.

    /// The vehicle falls along the world's gravity.
    bool isUsingRegularGravity();
    bool gravityForcePaused = false;  ///< The vehicle floats: its own gravity pulls it nowhere.
    bool downForcePaused = false;  ///< The extra pull toward the surface is off, as while an aircraft flies.
    bool checkDownSpeedActive = true;  ///< The fall speed is watched, so that a falling vehicle is caught.
    bool OnGround = false;  ///< The vehicle stands on the surface of its gravity.

    void setGravityForcePausedState(bool state) { gravityForcePaused = state; }
    void pauseDownForce(bool state) { downForcePaused = state; }
    void setCheckDownSpeedActiveState(bool state) { checkDownSpeedActive = state; }
    /// Turns the vehicle so that its up is the normal of the surface that it lands on.
    void rotateVehicleToLandSurface(Vec3 normal);

    /// The up of the surface that the vehicle's gravity follows.
    virtual Vec3 getCurrentNormal();
    /// Takes over (true) or hands back the vehicle's gravity as the vehicle is driven or left.
    void changeGravityControlState(bool state);
    void setCollisionDetected(const engine::Collision& collision);
    void setOriginalGravityForce();
    /// Falls along `direction` onto what lies that way, turning with `right`.
    void activateGravityPower(Vec3 direction, Vec3 right);
};

}  // namespace Velmora
