/*
 * Runs one step of the simulation, from the state of the scene to moved transforms and raised
 * hooks. `step` syncs and sorts first, gathers joints and wheels as links for the solver, and only
 * then moves the bodies. The solver settles velocities. `advanceBodies` turns them into motion,
 * cut short for bodies that `safeFraction` finds would plunge into an obstacle. Hooks come last,
 * since they may run code that changes the scene while `stepping` refuses a nested step.
 */
#include "engine/Core/Log.h"
#include "engine/Physics/Private/Casts.h"
#include "engine/Physics/Private/ContactReports.h"
#include "engine/Physics/Private/Coupling.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Physics/Private/Wheel.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

/// A fast shape is stopped when it has sunk this far into an obstacle, so that the next step finds the contact.
constexpr float stoppingDepth = 0.01f;

/// Whether the fixture's bounds stay within its loose ones all the way through `motion`. Then every static fixture
/// that it may meet on the way is already paired with it. The margin covers the rounding of the way itself.
bool staysWithinLeaf(const Fixture& fixture, Vec3 motion) {
    Bounds way = grown(fixture.bounds, stoppingDepth);
    way.include(Bounds{way.center + motion, way.extents});
    return fixture.leaf->volume.Contain(toBullet(way));
}

/// Visits the static fixtures paired with `fixture` that its bounds may touch on their way, as the static tree would
/// find them.
template <class Visit>
void visitStaticPairsAlong(const Fixture& fixture, Vec3 direction, float maxDistance, const Visit& visit) {
    // A direction near zero on an axis gets a huge positive pace. Bounds that overlap on that axis
    // then set no limit, while separate ones give an entry far too late or an exit before the
    // start, and so miss.
    const auto inverse = [](float value) { return std::abs(value) > 1e-20f ? 1 / value : 1e20f; };
    const Vec3 pace{inverse(direction.x), inverse(direction.y), inverse(direction.z)};
    const Vec3 high = fixture.bounds.max(), low = fixture.bounds.min();
    for (const Pair* pair : fixture.pairs) {
        const Fixture& other = pair->other(fixture);
        if (other.role != Role::Static) continue;
        const btDbvtVolume& volume = other.leaf->volume;
        const Vec3 toLow = (fromBullet(volume.Mins()) - high) * pace, toHigh = (fromBullet(volume.Maxs()) - low) * pace;
        const Vec3 entries = minPerAxis(toLow, toHigh), exits = maxPerAxis(toLow, toHigh);
        // Distances along the way: a mover spanning 0 to 1 that heads for 3 to 4 enters at 2 and
        // leaves at 4. With a `maxDistance` of 1.5 it is passed over.
        if (std::max(std::max(entries.x, entries.y), std::max(entries.z, 0.0f)) <=
            std::min(std::min(exits.x, exits.y), std::min(exits.z, maxDistance)))
            visit(other);
    }
}

/// The part of the step that a fixture can travel before it would plunge into something, or through it.
float safeFraction(const Broadphase& broadphase, const Fixture& fixture, float seconds) {
    const Body& body = *fixture.body;
    const float thinness = fixture.shape.thinness();
    float length = body.velocity().length() * seconds;
    // Too short a way to pass through anything unnoticed, so the casts are spared.
    if (length <= std::max(thinness, stoppingDepth)) return 1;

    // Casting a slightly smaller shape puts the hit where the real one has already sunk in a
    // little. Thin shapes shrink by a quarter of their thinness at most, so that something is left
    // to cast.
    Shape shrunk = fixture.shape;
    shrunk.radius -= std::min(stoppingDepth, thinness / 4);
    float fraction = 1;
    const auto test = [&](const Fixture& other) {
        if (!fixture.mayMeet(other)) return;
        const Vec3 motion = (body.velocity() - (other.body ? other.body->velocity() : Vec3())) * seconds;
        const std::optional<ShapeHit> hit = castShapeAt(other.shape, shrunk, unit(motion), motion.length());
        // What it already overlaps does not hold it back, or a body in contact could not move
        // away.
        if (!hit || hit->overlapsAtStart) return;

        // The plunge is the way left after the hit, measured against the normal. With a thinness
        // of 0.5, a motion of 1 straight at a wall hit at 0.4 would plunge 0.6, over the limit of
        // 0.25, so the fraction becomes 0.4. A graze with only 0.1 of its motion into the wall
        // plunges 0.06 and goes on.
        const float arrival = hit->distance / motion.length();
        const float plunge = -dot(motion, hit->normal) * (1 - arrival);
        if (plunge > thinness / 2) fraction = std::min(fraction, arrival);
    };
    if (body.owner.collisionDetection == CollisionDetection::Continuous)
        broadphase.visitAlong(fixture.bounds, unit(body.velocity()), length, false, test);
    else if (staysWithinLeaf(fixture, body.velocity() * seconds))
        visitStaticPairsAlong(fixture, unit(body.velocity()), length, test);
    else
        broadphase.tree(Role::Static).visitAlong(fixture.bounds, unit(body.velocity()), length, test);
    return fraction;
}

// The fixture that must stop soonest decides for the whole body; a sleeping body gets 1.
float safeFraction(const Broadphase& broadphase, const Body& body, float seconds) {
    float fraction = 1;
    if (body.isAwake())
        for (const Fixture* fixture : body.fixtures)
            if (fixture->leaf && fixture->isDynamic() && !fixture->meetsOnlyRays)
                fraction = std::min(fraction, safeFraction(broadphase, *fixture, seconds));
    return fraction;
}

}  // namespace

void Simulation::step(float seconds) {
    if (stepping) return Log::error("physics cannot be stepped from one of its own hooks");
    stepping = true;

    sync();
    // After the sync, so that the moves it has just noted are dropped too.
    forgetMoved();
    sortDynamicBodies();
    startTravellers(seconds);
    for (Body* body : dynamicBodies) body->beginStep(seconds, gravity);
    gatherLinks(seconds);
    broadphase.updatePairs();
    solver.solve(dynamicBodies, links, seconds);

    ContactReports reports;
    reports.collect(broadphase);
    broadphase.dropExpiredPairs();
    // Held as references, since a hook raised by the reports may destroy a joint before its turn
    // to break.
    std::vector<Ref<Component>> overloaded;
    for (const Coupling* coupling : couplings)
        if (coupling->isOverloaded()) overloaded.emplace_back(coupling->joint);
    for (Wheel* wheel : wheels) wheel->finish(seconds);

    advanceBodies(seconds);
    for (Coupling* coupling : couplings) coupling->mendTear();
    solver.updateSleep(seconds);
    writeTransforms();

    reports.raise();
    breakOverloadedJoints(overloaded);
    stepping = false;
}

void Simulation::startTravellers(float seconds) {
    // Last step's travellers stop before the new ones set off, as a body given a target every step
    // is in both lists.
    for (const Ref<Rigidbody> rigidbody : arrived) {
        if (!rigidbody || Body::of(*rigidbody).isDynamic) continue;
        Body::of(*rigidbody).stop();
        Body::of(*rigidbody).rigid.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }

    arrived = std::exchange(travellers, {});
    std::erase_if(arrived, [](Ref<Rigidbody> rigidbody) {
        return !rigidbody || !Body::of(*rigidbody).active || Body::of(*rigidbody).isDynamic;
    });
    for (const Ref<Rigidbody> rigidbody : arrived) Body::of(*rigidbody).headForTarget(seconds);
}

void Simulation::gatherLinks(float seconds) {
    couplings.clear();
    links.clear();
    for (const Body* body : dynamicBodies) {
        for (Coupling* coupling : body->couplings) {
            // A coupling can be reached from both bodies, but must be prepared once. If its own
            // body is not dynamic, the other one brings it.
            if (coupling->own != body && coupling->own->isDynamic) continue;  // That body brings it.
            if (Link* link = coupling->prepare(seconds)) {
                couplings.push_back(coupling);
                links.push_back(link);
            }
        }
    }

    // Three passes, since wheels can share a body: clearing the count while counting would leave a
    // body with four wheels at 1, and `prepare` should find the full count.
    for (Wheel* wheel : wheels) {
        wheel->body = bodyAbove(wheel->collider.transform());
        if (wheel->body) wheel->body->wheelCount = 0;
    }
    for (const Wheel* wheel : wheels)
        if (wheel->body) ++wheel->body->wheelCount;
    for (Wheel* wheel : wheels)
        if (Link* link = wheel->prepare(seconds)) links.push_back(link);
}

void Simulation::advanceBodies(float seconds) {
    // Jointed bodies are held back together with their island, or the joints would be torn open.
    std::vector<float> fractions(dynamicBodies.size());
    std::vector<float> islandFractions(dynamicBodies.size(), 1);
    // Every fraction is found before any body moves, as an island's least is known only at the
    // end. If jointed bodies of one island get 1 and 0.3, both advance by 0.3; an unjointed body
    // there keeps its own fraction and does not lower theirs. The island tag must be a valid index
    // for every dynamic body.
    for (std::size_t index = 0; index < dynamicBodies.size(); ++index) {
        const Body& body = *dynamicBodies[index];
        fractions[index] = safeFraction(broadphase, body, seconds);
        float& shared = islandFractions[body.rigid.getIslandTag()];
        if (!body.couplings.empty()) shared = std::min(shared, fractions[index]);
    }
    for (std::size_t index = 0; index < dynamicBodies.size(); ++index) {
        Body& body = *dynamicBodies[index];
        body.advance(seconds *
                     (body.couplings.empty() ? fractions[index] : islandFractions[body.rigid.getIslandTag()]));
    }
}

void Simulation::writeTransforms() {
    // Not checked for null: `startTravellers` has filtered the list in this step, and the hooks
    // run later.
    for (const Ref<Rigidbody> rigidbody : arrived) Body::of(*rigidbody).arriveAtTarget();
    // A dynamic body below one that has just moved stays where the simulation has it.
    ParentPlacement parentPlacement;
    // Sorted order shows a parent before the bodies below it.
    for (Body* body : dynamicBodies)
        if (body->movedInLastStep || (body->depth > 0 && body->transformWasMoved())) body->show(1, &parentPlacement);
}

void Simulation::breakOverloadedJoints(const std::vector<Ref<Component>>& joints) {
    for (const Ref<Component> component : joints) {
        const Ref<Joint> joint = component.as<Joint>();
        // Gone already, perhaps by a hook of an earlier joint.
        if (!joint) continue;
        Hooks::jointBreak(joint->object(), joint->currentForce().length());
        destroyNow(joint);
    }
}

}  // namespace engine::simulation
