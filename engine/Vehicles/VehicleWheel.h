#pragma once

#include "engine/Physics/WheelCollider.h"

namespace engine {

/// A wheel of the `VehicleBody` above it, which sets its suspension and grip. Place its object, unturned, where the
/// wheel's centre is when the vehicle stands.
class VehicleWheel : public WheelCollider {
public:
    /// What is drawn: it is moved, steered and spun. Unset takes the object's first child.
    Ref<Transform> visual;

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    Quat visualTurn;  ///< As authored, relative to the wheel.
    Vec3 visualOffset;
};

}  // namespace engine
