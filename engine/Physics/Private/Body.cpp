/*
 * Keeps a body's pose, mass and motion in agreement between its scene transform and a Bullet rigid
 * body. Position and rotation describe the object's origin, while Bullet works at the centre of
 * mass; solverBody converts between them and refreshes whatever is marked stale. In a step,
 * beginStep turns gathered pushes into velocities and advance moves the body by what the
 * velocities have become, while headForTarget and arriveAtTarget carry a body to a set pose. show
 * then blends the last two poses into the transform and remembers the result, so that later writes
 * by others can be told apart.
 */
#include "engine/Physics/Private/Body.h"

#include "engine/Physics/Private/Coupling.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

constexpr float topSpeed = 1000;
// Bullet takes an inertia of 0 as an axis that cannot turn, so a tiny body needs this floor to
// spin at all.
constexpr float smallestInertiaPerKilogram = 1e-4f;

/// Below both of these for a while, a body falls asleep. Limbs are never quite as still as a single body.
struct SleepSpeeds {
    float linear;
    float angular;
};
constexpr SleepSpeeds looseSleepSpeeds{0.06f, 0.15f};
constexpr SleepSpeeds jointedSleepSpeeds{0.12f, 0.6f};

// Leaves room for rounding. A quaternion and its negative are the same turn but count as different
// here.
bool isSame(Quat first, Quat second) {
    return square(first.x - second.x) + square(first.y - second.y) + square(first.z - second.z) +
               square(first.w - second.w) <
           1e-13f;
}

// The arguments say which axes are frozen; the result is a factor that is 0 on those and 1 on the
// others.
Vec3 freeAxes(bool x, bool y, bool z) {
    return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f};
}

// A vector that is not finite becomes zero, which keeps it out of the solver.
Vec3 limited(Vec3 vector, float most) {
    return vector.isFinite() ? vector.clampedLength(most) : Vec3::zero;
}

}  // namespace

btRigidBody makeImmovableBody() {
    btRigidBody body(0, nullptr, nullptr);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.forceActivationState(ISLAND_SLEEPING);
    return body;
}

bool Body::transformWasMoved() const {
    return owner.transform().position() != shownPosition || !isSame(owner.transform().rotation(), shownRotation);
}

void Body::followTransform(const Transform& transform) {
    // Only a dynamic body is shown between two steps, and each step takes its previous pose afresh. Leaving that of
    // a kinematic one alone spares a second line of every animated part.
    const bool moved = transform.position() != shownPosition;
    const bool turned = !isSame(transform.rotation(), shownRotation);
    // Position and rotation are taken separately: the transform may show a blended pose, and
    // writing one of them must not replace the simulated value of the other.
    if (moved) {
        position = shownPosition = transform.position();
        if (isDynamic) previousPosition = position;
    }
    if (turned) {
        rotation = shownRotation = transform.rotation();
        if (isDynamic) previousRotation = rotation;
    }
    if (moved || turned) poseWasWritten();
}

void Body::jumpToTransform() {
    // The previous pose jumps too, or show would draw the body sliding over from its old place.
    position = previousPosition = shownPosition = owner.transform().position();
    rotation = previousRotation = shownRotation = owner.transform().rotation();
    poseWasWritten();
}

void Body::poseWasWritten() {
    solverPoseIsStale = true;
    if (!isDynamic) return;

    wake();
    for (Fixture* fixture : fixtures)
        if (fixture->leaf) fixture->place();
}

void Body::show(float fraction, ParentPlacement* parentPlacement) {
    Transform& transform = owner.transform();
    // At a fraction of 0.25, a step from x = 0 to x = 4 is shown at 1. From 1 on the pose is used
    // as it is.
    const Vec3 shownAt = fraction < 1 ? lerp(previousPosition, position, fraction) : position;
    const Quat shownTurn = fraction < 1 ? lerp(previousRotation, rotation, fraction) : rotation;
    const Transform* parent = transform.parentView();
    if (!parent || !parentPlacement) {
        transform.setPose(shownAt, shownTurn);
    } else {
        // The parent's inverse is shared among its children.
        if (parentPlacement->parent != parent || parentPlacement->poseVersion != parent->poseVersion())
            *parentPlacement = {parent, parent->poseVersion(), parent->localToWorld().inverse()};
        transform.setPoseBelow(parentPlacement->inverse, shownAt, shownTurn);
    }
    // Read back instead of copied from above, because the way through the parent may round, and
    // transformWasMoved compares positions exactly.
    shownPosition = transform.position();
    shownRotation = transform.rotation();
}

btRigidBody& Body::solverBody() {
    // Mass comes before pose: measuring may shift the centre, and Bullet's transform is placed at
    // that centre.
    if (massIsStale) {
        measureMass();
        applyMass();
        massIsStale = false;
        solverPoseIsStale = true;
    }
    if (solverPoseIsStale) {
        rigid.setWorldTransform(toBullet(worldCenter(), rotation));
        rigid.updateInertiaTensor();
        solverPoseIsStale = false;
    }
    return rigid;
}

void Body::measureMass() {
    float volume = 0;
    Vec3 mean, meanSquare;
    for (const Fixture* fixture : fixtures) {
        if (fixture->role == Role::Trigger || fixture->meetsOnlyMovers || fixture->meetsOnlyRays ||
            fixture->shape.kind == Shape::Kind::Empty)
            continue;
        // A dynamic body places its local shapes by their offsets; any other takes the world shape
        // back through the inverse of its pose.
        const MassSpread part =
            massSpread(isDynamic ? fixture->localShape.placed(fixture->offsetInBody, fixture->turnInBody)
                                 : fixture->shape.placed(rotation.inverse() * -position, rotation.inverse()));
        volume += part.volume;
        mean += part.center * part.volume;
        // Sums the mean square along each axis, weighted by volume, to get the spread of the
        // whole. Two equal parts at x = -1 and 1 with a variance of 0.1 each give a mean of 0 and
        // a variance of 1.1.
        meanSquare += (part.center * part.center + part.variance) * part.volume;
    }

    Vec3 variance = Vec3::one / 2;  // Without colliders: 1 kg m² for each kilogram.
    if (volume > 0) {
        mean /= volume;
        variance = meanSquare / volume - mean * mean;
    }
    // The inertia around an axis comes from the spread along the other two.
    Vec3 perKilogram{variance.y + variance.z, variance.x + variance.z, variance.x + variance.y};
    // A slender limb spins so easily around its length that joints could not hold it.
    if (!couplings.empty())
        perKilogram =
            maxPerAxis(perKilogram, Vec3::one * (std::max({perKilogram.x, perKilogram.y, perKilogram.z}) / 2));

    const Vec3 previousCenter = std::exchange(center, owner.givenCenter.value_or(mean));
    inertia =
        owner.givenInertia.value_or(maxPerAxis(perKilogram, Vec3::one * smallestInertiaPerKilogram) * owner.mass());
    if (center == previousCenter) return;
    for (Fixture* fixture : fixtures) Simulation::get().broadphase.forgetContacts(*fixture);
}

void Body::applyMass() {
    const FrozenAxes frozen = owner.frozen();
    const Vec3 turning = freeAxes(frozen.rotationX, frozen.rotationY, frozen.rotationZ);
    // Frozen rotations get an inertia of 0, which Bullet reads as unable to turn. Frozen positions
    // go through the linear factor instead.
    rigid.setMassProps(isDynamic ? owner.mass() : 0, toBullet(isDynamic ? inertia * turning : Vec3::zero));
    rigid.setLinearFactor(toBullet(freeAxes(frozen.positionX, frozen.positionY, frozen.positionZ)));

    const SleepSpeeds speeds = couplings.empty() ? looseSleepSpeeds : jointedSleepSpeeds;
    rigid.setSleepingThresholds(speeds.linear, speeds.angular);
}

void Body::setDynamic(bool dynamic) {
    if (dynamic == isDynamic) return;

    // Set before the calls below, since wake, which invalidateMass ends with, reads it.
    isDynamic = dynamic;
    if (!dynamic) stop();
    targetPosition.reset();
    targetRotation.reset();
    movedInLastStep = false;
    rigid.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_STATIC_OBJECT);
    rigid.forceActivationState(dynamic ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setIslandTag(-1);
    rigid.setCompanionId(-1);
    invalidateMass();
    Simulation::get().dynamicsChanged(*this);
}

void Body::invalidateMass() {
    massIsStale = true;
    wake();
}

void Body::wake() {
    if (isDynamic) rigid.activate(true);
}

// Clears the gathered forces and impulses too, or the next beginStep would set the body moving
// again.
void Body::stop() {
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    force = torque = impulse = angularImpulse = velocityBefore = spinBefore = {};
}

// The loop ends only because detach takes the coupling out of this list.
void Body::releaseJoints() {
    while (!couplings.empty()) couplings.back()->detach();
}

// One joint that forbids collision is enough, even if another between the same bodies allows it.
bool Body::isKeptFromColliding(const Body& other) const {
    return std::ranges::any_of(couplings, [&](const Coupling* coupling) {
        return (coupling->own == &other || coupling->connected == &other) && !coupling->joint.bodiesCollide();
    });
}

void Body::beginStep(float seconds, Vec3 gravity) {
    // Mass and world inertia must be fresh before the pushes below are divided by them.
    solverBody();
    rigid.clearForces();
    if (!rigid.isActive()) {
        velocityBefore = spinBefore = {};
        return;
    }

    // An impulse counts whole, a force by its time: 10 N s and 100 N over 0.02 s give 4 kg a gain
    // of 3 m/s.
    const Vec3 pushed = velocity() + (impulse + force * seconds) * rigid.getInvMass();
    // Dividing for drag can slow the body but never reverse it, however large the drag: 5 over
    // 0.02 s divides by 1.1.
    velocityBefore =
        limited(pushed, topSpeed) * fromBullet(rigid.getLinearFactor()) / (1 + std::max(0.0f, owner.drag) * seconds);

    Vec3 spin =
        angularVelocity() + fromBullet(rigid.getInvInertiaTensorWorld() * toBullet(angularImpulse + torque * seconds));
    // The spin is turned into the body's own axes, where rotations are frozen, and back.
    if (const FrozenAxes frozen = owner.frozen(); frozen != FrozenAxes::none)
        spin = rotation * (rotation.inverse() * spin * freeAxes(frozen.rotationX, frozen.rotationY, frozen.rotationZ));
    spinBefore = limited(spin, owner.maxAngularSpeed) / (1 + std::max(0.0f, owner.angularDrag) * seconds);

    rigid.setLinearVelocity(toBullet(velocityBefore));
    rigid.setAngularVelocity(toBullet(spinBefore));
    if (owner.usesGravity()) rigid.applyCentralForce(toBullet(gravity * owner.mass()));
    force = torque = impulse = angularImpulse = {};
}

void Body::advance(float seconds) {
    // Recorded for a sleeping body as well, so that show blends between two equal poses and it
    // stays still.
    previousPosition = position;
    previousRotation = rotation;
    movedInLastStep = rigid.isActive();
    if (!movedInLastStep) return;

    btTransform next;
    rigid.predictIntegratedTransform(seconds, next);
    const Quat nextRotation = fromBullet(next.getRotation());
    const Vec3 nextCenter = fromBullet(next.getOrigin());
    // On a result that is not finite, the last good pose is kept and the stale mark makes Bullet
    // take it again.
    if (!accepts(owner, "motion", nextCenter.isFinite() && nextRotation.isFinite() && angularVelocity().isFinite())) {
        stop();
        solverPoseIsStale = true;
        return;
    }
    rigid.setCenterOfMassTransform(next);
    rotation = nextRotation;
    // Needs the new rotation, as the centre's offset from the origin turns with the body.
    position = nextCenter - rotation * center;
}

void Body::headForTarget(float seconds) {
    solverBody();
    const Quat nextRotation = targetRotation.value_or(rotation);
    const Quat turn = nextRotation * rotation.inverse();
    velocityBefore = (targetPosition.value_or(position) + nextRotation * center - worldCenter()) / seconds;
    // Twice the vector part approximates the angle for small turns: 0.1 rad in 0.02 s gives about
    // 5 rad/s. The sign of w picks the shorter way round.
    spinBefore = Vec3{turn.x, turn.y, turn.z} * (2 * sign(turn.w) / seconds);

    // Only a body that Bullet knows to be kinematic lends its velocity to the solver, which files it under this index.
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setWorldArrayIndex(static_cast<int>(owner.id().slot));
    rigid.setLinearVelocity(toBullet(velocityBefore));
    rigid.setAngularVelocity(toBullet(spinBefore));
    for (Fixture* fixture : fixtures)
        if (fixture->leaf) fixture->place();
}

void Body::arriveAtTarget() {
    // Writes the target itself, not the velocity times the step, so rounding does not build up.
    owner.transform().setPose(targetPosition.value_or(position), targetRotation.value_or(rotation));
    targetPosition.reset();
    targetRotation.reset();
    solverPoseIsStale = true;
}

}  // namespace engine::simulation
