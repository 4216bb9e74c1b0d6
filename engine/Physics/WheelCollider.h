#pragma once

#include <memory>
#include <optional>

#include "engine/Scene/Component.h"

namespace engine {

class Collider;
class Rigidbody;

namespace simulation {
struct Wheel;
}

/// How much a tyre grips as it slips: fully up to `peakSlip`, then less and less until `slideSlip`.
struct TyreGrip {
    float peakSlip = 0.3f;
    float peakGrip = 1;  ///< Newtons of grip for each newton of load.
    float slideSlip = 0.8f;
    float slideGrip = 0.75f;
    float stiffness = 1;  ///< Scales the whole.

    float at(float slip) const;
};

/// Where a wheel stands on the ground.
struct WheelContact {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    Vec3 forward;  ///< The way that it rolls.
    Vec3 sideways;
    float load = 0;  ///< Newtons.
    float forwardSlip = 0;  ///< Positive when it spins, -1 when it is locked.
    float sidewaysSlip = 0;  ///< Positive when it slides to the right; 1 is straight sideways.
};

/// A wheel of the body above it: a ray for the suspension, and a tyre that grips and slips. It rolls along the object's
/// z. The wheel's centre hangs up to `suspensionDistance` below `center`. Nothing collides with it.
class WheelCollider : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    Vec3 center;
    float radius = 0.35f;
    float mass = 20;  ///< Kilograms, for its resistance to spinning up.
    float suspensionDistance = 0.3f;
    float spring = 35000;  ///< Newtons for each metre.
    float damper = 4500;
    /// How far the suspension is extended when the vehicle stands, 0 to 1, whatever its mass.
    float restExtension = 0.5f;
    /// Metres above the ground at which the tyre's forces act. Higher makes the body lean less.
    float forceHeight = 0;
    float rollingDrag = 0.25f;  ///< Newton metres for each radian a second.
    TyreGrip forwardGrip;
    TyreGrip sidewaysGrip;

    float motorTorque = 0;  ///< Newton metres; negative drives backwards.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    Ref<Rigidbody> body() const;
    bool isGrounded() const { return contact().has_value(); }
    /// As of the last step.
    const std::optional<WheelContact>& contact() const;
    /// Turns a minute.
    float rpm() const;
    /// 0 when fully compressed, 1 when hanging free.
    float extension() const;
    /// Where to draw the wheel, steered and spun.
    Vec3 wheelPosition() const;
    Quat wheelRotation() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::unique_ptr<simulation::Wheel> state;
};

}  // namespace engine
