/*
 * Keeps a collider's shape, pose and role in step with its object and body, and passes changes on
 * to the broad phase. `refresh` changes the body first, then rebuilds a stale or rescaled shape,
 * then measures where the collider sits in a dynamic body, and last places the shape or takes it
 * out of the broad phase. The order matters: a new body makes the shape stale, and the rebuild
 * sets the role that the measuring reads. `mayMeet` goes by flags that the last rebuild stored,
 * not by the collider itself.
 */
#include "engine/Physics/Private/Fixture.h"

#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

/// The scale of a turning object flickers in its last digits.
bool isSameScale(Vec3 first, Vec3 second) {
    // Both sides are squares, so 1e-8 allows a ten-thousandth of the length: a scale of length 2
    // may be off by 0.0002.
    return (first - second).lengthSquared() <= 1e-8f * first.lengthSquared();
}

}  // namespace

Shape Fixture::currentShape() const {
    Shape current = collider.makeShape(collider.transform().worldScale());
    // Triangles have no inside, which both of these need.
    if (current.kind == Shape::Kind::Mesh && (collider.isTrigger() || (body && body->isDynamic)))
        current.kind = Shape::Kind::Hull;
    return current;
}

void Fixture::refresh(Body* owner, bool layersChanged) {
    Broadphase& broadphase = Simulation::get().broadphase;
    if (owner != body) attachTo(owner);
    if (layersChanged || shapeIsStale)
        if (const int objectLayer = collider.object().layer(); objectLayer != layer)
            broadphase.setLayer(*this, objectLayer);

    const Vec3 newScale = collider.transform().worldScale();
    if (shapeIsStale || !isSameScale(scale, newScale)) rebuildShape(newScale);
    if (body && body->isDynamic) measureOffsetInBody();

    if (shape.kind == Shape::Kind::Empty || bodyIsIntangible)
        broadphase.remove(*this);
    else
        place();
}

void Fixture::rebuildShape(Vec3 newScale) {
    scale = newScale;
    shape = localShape = currentShape();
    localPose = localShape.pose();
    ignoreGroup = collider.ignoreGroup().id().serial;
    meetsOnlyMovers = collider.meetsOnlyMovers();
    meetsOnlyRays = collider.meetsOnlyRays();
    letsRaysThrough = collider.letsRaysThrough();
    // Switching a body's collisions makes its fixtures stale, so this holds until the next rebuild.
    bodyIsIntangible = body && !body->owner.detectsCollisions();
    shapeIsStale = false;
    if (body) body->invalidateMass();

    Broadphase& broadphase = Simulation::get().broadphase;
    broadphase.setRole(*this, currentRole());
    // The contacts were found with the old shape, so they go with it.
    broadphase.forgetContacts(*this);
    broadphase.reconsider(*this);
}

Role Fixture::currentRole() const {
    if (collider.isTrigger()) return Role::Trigger;
    if (body) return body->isDynamic ? Role::Dynamic : Role::Moving;
    // A character without a body counts as moving, and `isMover` relies on `Moving` without a body
    // meaning just that.
    return dynamic_cast<const CharacterController*>(&collider) ? Role::Moving : Role::Static;
}

/// Goes by local poses, which do not flicker however far the body is from the origin.
void Fixture::measureOffsetInBody() {
    const Transform& root = body->owner.transform();
    Vec3 offset;
    Quat turn;
    // Climbs from the collider to the body, so the collider must sit at or below it. Each level
    // wraps the offset so far: a collider at 2 under a parent at 1 with scale 3 comes to 1 + 3 * 2
    // = 7, before the body's world scale is applied.
    for (const Transform* link = &collider.transform(); link != &root; link = link->parent().get()) {
        offset = link->localPosition() + link->localRotation() * (link->localScale() * offset);
        turn = link->localRotation() * turn;
    }
    if (offset != Vec3::zero) offset = offset * root.worldScale();
    // Unchanged local poses give exactly the same sums, so an exact comparison is enough to keep
    // the mass and the contacts.
    if (offset == offsetInBody && turn == turnInBody) return;

    offsetInBody = offset;
    turnInBody = turn;
    if (!isDynamic()) return;
    body->invalidateMass();
    Simulation::get().broadphase.forgetContacts(*this);
}

void Fixture::place() {
    if (body && body->isDynamic)
        shape.place(localPose, body->position + body->rotation * offsetInBody, body->rotation * turnInBody);
    else
        shape.place(localPose, collider.transform().position(), collider.transform().rotation());

    // Read before the bounds are overwritten, as the broad phase is also told how far the centre
    // went.
    const Vec3 before = bounds.center;
    bounds = shape.bounds();
    Simulation::get().broadphase.update(*this, bounds.center - before);
}

void Fixture::attachTo(Body* owner) {
    Simulation::get().broadphase.forgetContacts(*this);
    if (body) {
        std::erase(body->fixtures, this);
        body->invalidateMass();
    }
    body = owner;
    if (body) body->fixtures.push_back(this);
    // Makes `refresh` rebuild the shape, which also invalidates the new body's mass and reads
    // whether it detects collisions.
    shapeIsStale = true;
}

bool Fixture::staysOnBody(const Body& owner, const Transform& transform) const {
    return body == &owner && leaf && !shapeIsStale && offsetInBody == Vec3::zero && turnInBody == Quat::identity &&
           isSameScale(scale, transform.worldScale());
}

bool Fixture::ignores(const Fixture& other) const {
    // Only the shorter list is searched, so an ignored pair has to stand in both. Lists of equal
    // size do not swap, which ends the recursion.
    if (other.ignored.size() < ignored.size()) return other.ignores(*this);
    return std::ranges::any_of(ignored, [&](Ref<Collider> candidate) { return candidate == other.collider; });
}

bool Fixture::mayMeet(const Fixture& other) const {
    if (this == &other || (body && body == other.body) || meetsOnlyRays || other.meetsOnlyRays) return false;
    // Group 0 stands for no group, so two colliders without one may still meet.
    if (ignoreGroup != 0 && ignoreGroup == other.ignoreGroup) return false;
    if ((meetsOnlyMovers && !other.isMover()) || (other.meetsOnlyMovers && !isMover())) return false;
    if (!Simulation::get().layerMatrix[layer].contains(other.layer) || ignores(other)) return false;
    return !(body && other.body && body->isKeptFromColliding(*other.body));
}

const PhysicsMaterial& Fixture::material() const {
    // Handed out by reference, so it has to outlive the call.
    static const PhysicsMaterial standard;
    return collider.material ? *collider.material : standard;
}

}  // namespace engine::simulation
