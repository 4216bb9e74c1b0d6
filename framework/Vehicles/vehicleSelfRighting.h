#pragma once

#include "framework/Framework.h"

namespace engine {
class Rigidbody;
}

namespace Velmora {

/// Turns a hovering vehicle back upright after it has lain tilted for a while at low speed. The flyer, the hoverboard
/// and the hovercraft each hold one; they differ only in whether an upright spell clears the time counted so far.
struct vehicleSelfRighting {
    static constexpr float maxSpeed = 5;  ///< Metres a second; faster, nothing is counted.
    static constexpr float maxTilt = 60;  ///< Degrees between the vehicle's up and the gravity's up.
    static constexpr float turnRate = 3;  ///< The turn upright takes a third of a second.

    bool clearTimeWhenUpright = false;  ///< The hoverboard's way; the others keep earlier tilted time.
    float resetTimer = 0;  ///< Seconds counted tilted.
    bool rotating = false;  ///< The turn upright is running.

    /// Counts this frame; true when the turn upright is due now, which also clears the count.
    bool isDue(float timeToFlip, float currentSpeed, Vec3 normal, Vec3 up, float frameTime);
    /// Turns the body from where it points to the look along its forward with `normal` as up, holding it still.
    Routine rotateVehicle(Ref<engine::Rigidbody> body, Vec3 normal);
};

}  // namespace Velmora
