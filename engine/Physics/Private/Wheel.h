#pragma once

#include "engine/Physics/Private/Link.h"
#include "engine/Physics/WheelCollider.h"

namespace engine::simulation {

struct Body;

/// The simulation's side of a wheel collider: its suspension and tyre are rows for the solver, so that a braked
/// vehicle stands on a slope without creeping and no spring is too stiff for the step.
struct Wheel {
    explicit Wheel(WheelCollider& collider) : collider(collider) {}

    /// Looks for the ground. Answers the link for the coming step, or null in the air.
    Link* prepare(float seconds);
    /// After solving: turns the wheel by what the ground and the brake did to it.
    void finish(float seconds);

    WheelCollider& collider;
    Body* body = nullptr;  ///< Valid during a step.
    std::optional<WheelContact> contact;
    float extension = 1;
    float spin = 0;  ///< Radians a second.
    float rolled = 0;  ///< Degrees.

private:
    float radius() const;
    float inertia() const;
    void findGround();
    void measureSlip();
    Row rowAlong(int slot, Vec3 direction, Vec3 point) const;
    void addSuspension(float seconds);
    void addTyre(float seconds);

    std::unique_ptr<Link> link;
    Body* groundBody = nullptr;
    float clearance = 0;  ///< Metres that the wheel can still rise; negative when it is pressed beyond its travel.
    float forwardSpeed = 0;
    float load = 0;
};

}  // namespace engine::simulation
