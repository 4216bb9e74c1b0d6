#pragma once

#include "engine/Scene/Component.h"

namespace engine {

/// What a driver asks of a vehicle.
struct VehicleControls {
    float accelerate = 0;  ///< 0 to 1.
    float brake = 0;  ///< 0 to 1. Held at a standstill, it reverses.
    float steer = 0;  ///< -1 is fully left, 1 fully right.
    float handBrake = 0;  ///< 0 to 1.
};

/// Holds the values that on-screen buttons or keys write, for whichever `VehicleInput` is linked to it.
class VehicleInputSetter : public Component {
public:
    void setAccelerate(float amount) { values.accelerate = clamp01(amount); }
    void setBrake(float amount) { values.brake = clamp01(amount); }
    void setSteer(float amount) { values.steer = clamp01(amount) - clamp01(-amount); }
    void setHandBrake(float amount) { values.handBrake = clamp01(amount); }
    const VehicleControls& controls() const { return values; }

private:
    VehicleControls values;
};

}  // namespace engine
