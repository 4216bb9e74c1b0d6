#pragma once

#include <memory>
#include <optional>

#include "engine/Physics/PhysicsMaterial.h"
#include "engine/Physics/RayHit.h"
#include "engine/Scene/Component.h"

namespace engine {

class Rigidbody;

namespace simulation {
struct Fixture;
struct Shape;
}  // namespace simulation

/// Gives an object a shape that queries find and bodies run into. It belongs to the nearest `Rigidbody` at or above its
/// object; without one it is static, and may still be moved. Sizes are in the object's own, scaled space.
class Collider : public Component {
public:
    ~Collider() override;

    Shared<PhysicsMaterial> material;

    /// A trigger stops nothing, and reports the colliders inside it.
    bool isTrigger() const { return sensing; }
    void setTrigger(bool trigger);
    /// Colliders that name the same object here never touch or trigger each other: the parts of one ragdoll, say.
    Ref<SceneObject> ignoreGroup() const { return group; }
    void setIgnoreGroup(Ref<SceneObject> owner);
    /// Only characters and dynamic bodies run into it: static and kinematic colliders and triggers pass through,
    /// and overlap tests and shape casts pass it by, while rays find it. It adds nothing to its body's mass. For a
    /// car's tyre, which its suspension holds off the ground and the kerbs, but which keeps people and loose things
    /// out of the wheel; a blast counts the car once.
    bool meetsOnlyMovers() const { return onlyMovers; }
    void setMeetsOnlyMovers(bool only);
    /// Only rays find it: nothing runs into it or sets off a trigger, overlap tests and shape casts pass it by, and it
    /// adds nothing to its body's mass. For the shape that a shot or a look meets where the solid one is coarser: the
    /// bars of a car's roll cage, and its body without the air that the hull closes in.
    bool meetsOnlyRays() const { return onlyRays; }
    void setMeetsOnlyRays(bool only);
    /// Rays pass through it, while bodies, characters, wheels, overlap tests and shape casts still meet it, and so does
    /// a ray cast at this collider alone. For a car's hull, which closes its roll cage: a foe seen through the cage is
    /// what a shot finds, and the colliders beside the hull that meet only rays are the car.
    bool letsRaysThrough() const { return raysThrough; }
    void setLetsRaysThrough(bool through);

    Ref<Rigidbody> body() const;
    /// In the world. Empty, at the object's position, while the collider is off.
    Bounds bounds() const;
    /// `point` itself when it lies inside, or while the collider is off.
    Vec3 closestPoint(Vec3 point) const;
    Vec3 closestPointOnBounds(Vec3 point) const { return bounds().closestPoint(point); }
    /// A ray against this collider alone.
    std::optional<RayHit> castRay(const Ray& ray, float maxDistance = infinity) const;
    /// Adds the surface in world space, three corners for each triangle; cross(b - a, c - a) points outwards.
    /// Round shapes are approximated. Works while the collider is off, too.
    void appendTriangles(std::vector<Vec3>& corners) const;

protected:
    Collider();

    void onEnable() override;
    void onDisable() override;

    /// The shape at this scale, placed relative to the object's position and rotation.
    virtual simulation::Shape makeShape(Vec3 scale) const = 0;
    /// For the setters of whatever `makeShape` reads.
    void reshape();

private:
    friend struct simulation::Fixture;

    Ref<SceneObject> group;
    bool sensing = false;
    bool onlyMovers = false;
    bool onlyRays = false;
    bool raysThrough = false;
    std::unique_ptr<simulation::Fixture> fixture;
};

}  // namespace engine
