#include "engine/Physics/Private/Simulation.h"

#include "engine/Core/StateReset.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Private/Coupling.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/TransformWatch.h"

namespace engine::simulation {
namespace {

TransformWatch watch;
const StateReset resetSimulation(Simulation::reset);

const FrameStage stepStage(FramePhase::Simulation, [] {
    if (Simulation::get().automatic) Simulation::get().step(Time::delta());
});
// The physics hooks see the true poses, and the rest of the frame the interpolated ones.
const FrameStage restoreStage(
    FramePhase::Pointer, [] { Simulation::get().showInterpolated(1); }, 1000);
const FrameStage interpolateStage(FramePhase::AfterPhysics,
                                  [] { Simulation::get().showInterpolated(Time::physicsStepFraction()); });

int depthOf(const Transform& transform) {
    int depth = 0;
    for (Ref<Transform> above = transform.parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

Simulation::Simulation() {
    layerMatrix.fill(LayerMask::all);
}

Simulation* Simulation::create() {
    return current = new Simulation;
}

void Simulation::reset() {
    delete std::exchange(current, nullptr);
}

Simulation& Simulation::synced() {
    Simulation& simulation = get();
    if (watch.hasChanges() || !simulation.staleColliders.empty()) simulation.sync();
    return simulation;
}

Simulation::Node& Simulation::nodeOf(const Transform& transform) {
    const std::size_t slot = transform.id().slot;
    if (slot >= nodes.size()) nodes.resize(2 * slot + 1);
    return nodes[slot];
}

void Simulation::release(Transform& transform) {
    const Node& node = nodeOf(transform);
    if (!node.body && !node.fixtures) watch.remove(transform);
}

void Simulation::add(Fixture& fixture) {
    Transform& transform = fixture.collider.transform();
    fixture.active = true;
    ++fixture.activation;
    fixture.nextOnObject = std::exchange(nodeOf(transform).fixtures, &fixture);
    watch.add(transform);
    invalidate(fixture);
}

void Simulation::remove(Fixture& fixture) {
    Transform& transform = fixture.collider.transform();
    fixture.active = false;
    broadphase.remove(fixture);
    fixture.attachTo(nullptr);

    Fixture** link = &nodeOf(transform).fixtures;
    while (*link != &fixture) link = &(*link)->nextOnObject;
    *link = fixture.nextOnObject;
    release(transform);
}

void Simulation::invalidate(Fixture& fixture) {
    fixture.shapeIsStale = true;
    if (fixture.active && !std::exchange(fixture.queuedForRefresh, true)) staleColliders.emplace_back(fixture.collider);
}

void Simulation::invalidateBelow(const Transform& transform) {
    for (Fixture* fixture = nodeOf(transform).fixtures; fixture; fixture = fixture->nextOnObject) invalidate(*fixture);
    for (const Transform* child : transform.childrenView())
        if (!nodeOf(*child).body) invalidateBelow(*child);
}

void Simulation::add(Body& body) {
    Transform& transform = body.owner.transform();
    if (nodeOf(transform).body) throw Error("an object can have only one Rigidbody");

    nodeOf(transform).body = &body;
    body.active = true;
    watch.add(transform);
    body.jumpToTransform();
    body.setDynamic(!body.owner.isKinematic());
    invalidateBelow(transform);
}

void Simulation::remove(Body& body) {
    body.active = false;
    body.setDynamic(false);
    while (!body.fixtures.empty()) {
        invalidate(*body.fixtures.back());
        body.fixtures.back()->attachTo(nullptr);
    }
    nodeOf(body.owner.transform()).body = nullptr;
    release(body.owner.transform());
}

void Simulation::dynamicsChanged(Body& body) {
    if (body.isDynamic) {
        body.depth = depthOf(body.owner.transform());  // So that following its transform does not take it as moved.
        dynamicBodies.push_back(&body);
    } else if (const auto place = std::ranges::find(dynamicBodies, &body); place != dynamicBodies.end()) {
        if (static_cast<std::size_t>(place - dynamicBodies.begin()) < sortedDynamicBodies) --sortedDynamicBodies;
        dynamicBodies.erase(place);
    }
    for (Fixture* fixture : body.fixtures) invalidate(*fixture);
    for (const Coupling* coupling : body.couplings) coupling->wakeBodies();
}

Body* Simulation::bodyAbove(const Transform& transform) const {
    for (const Transform* link = &transform; link; link = link->parent().get())
        if (link->id().slot < nodes.size() && nodes[link->id().slot].body) return nodes[link->id().slot].body;
    return nullptr;
}

void Simulation::layerMatrixChanged() {
    // Every pair has a dynamic fixture or a trigger in it. Pairs are tested and reported in the order they are found,
    // so the fixtures seek theirs in the order they were made, not in that of the trees, whose shape is no order.
    const btDbvtVolume everywhere = btDbvtVolume::FromCR({0, 0, 0}, BT_LARGE_FLOAT);
    std::vector<Fixture*> seeking;
    for (const Role role : {Role::Dynamic, Role::Trigger}) {
        seeking.clear();
        broadphase.tree(role).visitWithin(everywhere, [&](Fixture& fixture) { seeking.push_back(&fixture); });
        std::ranges::sort(seeking, {}, &Fixture::serial);
        for (Fixture* fixture : seeking) broadphase.reconsider(*fixture);
    }
}

void Simulation::wakeAll() {
    for (Body* body : dynamicBodies) body->wake();
}

void Simulation::sync() {
    // Layers seldom change, and reading the layer of every object that moved would take a trip to memory for each.
    const bool layersChanged = std::exchange(layersSeen, SceneObject::layerVersion()) != SceneObject::layerVersion();
    const bool structureHeld =
        std::exchange(structureSeen, SceneObject::structureVersion()) == SceneObject::structureVersion();
    watch.drain([&](Transform& transform) { follow(transform, layersChanged, structureHeld); });
    for (const Ref<Collider> collider : std::exchange(staleColliders, {})) {
        if (!collider) continue;
        Fixture& fixture = Fixture::of(*collider);
        fixture.queuedForRefresh = false;
        if (fixture.active && fixture.shapeIsStale) fixture.refresh(bodyAbove(collider->transform()), layersChanged);
    }
    broadphase.tidy();
}

void Simulation::follow(Transform& transform, bool layersChanged, bool structureHeld) {
    const Node node = nodeOf(transform);
    if (node.body) {
        node.body->followTransform(transform);
        if (node.body->isDynamic && !depthsHold() && node.body->depth != depthOf(transform))
            dynamicBodiesAreSorted = false;
    }
    if (!node.fixtures) return;

    // Without a new parent anywhere, the body above can only have changed by a body coming or going, which leaves
    // the fixtures below it stale. Fixtures of one object share the body above.
    Body* body = node.body;
    if (!body) body = structureHeld && !node.fixtures->shapeIsStale ? node.fixtures->body : bodyAbove(transform);
    for (Fixture* fixture = node.fixtures; fixture; fixture = fixture->nextOnObject) {
        fixture->refresh(body, layersChanged);
        noteMoved(*fixture, node.body != nullptr);
    }
}

void Simulation::noteMoved(Fixture& fixture, bool bodyIsOnItsObject) {
    if (fixture.isNotedAsMoved || fixture.isDynamic() || fixture.role == Role::Trigger) return;

    const auto listens = [](const Component& part) { return part.object().listensTo(hookSet(Hook::CollisionEnter)); };
    if (!listens(fixture.collider) && !(fixture.body && !bodyIsOnItsObject && listens(fixture.body->owner))) return;
    fixture.isNotedAsMoved = true;
    movedListeners.emplace_back(fixture.collider);
}

void Simulation::forgetMoved() {
    for (const Ref<Collider> collider : movedListeners)
        if (collider) Fixture::of(*collider).isNotedAsMoved = false;
    movedListeners.clear();
}

void Simulation::collidersSeekingContact(List<Ref<Collider>>& seeking) const {
    seeking.clear();
    for (const Ref<Collider> collider : movedListeners)
        if (collider && Fixture::of(*collider).leaf) seeking.add(collider);
    for (const Body* body : dynamicBodies)
        if (body->isAwake())
            for (const Fixture* fixture : body->fixtures)
                if (fixture->leaf && fixture->isDynamic()) seeking.add(fixture->collider);
}

bool Simulation::depthsHold() const {
    return depthsHoldAsOf == SceneObject::structureVersion();
}

/// Orders by depth, then by instance id. The bodies that became dynamic since the last sort are sorted on their own
/// and merged in, unless a depth has changed. Every depth is taken afresh once a parent has changed anywhere, as one
/// above a body may have changed unseen.
void Simulation::sortDynamicBodies() {
    const auto arrivals = dynamicBodies.begin() + static_cast<std::ptrdiff_t>(sortedDynamicBodies);
    if (dynamicBodiesAreSorted && arrivals == dynamicBodies.end()) return;

    bool depthsHeld = dynamicBodiesAreSorted;
    if (!depthsHold()) {
        for (auto place = dynamicBodies.begin(); place != dynamicBodies.end(); ++place) {
            Body& body = **place;
            const int depth = depthOf(body.owner.transform());
            if (place < arrivals && depth != body.depth) depthsHeld = false;
            body.depth = depth;
        }
        depthsHoldAsOf = SceneObject::structureVersion();
    }

    const auto order = [](const Body* body) { return std::pair(body->depth, body->instanceId); };
    if (depthsHeld) {
        std::ranges::sort(arrivals, dynamicBodies.end(), {}, order);
        std::ranges::inplace_merge(dynamicBodies, arrivals, {}, order);
    } else {
        std::ranges::sort(dynamicBodies, {}, order);
    }
    dynamicBodiesAreSorted = true;
    sortedDynamicBodies = dynamicBodies.size();
}

void Simulation::showInterpolated(float fraction) {
    const auto isInterpolated = [](const Body* body) { return body->movedInLastStep && body->owner.interpolate; };
    if (std::ranges::none_of(dynamicBodies, isInterpolated)) return;

    sync();
    sortDynamicBodies();
    ParentPlacement parentPlacement;
    for (Body* body : dynamicBodies) {
        if (isInterpolated(body))
            body->show(fraction, &parentPlacement);
        else if (body->depth > 0 && body->transformWasMoved())
            body->show(1, &parentPlacement);
        else
            continue;
        keepFixturesOf(*body);
    }
}

/// Since the sync before them, the bodies' shows have been the only changes. A dynamic body's own fixtures go by its
/// pose, which has stayed, so following its transform would put them where they are.
void Simulation::keepFixturesOf(Body& body) {
    Transform& transform = body.owner.transform();
    Fixture* const fixtures = nodeOf(transform).fixtures;
    for (const Fixture* fixture = fixtures; fixture; fixture = fixture->nextOnObject)
        if (!fixture->staysOnBody(body, transform)) return;

    // All that a refresh would still do is to note the fixture as moved for the next step, as the sync mostly has.
    for (Fixture* fixture = fixtures; fixture; fixture = fixture->nextOnObject)
        if (!broadphase.hasMoved(*fixture)) broadphase.update(*fixture, Vec3::zero);
    watch.dismiss(transform);
}

}  // namespace engine::simulation
