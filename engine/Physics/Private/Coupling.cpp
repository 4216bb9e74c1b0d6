/*
 * Ties a joint to its bodies and carries it through a step. `attach` finds the bodies and enters
 * the coupling in their lists, `detach` takes it out again, and both have the masses and pairs
 * judged anew. `prepare` turns the joint's settings and the bodies' poses into the rows of the
 * link. After solving, `isOverloaded` reads the impulses kept there, and once the bodies have
 * moved `mendTear` pulls the own one back. `prepare` and `mendTear` use `own` unchecked, so they
 * need an attached coupling.
 */
#include "engine/Physics/Private/Coupling.h"

#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/QuatLanes.h"
#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

bool hasMoved(const JointEnd& now, const JointEnd& before) {
    return now.anchor != before.anchor || now.frame != before.frame;
}

}  // namespace

void Coupling::attach() {
    detach();
    const Ref<Rigidbody> ownBody = joint.getComponent<Rigidbody>();
    // A partner that was named but is gone leaves a serial without an object. Taken for a plain
    // null, it would tie the body to the world.
    const bool lostItsPartner = joint.partner.id().serial != 0 && !joint.partner;
    if (!ownBody || lostItsPartner || ownBody == joint.partner) return;

    own = &Body::of(*ownBody);
    connected = joint.partner ? &Body::of(*joint.partner) : nullptr;
    for (Body* body : {own, connected}) {
        if (!body) continue;
        body->couplings.push_back(this);
        body->invalidateMass();
    }
    refreshPairs();
}

void Coupling::detach() {
    if (!own) return;

    // Has to come before `own` is cleared, since the fixtures are found through it.
    refreshPairs();
    for (Body* body : {own, connected}) {
        if (!body) continue;
        std::erase(body->couplings, this);
        body->invalidateMass();
    }
    own = connected = nullptr;
    link.reset();
}

void Coupling::refreshPairs() const {
    for (Fixture* fixture : own->fixtures) Simulation::get().broadphase.reconsider(*fixture);
}

void Coupling::wakeBodies() const {
    if (own) own->wake();
    if (connected) connected->wake();
}

Vec3 Coupling::ownAnchor() const {
    return own->position + lanes::rotate(own->rotation, joint.anchor() * joint.transform().worldScale());
}

Vec3 Coupling::connectedAnchor() const {
    if (!connected) return joint.connectedAnchor();
    return connected->position +
           lanes::rotate(connected->rotation, joint.connectedAnchor() * connected->owner.transform().worldScale());
}

JointEnd Coupling::ownEnd(Quat frame) const {
    return {ownAnchor(), lanes::product(own->rotation, frame),
            own->position + lanes::rotate(own->rotation, own->center)};
}

JointEnd Coupling::connectedEnd(Quat restFrame) const {
    if (!connected) return {connectedAnchor(), restFrame, {}};
    return {connectedAnchor(), lanes::product(connected->rotation, restFrame),
            connected->position + lanes::rotate(connected->rotation, connected->center)};
}

Link* Coupling::prepare(float seconds) {
    if (!own->active || (connected && !connected->active)) return nullptr;

    const bool bothDynamic = own->isDynamic && connected && connected->isDynamic;
    // While both sleep, the rows of the last step are handed back untouched.
    if (link && bothDynamic && !own->isAwake() && !connected->isAwake()) return link.get();

    btRigidBody& first = own->solverBody();
    btRigidBody& second = connected ? connected->solverBody() : Simulation::get().solver.ground;
    if (!link) link = std::make_unique<Link>(first, second);

    // The same rest frame as the joint's own, without working its frame out twice.
    const Quat frame = joint.frame(), restFrame = lanes::product(joint.restRotation.value_or(Quat()), frame);
    const JointEnd ownNow = ownEnd(frame), connectedNow = connectedEnd(restFrame);
    // Watches the end that the solver does not move: when it has shifted since the last step, a
    // sleeping dynamic body at the other end must wake to follow.
    const bool isDragged =
        !bothDynamic && (own->isDynamic ? hasMoved(connectedNow, lastConnectedEnd) : hasMoved(ownNow, lastOwnEnd));
    lastOwnEnd = ownNow;
    lastConnectedEnd = connectedNow;
    lastStep = seconds;

    JointRows rows(*link, ownNow, connectedNow, frame, restFrame, own->owner.mass(), seconds);
    joint.constrain(rows);
    if (isDragged || rows.isRestless()) wakeBodies();
    // Once a refusal is logged the flag stays set, so a bad setting does not fill the log step
    // after step.
    if (!hasComplained) hasComplained = !accepts(joint, "setting", !rows.hasRefusals());
    return link.get();
}

void Coupling::mendTear() {
    if (!own->movedInLastStep || joint.widestTear() == infinity) return;

    const Vec3 tear = ownAnchor() - connectedAnchor();
    if (!(tear.length() > joint.widestTear())) return;

    // Takes off only the excess: a tear of 5 with a widest of 2 moves the body by 3 and leaves 2.
    own->position -= tear - tear.clampedLength(joint.widestTear());
    own->solverPoseIsStale = true;
}

Vec3 Coupling::force() const {
    Vec3 sum;
    if (link)
        for (const Row& row : link->rows) sum += row.linear * link->impulses[row.slot];
    // An impulse is force times time, so dividing by the step gives the mean force. Without a link
    // the sum is zero.
    return sum / lastStep;
}

// Counts only rows without a linear part, so the turning effect of rows that act along a line is
// left out.
Vec3 Coupling::torque() const {
    Vec3 sum;
    if (link)
        for (const Row& row : link->rows)
            if (row.linear == Vec3::zero) sum += row.angularOnFirst * link->impulses[row.slot];
    return sum / lastStep;
}

bool Coupling::isOverloaded() const {
    return (joint.breakForce < infinity && force().length() > joint.breakForce) ||
           (joint.breakTorque < infinity && torque().length() > joint.breakTorque);
}

}  // namespace engine::simulation
