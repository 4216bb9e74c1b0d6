/*
 * Records how a body and its partner, or the world, are posed at rest, and derives the joint's
 * frame and its turn from that. onCreate() captures the first rest pose; until then
 * setConnectedBody() and setAnchor() only store their values. The Coupling does the attaching, the
 * waking and the force reports, and is attached again when an enabled joint changes its partner or
 * its collision setting.
 */
#include "engine/Physics/Joint.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/Physics/Private/Coupling.h"
#include "engine/Physics/Private/Finite.h"
#include "engine/Physics/Private/Shape.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"

namespace engine {

using namespace simulation;

Joint::Joint() : coupling(std::make_unique<Coupling>(*this)) {}

Joint::~Joint() = default;

void Joint::onCreate() {
    object().getOrAddComponent<Rigidbody>();
    // A copy of a live joint keeps the rest pose of its original, unless that is a place in the world.
    if (!restRotation || !partner) captureRestPose();
}

void Joint::onEnable() {
    coupling->attach();
}

void Joint::onDisable() {
    coupling->detach();
}

void Joint::setConnectedBody(Ref<Rigidbody> body) {
    // Only a body that is set can count as unchanged: unsetting goes on to capture the pose
    // against the world, even if there was no partner before.
    if (body && body == partner) return;

    partner = body ? body : nullptr;
    if (!restRotation) return;
    captureRestPose();
    if (isActiveAndEnabled()) coupling->attach();
}

void Joint::setAnchor(Vec3 anchor) {
    if (!accepts(*this, "place", anchor.isFinite())) return;
    ownAnchor = anchor;
    // The rest rotation stays as it was; only the matching point on the other side is taken anew,
    // from the present pose. A connected anchor that was given still wins over it.
    if (restRotation) captureAnchor();
}

void Joint::setConnectedAnchor(Vec3 anchor) {
    if (!accepts(*this, "place", anchor.isFinite())) return;
    givenAnchor = anchor;
    wakeBodies();
}

void Joint::setBodiesCollide(bool collide) {
    if (std::exchange(colliding, collide) != collide && isActiveAndEnabled()) coupling->attach();
}

void Joint::captureRestPose() {
    // With the partner turned 90 degrees around y and this object 120, the rest rotation is 30
    // degrees around y.
    restRotation = (partner ? partner->transform().rotation().inverse() : Quat()) * transform().rotation();
    captureAnchor();
}

void Joint::captureAnchor() {
    const Vec3 point = transform().pointToWorld(ownAnchor);
    restAnchor = partner ? partner->transform().pointToLocal(point) : point;
    wakeBodies();
}

Vec3 Joint::currentForce() const {
    return coupling->force();
}

Vec3 Joint::currentTorque() const {
    return coupling->torque();
}

Quat Joint::frame() const {
    return frameWith(Vec3::up);
}

namespace {

/// Alike to the bit, so that a frame worked out from one serves for the other.
bool isSame(Vec3 one, Vec3 another) {
    // Unlike ==, this tells 0 from -0 and lets a NaN match itself.
    return std::bit_cast<std::array<std::uint32_t, 3>>(one) == std::bit_cast<std::array<std::uint32_t, 3>>(another);
}

}  // namespace

Quat Joint::frameWith(Vec3 secondary) const {
    // `axis` is a public field with no setter to drop the cached frame, so the inputs are compared
    // on each call.
    if (lastFrame && isSame(axis, frameAxis) && isSame(secondary, frameSecondary)) return *lastFrame;
    frameAxis = axis;
    frameSecondary = secondary;
    const Vec3 x = axis == Vec3::zero ? Vec3::right : unit(axis);
    Vec3 z = cross(x, secondary).normalized();
    // The cross product vanishes when `secondary` lies along x, as with an axis of up and the
    // default secondary; then any perpendicular has to serve as z.
    if (z == Vec3::zero) z = perpendicular(x);
    return *(lastFrame = Quat::lookRotation(z, cross(z, x)));
}

Quat Joint::restFrame() const {
    return restRotation.value_or(Quat()) * frame();
}

Quat Joint::turnFromRest() const {
    const Quat connectedFrame = (partner ? partner->rotation() : Quat()) * restFrame();
    // In the rest pose the object's rotation equals the partner's times restRotation, so the two
    // frames cancel out and the result is the identity.
    return connectedFrame.inverse() * transform().rotation() * frame();
}

void Joint::wakeBodies() {
    coupling->wakeBodies();
}

}  // namespace engine
