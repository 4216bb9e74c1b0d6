#include "engine/Physics/Private/Wheel.h"

#include "engine/Physics/Private/Casts.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

constexpr int springSlot = 0;
constexpr int bumpStopSlot = 1;
constexpr int forwardSlot = 2;
constexpr int sidewaysSlot = 3;

/// Slip is measured against at least this speed, or it would be endless at a standstill.
constexpr float slowestSlipSpeed = 2;
/// How much of the sideways grip is gone while the tyre gives all it has lengthwise.
constexpr float gripLostToTraction = 0.25f;
constexpr float bumpStopCorrection = 0.2f;
constexpr float fastestBumpStop = 1.5f;
constexpr float steepestGround = 0.3f;  ///< The cosine between the suspension and what it may stand on.
/// The least upward part of the normal of what a tyre may stand on, however the car is tilted: the side of a tree
/// or a wall is never ground, or a car that rears against one with its tail up drives its wheels on up it.
constexpr float steepestSlope = 0.5f;
constexpr float extensionThatWakes = 0.02f;
constexpr float fastestSpin = 600;

}  // namespace

float Wheel::radius() const {
    return std::max(0.01f, collider.radius * std::abs(collider.transform().worldScale().y));
}

float Wheel::inertia() const {
    return std::max(0.01f, collider.mass) * square(radius()) / 2;
}

Link* Wheel::prepare(float seconds) {
    if (!accepts(collider, "torque or angle",
                 std::isfinite(collider.motorTorque + collider.steerAngle) && !std::isnan(collider.brakeTorque)))
        collider.motorTorque = collider.steerAngle = collider.brakeTorque = 0;

    spin = (spin + collider.motorTorque / inertia() * seconds) / (1 + collider.rollingDrag / inertia() * seconds);
    const float extensionBefore = extension;
    contact.reset();
    if (body && body->isDynamic) findGround();
    if (body && (collider.motorTorque != 0 || std::abs(extension - extensionBefore) > extensionThatWakes)) body->wake();
    if (!contact) {
        link.reset();
        load = 0;
        return nullptr;
    }

    btRigidBody& own = body->solverBody();
    btRigidBody& ground = groundBody ? groundBody->solverBody() : Simulation::get().solver.ground;
    if (!link || &link->getRigidBodyA() != &own || &link->getRigidBodyB() != &ground)
        link = std::make_unique<Link>(own, ground);
    link->rows.clear();
    measureSlip();
    addSuspension(seconds);
    addTyre(seconds);
    return link.get();
}

void Wheel::findGround() {
    const Transform& transform = collider.transform();
    const Simulation& simulation = Simulation::get();
    const Vec3 up = transform.up();
    const float travel = std::max(0.001f, collider.suspensionDistance);
    // The ray starts at the top of the tyre, so that a hard landing cannot put its origin under the ground.
    const Vec3 origin = transform.pointToWorld(collider.center) + up * radius();
    const LayerMask layers = simulation.layerMatrix[collider.object().layer()];

    float reach = 2 * radius() + travel;
    const Fixture* ground = nullptr;
    ShapeHit nearest;
    simulation.broadphase.visitAlong({origin, {}}, -up, reach, false, [&](const Fixture& fixture) {
        if (fixture.body == body || fixture.meetsOnlyRays || !layers.contains(fixture.layer)) return;
        const std::optional<ShapeHit> hit = castRayAt(fixture.shape, origin, -up, reach);
        if (!hit || dot(hit->normal, up) < steepestGround || hit->normal.y < steepestSlope) return;
        if (ground && hit->distance == reach && ground->serial < fixture.serial) return;
        ground = &fixture;
        nearest = *hit;
        reach = hit->distance;
    });

    clearance = reach - 2 * radius();
    extension = clamp01(clearance / travel);
    if (!ground) return;

    groundBody = ground->body;
    const Vec3 axle = transform.rotation() * Quat::euler(0, collider.steerAngle, 0) * Vec3::right;
    const Vec3 forward = unit(cross(axle, nearest.normal));
    contact =
        WheelContact{ground->collider, nearest.point, nearest.normal, forward, cross(nearest.normal, forward), load};
}

void Wheel::measureSlip() {
    const Vec3 velocity = body->velocityBeforeStepAt(contact->point) -
                          (groundBody ? groundBody->velocityBeforeStepAt(contact->point) : Vec3());
    forwardSpeed = dot(velocity, contact->forward);
    contact->sidewaysSlip = dot(velocity, contact->sideways) / std::max(velocity.length(), slowestSlipSpeed);
}

Row Wheel::rowAlong(int slot, Vec3 direction, Vec3 point) const {
    const Vec3 groundCenter = groundBody ? groundBody->worldCenter() : Vec3();
    return {slot, direction, cross(point - body->worldCenter(), direction),
            cross(contact->point - groundCenter, direction)};
}

void Wheel::addSuspension(float seconds) {
    const float spring = std::max(1.0f, collider.spring);
    const float weight = body->owner.mass() * Simulation::get().gravity.length() / static_cast<float>(body->wheelCount);
    const float relaxed = collider.suspensionDistance * collider.restExtension + weight / spring;
    Row row = rowAlong(springSlot, contact->normal, contact->point);
    row.leastImpulse = 0;

    Row bumpStop = row;
    bumpStop.slot = bumpStopSlot;
    bumpStop.speed =
        clearance > 0 ? -clearance / seconds : std::min(-clearance * bumpStopCorrection / seconds, fastestBumpStop);

    row.makeSpring(std::max(clearance, 0.0f) - relaxed, spring, std::max(0.0f, collider.damper), seconds);
    link->add(row);
    link->add(bumpStop);
}

void Wheel::addTyre(float seconds) {
    const Vec3 point = contact->point + collider.transform().up() * collider.forceHeight;
    const float lastSlip = (spin - collider.motorTorque / inertia() * seconds) * radius() - forwardSpeed;
    contact->forwardSlip = clamp(lastSlip / std::max(std::abs(forwardSpeed), slowestSlipSpeed), -1, 1);
    const float traction = load * collider.forwardGrip.at(contact->forwardSlip) * seconds;

    Row forward = rowAlong(forwardSlot, contact->forward, point);
    if (collider.brakeTorque > 0) {
        // Holds the vehicle still, as far as the brake outweighs the wheel's spin and the tyre grips.
        const float excessSpin = (spin - forwardSpeed / radius()) * inertia() / radius();
        const float braking = collider.brakeTorque * seconds / radius();
        forward.leastImpulse = clamp(excessSpin - braking, -traction, traction);
        forward.mostImpulse = clamp(excessSpin + braking, -traction, traction);
    } else {
        forward.speed = spin * radius();
        forward.softness = square(radius()) / inertia();
        forward.limitImpulse(traction);
    }
    link->add(forward);

    const float tractionUsed = clamp01(std::abs(link->impulses[forwardSlot]) / traction);
    const float grip = load * collider.sidewaysGrip.at(contact->sidewaysSlip) *
                       (1 - gripLostToTraction * square(tractionUsed)) * seconds;
    if (grip <= 0) return;

    // A rolling tyre gives way in proportion to the force on it, until it has reached its peak slip.
    Row sideways = rowAlong(sidewaysSlot, contact->sideways, point);
    sideways.softness = collider.sidewaysGrip.peakSlip * std::abs(forwardSpeed) / grip;
    sideways.limitImpulse(grip);
    link->add(sideways);
}

void Wheel::finish(float seconds) {
    if (link && !body->isAwake()) {
        spin = 0;
        return;
    }
    if (link) {
        contact->load = load = (link->impulses[springSlot] + link->impulses[bumpStopSlot]) / seconds;
        spin -= link->impulses[forwardSlot] * radius() / inertia();
    }
    spin = moveTowards(spin, 0, std::max(0.0f, collider.brakeTorque) / inertia() * seconds);
    spin = std::isnan(spin) ? 0 : clamp(spin, -fastestSpin, fastestSpin);
    rolled = repeat(rolled + spin * seconds * radiansToDegrees, 360);
}

}  // namespace engine::simulation
