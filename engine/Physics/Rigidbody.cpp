/*
 * Keeps a body's settings in the component and its motion in a simulation `Body`. Setters store a
 * value and then mark the mass data stale, wake the body or move it; getters for centre of mass
 * and inertia go through `current`, which brings that data up to date first. Pushes are only added
 * to sums in the state, as forces or impulses, until a step uses them. Kinematic bodies ignore
 * velocities and pushes and get a target pose for the next step instead.
 */
#include "engine/Physics/Rigidbody.h"

#include "engine/Physics/Private/Casts.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

namespace {

// The floor for a stored mass, in kilograms: 0 and -5 are both kept as 0.0001.
constexpr float lightest = 1e-4f;

bool ignoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}
// Sudden modes go to the impulse sums as they are; the others go to the force sums, which still
// have to be multiplied by the length of the step.
bool isSudden(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

/// The body with its pose, centre of mass and inertia up to date.
Body& current(Body& body) {
    // An inactive body takes its pose from the transform here. `solverBody` is called for its
    // effect alone, and its result is dropped.
    Simulation::synced();
    if (!body.active) body.jumpToTransform();
    body.solverBody();
    return body;
}

}  // namespace

Rigidbody::Rigidbody() : state(std::make_unique<Body>(*this)) {}

// A body that was never active gets no `onDestroy`, and may still have joints connected to it.
Rigidbody::~Rigidbody() {
    state->releaseJoints();
}

void Rigidbody::onEnable() {
    Simulation::get().add(*state);
}

void Rigidbody::onDisable() {
    if (state->active) Simulation::get().remove(*state);
}

void Rigidbody::onDestroy() {
    // The destructor releases the joints again, so a second release has to do nothing.
    state->releaseJoints();
}

void Rigidbody::setMass(float mass) {
    if (!accepts(*this, "mass", std::isfinite(mass))) return;
    if (std::exchange(kilograms, std::max(mass, lightest)) != kilograms) state->invalidateMass();
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (std::exchange(falling, useGravity) != useGravity) state->wake();
}

void Rigidbody::setKinematic(bool kinematic) {
    // The exchange comes first, so an inactive body still remembers the new setting even though
    // nothing else happens to it.
    if (std::exchange(driven, kinematic) == kinematic || !state->active) return;
    state->jumpToTransform();
    state->setDynamic(!kinematic);
}

void Rigidbody::setFrozen(FrozenAxes axes) {
    // The locks are part of the mass data, so a change makes that data stale.
    if (std::exchange(locks, axes) != axes) state->invalidateMass();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // Position locks stay as they are, but all three rotation locks are overwritten: a body locked
    // only around X loses that lock on `false`.
    setFrozen({locks.positionX, locks.positionY, locks.positionZ, freeze, freeze, freeze});
}

void Rigidbody::setDetectCollisions(bool detect) {
    if (std::exchange(tangible, detect) == detect) return;
    for (Fixture* fixture : state->fixtures) Simulation::get().invalidate(*fixture);
}

Vec3 Rigidbody::centerOfMass() const {
    return current(*state).center;
}

void Rigidbody::setCenterOfMass(Vec3 center) {
    // An unset centre equals no value, so setting even the one that followed from the colliders
    // pins it until it is reset.
    if (givenCenter == center || !accepts(*this, "centre of mass", center.isFinite())) return;
    givenCenter = center;
    state->invalidateMass();
}

void Rigidbody::resetCenterOfMass() {
    givenCenter.reset();
    state->invalidateMass();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    return current(*state).worldCenter();
}

Vec3 Rigidbody::inertia() const {
    return current(*state).inertia;
}

void Rigidbody::setInertia(Vec3 inertia) {
    if (!accepts(*this, "moment of inertia", inertia.isFinite())) return;
    // Signs are dropped: (-1, 2, 3) is kept as (1, 2, 3).
    givenInertia = absPerAxis(inertia);
    state->invalidateMass();
}

void Rigidbody::resetInertia() {
    givenInertia.reset();
    state->invalidateMass();
}

Vec3 Rigidbody::velocity() const {
    return state->velocity();
}

void Rigidbody::setVelocity(Vec3 velocity) {
    // The value is checked before the kinematic test, so a bad one is reported even where it would
    // be ignored.
    if (!accepts(*this, "velocity", velocity.isFinite()) || driven) return;
    state->rigid.setLinearVelocity(toBullet(velocity));
    // Writing zero does not wake the body, so code that does so every frame lets it sleep.
    if (velocity != Vec3::zero) state->wake();
}

Vec3 Rigidbody::angularVelocity() const {
    return state->angularVelocity();
}

void Rigidbody::setAngularVelocity(Vec3 velocity) {
    if (!accepts(*this, "velocity", velocity.isFinite()) || driven) return;
    state->rigid.setAngularVelocity(toBullet(velocity));
    if (velocity != Vec3::zero) state->wake();
}

Vec3 Rigidbody::velocityAt(Vec3 point) const {
    // The turning adds its share by lever arm: at (0, 2, 0) radians a second, a point 3 m along X
    // from the centre of mass gains (0, 0, -6).
    return velocity() + cross(angularVelocity(), point - worldCenterOfMass());
}

Vec3 Rigidbody::position() const {
    // While the transform still holds what the simulation last showed, the simulation's own
    // position is the one to trust. A transform written since then differs from it and wins.
    return state->isDynamic && transform().position() == state->shownPosition ? state->position
                                                                              : transform().position();
}

void Rigidbody::setPosition(Vec3 position) {
    // Passes on `rotation()` instead of the transform's value, or moving an interpolated body
    // would also turn it back to the rotation shown.
    transform().setPose(position, rotation());
    if (state->active) state->jumpToTransform();
}

Quat Rigidbody::rotation() const {
    return state->isDynamic && interpolate && transform().rotation() == state->shownRotation ? state->rotation
                                                                                             : transform().rotation();
}

void Rigidbody::setRotation(Quat rotation) {
    transform().setPose(position(), rotation);
    if (state->active) state->jumpToTransform();
}

void Rigidbody::moveTo(Vec3 position) {
    if (!accepts(*this, "pose", position.isFinite())) return;
    if (!driven || !state->active) return setPosition(position);

    // Only the first target registers the body, so `moveTo` followed by `turnTo` adds it once. The
    // test has to come before the target is stored.
    if (!state->targetPosition && !state->targetRotation) Simulation::get().addTraveller(*state);
    state->targetPosition = position;
}

void Rigidbody::turnTo(Quat rotation) {
    if (!accepts(*this, "pose", rotation.isFinite())) return;
    if (!driven || !state->active) return setRotation(rotation);

    if (!state->targetPosition && !state->targetRotation) Simulation::get().addTraveller(*state);
    state->targetRotation = rotation.normalized();
}

bool Rigidbody::takesPush() const {
    // The event goes first because a listener may change `isDynamic`, which is read afterwards.
    // One `addForceAt` can raise it up to three times: itself, then through `addForce` and
    // `addTorque`.
    aboutToBePushed();
    return state->isDynamic;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
    // A zero force ends here, before listeners are called or the body is woken. Modes that ignore
    // mass are turned into forces by multiplying: an acceleration of 10 on 2 kg is stored as 20 N.
    if (!accepts(*this, "force", force.isFinite()) || force == Vec3::zero || !takesPush()) return;
    (isSudden(mode) ? state->impulse : state->force) += ignoresMass(mode) ? force * kilograms : force;
    state->wake();
}

void Rigidbody::addLocalForce(Vec3 force, ForceMode mode) {
    addForce(rotation() * force, mode);
}

void Rigidbody::addForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    if (!accepts(*this, "force", force.isFinite() && point.isFinite()) || force == Vec3::zero || !takesPush()) return;
    addForce(force, mode);
    // The mass is already multiplied in, so the torque goes on as a plain force or impulse; the
    // original mode would apply the inertia as well. A velocity change of 3 on 2 kg with a lever
    // of 0.5 m gives 3 N m s.
    const Vec3 torque = cross(point - worldCenterOfMass(), ignoresMass(mode) ? force * kilograms : force);
    addTorque(torque, isSudden(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
    if (!accepts(*this, "torque", torque.isFinite()) || torque == Vec3::zero || !takesPush()) return;
    // Inertia is given around the object's axes, so the torque is turned into them, scaled and
    // turned back. Unrotated, with inertia (1, 2, 3), an acceleration of (0, 4, 0) becomes (0, 8,
    // 0).
    if (ignoresMass(mode)) torque = rotation() * (inertia() * (rotation().inverse() * torque));
    (isSudden(mode) ? state->angularImpulse : state->torque) += torque;
    state->wake();
}

void Rigidbody::addLocalTorque(Vec3 torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addExplosionForce(float force, Vec3 center, float radius, float upwardModifier, ForceMode mode) {
    // One infinite or NaN term spoils the sum, so a single test covers all three numbers.
    if (!accepts(*this, "force", std::isfinite(force + radius + upwardModifier) && center.isFinite())) return;

    const Vec3 nearest = closestPointOnBounds(center);
    // Fades linearly from the nearest point of the bounds: 1 m away with a radius of 4 leaves
    // 0.75, and 4 m or more leaves no push.
    const float strength = radius > 0 ? 1 - distance(nearest, center) / radius : 1;
    if (strength <= 0) return;

    // Pushing halfway between the near side and the centre of mass makes things tumble without whirling.
    const Vec3 middle = worldCenterOfMass();
    // This is zero when the blast sits exactly on the centre of mass and nothing shifts it; the
    // push then goes straight up.
    const Vec3 away = (middle - center + Vec3::up * upwardModifier).normalized();
    addForceAt((away == Vec3::zero ? Vec3::up : away) * (force * strength), lerp(nearest, middle, 0.5f), mode);
}

Vec3 Rigidbody::pendingImpulse(float step) const {
    // With 10 N and 1 N s added, a step of 0.02 s gives 1.2 N s.
    return state->impulse + state->force * step;
}

bool Rigidbody::isSleeping() const {
    return !state->isAwake();
}

void Rigidbody::sleep() {
    if (!current(*state).isDynamic) return;
    state->stop();
    // Bullet's plain setter leaves some activation states alone; the forced one overrides them.
    state->rigid.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    state->wake();
}

List<Ref<Collider>> Rigidbody::colliders() const {
    Simulation::synced();
    List<Ref<Collider>> own;
    for (const Fixture* fixture : state->fixtures) own.add(fixture->collider);
    // Sorted so that the order of the fixtures does not show in the result.
    std::sort(own.begin(), own.end());
    return own;
}

Vec3 Rigidbody::closestPointOnBounds(Vec3 point) const {
    std::optional<Bounds> all;
    for (const Fixture* fixture : current(*state).fixtures) {
        if (!fixture->leaf || fixture->role == Role::Trigger) continue;
        // Starts from the first fixture's box, since an empty box at the origin would be included
        // too.
        if (!all) all = fixture->bounds;
        all->include(fixture->bounds);
    }
    // `current` has already run for the loop, even if it had no fixtures, so this centre is up to
    // date.
    return all ? all->closestPoint(point) : state->worldCenter();
}

std::optional<RayHit> Rigidbody::sweep(Vec3 direction, float maxDistance) const {
    // An infinite distance is allowed and is the default; only NaN is refused.
    if (!accepts(*this, "query", direction.isFinite() && !std::isnan(maxDistance))) return {};
    direction = unit(direction);
    if (direction == Vec3::zero) return {};

    std::optional<RayHit> nearest;
    for (const Fixture* own : current(*state).fixtures) {
        if (!own->leaf || own->role == Role::Trigger) continue;
        Simulation::get().broadphase.visitAlong(own->bounds, direction, maxDistance, false, [&](const Fixture& other) {
            if (!own->mayMeet(other)) return;
            const std::optional<ShapeHit> hit = castShapeAt(other.shape, own->shape, direction, maxDistance);
            // What the body already overlaps does not count as met by moving.
            if (!hit || hit->overlapsAtStart) return;
            // Every hit shortens `maxDistance` for the remaining fixtures, so a later hit is
            // nearer or level. On a tie the lower id stays, which keeps the result independent of
            // the visiting order.
            if (nearest && hit->distance == maxDistance && nearest->collider->instanceId() < other.serial) return;
            nearest = RayHit{other.collider, hit->point, hit->normal, hit->distance, hit->triangle};
            maxDistance = hit->distance;
        });
    }
    return nearest;
}

}  // namespace engine
