#include "engine/Physics/Private/Pair.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/ContactPoints.h"
#include "engine/Physics/Private/Solver.h"

namespace engine::simulation {
namespace {

constexpr float touchDistance = 0.005f;
constexpr float slidingSpeed = 0.1f;

/// Whether the bounds of `first`, grown by the contact margin, meet those of `second`. It is Bounds::intersects, to the
/// last bit, made on the three axes at once: every pair that moved asks it at every step.
bool areNear(const Bounds& first, const Bounds& second) {
    using Lanes = float __attribute__((vector_size(16)));
    const auto lanes = [](Vec3 vector) { return Lanes{vector.x, vector.y, vector.z, 0}; };
    const Lanes reach = lanes(first.extents) + contactMargin + lanes(second.extents);
    const Lanes center = lanes(first.center), point = lanes(second.center);
    const Lanes low = center - reach, high = center + reach;
    const Lanes raised = point > low ? point : low;
    const Lanes closest = raised < high ? raised : high;
    const Lanes squares = (closest - point) * (closest - point);
    return squares[0] + squares[1] + squares[2] < 1e-10f;
}

/// A point near one of the last step takes its place, and with it the impulse that the solver starts from. An anchored
/// point stays where it was while friction holds, and the solver pulls back whatever slid off it: that keeps a stack
/// of boxes from creeping apart.
void remember(btPersistentManifold& manifold, const Gap& gap, bool anchored) {
    const btVector3 onSecond = toBullet(gap.point), onFirst = toBullet(gap.point + gap.normal * gap.distance);
    btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(onFirst),
                          manifold.getBody1()->getWorldTransform().invXform(onSecond), toBullet(gap.normal),
                          gap.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = onSecond;
    if (anchored) point.m_contactPointFlags |= BT_CONTACT_FLAG_FRICTION_ANCHOR;
    if (const int known = manifold.getCacheEntry(point); known >= 0)
        manifold.replaceContactPoint(point, known);
    else
        manifold.addManifoldPoint(point);
}

}  // namespace

void Pair::testOverlap() {
    touching = first->bounds.intersects(second->bounds) && gapWithin(first->shape, second->shape, 0);
}

void Pair::updateContacts(Solver& solver, int step) {
    const bool isNear = areNear(first->bounds, second->bounds);
    if (!manifold && !isNear) {
        // Nothing to find, keep or wake. A kinematic body is still measured at the first test of a pair, so that the
        // centre it is given does not hang on when a shape first comes near it.
        if (second->body && second->body->massIsStale) second->body->solverBody();
        return;
    }

    const bool wasInContact = manifold != nullptr;
    const bool wasPushed = needsTest || (!second->isDynamic() && second->movedInStep == step);
    btRigidBody& firstBody = first->body->solverBody();
    btRigidBody& secondBody = second->body ? second->body->solverBody() : solver.ground;
    // Points on the ground body are kept in world space, so they do not follow a collider that is moved.
    if (manifold && wasPushed && !second->body) manifold->clearManifold();

    static std::vector<Gap> points;
    points.clear();
    if (isNear) findContactPoints(first->shape, second->shape, points);
    if (!manifold && !points.empty()) manifold = solver.addManifold(firstBody, secondBody);

    if (manifold) {
        const bool anchored = holdsByFriction();
        for (const Gap& point : points) remember(*manifold, point, anchored);
        manifold->refreshContactPoints(firstBody.getWorldTransform(), secondBody.getWorldTransform());
        if (manifold->getNumContacts() == 0) dropContacts(solver);
    }
    if (manifold) applyMaterials();
    if (wasPushed && (wasInContact || manifold)) wakeBodies();
}

bool Pair::holdsByFriction() const {
    // A round shape rolls, so its point of contact must move on.
    if (first->shape.kind == Shape::Kind::Round || second->shape.kind == Shape::Kind::Round) return false;
    const PhysicsMaterial& one = first->material();
    const PhysicsMaterial& another = second->material();
    return mixed(one.staticFriction, another.staticFriction, std::max(one.frictionMix, another.frictionMix)) > 0;
}

void Pair::applyMaterials() const {
    const PhysicsMaterial& one = first->material();
    const PhysicsMaterial& another = second->material();
    const MaterialMix frictionMix = std::max(one.frictionMix, another.frictionMix);
    const float sticking = mixed(one.staticFriction, another.staticFriction, frictionMix);
    const float sliding = slidingFrictionBetween(one, another);
    const float bounciness = bouncinessBetween(one, another);

    for (int index = 0; index < manifold->getNumContacts(); ++index) {
        btManifoldPoint& point = manifold->getContactPoint(index);
        point.m_combinedRestitution = bounciness;
        point.m_combinedFriction = std::max(0.0f, sticking);
        if (sticking == sliding) continue;

        const Vec3 place = fromBullet(point.m_positionWorldOnB);
        const Vec3 slip = first->body->velocityBeforeStepAt(place) -
                          (second->body ? second->body->velocityBeforeStepAt(place) : Vec3());
        if (slip.lengthSquared() > square(slidingSpeed)) point.m_combinedFriction = std::max(0.0f, sliding);
    }
}

void Pair::judgeTouch() {
    if (!manifold) touching = false;
    if (!manifold || touching) return;

    for (int index = 0; index < manifold->getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold->getContactPoint(index);
        touching = touching || point.getDistance() < touchDistance || point.getAppliedImpulse() > 0;
    }
}

void Pair::dropContacts(Solver& solver) {
    if (manifold) solver.removeManifold(std::exchange(manifold, nullptr));
}

void Pair::wakeBodies() const {
    for (const Fixture* fixture : {first, second})
        if (fixture->body) fixture->body->wake();
}

}  // namespace engine::simulation
