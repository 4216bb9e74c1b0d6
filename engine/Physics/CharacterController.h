#pragma once

#include <optional>

#include "engine/Physics/Collider.h"
#include "engine/Physics/ControllerHit.h"

namespace engine {

/// Where a character touched something during a move.
struct TouchedSides {
    bool below = false;
    bool sides = false;
    bool above = false;
};

/// An upright capsule that goes where `move` takes it: along walls, up steps and slopes, and with the ground it stands
/// on. It feels no forces, gravity included, and passes through the colliders of its own object and those below it.
class CharacterController : public Collider {
public:
    float slopeLimit = 45;  ///< Degrees of the steepest ground that it walks up.
    float stepOffset = 0.3f;  ///< The highest ledge that it walks onto.
    float skinWidth = 0.02f;  ///< The gap that it keeps to everything.

    /// Raised for the hits of every controller, after its own `onControllerHit`: for those who are walked into.
    static Event<const ControllerHit&> anyHit;

    Vec3 center() const { return middle; }
    void setCenter(Vec3 center);
    float radius() const { return roundness; }
    void setRadius(float radius);
    float height() const { return length; }
    void setHeight(float height);

    /// Moves as far along `motion` as it can. Does nothing while the controller is off.
    TouchedSides move(Vec3 motion);
    /// The last move was stopped from below.
    bool isGrounded() const { return lastTouched.below; }
    TouchedSides touched() const { return lastTouched; }
    /// What the last move achieved, for each second of its frame.
    Vec3 velocity() const { return lastVelocity; }
    /// Whether it would stand clear of all that it meets, were its object at `position`, on or off. Standing on
    /// something, or on a ledge up to `stepOffset` high, counts as clear; so do its own colliders, triggers and
    /// whatever lies within `besides`.
    bool fitsAt(Vec3 position, Ref<Transform> besides = nullptr) const;
    /// `wanted` where it fits there; else the nearest place on the rings a metre apart round it, up to `within`
    /// metres away, where it would stand on walkable ground and fit. Nothing where no place does.
    std::optional<Vec3> nearestFreePlace(Vec3 wanted, float within = 6) const;

protected:
    void onEnable() override;
    simulation::Shape makeShape(Vec3 scale) const override;

private:
    Vec3 groundMovement() const;
    void rememberGround(Ref<Collider> collider);

    Vec3 middle;
    float roundness = 0.5f;
    float length = 2;

    TouchedSides lastTouched;
    Vec3 lastVelocity;
    Ref<Transform> ground;
    Vec3 placeOnGround;  ///< In the space of `ground`.
    Vec3 placeInWorld;
    std::uint32_t groundVersion = 0;
};

}  // namespace engine
