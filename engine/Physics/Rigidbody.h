#pragma once

#include <memory>
#include <optional>

#include "engine/Physics/RayHit.h"
#include "engine/Scene/Component.h"

namespace engine {

namespace simulation {
struct Body;
}

enum class ForceMode {
    Force,  ///< Newtons, for the length of one step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,  ///< Newton seconds.
    VelocityChange,  ///< The same, whatever the mass.
};

/// What keeps a fast body from passing through things between two steps.
enum class CollisionDetection {
    Discrete,  ///< Only static colliders are looked out for.
    Continuous,  ///< Other bodies too.
};

/// The axes on which a body may not move (those of the world) or turn (its own).
struct FrozenAxes {
    bool positionX = false;
    bool positionY = false;
    bool positionZ = false;
    bool rotationX = false;
    bool rotationY = false;
    bool rotationZ = false;

    static const FrozenAxes none, position, rotation, all;

    bool operator==(const FrozenAxes&) const = default;
};

inline constexpr FrozenAxes FrozenAxes::none{}, FrozenAxes::position{true, true, true},
    FrozenAxes::rotation{false, false, false, true, true, true}, FrozenAxes::all{true, true, true, true, true, true};

/// Puts an object under the laws of motion, with the colliders at and below it as its shape. Writing the transform
/// teleports it. Values that are not finite are refused with an error.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float drag = 0;  ///< The part of its speed that it loses each second, roughly.
    float angularDrag = 0.05f;
    float maxAngularSpeed = 25;  ///< Radians a second.
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
    /// Shows the object between its last two steps, so that it moves evenly at any frame rate.
    bool interpolate = false;
    /// Raised before a force or torque is added, also on a kinematic body: a listener may still make it dynamic.
    Event<> aboutToBePushed;

    /// Kilograms. Zero makes a very light body, never a static one.
    float mass() const { return kilograms; }
    void setMass(float mass);
    bool usesGravity() const { return falling; }
    void setUseGravity(bool useGravity);
    /// A kinematic body is moved by its transform alone. It pushes dynamic bodies and takes no forces or velocity.
    bool isKinematic() const { return driven; }
    void setKinematic(bool kinematic);
    FrozenAxes frozen() const { return locks; }
    void setFrozen(FrozenAxes axes);
    void setFreezeRotation(bool freeze);
    /// While false, its colliders touch nothing and no query finds them.
    bool detectsCollisions() const { return tangible; }
    void setDetectCollisions(bool detect);

    /// Along the object's axes, unscaled. Unless set, it follows from the colliders.
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 center);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;
    /// Around the object's axes, in kg m². Unless set, it follows from the colliders.
    Vec3 inertia() const;
    void setInertia(Vec3 inertia);
    void resetInertia();

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    /// Radians a second, around the axes of the world.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 point) const;

    /// Where the simulation has it; with `interpolate` the transform lags behind.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    /// A kinematic body travels there during the next step and takes along what lies on it. A dynamic one is
    /// teleported.
    void moveTo(Vec3 position);
    void turnTo(Quat rotation);

    // Forces add up until the next step, last for that step, and survive a later write of the velocity.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (0: no fading). `upwardModifier` aims the push as if
    /// the centre lay that much lower.
    void addExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);
    /// Newton seconds that the forces added so far will give it in a step of that length.
    Vec3 pendingImpulse(float step) const;

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    /// Those that are switched on, triggers included.
    List<Ref<Collider>> colliders() const;
    Vec3 closestPointOnBounds(Vec3 point) const;
    /// The first solid thing that the body would meet if it moved that way.
    std::optional<RayHit> sweep(Vec3 direction, float maxDistance = infinity) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend struct simulation::Body;

    bool takesPush() const;

    float kilograms = 1;
    bool falling = true;
    bool driven = false;
    bool tangible = true;
    FrozenAxes locks;
    std::optional<Vec3> givenCenter;
    std::optional<Vec3> givenInertia;
    std::unique_ptr<simulation::Body> state;
};

}  // namespace engine
